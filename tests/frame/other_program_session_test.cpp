// Another program run from the main menu leaves the return in memory whole: its swapped-out
// copies stay in the temp storage file, and "3" in the return menu finds them again.
#include <gtest/gtest.h>

#include <cstring>

#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

std::vector<int> statement_lines(Session& s) {
  std::vector<int> out;
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == 28 && !fields[i].is_protected()) out.push_back(static_cast<int>(i));
  return out;
}

void add_statement(Session& s, int line, const std::string& description) {
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  s.press(s.keys_to_line(28, 3));
  s.type(description);
  s.press({key::kEnter});
  s.type("10");
  s.press({key::kEnter, key::kEsc});
}

TEST(OtherProgram, TheReturnInMemoryKeepsItsSwappedOutCopies) {
  Session s;
  s.start();
  s.type("11");
  std::vector<int> lines = statement_lines(s);
  ASSERT_GE(lines.size(), 2u);
  add_statement(s, lines[0], "First statement");
  add_statement(s, lines[1], "Second statement");
  s.press({key::kEsc, 'Y'});
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  s.press({'6', '1'});  // companion program 1 is not set up
  EXPECT_TRUE(s.screen_contains("Program not found.")) << s.dump();
  s.press({key::kEsc, '1', '3'});
  s.finish();

  Program& p = s.program();
  ASSERT_EQ(p.forms.copies[0].form, 1);
  int first = p.forms.line_flags[1][lines[0]] & forms::kCopyIndexMask;
  ASSERT_GT(first, 0);
  ASSERT_EQ(forms::load_form(p, 28), 1);
  ASSERT_EQ(forms::select_copy(p, 28, first), 1);
  const uint8_t* description = p.forms.current_record + 87;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(description), 15), "First statement");
}

}  // namespace
