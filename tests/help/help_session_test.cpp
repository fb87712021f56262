// Help through the keys: F1 on a form opens the help menu, 1 shows the form's topic at the page
// of the form, and the viewer moves through it line by line and window by window.
#include <gtest/gtest.h>

#include <string>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// The text of a row inside the help window (columns 24 to 79), without its trailing blanks.
std::string window_row(const Session& s, int row) {
  std::string t = s.text(row, 24, 79);
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

void open_540_help_at_wages(Session& s) {
  s.start();
  s.type("11");
  s.press(s.keys_to_line(1, forms::form540::kStateWages));
  s.press({key::kF1});
  ASSERT_TRUE(s.screen_contains("HELP MENU")) << s.dump();
  s.press({'1'});
}

TEST(HelpSession, F1OnAForm540LineShowsTheTopicOfItsPage) {
  Session s;
  open_540_help_at_wages(s);
  EXPECT_EQ(window_row(s, 3), "Page 2: exemptions") << s.dump();
  EXPECT_TRUE(s.screen_contains("Line 12  California wages")) << s.dump();
  // The page title is in the highlight colour, the text around it is not.
  const Program& p = s.program();
  EXPECT_EQ(s.attr(3, 24), p.screen.attr.bright);
  EXPECT_EQ(s.attr(4, 24), p.screen.attr.window);
  EXPECT_EQ(s.text(25, 73, 80), "F0Return");
}

TEST(HelpSession, TheViewerScrollsByLineAndByWindow) {
  Session s;
  open_540_help_at_wages(s);
  std::string first = window_row(s, 3), second = window_row(s, 4), last = window_row(s, 22);
  s.press({key::kDown});
  EXPECT_EQ(window_row(s, 3), second);
  s.press({key::kUp});
  EXPECT_EQ(window_row(s, 3), first);
  s.press({key::kPgDn});
  std::string after_page = window_row(s, 3);
  EXPECT_NE(after_page, last);
  EXPECT_TRUE(s.screen_contains(after_page));
  s.press({key::kPgUp});
  EXPECT_EQ(window_row(s, 3), first);
  s.press({key::kHome});
  EXPECT_EQ(window_row(s, 3), "FORM 540  California Resident Income Tax Return") << s.dump();
  int bells = s.keys().bells();
  s.press({key::kUp});
  EXPECT_EQ(s.keys().bells(), bells + 1);
  EXPECT_FALSE(s.screen_contains(" END OF HELP TOPIC "));
  s.press({key::kEnd});
  EXPECT_EQ(s.text(23, 42, 60), " END OF HELP TOPIC ") << s.dump();
  EXPECT_EQ(window_row(s, 22), "lines to be typed. A blank is taken as Y.") << s.dump();
  s.press({key::kPgDn});
  EXPECT_EQ(s.keys().bells(), bells + 2);
}

TEST(HelpSession, EscapeGoesBackToTheFormWhereItWas) {
  Session s;
  open_540_help_at_wages(s);
  s.press({key::kEsc});
  EXPECT_FALSE(s.screen_contains("HELP MENU")) << s.dump();
  EXPECT_TRUE(s.screen_contains("PG  2 of  6")) << s.dump();
  EXPECT_EQ(s.text(25, 1, 8), "F1 Help ");
  s.type("1000");
  s.press({key::kEnter});
  auto [row, col] = s.line_position(1, forms::form540::kStateWages);
  EXPECT_NE(s.text(row, col, col + 13).find("1000.00"), std::string::npos) << s.dump();
}

TEST(HelpSession, GeneralHelpOpensAtItsPage) {
  const struct {
    char choice;
    const char* heading;
  } kChoices[] = {{'3', "KEYS IN A FORM"}, {'4', "ENTERING LINES"}, {'5', "THE MAIN MENU"},
                  {'6', "PRINTING"}, {'7', "SYSTEM CONFIGURATION"}, {'8', "THE CALCULATOR (+)"}};
  for (const auto& c : kChoices) {
    SCOPED_TRACE(c.choice);
    Session s;
    s.start();
    s.type("11");
    s.press({key::kF1, c.choice});
    EXPECT_EQ(window_row(s, 3), c.heading) << s.dump();
  }
}

TEST(HelpSession, AMissingHelpFileSaysSoAndLeavesTheForm) {
  Session s;
  s.remove_file("CA94.H94");
  s.start();
  s.type("11");
  s.press({key::kF1, '1'});
  EXPECT_TRUE(s.screen_contains("Help file must be installed on hard drive")) << s.dump();
  EXPECT_TRUE(s.screen_contains("PG  1 of  6")) << s.dump();
}

}  // namespace

// A key the help menu does not take is refused on the message line, and the menu stays for
// the next key.
TEST(HelpSession, AKeyTheHelpMenuDoesNotTakeIsAnInvalidValue) {
  const int kRefused[] = {'9', 'X', key::kPgDn, key::kF5};
  for (int refused : kRefused) {
    SCOPED_TRACE(refused);
    Session s;
    s.start();
    s.type("11");
    s.press({key::kF1});
    ASSERT_TRUE(s.screen_contains("HELP MENU")) << s.dump();
    s.press({refused});
    EXPECT_EQ(s.text(24, 3, 15), "Invalid value") << s.dump();
    EXPECT_TRUE(s.screen_contains("HELP MENU")) << s.dump();
    s.press({'1'});
    EXPECT_EQ(window_row(s, 3), "FORM 540  California Resident Income Tax Return") << s.dump();
  }
}
