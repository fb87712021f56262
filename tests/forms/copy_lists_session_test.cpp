// Whole sessions with the lists drawn over a form: the lists of every copy of the return (Alt-D,
// Alt-R and the commands menu's "2" and "9") show their rows with the bar on the current one and
// their help on a clean background, and the forms list comes back without the last search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// The rows of the copies lists start on row 8 with the form's title at column 9.
constexpr int kFirstRow = 8;
constexpr int kTitleCol = 9;

// A new Form 540 with an estimated payments worksheet (beside the screening worksheet it
// carries, listed after it), back on the main form's page 2.
void return_with_two_copies(Session& s) {
  s.start();
  s.type("11");
  s.press({key::kF8});
  s.type("est");
  s.press({key::kEnter, key::kEsc, key::kEsc});
  ASSERT_EQ(s.program().forms.last_copy, testing_support::kNewReturnCopies + 1) << s.dump();
  s.press({key::kAlt1 + 1});
}

TEST(CopiesLists, ShowTheirRowsWithTheBarOnTheCurrentOne) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* heading;
  };
  const Case cases[] = {
      {"Alt-D", {key::kAltD}, "DELETE FORMS FROM RETURN"},
      {"Alt-R", {key::kAltR}, "GO TO A FORM IN THE RETURN"},
      {"commands menu 2", {key::kF5, '2'}, "DELETE FORMS FROM RETURN"},
      {"commands menu 9", {key::kF5, '9'}, "GO TO A FORM IN THE RETURN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    return_with_two_copies(s);
    s.press(c.keys);
    ASSERT_TRUE(s.screen_contains(c.heading)) << s.dump();
    const auto& attr = s.program().screen.attr;
    const std::string second = s.program().form_table[26].title;
    EXPECT_EQ(s.text(kFirstRow, kTitleCol, kTitleCol + 7), "Form 540") << s.dump();
    EXPECT_EQ(s.text(kFirstRow + 1, kTitleCol, kTitleCol + static_cast<int>(second.size()) - 1), second)
        << s.dump();
    EXPECT_EQ(s.attr(kFirstRow, kTitleCol), attr.bar);
    EXPECT_EQ(s.attr(kFirstRow + 1, kTitleCol), attr.window);
    s.press({key::kDown});
    EXPECT_EQ(s.attr(kFirstRow, kTitleCol), attr.window);
    EXPECT_EQ(s.attr(kFirstRow + 1, kTitleCol), attr.bar);
    EXPECT_EQ(s.text(kFirstRow + 1, kTitleCol, kTitleCol + static_cast<int>(second.size()) - 1), second)
        << s.dump();
  }
}

TEST(CopiesLists, MarksShowOnTheirRows) {
  Session s;
  return_with_two_copies(s);
  s.press({key::kAltD, key::kDown, ' '});
  // Space marks the worksheet's row and moves on; the mark stands in the mark column.
  EXPECT_EQ(static_cast<uint8_t>(s.text(kFirstRow + 1, 6, 6)[0]), 251) << s.dump();
}

TEST(CopiesLists, HelpBesideTheListStandsOnACleanBackground) {
  // Page 2 of Form 540 has counts and amounts right of the list's frame, from column 65.
  for (int k : {key::kAltD, key::kAltR}) {
    Session s;
    return_with_two_copies(s);
    ASSERT_NE(s.text(21, 67, 80), std::string(14, ' ')) << s.dump();
    s.press({k});
    for (int row = 2; row <= 23; ++row)
      EXPECT_EQ(s.text(row, 67, 80).find('_'), std::string::npos) << "row " << row << "\n" << s.dump();
    // The deduction stood on row 21; no help does.
    EXPECT_EQ(s.text(21, 67, 80), std::string(14, ' ')) << s.dump();
    EXPECT_EQ(s.attr(21, 76), s.program().screen.attr.msgline);
  }
}

TEST(FormsList, ComesBackWithABlankSearchLineAndItsPosition) {
  Session s;
  s.start();
  s.type("11");
  s.press({key::kF8});
  s.type("est");
  EXPECT_EQ(s.text(4, 8, 32), "Search: [EST            ]") << s.dump();
  s.press({key::kEnter, key::kEsc});
  ASSERT_TRUE(s.screen_contains("Search: [")) << s.dump();
  EXPECT_EQ(s.text(4, 8, 32), "Search: [               ]") << s.dump();
  // The list still stands on the form that was opened.
  const std::string title = s.program().form_table[26].title;
  int row = 0;
  for (int r = 6; r <= 22; ++r)
    if (s.text(r, 12, 11 + static_cast<int>(title.size())) == title) row = r;
  ASSERT_NE(row, 0) << s.dump();
  EXPECT_EQ(s.attr(row, 12), s.program().screen.attr.bar);
  // A new search starts from nothing.
  s.type("sdi");
  EXPECT_EQ(s.text(4, 8, 32), "Search: [SDI            ]") << s.dump();
}

}  // namespace
