// Whole sessions with the form loop's commands: the forms list, deleting copies, going to a copy,
// F6 without supporting detail, and F1 that leaves a value unchecked.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"
#include "support/statement_keys.h"

using testing_support::kNewReturnCopies;
using testing_support::Session;

namespace {

// Leaves the session running on the new return's form, so a test can look at the screen and the
// program's state between key presses.
void new_540(Session& s) {
  s.start();
  s.type("11");
}

// Types text into the forms list's search line and opens the form it finds.
void open_from_forms_list(Session& s, const std::string& search) {
  // F8 works from the main form and from a form that was itself opened through the list, so calls
  // can follow one another without going back first.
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
  // The list stands on a later page here, yet the search finds the same form 26 as it does in the
  // tests that type it on the first page.
  s.type("est");
  s.press({key::kEnter});
  Program& p = s.program();
  // A new return already holds kNewReturnCopies copies, so the first one a test adds takes the
  // next index.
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
    // A refused choice must not leave a half-made copy behind, so the count is still that of a new
    // return.
    EXPECT_EQ(s.program().forms.last_copy, kNewReturnCopies);
  }
}

TEST(FormsList, ChoosingTheMainFormGoesBackToIt) {
  Session s;
  new_540(s);
  open_from_forms_list(s, "est");
  ASSERT_EQ(s.program().forms.copies[kNewReturnCopies + 1].form, 26);
  // The list is called up from inside form 26, and the choice has to lead back to the main form
  // already there.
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
  // The list's top row is the main form, so one Down reaches the added copy. The blank marks it,
  // and Enter asks about the marked rows.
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
  // The title could come from a list row, so the loaded form's number is checked as well.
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
  // The date line is looked up by its field string, so the test doesn't hang on a line number. The
  // -1 stays if there is no such field, and the assertion stops the test before it is used as a
  // line.
  int date_line = -1;
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].field_string == "MDY" && !fields[i].is_protected()) {
      date_line = static_cast<int>(i);
      break;
    }
  ASSERT_GE(date_line, 0);
  s.press(s.keys_to_line(1, date_line));
  // Typed as MM-DD-YY this is month 13, day 31, year 94, so the month makes it invalid.
  s.type("133194");
  s.press({key::kF1});
  EXPECT_TRUE(s.screen_contains("HELP MENU")) << s.dump();
  EXPECT_FALSE(s.screen_contains("Bad date format")) << s.dump();
  s.press({key::kEsc});
  s.press(s.keys_to_line(1, date_line));
  // Nothing new is typed here: the value kept through the help menu is refused once Enter leaves
  // the field.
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
  // The field's extra number is the form that F6 opens on it, here 28, as the assertion on the
  // loaded form confirms.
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
  // The typed text is a change to the return, which is why quitting must ask.
  s.type("Kept");
  s.press({key::kEnter, key::kAltQ});
  // Out of the statement and out of the main form, which asks first: the return has changes.
  EXPECT_TRUE(s.screen_contains("OK to quit without saving tax return?")) << s.dump();
  s.press({'Y'});
  EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
}

}  // namespace

// Deleting a statement leaves the other statements' values alone, whichever copy is current,
// and the survivors reach the return file.
using testing_support::kLine12;
using testing_support::kLine13;
using testing_support::load_in;
using testing_support::save_as;
using testing_support::statement_on;
using testing_support::statement_shows;

namespace {

constexpr int kStatement = testing_support::kStatementForm;
constexpr int kFirstRowAmount = 4;  // the statement's line of its first row's amount
// Byte offset of the first row's description in the statement's record; the last test writes and
// reads five characters there directly.
constexpr int kFirstRowDescriptionOffset = 87;

TEST(DeletingAStatement, AnEmptyNewStatementLeavesTheOtherOneWhole) {
  Session s;
  s.start();
  s.type("11");
  statement_on(s, kLine12, "A", "100");
  statement_on(s, kLine13, "", "");
  // Two statements were opened but one copy was added: the one left without a description or
  // amount is dropped on leaving.
  ASSERT_EQ(s.program().forms.last_copy, kNewReturnCopies + 1) << s.dump();
  EXPECT_TRUE(statement_shows(s, kLine12, "A", "100.00"));
  save_as(s, "KEPT");
  ASSERT_TRUE(s.file_exists("KEPT.CA4")) << s.dump();

  // A second session reads the file, so the values checked come from what was saved and not from
  // the first session's memory.
  Session again;
  load_in(again, s, "KEPT");
  EXPECT_TRUE(statement_shows(again, kLine12, "A", "100.00"));
}

// Alt-D on a loaded return, where the last statement read is the current one: deleting either
// statement leaves the other as it was.
TEST(DeletingAStatement, AltDOnALoadedReturnLeavesTheSurvivorWhole) {
  Session made;
  made.start();
  made.type("11");
  statement_on(made, kLine12, "A", "100");
  statement_on(made, kLine13, "B", "200");
  save_as(made, "TWO");
  ASSERT_TRUE(made.file_exists("TWO.CA4")) << made.dump();

  struct Case {
    int row;  // of the delete list: 1 the statement on line 12, 2 the one on line 13
    int survivor;
    const char* description;
    const char* amount;
  } cases[] = {{1, kLine13, "B", "200.00"}, {2, kLine12, "A", "100.00"}};
  for (const Case& c : cases) {
    Session s;
    load_in(s, made, "TWO");
    std::vector<int> keys = {key::kAltD};
    // Row 2 gives Alt-D, Down, Down, blank, Enter, Y; row 0 would be the main form.
    keys.insert(keys.end(), c.row, key::kDown);
    keys.insert(keys.end(), {' ', key::kEnter, 'Y'});
    s.press(keys);
    ASSERT_EQ(s.program().forms.last_copy, kNewReturnCopies + 1) << c.row << "\n" << s.dump();
    EXPECT_TRUE(statement_shows(s, c.survivor, c.description, c.amount)) << c.row;
    save_as(s, "ONE");
    ASSERT_TRUE(s.file_exists("ONE.CA4")) << s.dump();

    Session again;
    load_in(again, s, "ONE");
    EXPECT_TRUE(statement_shows(again, c.survivor, c.description, c.amount)) << c.row;
  }
}

// Whichever copy is current when a statement is deleted (the deleted one, another one, or the
// deleted one's parent statement), every other statement keeps its values and its "*" mark.
TEST(DeletingAStatement, NoOtherCopyChangesWhicheverIsCurrent) {
  // kUnderB is a statement opened from a line of kB; kCopies is the number of statements and sizes
  // the index array.
  enum { kA, kB, kUnderB, kCopies };
  struct Case {
    int deleted;
    int current;
  } cases[] = {{kA, kA}, {kA, kB}, {kA, kUnderB}, {kUnderB, kUnderB}, {kUnderB, kB},
               {kUnderB, kA}, {kB, kA}, {kB, kB}, {kB, kUnderB}};
  for (const Case& c : cases) {
    Session s;
    s.keys().push_text("11");
    // The run ends when the pushed keys are used up, with the new return still in memory for the
    // direct calls below.
    s.run();
    Program& p = s.program();
    int index[kCopies];
    index[kA] = forms::add_copy(p, kStatement, 0, kLine12);
    index[kB] = forms::add_copy(p, kStatement, 0, kLine13);
    // kB has to be added before this one, because its index is the parent given here.
    index[kUnderB] = forms::add_copy(p, kStatement, index[kB], kFirstRowAmount);
    forms::load_form(p, kStatement);
    for (int k = 0; k < kCopies; ++k) {
      // Selecting comes first, since blanking and the writes below act on the current record. The
      // three records then start with Copy0, Copy1 and Copy2.
      forms::select_copy(p, kStatement, index[k]);
      forms::blank_form(p, kStatement);
      std::memcpy(p.forms.current_record + kFirstRowDescriptionOffset, "Copy", 4);
      p.forms.current_record[kFirstRowDescriptionOffset + 4] = static_cast<uint8_t>('0' + k);
    }
    forms::select_copy(p, kStatement, index[c.current]);
    // The statement chosen as current stays selected for its form while the main form is the
    // loaded one, so the deletion has to cope with both.
    forms::load_form(p, 1);
    forms::delete_copy(p, index[c.deleted], true);
    // Compacting can give survivors new indexes, so the index array is not used after this;
    // survivors are known by their description.
    forms::compact_copies(p);

    std::map<std::string, int> expected;  // first-row description of each survivor -> how many
    // Deleting kB takes kUnderB with it, so just Copy0 is expected then. Deleting kA leaves Copy1
    // and Copy2.
    for (int k = 0; k < kCopies; ++k)
      if (k != c.deleted && !(c.deleted == kB && k == kUnderB)) ++expected["Copy" + std::to_string(k)];
    std::map<std::string, int> found;
    for (int i = 1; i <= p.forms.last_copy; ++i) {
      const forms::FormCopy copy = p.forms.copies[i];
      if (i <= kNewReturnCopies) continue;
      ASSERT_EQ(copy.form, kStatement);
      int parent = forms::copy_of(p, copy.parent_form, copy.parent_copy);
      forms::load_form(p, copy.parent_form);
      // A parent that is a statement must be selected before its flags are read, or they would be
      // those of another copy. For the main form loading is enough.
      if (copy.parent_form >= 5) forms::select_copy(p, copy.parent_form, parent);
      // The mask takes the copy index out of the parent line's flag; it must equal the survivor's
      // index after compacting.
      EXPECT_EQ(p.forms.current_flags[copy.parent_line] & forms::kCopyIndexMask, i)
          << "deleted " << c.deleted << ", current " << c.current << ", copy " << i;
      // The parent check may have changed the loaded form and current copy, so both are set again
      // before the record is read.
      forms::load_form(p, kStatement);
      forms::select_copy(p, kStatement, i);
      ++found[std::string(reinterpret_cast<const char*>(p.forms.current_record) + kFirstRowDescriptionOffset, 5)];
      if (c.deleted == kUnderB && copy.parent_form == 1 && copy.parent_line == kLine13) {
        EXPECT_EQ(p.forms.current_flags[kFirstRowAmount], 0) << "current " << c.current;
      }
    }
    // Counting catches overwritten records: if kB's text had replaced kUnderB's, Copy1 would be
    // found twice and Copy2 not at all.
    EXPECT_EQ(found, expected) << "deleted " << c.deleted << ", current " << c.current;
  }
}

}  // namespace
