// The calculator through the keys: "+" on a line of Form 540 opens it, its keys act on the
// entry, the total and the memory as the table below says, and F9 puts the total on the line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// Where the calculator's fields stand.
constexpr int kMemoryRow = 11, kTotalRow = 13, kEntryRow = 15;
// Columns count from 1 and both ends are included, so 40 to 49 is the ten-character entry field.
// The operator's column lies to the left of it.
constexpr int kAmountFrom = 38, kAmountTo = 49, kEntryFrom = 40, kEntryTo = 49, kOperatorCol = 37;

// A string of blanks gives an empty one: the erase takes everything, and npos + 1 wraps to 0 for
// the substr.
std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// Key codes are ints, and a plain character is its own code, so typed text can be joined with the
// key:: constants.
std::vector<int> typed(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

// Joins key sequences in the order pressed, as in typed("50=M") + {F5}. The left side is taken by
// value, so neither operand changes.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A Form 540 of a single filer, the cursor on the federal AGI line holding the amount.
void on_agi_line(Session& s, const std::string& amount) {
  s.start();
  s.type("11");
  s.press(s.keys_to_line(1, forms::form540::kFilingStatus));
  s.type("1");
  s.press(s.keys_to_line(1, forms::form540::kFederalAgi));
  if (!amount.empty()) {
    s.type(amount);
    // Enter finishes the entry and moves off the line; Shift-Tab brings the cursor back, so that
    // "+" opens the calculator on this line.
    s.press({key::kEnter, key::kShiftTab});
  }
}

std::string agi_shown(const Session& s) {
  auto [row, col] = s.line_position(1, forms::form540::kFederalAgi);
  return trimmed(s.text(row, col, col + 13));
}

// The three amounts are compared as trimmed screen text, so they need their two decimals. An empty
// entry is written "" here though the screen shows underscores.
struct KeyCase {
  const char* what;
  const char* start;  // the line's amount when the calculator opens
  std::vector<int> keys;
  const char* memory;
  const char* total;
  const char* entry;
  char pending;
  bool refused;  // message 42
};

// The pending operator starts as "+" and goes back to it after "=". With 1234.50 on the line,
// "+10=" first adds the entry to the zero total and then 10, giving 1244.50. M and F5 clear the
// total once it is used: "5=M7=M" leaves 5 + 7 = 12.00 in memory and 0.00 as total. A refused
// result leaves the total as it was: 999999.99 + 0.01 keeps 999999.99, and 100 - 100100 keeps
// 100.00. Dividing by zero also keeps the total, but without the message.
const KeyCase kKeyCases[] = {
    {"starts with the line's amount", "1234.50", {}, "0.00", "0.00", "1234.50", '+', false},
    {"adds to the line's amount", "1234.50", typed("+10="), "0.00", "1244.50", "", '+', false},
    {"Enter carries out the operation as = does", "", typed("7-2") + std::vector<int>{key::kEnter}, "0.00", "5.00",
     "", '+', false},
    {"an operator waits beside the entry", "", typed("7*"), "0.00", "7.00", "", '*', false},
    {"multiplies", "", typed("12.5*4="), "0.00", "50.00", "", '+', false},
    {"subtracts", "", typed("100-0.01="), "0.00", "99.99", "", '+', false},
    {"divides, rounding half a cent down", "", typed("10/3="), "0.00", "3.33", "", '+', false},
    {"divides, rounding half a cent up", "", typed("20/3="), "0.00", "6.67", "", '+', false},
    {"ignores a division by zero", "", typed("10/0="), "0.00", "10.00", "", '+', false},
    {"refuses a total above the limit", "", typed("999999.99+0.01="), "0.00", "999999.99", "", '+', true},
    {"refuses a total below the limit", "", typed("100-100100="), "0.00", "100.00", "", '+', true},
    {"M adds the total to the memory", "", typed("125+10=M"), "135.00", "0.00", "", '+', false},
    {"M again adds to what the memory holds", "", typed("5=M7=M"), "12.00", "0.00", "", '+', false},
    {"F6 shows the memory in the entry", "", typed("125=M") + std::vector<int>{key::kF6}, "125.00", "0.00",
     "125.00", '+', false},
    {"F5 subtracts the total from the memory", "", typed("50=M20=") + std::vector<int>{key::kF5}, "30.00",
     "0.00", "", '+', false},
    {"F4 clears the memory", "", typed("50=M") + std::vector<int>{key::kF4}, "0.00", "0.00", "", '+', false},
    {"C clears the memory, the total and the entry", "", typed("50=M7=3C"), "0.00", "0.00", "", '+', false},
    {"E clears the entry alone", "", typed("7=3E"), "0.00", "7.00", "", '+', false},
    {"lower-case letters act as capitals", "", typed("50=m4e"), "50.00", "0.00", "", '+', false},
};

TEST(CalculatorSession, KeysActOnTheEntryTheTotalAndTheMemory) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.what);
    Session s;
    on_agi_line(s, c.start);
    s.press({'+'});
    ASSERT_TRUE(s.screen_contains("CALCULATOR")) << s.dump();
    // Counted after the calculator has opened, so that the difference below holds just the bells
    // of the case's own keys.
    int bells = s.keys().bells();
    s.press(c.keys);
    EXPECT_EQ(trimmed(s.text(kMemoryRow, kAmountFrom, kAmountTo)), c.memory) << s.dump();
    EXPECT_EQ(trimmed(s.text(kTotalRow, kAmountFrom, kAmountTo)), c.total) << s.dump();
    std::string entry = trimmed(s.text(kEntryRow, kEntryFrom, kEntryTo));
    // Ten underscores are how the empty entry field is drawn.
    EXPECT_EQ(entry == "__________" ? "" : entry, c.entry) << s.dump();
    EXPECT_EQ(s.text(kEntryRow, kOperatorCol, kOperatorCol), std::string(1, c.pending));
    EXPECT_EQ(s.screen_contains("Calculator result exceeds Velkor limits"), c.refused) << s.dump();
    EXPECT_EQ(s.keys().bells() - bells, c.refused ? 1 : 0);
  }
}

TEST(CalculatorSession, F9PutsTheTotalOnTheLineAndLine24ShowsTheNewTax) {
  Session s;
  on_agi_line(s, "");
  EXPECT_TRUE(s.screen_contains("TAX =            0.00")) << s.dump();
  s.press({'+'});
  s.press(typed("50000+2431=") + std::vector<int>{key::kF9});
  EXPECT_FALSE(s.screen_contains("CALCULATOR")) << s.dump();
  EXPECT_EQ(agi_shown(s), "52431.00") << s.dump();
  // $3,132.00 on the tax table less the single filer's $65.00 exemption credit.
  EXPECT_EQ(s.text(24, 4, 21), "TAX =         3067") << s.dump();
  EXPECT_FALSE(s.program().session.saved);
}

// The total stands at 305.00 when the key is pressed, so an amount of 300.00 on the line shows
// that it was dropped.
TEST(CalculatorSession, EscapeAndF10LeaveTheLineAsItWas) {
  for (int leave : {int{key::kEsc}, int{key::kF10}}) {
    Session s;
    on_agi_line(s, "300");
    s.press({'+'});
    s.press(typed("+5=") + std::vector<int>{leave});
    EXPECT_FALSE(s.screen_contains("CALCULATOR")) << s.dump();
    EXPECT_EQ(agi_shown(s), "300.00") << s.dump();
    EXPECT_EQ(s.text(25, 1, 8), "F1 Help ");
  }
}

TEST(CalculatorSession, TheRoundingOptionAppliesToTheSavedResultOnly) {
  Session s;
  on_agi_line(s, "");
  // Set directly in the program's options after the line is reached. The total must still show
  // cents, 3.33, and F9 then rounds it to 3.00.
  s.program().options.settings[forms::kRounding] = 'Y';
  s.press({'+'});
  s.press(typed("10/3="));
  EXPECT_EQ(trimmed(s.text(kTotalRow, kAmountFrom, kAmountTo)), "3.33") << s.dump();
  s.press({key::kF9});
  EXPECT_EQ(agi_shown(s), "3.00") << s.dump();
  // The calculator must leave the user's setting as it found it, whatever it does to keep cents in
  // its own sums.
  EXPECT_EQ(s.program().options.settings[forms::kRounding], 'Y');
}

TEST(CalculatorSession, TheCommandsMenuOpensItToo) {
  Session s;
  on_agi_line(s, "40");
  // This way in also starts with the line's amount: 40.00 * 2 = 80.00.
  s.press({key::kF5, '5'});
  EXPECT_EQ(trimmed(s.text(kEntryRow, kEntryFrom, kEntryTo)), "40.00") << s.dump();
  s.press(typed("*2=") + std::vector<int>{key::kF9});
  EXPECT_EQ(agi_shown(s), "80.00") << s.dump();
}

// A computed line takes no typing until it is overridden, and no calculator result either.
TEST(CalculatorSession, AComputedLineRefusesTheResultUntilOverridden) {
  Session s;
  on_agi_line(s, "");
  s.press(s.keys_to_line(1, forms::form540::kDeduction));
  auto [row, col] = s.line_position(1, forms::form540::kDeduction);
  // Kept untrimmed, so the comparison after the refusal covers the whole field, blanks included.
  std::string before = s.text(row, col, col + 13);
  s.press({'+'});
  s.press(typed("999=") + std::vector<int>{key::kF9});
  EXPECT_EQ(s.text(row, col, col + 13), before) << s.dump();
  EXPECT_TRUE(s.screen_contains("Computed line. Press F9 to override.")) << s.dump();
  // This F9 is pressed on the form, where it overrides the computed line; the one after "999=" is
  // the calculator's own and saves the total. The second calculator doesn't carry on from the
  // refused total, or the line would show 1998.00.
  s.press({key::kF9, '+'});
  s.press(typed("999=") + std::vector<int>{key::kF9});
  EXPECT_EQ(trimmed(s.text(row, col, col + 13)), "999.00") << s.dump();
}

}  // namespace
