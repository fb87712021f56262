// Whole sessions on a form's line 24 and its exemption lines: the tax summary comes back as soon
// as a key clears a message, the "INS" indicator stands as long as insert mode is on, and the
// total exemptions are drawn in their own two columns.
#include <gtest/gtest.h>

#include <string>

#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

void new_540(Session& s) {
  s.start();
  s.type("11");
  ASSERT_EQ(s.text(24, 4, 9), "TAX = ") << s.dump();
}

TEST(LineTwentyFour, TaxSummaryComesBackWhenAMovementKeyClearsAMessage) {
  for (int k : {key::kTab, key::kEnter, key::kDown, key::kUp, key::kHome, key::kEnd}) {
    SCOPED_TRACE(k);
    Session s;
    new_540(s);
    s.press({key::kF6});  // a name line has no supporting detail
    ASSERT_TRUE(s.screen_contains("No supporting detail for this line")) << s.dump();
    s.press({k});
    EXPECT_FALSE(s.screen_contains("No supporting detail for this line")) << s.dump();
    EXPECT_EQ(s.text(24, 4, 9), "TAX = ") << s.dump();
    EXPECT_EQ(s.attr(24, 4), s.program().screen.attr.message);
    EXPECT_EQ(s.text(24, 69, 79), "PG  1 of  6") << s.dump();
  }
}

TEST(LineTwentyFour, TaxSummaryComesBackWhenTypingClearsAMessage) {
  Session s;
  new_540(s);
  s.press({key::kF6});
  s.type("J");
  EXPECT_EQ(s.text(24, 4, 9), "TAX = ") << s.dump();
}

TEST(LineTwentyFour, InsertIndicatorStaysThroughTheRedrawAfterAnEdit) {
  Session s;
  new_540(s);
  s.type("ab");
  s.press({key::kIns});
  ASSERT_EQ(s.text(24, 65, 67), "INS") << s.dump();
  s.press({key::kLeft});
  s.type("x");
  s.press({key::kTab});  // the changed name is stored, recalculated and redrawn
  ASSERT_TRUE(s.program().forms.insert_mode);
  EXPECT_EQ(s.text(24, 4, 9), "TAX = ") << s.dump();
  EXPECT_EQ(s.text(24, 65, 67), "INS") << s.dump();
  EXPECT_EQ(s.attr(24, 65), s.program().screen.attr.keynum);
  // Insert mode goes off and the indicator with it.
  s.press({key::kIns});
  EXPECT_EQ(s.text(24, 65, 67), "   ") << s.dump();
  s.press({key::kF6, key::kTab});
  EXPECT_EQ(s.text(24, 65, 67), "   ") << s.dump();
}

TEST(LineTwentyFour, InsertIndicatorStaysWhenAKeyClearsAMessage) {
  Session s;
  new_540(s);
  s.press({key::kIns, key::kF6});
  ASSERT_TRUE(s.screen_contains("No supporting detail for this line")) << s.dump();
  s.press({key::kTab});
  EXPECT_EQ(s.text(24, 4, 9), "TAX = ") << s.dump();
  EXPECT_EQ(s.text(24, 65, 67), "INS") << s.dump();
}

TEST(ExemptionLines, TotalExemptionsStandInTheCountsColumns) {
  struct Case {
    const char* keys;
    int form, first_dependent_name, personal_count, total;
  };
  const Case cases[] = {
      {"11", 1, forms::form540::kFirstDependentName, forms::form540::kPersonalCount, forms::form540::kTotalExemptionsText},
      {"1A", 2, forms::form540a::kFirstDependentName, forms::form540a::kPersonalCount,
       forms::form540a::kTotalExemptionsText},
      {"1N", 4, forms::form540nr::kFirstDependentName, forms::form540nr::kPersonalCount,
       forms::form540nr::kTotalExemptionsText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Session s;
    s.start();
    s.type(c.keys);
    ASSERT_EQ(s.program().forms.copies[0].form, c.form) << s.dump();
    s.press(s.keys_to_line(c.form, c.first_dependent_name));
    auto [count_row, count_col] = s.line_position(c.form, c.personal_count);
    auto [row, col] = s.line_position(c.form, c.total);
    ASSERT_EQ(s.text(count_row, count_col, count_col + 1), " 1") << s.dump();
    int last = count_col + 1;
    // One exemption, right-aligned under the counts, with nothing drawn after it.
    EXPECT_EQ(s.text(row, last - 3, last + 1), "   1 ") << s.dump();
    EXPECT_EQ(s.text(row, col, 80).find('_'), std::string::npos) << s.dump();
  }
}

}  // namespace
