// Typed returns whose figures once came out wrong: boxes ticked in lower case, sums too large
// for their lines, impossible dates, typing into computed lines, and the worksheet a
// computation attaches by itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

constexpr int kForm540 = 1;
constexpr int kForm540a = 2;
constexpr int kStatementForm = 28;
constexpr int kMinimumTaxWorksheet = 32;

constexpr const char* kOverflowMessage = "Computed amount exceeds Velkor limits";

struct Entry {
  int line;
  std::string text;
};

void new_return(Session& s, char menu_key) {
  s.start();
  s.press({'1', menu_key});
}

void enter(Session& s, int form, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    s.press(s.keys_to_line(form, e.line));
    s.type(e.text);
    s.press({key::kTab});
  }
}

// What the screen shows at a line of the form on the screen.
std::string shown(const Session& s, int form, int line, int width) {
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col, col + width - 1);
}

std::string mark_of(const Session& s, int form, int line) {
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col - 3, col - 3);
}

TEST(CalcMendsSession, LowerCaseXTicksABoxLikeUpperCase) {
  using namespace forms::f540a;
  std::string tax_line[2];
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "X" : "x");
    Session s;
    new_return(s, 'A');
    enter(s, kForm540a, {{kYourSeniorBox, k == 0 ? "X" : "x"}, {kDependentBox, k == 0 ? "X" : "x"},
                         {kFederalAgi, "40000"}});
    calc::Lines m = calc::Lines::main_form(s.program());
    EXPECT_EQ(m.ch(kYourSeniorBox), 'X');
    EXPECT_EQ(m.ch(kDependentBox), 'X');
    s.press({key::kAlt1 + 1});
    EXPECT_EQ(shown(s, kForm540a, kYourSeniorBox, 1), "X") << s.dump();
    tax_line[k] = s.text(24, 1, 50);
    s.finish();
  }
  EXPECT_EQ(tax_line[1], tax_line[0]);
}

TEST(CalcMendsSession, LowerCaseXInTheSeniorBoxGivesTheSeniorExemption) {
  using namespace forms::f540a;
  Session s;
  new_return(s, 'A');
  enter(s, kForm540a, {{kYourSeniorBox, "x"}, {kFederalAgi, "25000"}});
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_EQ(m.count(kSeniorCount), 1);
  EXPECT_EQ(m.amount(kExemptionCredits), 13000);
  s.finish();
}

TEST(CalcMendsSession, AnAgiTooLargeForItsLineShowsStarsAndAMessage) {
  using namespace forms::f540;
  Session s;
  new_return(s, '1');
  enter(s, kForm540, {{kFederalAgi, "20000000"}, {kAdditions, "5000000"}});
  EXPECT_EQ(shown(s, kForm540, kCaliforniaAgi, 12), std::string(12, '*')) << s.dump();
  EXPECT_EQ(shown(s, kForm540, kTaxableIncome, 12), std::string(12, '*')) << s.dump();
  EXPECT_EQ(s.text(24, 3, 2 + static_cast<int>(std::string(kOverflowMessage).size())), kOverflowMessage) << s.dump();
  // Nothing computed from the sum passes for a number.
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_GT(m.amount(kTotalTax), 2147483647LL);
  EXPECT_GT(m.amount(kAmountOwed), 2147483647LL);
  s.finish();
}

TEST(CalcMendsSession, StatementRowsTooLargeForTheTotalShowStarsOnBothLines) {
  using namespace forms::f540;
  Session s;
  new_return(s, '1');
  s.press(s.keys_to_line(kForm540, kFederalAgi));
  s.press({key::kF6});
  s.press(s.keys_to_line(kStatementForm, 3));
  for (const char* row : {"A", "21474836.47", "B", "21474836.47", "C", "10.00"}) {
    s.type(row);
    s.press({key::kEnter});
  }
  EXPECT_EQ(shown(s, kStatementForm, 1, 10), std::string(10, '*')) << s.dump();
  s.press({key::kEsc});
  EXPECT_EQ(shown(s, kForm540, kFederalAgi, 12), std::string(12, '*')) << s.dump();
  EXPECT_EQ(s.text(24, 3, 2 + static_cast<int>(std::string(kOverflowMessage).size())), kOverflowMessage) << s.dump();
  s.finish();
}

TEST(CalcMendsSession, AStatementTotalWiderThanItsLineKeepsItsValueForTheParent) {
  using namespace forms::f540;
  Session s;
  new_return(s, '1');
  s.press(s.keys_to_line(kForm540, kFederalAgi));
  s.press({key::kF6});
  s.press(s.keys_to_line(kStatementForm, 3));
  for (const char* row : {"A", "9000000", "B", "6000000"}) {
    s.type(row);
    s.press({key::kEnter});
  }
  EXPECT_EQ(shown(s, kStatementForm, 1, 10), std::string(10, '*')) << s.dump();
  EXPECT_EQ(s.text(24, 3, 2 + static_cast<int>(std::string(kOverflowMessage).size())), kOverflowMessage) << s.dump();
  s.press({key::kEsc});
  EXPECT_EQ(shown(s, kForm540, kFederalAgi, 12), " 15000000.00") << s.dump();
  s.finish();
}

TEST(CalcMendsSession, ADayThatItsMonthDoesNotHaveIsRefused) {
  using namespace forms::f540;
  Session s;
  new_return(s, '1');
  s.press(s.keys_to_line(kForm540, 5));  // your birth date
  s.type("023194");
  s.press({key::kTab});
  EXPECT_EQ(s.text(24, 3, 47), "Bad date format. Enter as MM-DD-YY (04/15/94)") << s.dump();
  // The cursor stays on the line: a good date there is taken.
  s.type("022894");
  s.press({key::kTab});
  EXPECT_EQ(calc::Lines::main_form(s.program()).text(5), "02/28/94");
  s.finish();
}

TEST(CalcMendsSession, TypingIntoAComputedLineIsRefusedUntilF9) {
  using namespace forms::f540;
  Session s;
  new_return(s, '1');
  enter(s, kForm540, {{kFederalAgi, "30000"}});
  s.press(s.keys_to_line(kForm540, kDeduction));
  s.type("5000");
  EXPECT_EQ(s.text(24, 3, 38), "Computed line. Press F9 to override.") << s.dump();
  EXPECT_EQ(shown(s, kForm540, kDeduction, 12), "     2431.00") << s.dump();
  s.press({key::kTab});
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_EQ(m.amount(kDeduction), 243100);

  s.press(s.keys_to_line(kForm540, kDeduction));
  s.press({key::kF9});
  EXPECT_EQ(mark_of(s, kForm540, kDeduction), "O") << s.dump();
  s.type("5000");
  s.press({key::kTab});
  EXPECT_EQ(m.amount(kDeduction), 500000);
  EXPECT_EQ(shown(s, kForm540, kDeduction, 12), "     5000.00") << s.dump();
  s.finish();
}

TEST(CalcMendsSession, TheWorksheetAttachedByTheComputationIsTaggedWithItsLine) {
  using namespace forms::f540a;
  Session s;
  new_return(s, 'A');
  enter(s, kForm540a, {{kFederalAgi, "50000"}});
  Program& p = s.program();
  int worksheet = forms::copy_of(p, kMinimumTaxWorksheet, 1);
  ASSERT_GT(worksheet, 0) << s.dump();
  EXPECT_EQ(std::string(p.forms.copies[worksheet].line_tag.data()), "18");
  s.press({key::kAlt1 + 2});
  EXPECT_EQ(mark_of(s, kForm540a, kExemptionCredits), "*") << s.dump();
  s.finish();
}

}  // namespace
