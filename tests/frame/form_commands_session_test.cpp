// Whole sessions with the form loop's commands: the forms list, deleting copies, going to a copy,
// F6 without supporting detail, and F1 that leaves a value unchecked.
#include <gtest/gtest.h>

#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::kNewReturnCopies;
using testing_support::Session;

namespace {

void new_540(Session& s) {
  s.start();
  s.type("11");
}

// Types text into the forms list's search line and opens the form it finds.
void open_from_forms_list(Session& s, const std::string& search) {
  s.press({key::kF8});
  s.type(search);
  s.press({key::kEnter});
}

TEST(FormsList, ShowsBothSectionsAndOpensAFormAtItsCrossReferenceRow) {
  Session s;
  new_540(s);
  s.press({key::kF8});
  EXPECT_TRUE(s.screen_contains("------ Forms and Schedules")) << s.dump();
  s.press({key::kPgDn});
  EXPECT_TRUE(s.screen_contains("540-ES Worksheet")) << s.dump();  // the worksheets follow
  s.type("est");
  s.press({key::kEnter});
  Program& p = s.program();
  constexpr int kOpened = kNewReturnCopies + 1;
  ASSERT_EQ(p.forms.last_copy, kOpened) << s.dump();
  EXPECT_EQ(p.forms.copies[kOpened].form, 26);
  EXPECT_EQ(p.forms.copies[kOpened].parent_line, 86);
  EXPECT_EQ(s.text(1, 55, 64), "[        ]");
  EXPECT_TRUE(s.screen_contains(p.form_table[26].title)) << s.dump();
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("Search: [")) << s.dump();  // the list comes back
  s.press({key::kEsc});
  EXPECT_EQ(p.forms.line_flags[1][86], kOpened);
}

TEST(FormsList, RefusesFormsThatCannotBeOpenedFromIt) {
  struct Case {
    const char* search;
    const char* message;
  } cases[] = {
      {"statement", "Must access this form using F6 on specific line"},
      {"form 540a", "Must start a new return from the main menu"},
  };
  for (const Case& c : cases) {
    Session s;
    new_540(s);
    open_from_forms_list(s, c.search);
    EXPECT_TRUE(s.screen_contains(c.message)) << c.search << "\n" << s.dump();
    EXPECT_EQ(s.program().forms.last_copy, kNewReturnCopies);
  }
}

TEST(FormsList, ChoosingTheMainFormGoesBackToIt) {
  Session s;
  new_540(s);
  open_from_forms_list(s, "est");
  ASSERT_EQ(s.program().forms.copies[kNewReturnCopies + 1].form, 26);
  open_from_forms_list(s, "form 540");
  EXPECT_TRUE(s.screen_contains("Your name and address")) << s.dump();
}

TEST(Copies, AltDDeletesMarkedCopiesAfterTheQuestion) {
  Session s;
  new_540(s);
  open_from_forms_list(s, "est");
  s.press({key::kEsc, key::kEsc});
  ASSERT_EQ(s.program().forms.last_copy, kNewReturnCopies + 1);
  s.press({key::kAltD});
  EXPECT_TRUE(s.screen_contains("DELETE FORMS FROM RETURN")) << s.dump();
  s.press({key::kDown, ' ', key::kEnter});
  EXPECT_TRUE(s.screen_contains("Are you sure you want to delete?")) << s.dump();
  s.press({'N'});
  EXPECT_EQ(s.program().forms.last_copy, kNewReturnCopies + 1);
  s.press({key::kAltD, key::kDown, ' ', key::kEnter, 'Y'});
  EXPECT_EQ(s.program().forms.last_copy, kNewReturnCopies) << s.dump();
  EXPECT_EQ(s.program().forms.line_flags[1][86], 0);
  EXPECT_TRUE(s.screen_contains("Your name and address"));
}

TEST(Copies, AltDRefusesTheMainForm) {
  Session s;
  new_540(s);
  s.press({key::kAltD, ' ', key::kEnter});
  EXPECT_TRUE(s.screen_contains("Can't delete main form")) << s.dump();
}

TEST(Copies, AltRGoesToAnyCopy) {
  Session s;
  new_540(s);
  open_from_forms_list(s, "est");
  s.press({key::kEsc, key::kEsc});
  s.press({key::kAltR});
  EXPECT_TRUE(s.screen_contains("GO TO A FORM IN THE RETURN")) << s.dump();
  s.press({key::kDown, key::kEnter});
  EXPECT_TRUE(s.screen_contains(s.program().form_table[26].title)) << s.dump();
  EXPECT_EQ(s.program().forms.loaded_form, 26);
}

TEST(FormLoop, F6WithoutSupportingDetail) {
  Session s;
  new_540(s);
  s.press({key::kF6});  // the first line, a name, has no supporting form
  EXPECT_TRUE(s.screen_contains("No supporting detail for this line")) << s.dump();
}

TEST(FormLoop, F1LeavesABadDateUnchecked) {
  Session s;
  new_540(s);
  int date_line = -1;
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].field_string == "MDY" && !fields[i].is_protected()) {
      date_line = static_cast<int>(i);
      break;
    }
  ASSERT_GE(date_line, 0);
  s.press(s.keys_to_line(1, date_line));
  s.type("133194");
  s.press({key::kF1});
  EXPECT_TRUE(s.screen_contains("HELP MENU")) << s.dump();
  EXPECT_FALSE(s.screen_contains("Bad date format")) << s.dump();
  s.press({key::kEsc});
  s.press(s.keys_to_line(1, date_line));
  s.press({key::kEnter});
  EXPECT_TRUE(s.screen_contains("Bad date format. Enter as MM-DD-YY (04/15/94)")) << s.dump();
}

}  // namespace

namespace {

TEST(FormLoop, AltQUnwindsEveryLoop) {
  Session s;
  new_540(s);
  int line = -1;
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == 28 && !fields[i].is_protected()) {
      line = static_cast<int>(i);
      break;
    }
  ASSERT_GE(line, 0);
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  ASSERT_EQ(s.program().forms.loaded_form, 28);
  s.press(s.keys_to_line(28, 3));
  s.type("Kept");
  s.press({key::kEnter, key::kAltQ});
  // Out of the statement and out of the main form, which asks first: the return has changes.
  EXPECT_TRUE(s.screen_contains("OK to quit without saving tax return?")) << s.dump();
  s.press({'Y'});
  EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
}

}  // namespace
