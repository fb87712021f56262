// The mouse on the headless console: clicks on menu choices, key-bar labels, form lines and
// list rows, and the wheel in a list, scripted as the terminal backend delivers them.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// Where a text stands on the screen: row and column of its first character; (0, 0) if nowhere.
std::pair<int, int> find_text(const Session& s, const std::string& text) {
  for (int r = 1; r <= 25; ++r)
    if (size_t at = s.text(r).find(text); at != std::string::npos) return {r, static_cast<int>(at) + 1};
  return {0, 0};
}

int click_on(const Session& s, const std::string& text, int offset = 1) {
  auto [row, col] = find_text(s, text);
  EXPECT_GT(row, 0) << text << "\n" << s.dump();
  return key::click(row, col + offset);
}

TEST(MouseSession, ClicksChooseMenuChoicesAndMoveToFormLines) {
  Session s;
  s.start();
  s.press({click_on(s, "1  Tax Return", 4)});
  ASSERT_TRUE(s.screen_contains("TAX RETURN MENU")) << s.dump();
  // A click beside the choices chooses nothing and says nothing.
  s.press({key::click(14, 30)});
  EXPECT_TRUE(s.screen_contains("TAX RETURN MENU"));
  EXPECT_FALSE(s.screen_contains("Invalid value"));
  s.press({click_on(s, "A  New Form 540A")});
  ASSERT_TRUE(s.screen_contains("Form 540A")) << s.dump();

  // On the caption of "Last name": the cursor goes to its field; typing fills it.
  s.press({click_on(s, "Last name")});
  s.type("SMITH");
  s.press({key::kEnter});
  EXPECT_NE(s.text(3).find("Last name  SMITH"), std::string::npos) << s.dump();
  // A click on a row without a line leaves the cursor where it was.
  const platform::CursorState before = s.program().console.cursor();
  s.press({key::click(2, 40)});
  EXPECT_EQ(s.program().console.cursor().row, before.row);
  EXPECT_EQ(s.program().console.cursor().col, before.col);
  s.finish();
}

TEST(MouseSession, AClickOnAnOptionsLineEditsThatLine) {
  Session s;
  s.start();
  s.type("1A");
  s.press({key::kF7});
  s.press({click_on(s, "2  Print Options")});
  s.press({key::kPgDn});
  s.press({click_on(s, "Print to a PDF file")});
  s.type("Y");
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("to PDF")) << s.dump();
  s.finish();
}

TEST(MouseSession, AClickOnAKeyBarLabelPressesItsKey) {
  Session s;
  s.start();
  s.type("1A");
  // F7's label: columns 49 to 56 of line 25.
  s.press({key::click(25, 52)});
  EXPECT_TRUE(s.screen_contains("PRINT MENU")) << s.dump();
  s.press({click_on(s, "Q  Return")});
  EXPECT_FALSE(s.screen_contains("PRINT MENU")) << s.dump();
  // An unlabelled slot presses nothing: F7 is labelled, the slot of F3 in the forms list is not.
  s.press({key::kF8});
  ASSERT_TRUE(s.screen_contains("FORMS LIST"));
  s.press({key::click(25, 20)});
  EXPECT_TRUE(s.screen_contains("FORMS LIST"));
  s.press({key::click(25, 76)});
  EXPECT_FALSE(s.screen_contains("FORMS LIST")) << s.dump();
  s.finish();
}

TEST(MouseSession, InAListTheWheelMovesAClickMakesARowCurrentAndASecondOpensIt) {
  Session s;
  s.start();
  s.type("1A");
  s.press({key::kF8});
  auto [row, col] = find_text(s, "Dependents Stmt ");
  ASSERT_GT(row, 0) << s.dump();
  s.press({key::click(row, col)});
  const uint8_t current = s.attr(row, col);
  EXPECT_TRUE(s.screen_contains("FORMS LIST"));
  s.press({key::kWheelDown});
  EXPECT_NE(s.attr(row, col), current);
  EXPECT_EQ(s.attr(row + 1, col), current);
  s.press({key::kWheelUp});
  EXPECT_EQ(s.attr(row, col), current);
  s.press({key::click(row, col)});
  EXPECT_FALSE(s.screen_contains("FORMS LIST")) << s.dump();
  EXPECT_NE(s.text(1).find("Dependents"), std::string::npos) << s.dump();
  s.finish();
}

}  // namespace
