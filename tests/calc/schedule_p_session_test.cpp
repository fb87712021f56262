// Schedule P typed through the keys as a preparer does: opened with F6 on Form 540's line 31,
// credits typed on its rows, the slots, line 31 and line 35 on Form 540's screen, and the return
// saved and loaded again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/credit_list.h"
#include "calc/record_lines.h"
#include "calc/schedule_p_steps.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace schedule_p = forms::schedule_p;

std::string shown(const Session& s, int form, int line, int width) {
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col, col + width - 1);
}

int row_of(int code, bool second_group = false) {
  auto x = calc::schedule_p::schedule_lines<schedule_p::Names>();
  auto rows = second_group ? calc::schedule_p::second_group(x) : calc::schedule_p::first_group(forms::kForm540, x);
  for (const auto& r : rows)
    if (r.code == code) return r.amount;
  return -1;
}

void type_at(Session& s, int form, int line, const std::string& text) {
  s.press(s.keys_to_line(form, line));
  s.type(text);
  s.press({key::kEnter});
}

// A single filer with $60,000.00 of income and Schedule P opened from line 31.
void schedule_p_return(Session& s) {
  s.start();
  s.press({'1', '1'});
  type_at(s, forms::kForm540, form540::kFederalAgi, "60000");
  s.press(s.keys_to_line(forms::kForm540, form540::kFurtherCredits));
  s.press({key::kF6});
  ASSERT_TRUE(s.screen_contains("Schedule P (540)")) << s.dump();
}

TEST(SchedulePSession, ACreditTypedOnSchedulePFillsASlotAndFourGoOnLine31) {
  Session s;
  schedule_p_return(s);
  type_at(s, forms::kScheduleP, row_of(162), "100");
  s.press({key::kEsc});
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFirstCreditSlot, 12), "INMATE LABOR") << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFirstCreditCode, 3), "162") << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFirstCreditAmount, 12), "      100.00") << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFurtherCredits, 12), "            ") << s.dump();
  // The exemption credit is Schedule P's, its box ticked.
  EXPECT_EQ(shown(s, forms::kForm540, form540::kSchedulePBox, 1), "X") << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kExemptionCredits, 12), "       65.00") << s.dump();

  s.press(s.keys_to_line(forms::kForm540, form540::kFurtherCredits));
  s.press({key::kF6});
  for (auto [code, amount] : {std::pair{170, "50"}, std::pair{166, "25"}, std::pair{197, "10"}})
    type_at(s, forms::kScheduleP, row_of(code), amount);
  s.press({key::kEsc});
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFurtherCredits, 12), "      185.00") << s.dump();
  for (int slot : {form540::kFirstCreditSlot, form540::kSecondCreditName, form540::kThirdCreditName})
    EXPECT_EQ(shown(s, forms::kForm540, slot, 12), std::string(12, '_')) << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kTotalCredits, 12), "      185.00") << s.dump();
  s.finish();
}

// Preferences that lift the tentative minimum tax above the regular tax give an alternative
// minimum tax on line 35; the return saved and loaded again shows the same lines.
TEST(SchedulePSession, TheMinimumTaxReachesLine35AndSurvivesSavingAndLoading) {
  Session s;
  schedule_p_return(s);
  type_at(s, forms::kScheduleP, schedule_p::kFirstOtherAdjustment + 9, "100000");  // incentive stock options
  // Above the minimum tax no tax is left for the first group; the research credit may still
  // take the regular tax.
  type_at(s, forms::kScheduleP, row_of(162), "40");
  type_at(s, forms::kScheduleP, row_of(183, true), "30");
  s.press({key::kEsc});
  calc::Lines m = calc::Lines::main_form(s.program());
  ASSERT_GT(m.amount(form540::kSchedulePTax), 0);
  EXPECT_EQ(m.amount(form540::kExemptionCredits), 0);
  s.press({key::kAlt1 + 2});
  std::string slot = shown(s, forms::kForm540, form540::kFirstCreditSlot, 12);
  EXPECT_EQ(slot, "RESEARCH    ") << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kSecondCreditName, 12), std::string(12, '_')) << s.dump();
  s.press({key::kAlt1 + 3});
  std::string line35 = shown(s, forms::kForm540, form540::kSchedulePTax, 12);
  // 8.5 % of $160,000.00 less the exemption phased out to $18,125.00, less the regular tax.
  EXPECT_EQ(line35, "     8222.98") << s.dump();
  std::string tax = s.text(24, 1, 60);

  s.press({key::kF2, key::kEnter});
  s.type("SCHEDP");
  s.press({key::kF2});
  ASSERT_TRUE(s.file_exists("SCHEDP.CA4")) << s.dump();
  s.press({key::kEsc});
  s.press({'1', '2'});
  s.type("SCHEDP");
  s.press({key::kEnter});
  ASSERT_TRUE(s.screen_contains("Form 540")) << s.dump();
  EXPECT_EQ(s.text(24, 1, 60), tax) << s.dump();
  s.press({key::kAlt1 + 2});
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFirstCreditSlot, 12), slot) << s.dump();
  s.press({key::kAlt1 + 3});
  EXPECT_EQ(shown(s, forms::kForm540, form540::kSchedulePTax, 12), line35) << s.dump();
  s.finish();
}

}  // namespace
namespace {

// Without Schedule P the preparer names a write-in credit on the slot itself: its code shows
// the list's name until one is typed, and clearing the code takes the list's name away.
TEST(SchedulePSession, AWriteInCreditSlotTakesATypedNameAndLosesItsListNameWithItsCode) {
  Session s;
  s.start();
  s.press({'1', '1'});
  type_at(s, forms::kForm540, form540::kFederalAgi, "60000");
  type_at(s, forms::kForm540, form540::kFirstCreditCode, "996");
  type_at(s, forms::kForm540, form540::kSecondCreditCode, "997");
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFirstCreditSlot, 12), "WRITE IN 1  ") << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kSecondCreditName, 12), "WRITE IN 2  ") << s.dump();

  s.press(s.keys_to_line(forms::kForm540, form540::kFirstCreditSlot));
  s.press({key::kCtrlEnd});
  s.type("SOLAR WATER");
  s.press({key::kEnter});
  type_at(s, forms::kForm540, form540::kFirstCreditAmount, "100");
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFirstCreditSlot, 12), "SOLAR WATER ") << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kTotalCredits, 12), "      100.00") << s.dump();

  s.press(s.keys_to_line(forms::kForm540, form540::kSecondCreditCode));
  s.press({key::kCtrlEnd, key::kEnter});
  EXPECT_EQ(shown(s, forms::kForm540, form540::kSecondCreditName, 12), std::string(12, '_')) << s.dump();
  EXPECT_EQ(shown(s, forms::kForm540, form540::kFirstCreditSlot, 12), "SOLAR WATER ") << s.dump();
  s.finish();
}

}  // namespace
