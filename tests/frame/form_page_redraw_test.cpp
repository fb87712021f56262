// A whole session: a page reached right after an edit is drawn on a clean screen, so nothing of
// the page before shows through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

TEST(FormPages, APageReachedAfterAnEditShowsNothingOfThePageBefore) {
  for (int k : {key::kPgDn, key::kAlt1 + 1}) {
    SCOPED_TRACE(k);
    Session s;
    s.start();
    s.type("11");
    s.type("ann");
    s.press({k});
    EXPECT_EQ(s.text(24, 69, 79), "PG  2 of  6") << s.dump();
    EXPECT_FALSE(s.screen_contains("Your name and address")) << s.dump();
    EXPECT_FALSE(s.screen_contains("Social security no.")) << s.dump();
    EXPECT_TRUE(s.screen_contains("Exemptions")) << s.dump();
  }
}

// Moving through a blank text line leaves it as the page draws it: its underscores, and the
// separators of its field string, stay on the screen.
TEST(FormPages, ABlankTextLineMovedThroughKeepsItsUnderscores) {
  const struct {
    const char* what;
    int line;
    std::vector<int> keys;
    std::string picture;
  } kCases[] = {
      {"Tab through the address", forms::form540::kAddress, std::vector<int>(7, key::kTab), std::string(35, '_')},
      {"Right and Left in the number", forms::form540::kSsn, {key::kRight, key::kLeft, key::kEnter}, "___-__-____"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.start();
    s.type("11");
    s.press(s.keys_to_line(forms::kForm540, c.line));
    auto [row, col] = s.line_position(forms::kForm540, c.line);
    int width = static_cast<int>(c.picture.size());
    ASSERT_EQ(s.text(row, col, col + width - 1), c.picture) << s.dump();
    s.press(c.keys);
    EXPECT_EQ(s.text(row, col, col + width - 1), c.picture) << s.dump();
    EXPECT_NE(s.text(24, 1, 80).find("PG  1 of  6"), std::string::npos) << s.dump();
  }
}

}  // namespace
