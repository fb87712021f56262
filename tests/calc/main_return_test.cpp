// The main return computation on returns set up through the form engine: the tax line for
// every filing status around every rate threshold, deductions, exemptions, credits, payments
// and contributions, the forms that feed the main form, and Form 540A's minimum tax worksheet
// coming and going.
#include <gtest/gtest.h>

#include "calc/main_return.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "support/new_return.h"
#include "support/session.h"

using calc::Lines;
using calc::Money;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace form540a = forms::form540a;
namespace form540nr = forms::form540nr;
namespace form540ez = forms::form540ez;

// A new, empty return of one main form in a program started on the real data files.
struct Return : testing_support::NewReturn {
  using NewReturn::NewReturn;
  // Reads and writes go through m() each time, and amounts are in cents.
  Money at(int line) { return m().amount(line); }
  // Storing an amount computes nothing by itself. The tests set all their inputs first and then
  // call recalc(), after which the dependent lines are valid.
  void set(int line, Money v) { m().set_amount(line, v); }
  void set_ch(int line, char c) { m().set_ch(line, c); }
};

// The standard deduction expected for a status: 2,431.00 for '1' and '3', 4,862.00 for the rest.
// The threshold test adds it to the income so that the taxable income lands on the wanted cent.
Money standard_of(char status) { return (status == '1' || status == '3') ? 243100 : 486200; }

// Both amounts are in cents, and the taxable income is what remains after the standard deduction.
struct TaxCase {
  char status;
  Money taxable;
  Money tax;
};

// Each threshold of each schedule and a cent to either side. Up to $50,000.00 the table takes
// the middle of the $100.00 bracket but keeps the row of the actual income, so the tax may drop
// by a few dollars as the row changes.
const TaxCase kTaxCases[] = {
    {'1', 472199, 4700},     {'1', 472200, 4700},     {'1', 472201, 4700},     {'1', 1119199, 17700},
    {'1', 1119200, 17700},   {'1', 1119201, 17700},   {'1', 1766199, 43700},   {'1', 1766200, 43800},
    {'1', 1766201, 43800},   {'1', 2451899, 84600},   {'1', 2451900, 84500},   {'1', 2451901, 84500},
    {'1', 3098699, 136500},  {'1', 3098700, 136500},  {'1', 3098701, 136500},  {'1', 10746399, 847664},
    {'1', 10746400, 847664}, {'1', 10746401, 847664}, {'1', 21492899, 1922313}, {'1', 21492900, 1922314},
    {'1', 21492901, 1922314}, {'2', 944399, 9400},    {'2', 944400, 9400},     {'2', 944401, 9400},
    {'2', 2238399, 35400},   {'2', 2238400, 35400},   {'2', 2238401, 35400},   {'2', 3532399, 87000},
    {'2', 3532400, 86900},   {'2', 3532401, 86900},   {'2', 4903799, 169100},  {'2', 4903800, 169100},
    {'2', 4903801, 169100},  {'2', 6197399, 272855},  {'2', 6197400, 272856},  {'2', 6197401, 272856},
    {'2', 21492799, 1695328}, {'2', 21492800, 1695328}, {'2', 21492801, 1695328}, {'2', 42985799, 3844628},
    {'2', 42985800, 3844628}, {'2', 42985801, 3844628}, {'3', 472199, 4700},    {'3', 472200, 4700},
    {'3', 472201, 4700},     {'3', 1766199, 43700},   {'3', 1766200, 43800},   {'3', 10746399, 847664},
    {'3', 21492899, 1922313}, {'3', 21492901, 1922314}, {'4', 944499, 9400},    {'4', 944500, 9400},
    {'4', 944501, 9400},     {'4', 2238299, 35400},   {'4', 2238300, 35400},   {'4', 2238301, 35400},
    {'4', 2885199, 61400},   {'4', 2885200, 61500},   {'4', 2885201, 61500},   {'4', 3570899, 102300},
    {'4', 3570900, 102300},  {'4', 3570901, 102300},  {'4', 4217899, 154300},  {'4', 4217900, 154300},
    {'4', 4217901, 154300},  {'4', 14627399, 1122182}, {'4', 14627400, 1122183}, {'4', 14627401, 1122183},
    {'4', 29254999, 2584943}, {'4', 29255000, 2584943}, {'4', 29255001, 2584943}, {'5', 944399, 9400},
    {'5', 944400, 9400},     {'5', 3532399, 87000},   {'5', 3532400, 86900},   {'5', 6197399, 272855},
    {'5', 6197401, 272856},  {'5', 42985799, 3844628}, {'5', 42985801, 3844628},
    // The ends of the tax table.
    {'1', 4999, 0},          {'1', 5000, 100},        {'1', 5000000, 313200},  {'1', 5000001, 313249},
    {'2', 5000001, 177064},  {'4', 5000001, 226834},
};

TEST(Form540, TaxLineForEveryStatusAroundEveryThreshold) {
  // One return serves all cases, so each pass must overwrite both inputs; recalc() then replaces
  // the computed lines and boxes of the case before.
  Return r(1);
  for (const TaxCase& c : kTaxCases) {
    r.set_ch(form540::kFilingStatus, c.status);
    // Works back from the wanted taxable income: status '2' with 9,444.00 needs an AGI of 9,444.00
    // + 4,862.00 = 14,306.00.
    r.set(form540::kFederalAgi, c.taxable + standard_of(c.status));
    r.recalc();
    SCOPED_TRACE(std::string(1, c.status) + " " + std::to_string(c.taxable));
    EXPECT_EQ(r.at(form540::kTaxableIncome), c.taxable);
    EXPECT_EQ(r.at(form540::kTaxOnIncome), c.tax);
    // No FTB 3800 or FTB 3803 amount is present, so the tax line equals the tax on the income
    // alone.
    EXPECT_EQ(r.at(form540::kTax), c.tax);
    // 50,000.00 itself still belongs to the table; one cent more moves to the rate schedule.
    // Exactly one of the two boxes is ticked, and the other must be cleared again when the next
    // case changes sides.
    bool table = c.taxable <= 5000000;
    EXPECT_EQ(r.m().ch(form540::kTaxTableBox), table ? 'X' : ' ');
    EXPECT_EQ(r.m().ch(form540::kRateScheduleBox), table ? ' ' : 'X');
  }
}

// Without the option the same income is taxed 3,132.49, as the last rows of the tax cases show;
// whole dollars make it 3,132.00.
TEST(Form540, RoundingOptionWholeDollarsAboveTheTable) {
  Return r(1);
  r.p.options.settings[forms::kRounding] = 'Y';
  r.set_ch(form540::kFilingStatus, '1');
  r.set(form540::kFederalAgi, 5000001 + 243100);
  r.recalc();
  EXPECT_EQ(r.at(form540::kTax), 313200);
}

struct DeductionCase {
  char status, dependent;
  Money earned, deduction;
};

// For someone claimed as a dependent the deduction is the earned income, but at least 600.00 and
// at most the normal amount for the status. Earned 450.00 gives 600.00; earned 3,000.00 gives
// 2,431.00 for status '1' but stays 3,000.00 for status '2', whose limit is 4,862.00.
TEST(Form540, StandardDeduction) {
  const DeductionCase cases[] = {
      {'1', ' ', 0, 243100},      {'3', ' ', 0, 243100},      {'2', ' ', 0, 486200},
      {'4', ' ', 0, 486200},      {'5', ' ', 0, 486200},      {'1', 'X', 45000, 60000},
      {'1', 'X', 300000, 243100}, {'2', 'X', 300000, 300000}, {'2', 'X', 600000, 486200},
  };
  Return r(1);
  for (const DeductionCase& c : cases) {
    r.set_ch(form540::kFilingStatus, c.status);
    r.set_ch(form540::kDependentBox, c.dependent);
    r.set(form540::kDependentEarnedIncome, c.earned);
    r.set(form540::kFederalAgi, 1000000);
    r.recalc();
    SCOPED_TRACE(std::string(1, c.status) + c.dependent + std::to_string(c.earned));
    EXPECT_EQ(r.at(form540::kDeduction), c.deduction);
    // The deduction is also kept in the results shared between forms, and must agree with the
    // line.
    EXPECT_EQ(r.p.results.standard_deduction, c.deduction);
    EXPECT_EQ(r.at(form540::kTaxableIncome), 1000000 - c.deduction);
  }
}

// 5,000.00 - 1,000.00 + 200.00 is a California AGI of 4,200.00. The overridden deduction of
// 9,000.00 would take it to -4,800.00, which is held at zero, and so is the tax.
TEST(Form540, OverriddenDeductionAndIncomeBelowItGiveNoNegativeTaxableIncome) {
  Return r(1);
  r.set_ch(form540::kFilingStatus, '1');
  r.set(form540::kFederalAgi, 500000);
  r.set(form540::kSubtractions, 100000);
  r.set(form540::kAdditions, 20000);
  r.set(form540::kDeduction, 900000);
  // Flags are indexed by form number and then by line. Without this bit recalc() would put the
  // standard deduction back in place of the 9,000.00.
  r.p.forms.line_flags[1][form540::kDeduction] = forms::kOverrideBit;
  r.recalc();
  EXPECT_EQ(r.at(form540::kAgiLessSubtractions), 400000);
  EXPECT_EQ(r.at(form540::kCaliforniaAgi), 420000);
  EXPECT_EQ(r.at(form540::kDeduction), 900000);
  EXPECT_EQ(r.at(form540::kTaxableIncome), 0);
  EXPECT_EQ(r.at(form540::kTax), 0);
}

// The four counts are listed in the order personal, blind, senior, dependents, which is not the
// order of the boxes.
struct ExemptionCase {
  char status;
  const char* boxes;  // your senior, your blind, spouse senior, spouse blind, someone claims you
  int names;
  int personal, blind, senior, dependents;
  const char* total;
};

// The last case has every box ticked and two names, yet all counts are zero: being claimed by
// someone else takes away each exemption. In the case before it the same four boxes count, 2 + 2 +
// 2 + 2 = 8.
TEST(Form540, ExemptionCounts) {
  const ExemptionCase cases[] = {
      {'1', "     ", 0, 1, 0, 0, 0, " 1"}, {'2', "     ", 0, 2, 0, 0, 0, " 2"},
      {'3', "X    ", 1, 1, 0, 1, 1, " 3"}, {'4', " X   ", 2, 1, 1, 0, 2, " 4"},
      {'5', "XXXX ", 2, 2, 2, 2, 2, " 8"}, {'2', "XXXXX", 2, 0, 0, 0, 0, " 0"},
  };
  Return r(1);
  for (const ExemptionCase& c : cases) {
    Lines m = r.m();
    m.set_ch(form540::kFilingStatus, c.status);
    // The five boxes are consecutive lines starting at kYourSeniorBox, so the characters of the
    // string must keep that order.
    for (int k = 0; k < 5; ++k) m.set_ch(form540::kYourSeniorBox + k, c.boxes[k]);
    // Empty names are written too, since the names of the previous case would otherwise still be
    // counted.
    m.set_text(form540::kFirstDependentName, c.names >= 1 ? "ANNA" : "");
    m.set_text(form540::kSecondDependentName, c.names >= 2 ? "BEN" : "");
    m.set_text(form540::kFirstDependentRelationship, "DAUGHTER");
    r.recalc();
    SCOPED_TRACE(std::string(1, c.status) + "[" + c.boxes + "]");
    EXPECT_EQ(m.count(form540::kPersonalCount), c.personal);
    EXPECT_EQ(m.count(form540::kBlindCount), c.blind);
    EXPECT_EQ(m.count(form540::kSeniorCount), c.senior);
    EXPECT_EQ(m.count(form540::kDependentsCount), c.dependents);
    // The total is stored as text, right-aligned in its first two positions, so one exemption
    // reads " 1".
    EXPECT_EQ(m.text(form540::kTotalExemptionsText).substr(0, 2), c.total);
    EXPECT_EQ(r.p.results.total_exemptions, std::stoi(c.total));
    bool claimed = c.boxes[4] == 'X';
    // The relationship is cleared only when someone claims the filer. In the first two cases it
    // stays although no name stands beside it.
    EXPECT_EQ(m.blank(form540::kFirstDependentRelationship, 11), claimed);
  }
}

// The threshold follows from the status alone, so no income is set. Status '4' has a value of its
// own; '1' shares one with '3', and '2' with '5'.
TEST(Form540, ThresholdOfTheFilingStatusGoesToTheCrossFormResults) {
  const std::pair<char, Money> cases[] = {{'1', 10746400}, {'3', 10746400}, {'2', 21492900},
                                          {'5', 21492900}, {'4', 16119600}};
  Return r(1);
  for (auto [status, threshold] : cases) {
    r.set_ch(form540::kFilingStatus, status);
    r.recalc();
    EXPECT_EQ(r.p.results.agi_threshold, threshold) << status;
  }
}

// The amounts before the overpayment are inputs, the rest are expected after the recalculation.
// The _after fields hold what the program makes of an input or a result once limits and
// contributions are applied.
struct PaymentCase {
  const char* what;
  char status;
  Money tax, withheld, applied;
  Money contribution, fund;  // line 48, line 57
  Money overpaid, applied_after, refund, owed, refund_after, owed_after;
};

TEST(Form540, PaymentsRefundAmountOwedAndContributions) {
  const PaymentCase cases[] = {
      {"payments equal the tax", '1', 100000, 100000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"applied above the overpayment", '1', 100000, 150000, 80000, 0, 0, 50000, 50000, 0, 0, 0, 0},
      {"part applied", '1', 100000, 150000, 20000, 0, 0, 50000, 20000, 30000, 0, 30000, 0},
      {"contributions above the refund", '1', 100000, 120000, 0, 30000, 0, 20000, 0, 20000, 0, 0, 10000},
      {"contributions equal to the refund", '1', 100000, 120000, 0, 17500, 5000, 20000, 0, 20000, 0, 0, 0},
      {"contributions from the refund", '1', 100000, 120000, 0, 1000, 2500, 20000, 0, 20000, 0, 16500, 0},
      {"owed plus contributions", '2', 100000, 50000, 10000, 1000, 9900, 0, 0, 0, 50000, 0, 53500},
      // A negative total is taken from nothing and becomes a refund.
      {"negative contributions stay", '1', 100000, 50000, 0, -500, -700, 0, 0, 0, 50000, 1200, 50000},
  };
  Return r(1);
  for (const PaymentCase& c : cases) {
    SCOPED_TRACE(c.what);
    r.set_ch(form540::kFilingStatus, c.status);
    // With no income the tax line is zero and the exemption credits cannot push it lower, so the
    // other tax is exactly the total tax.
    r.set(form540::kOtherTax, c.tax);
    r.set(form540::kWithholding, c.withheld);
    r.set(form540::kAppliedToEstimatedTax, c.applied);
    // The second contribution line is used because the first has a limit that depends on the
    // filing status.
    r.set(form540::kFirstContribution + 1, c.contribution);
    r.set(form540::kFirstFundAmount, c.fund);
    r.recalc();
    EXPECT_EQ(r.at(form540::kTotalTax), c.tax);
    EXPECT_EQ(r.at(form540::kTotalPayments), c.withheld);
    EXPECT_EQ(r.at(form540::kOverpaid), c.overpaid);
    EXPECT_EQ(r.at(form540::kAppliedToEstimatedTax), c.applied_after);
    EXPECT_EQ(r.at(form540::kRefund), c.refund);
    EXPECT_EQ(r.at(form540::kAmountOwed), c.owed);
    // A fund amount is cut to 25.00 from above only; a negative amount passes unchanged, as
    // std::min lets it here.
    EXPECT_EQ(r.at(form540::kTotalContributions), c.contribution + std::min<Money>(c.fund, 2500));
    EXPECT_EQ(r.at(form540::kRefundAfterContributions), c.refund_after);
    EXPECT_EQ(r.at(form540::kOwedAfterContributions), c.owed_after);
  }
}

// The first contribution is limited to 130.00 for status '2' and to 65.00 for '1' and '5'; each
// fund amount is limited to 25.00. Just over the limit is cut (65.01 becomes 65.00), negative
// amounts are left alone, and an overridden first contribution keeps its 100.00.
TEST(Form540, ContributionLimits) {
  struct Case {
    char status;
    bool overridden;
    Money first, fund, first_after, fund_after;
  };
  const Case cases[] = {
      {'1', false, 10000, 3000, 6500, 2500}, {'2', false, 10000, 2500, 10000, 2500},
      {'2', false, 20000, 2501, 13000, 2500}, {'5', false, 6501, -3000, 6500, -3000},
      {'1', false, -100, 100, -100, 100},    {'1', true, 10000, 0, 10000, 0},
  };
  Return r(1);
  for (const Case& c : cases) {
    r.set_ch(form540::kFilingStatus, c.status);
    // Written for each case, also when it is zero, so that an override never carries over into the
    // next case on the shared return.
    r.p.forms.line_flags[1][form540::kFirstContribution] = c.overridden ? forms::kOverrideBit : 0;
    r.set(form540::kFirstContribution, c.first);
    r.set(form540::kFirstFundAmount, c.fund);
    r.set(form540::kSecondFundAmount, c.fund);
    r.recalc();
    EXPECT_EQ(r.at(form540::kFirstContribution), c.first_after) << c.status << c.first;
    EXPECT_EQ(r.at(form540::kFirstFundAmount), c.fund_after) << c.status << c.fund;
    EXPECT_EQ(r.at(form540::kSecondFundAmount), c.fund_after) << c.status << c.fund;
  }
}

// The field is 11 characters wide, hence the blank after a name of 10. The computation of Form
// 540NR must leave the user's spelling as typed.
TEST(Form540, FundNamesInCapitalsOnForm540Only) {
  Return r540(1);
  r540.m().set_text(form540::kFirstFundName, "Parks 1994");
  r540.recalc();
  EXPECT_EQ(r540.m().text(form540::kFirstFundName), "PARKS 1994 ");
  Return nr(4);
  nr.m().set_text(form540nr::kFirstFundName, "Parks 1994");
  nr.recalc();
  EXPECT_EQ(nr.m().text(form540nr::kFirstFundName), "Parks 1994 ");
}

// A Schedule S whose credit is the other state's net tax: all of the income is taxed by both
// states, and California's tax on it is larger.
void other_state_credit(Return& r, Money credit) {
  namespace schedule_s = forms::schedule_s;
  r.set_ch(form540::kFilingStatus, '1');
  r.set(form540::kFederalAgi, 3000000);
  // Attaching leaves the new copy loaded, which is why Lines::loaded and current_flags below refer
  // to the Schedule S and not to the main form.
  r.attach(forms::kScheduleS);
  Lines s = Lines::loaded(r.p);
  for (int line : {schedule_s::kFirstCaliforniaIncome, schedule_s::kFirstStateIncome, schedule_s::kStateAgi}) s.set_amount(line, 1000000);
  s.set_amount(schedule_s::kCaliforniaAgi, 1000000);
  // The override holds the schedule's California AGI at 10,000.00 although the main form has
  // 30,000.00, so that it matches the income taxed by both states.
  r.p.forms.current_flags[schedule_s::kCaliforniaAgi] = forms::kOverrideBit;
  s.set_amount(schedule_s::kStateNetTax, credit);
}

// A credit slot is three lines: name, code, amount. The second slot already has code 187, so its
// 9.99 is replaced by 50.00 and the third slot stays empty. Taking a free slot instead would count
// the credit twice.
TEST(Form540, ScheduleSCreditReusesTheSlotThatHoldsCode187) {
  Return r(1);
  other_state_credit(r, 5000);
  Lines m = r.m();
  m.set_count(form540::kFirstCreditSlot + 1, 162);
  m.set_amount(form540::kFirstCreditSlot + 2, 1000);
  m.set_count(form540::kFirstCreditSlot + 4, 187);
  m.set_amount(form540::kFirstCreditSlot + 5, 999);
  m.set_amount(form540::kFurtherCredits, 777);
  r.set(form540::kOtherTax, 0);
  r.recalc();
  // The shared total covers the credits other than the one from Schedule S, here only the 10.00 of
  // code 162.
  EXPECT_EQ(r.p.results.other_credits_total, 1000);
  EXPECT_EQ(m.count(form540::kFirstCreditSlot + 4), 187);
  EXPECT_EQ(m.amount(form540::kFirstCreditSlot + 5), 5000);
  EXPECT_EQ(m.count(form540::kFirstCreditSlot + 7), 0);
  EXPECT_EQ(m.text(form540::kFirstCreditSlot), "INMATE LABOR");
  EXPECT_EQ(m.text(form540::kFirstCreditSlot + 3), "OTHER ST TAX");
  EXPECT_EQ(m.amount(form540::kFurtherCredits), 0);
  // 10.00 of code 162 and 50.00 from the schedule. The 7.77 typed as further credits is reset and
  // does not count.
  EXPECT_EQ(m.amount(form540::kTotalCredits), 6000);
}

// At first only slot one has a code, so the credit goes to slot two.
TEST(Form540, ScheduleSCreditTakesTheFirstFreeSlotAndNoneWhenAllAreTaken) {
  Return r(1);
  other_state_credit(r, 4000);
  Lines m = r.m();
  m.set_count(form540::kFirstCreditSlot + 1, 162);
  r.recalc();
  EXPECT_EQ(m.count(form540::kFirstCreditSlot + 4), 187);
  EXPECT_EQ(m.amount(form540::kFirstCreditSlot + 5), 4000);
  // Overwriting the 187 and filling slot three leaves neither a free slot nor one to reuse; the
  // next recalculation must keep the user's codes and drop the credit.
  m.set_count(form540::kFirstCreditSlot + 4, 166);
  m.set_count(form540::kFirstCreditSlot + 7, 184);
  m.set_amount(form540::kFirstCreditSlot + 8, 300);
  r.recalc();
  for (int k = 0; k < 3; ++k) EXPECT_NE(m.count(form540::kFirstCreditSlot + 3 * k + 1), 187) << k;
  // Names come from the code and are padded to 12 characters.
  EXPECT_EQ(m.text(form540::kFirstCreditSlot + 6), "POLTCL CTB  ");
}

TEST(Form540, TaxLineFromFtb3800AndFtb3803Copies) {
  Return r(1);
  r.set_ch(form540::kFilingStatus, '1');
  r.set(form540::kFederalAgi, 1000000 + 243100);
  // Two children: $750.00 and $2,000.00 of income, $2.50 and $5.00 of tax.
  for (Money income : {75000, 200000}) r.open(r.attach(forms::kFtb3803)).set_amount(forms::ftb3803::kIncome, income);
  r.recalc();
  EXPECT_EQ(r.at(form540::kFtb3803Tax), 750);
  EXPECT_EQ(r.m().ch(form540::kFtb3803Box), 'X');
  // The children's 7.50 is added to the 153.00 from the table, and the table box stays ticked
  // because the table still supplied the main part.
  EXPECT_EQ(r.at(form540::kTax), 15300 + 750);
  EXPECT_EQ(r.m().ch(form540::kTaxTableBox), 'X');
  // Without the form, the FTB 3800 tax is the one typed.
  r.set(form540::kFtb3800Tax, 12345);
  r.recalc();
  // The typed 123.45 takes the place of the 153.00 from the table and is not added to it, so the
  // table box is cleared; the 7.50 from the children's forms is still added.
  EXPECT_EQ(r.at(form540::kTax), 12345 + 750);
  EXPECT_EQ(r.m().ch(form540::kFtb3800Box), 'X');
  EXPECT_EQ(r.m().ch(form540::kTaxTableBox), ' ');
}

// The chain in dollars: 153 - 65 = 88, plus the additional tax of 20 is 108, less a credit of 100
// is 8, plus 3 and 4 is a total tax of 15.
TEST(Form540, CreditsAndTaxesDownToTheTotalTax) {
  Return r(1);
  r.set_ch(form540::kFilingStatus, '1');
  r.set(form540::kFederalAgi, 1000000 + 243100);  // tax $153.00, one exemption credit of $65.00
  r.set(form540::kFirstAdditionalTax, 2000);
  r.set(form540::kFirstCreditSlot + 2, 10000);
  r.set(form540::kSchedulePTax, 300);
  r.set(form540::kOtherTax, 400);
  r.recalc();
  EXPECT_EQ(r.at(form540::kTaxLessExemptionCredits), 8800);
  EXPECT_EQ(r.m().ch(form540::kFirstAdditionalTaxBox), 'X');
  EXPECT_EQ(r.m().ch(form540::kSecondAdditionalTaxBox), ' ');
  EXPECT_EQ(r.at(form540::kAdditionalTaxes), 2000);
  EXPECT_EQ(r.at(form540::kTaxWithAdditionalTaxes), 10800);
  EXPECT_EQ(r.at(form540::kTaxWithAdditionalTaxesCopy), 10800);
  EXPECT_EQ(r.at(form540::kTotalCredits), 10000);
  EXPECT_EQ(r.at(form540::kTaxAfterCredits), 800);
  EXPECT_EQ(r.at(form540::kOtherTaxes), 400);
  EXPECT_EQ(r.at(form540::kTotalTax), 1500);
  // Two dependents: three exemption credits, $195.00, more than the tax.
  r.m().set_text(form540::kFirstDependentName, "KIM");
  r.m().set_text(form540::kSecondDependentName, "LEE");
  // The 195.00 of credits exceeds the 153.00 of tax, so the difference stops at zero. Adding 20.00
  // and taking off the 100.00 credit would go negative again, and that step stops at zero too.
  r.recalc();
  EXPECT_EQ(r.at(form540::kExemptionCredits), 19500);
  EXPECT_EQ(r.at(form540::kTaxLessExemptionCredits), 0);
  EXPECT_EQ(r.at(form540::kTaxAfterCredits), 0);
}

TEST(Form540, EstimatedPaymentsAndExcessSdi) {
  for (char rounding : {'N', 'Y'}) {
    Return r(1);
    r.p.options.settings[forms::kRounding] = rounding;
    r.attach(26);
    Lines payments = Lines::loaded(r.p);
    const Money amounts[] = {100, 200, 1000, 2000, 3000, 4000};
    for (int i = 0; i < 6; ++i) payments.set_amount(i, amounts[i]);
    r.attach(27);
    Lines sdi = Lines::loaded(r.p);
    sdi.set_amount(forms::excess_sdi_form::kYourWithheld, 50000);
    sdi.set_amount(forms::excess_sdi_form::kSpouseWithheld, 30000);
    r.set(form540::kWithholding, 5);
    r.recalc();
    Money maximum = rounding == 'Y' ? 41300 : 41297;
    EXPECT_EQ(r.at(form540::kEstimatedPayments), 10300);
    EXPECT_EQ(r.at(form540::kExcessSdi), 50000 - maximum);
    EXPECT_EQ(r.at(form540::kTotalPayments), 10305 + 50000 - maximum);
    EXPECT_EQ(r.p.results.estimated_payments, (std::array<Money, 6>{100, 200, 1000, 2000, 3000, 4000}));
    // The recalculation may leave another copy loaded, so the form is loaded again before
    // Lines::loaded is used to read it.
    calc::load_copy(r.p, forms::copy_of(r.p, 27, 1));
    Lines after = Lines::loaded(r.p);
    EXPECT_EQ(after.amount(forms::excess_sdi_form::kYourMaximum), maximum);
    // The spouse's 300.00 is below the maximum. The unused part counts as zero and does not reduce
    // the other person's excess.
    EXPECT_EQ(after.amount(forms::excess_sdi_form::kSpouseExcess), 0);
    EXPECT_EQ(after.amount(forms::excess_sdi_form::kTotal), 50000 - maximum);
  }
}

TEST(Form540, DependentsStatementCountsItsNames) {
  Return r(1);
  r.m().set_text(form540::kSecondDependentRelationship, "SON");
  r.attach(25);
  Lines statement = Lines::loaded(r.p);
  // The names are put in rows 0, 4 and 14 with gaps between them, so the count of 3 must come from
  // filled rows and not from the last row used.
  for (int k : {0, 4, 14}) statement.set_text(forms::dependents_statement::name_line(k), "CHILD " + std::to_string(k));
  r.recalc();
  Lines m = r.m();
  EXPECT_EQ(m.count(form540::kDependentsCount), 3);
  // The statement takes over the dependent lines of the main form: the first name gives way to a
  // pointer to it, and the relationship typed earlier is removed.
  EXPECT_EQ(m.text(form540::kFirstDependentName), "See Statement       ");
  EXPECT_TRUE(m.blank(form540::kSecondDependentRelationship, 11));
  // Three dependents and one personal exemption.
  EXPECT_EQ(r.p.results.total_exemptions, 4);
}

// With nothing typed in the switch line, the computation sets it to 'Y' and copies the
// configuration, turning the code 'b' into a capital.
TEST(Form540, PreparerLinesFromTheConfiguration) {
  Return r(1);
  forms::Options& o = r.p.options;
  o.screen5_settings[0] = 'b';
  o.preparer_name = "PAT PREPARER";
  o.preparer_phone = "916-555-0100";
  o.preparer_state = "CA";
  r.recalc();
  Lines m = r.m();
  EXPECT_EQ(m.ch(form540::kUsePreparerConfiguration), 'Y');
  EXPECT_EQ(m.ch(form540::kPreparerCode), 'B');
  EXPECT_EQ(m.text(form540::kFirstPreparerText).substr(0, 12), "PAT PREPARER");
  // The preparer texts are consecutive lines, with the state five lines after the name.
  EXPECT_EQ(m.text(form540::kFirstPreparerText + 5), "CA");
  EXPECT_EQ(m.text(form540::kLastPreparerText), "916-555-0100");
  // With 'N' the recalculation must leave the preparer lines alone, otherwise the text typed next
  // would be replaced by the configured name.
  m.set_ch(form540::kUsePreparerConfiguration, 'N');
  m.set_text(form540::kFirstPreparerText, "MY OWN");
  r.recalc();
  EXPECT_EQ(m.text(form540::kFirstPreparerText).substr(0, 7), "MY OWN ");
}

// In dollars: 30,000 - 3,000 is an AGI of 27,000. Itemized deductions of 9,000 - 2,000 = 7,000
// beat the standard 4,862, which leaves 20,000 taxed 306. Two credits of 65 bring that to 176, and
// 200 withheld overpays it by 24.
TEST(Form540a, TaxAndExemptionCredits) {
  Return r(2);
  Lines m = r.m();
  m.set_ch(form540a::kFilingStatus, '2');
  m.set_amount(form540a::kFederalAgi, 3000000);
  m.set_amount(form540a::kFirstAdjustment, 100000);
  m.set_amount(form540a::kLastAdjustment, 200000);
  m.set_amount(form540a::kItemizedDeductions, 900000);
  m.set_amount(form540a::kItemizedSubtracted, 200000);
  m.set_amount(form540a::kWithholding, 20000);
  r.recalc();
  EXPECT_EQ(m.amount(form540a::kTotalAdjustments), 300000);
  EXPECT_EQ(m.amount(form540a::kAgi), 2700000);
  EXPECT_EQ(m.amount(form540a::kStandardDeduction), 486200);
  EXPECT_EQ(m.amount(form540a::kItemizedRemaining), 700000);
  EXPECT_EQ(m.amount(form540a::kDeduction), 700000);
  EXPECT_EQ(m.amount(form540a::kTaxableIncome), 2000000);
  EXPECT_EQ(m.amount(form540a::kTax), 30600);
  EXPECT_EQ(m.amount(form540a::kExemptionCredits), 13000);
  EXPECT_EQ(m.amount(form540a::kTaxAfterCredits), 17600);
  EXPECT_EQ(m.amount(form540a::kOwedAfterContributions), 0);
  EXPECT_EQ(m.amount(form540a::kOverpaid), 2400);
  // For status '2' the shared threshold on this form is 40,000.00, not the figure Form 540 stores
  // there. The AGI is below it, so no minimum tax worksheet is attached.
  EXPECT_EQ(r.p.results.agi_threshold, 4000000);
  EXPECT_EQ(r.p.form_table[32].copies_in_use, 0);
  // The total credits storage of Form 540 is where the estimated tax worksheet finds them.
  EXPECT_EQ(m.place(form540a::kExemptionCredits),
            r.p.forms.main_record.data() + forms::fixed_binding(1)[form540::kTotalCredits].offset);
}

// The expected amounts follow the worksheet from top to bottom; the last one is what comes back to
// the main form's exemption credits line.
struct MinimumTaxCase {
  const char* what;
  Money agi, itemized;
  const char* boxes;  // your senior, your blind
  Money tentative, difference, credits, remainder, exemption_credits;
};

// The tentative tax is 8.5 % of the income above 30,000.00: for 40,000.00 that is 850.00. The
// regular tax is 1,129.00 higher, which leaves room for the full 65.00 credit. In the second case
// the regular tax is only 153.00 against 5,950.00, so the difference is negative and no credit
// remains.
TEST(Form540a, MinimumTaxWorksheetAttachedAboveTheExemption) {
  const MinimumTaxCase cases[] = {
      {"credits within the difference", 4000000, 0, "  ", 85000, 112900, 6500, 106400, 6500},
      {"tentative minimum tax above the tax", 10000000, 9000000, "  ", 595000, -579700, 0, 0, 0},
      {"credits above the difference", 5000000, 1340000, "XX", 170000, 18600, 19500, -900, 0},
  };
  for (const MinimumTaxCase& c : cases) {
    SCOPED_TRACE(c.what);
    Return r(2);
    Lines m = r.m();
    m.set_ch(form540a::kFilingStatus, '1');
    // Both boxes ticked add a senior and a blind exemption to the personal one, so the third case
    // tries to use 3 x 65.00 = 195.00 against a difference of 186.00.
    m.set_ch(form540a::kYourSeniorBox, c.boxes[0]);
    m.set_ch(form540a::kYourBlindBox, c.boxes[1]);
    m.set_amount(form540a::kFederalAgi, c.agi);
    m.set_amount(form540a::kItemizedDeductions, c.itemized);
    r.recalc();
    // The rest of the case reads the worksheet, so a missing one ends the test here.
    ASSERT_EQ(r.p.form_table[32].copies_in_use, 1);
    calc::load_copy(r.p, forms::copy_of(r.p, 32, 1));
    Lines w = Lines::loaded(r.p);
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kIncome), c.agi);
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kExemption), 3000000);
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kIncomeLessExemption), c.agi - 3000000);
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kRegularTax), m.amount(form540a::kTax));
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kTentativeMinimumTax), c.tentative);
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kDifference), c.difference);
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kCredits), c.credits);
    EXPECT_EQ(w.amount(forms::minimum_tax_worksheet::kRemainder), c.remainder);
    EXPECT_EQ(m.amount(form540a::kExemptionCredits), c.exemption_credits);
    // Whatever the worksheet allows, and not the number of exemptions, is taken off the tax.
    EXPECT_EQ(m.amount(form540a::kTaxAfterCredits), m.amount(form540a::kTax) - c.exemption_credits);
  }
}

// For status '3' the exemption is 20,000.00. One cent above it attaches the worksheet, and exactly
// 20,000.00 no longer needs it.
TEST(Form540a, WorksheetRemovedBelowTheExemptionUnlessTheUserIsOnIt) {
  Return r(2);
  Lines m = r.m();
  m.set_ch(form540a::kFilingStatus, '3');
  m.set_amount(form540a::kFederalAgi, 2000001);
  r.recalc();
  ASSERT_EQ(r.p.form_table[32].copies_in_use, 1);
  int worksheet = forms::copy_of(r.p, 32, 1);
  // The main form's line is flagged while a worksheet stands behind it; the flag must go when the
  // worksheet goes.
  EXPECT_NE(r.p.forms.line_flags[2][form540a::kExemptionCredits], 0);

  m.set_amount(form540a::kFederalAgi, 2000000);
  calc::load_copy(r.p, 0);
  // The last argument names the copy the user is on. That copy must not disappear under the user,
  // so the worksheet stays, although the credits line already has its plain 65.00.
  calc::compute_form(r.p, 0, worksheet);
  EXPECT_EQ(r.p.form_table[32].copies_in_use, 1);
  EXPECT_EQ(m.amount(form540a::kExemptionCredits), 6500);

  // Now the recalculation starts from the main form, so nothing holds the worksheet any longer and
  // it is removed.
  calc::recalc_from(r.p, 0);
  EXPECT_EQ(r.p.form_table[32].copies_in_use, 0);
  // Copy 0, the main form, is the only one left, and it must also be the loaded one at the end.
  EXPECT_EQ(r.p.forms.last_copy, 0);
  EXPECT_EQ(r.p.forms.line_flags[2][form540a::kExemptionCredits], 0);
  EXPECT_EQ(m.amount(form540a::kExemptionCredits), 6500);
  EXPECT_EQ(r.p.forms.loaded_form, 2);
}

// The user is on a statement behind the worksheet in the copy table: when the statement's
// total takes the income below the exemption, the worksheet goes, the table closes up, and the
// statement the user is on must be the copy loaded afterwards.
TEST(Form540a, WorksheetRemovedFromUnderAStatementLeavesTheStatementLoaded) {
  Return r(2);
  Lines m = r.m();
  m.set_ch(form540a::kFilingStatus, '1');
  m.set_amount(form540a::kFederalAgi, 4000000);
  r.recalc();
  ASSERT_EQ(forms::copy_of(r.p, 32, 1), 1);

  // The statement belongs to the first adjustment line of copy 0. Added after the worksheet, it
  // gets index 2, so removing copy 1 has to move it.
  int statement = forms::add_copy(r.p, 28, 0, form540a::kFirstAdjustment);
  ASSERT_EQ(statement, 2);
  calc::load_copy(r.p, statement);
  Lines rows = Lines::loaded(r.p);
  rows.set_text(forms::statement_form::description_line(0), "MOVING EXPENSES");
  rows.set_amount(forms::statement_form::amount_line(0), 1500000);

  // The 15,000.00 goes up to the main form and lowers the AGI from 40,000.00 to 25,000.00, below
  // the 30,000.00 exemption. The worksheet is therefore removed in the middle of a recalculation
  // that was started with the statement's old index.
  calc::recalc_from(r.p, statement);
  EXPECT_EQ(m.amount(form540a::kFirstAdjustment), 1500000);
  EXPECT_EQ(m.amount(form540a::kAgi), 2500000);
  EXPECT_EQ(r.p.form_table[32].copies_in_use, 0);
  ASSERT_EQ(r.p.forms.last_copy, 1);
  EXPECT_EQ(r.p.forms.copies[1].form, 28);
  EXPECT_EQ(r.p.forms.loaded_form, 28);
  // The index kept for the form has to follow the move from 2 to 1, or it would point past the end
  // of the closed-up table.
  EXPECT_EQ(r.p.form_table[28].current_copy, 1);
  // A fresh Lines is taken because the statement's copy has moved. Its amount proves that the
  // loaded data are the statement's and not what the worksheet left behind.
  EXPECT_EQ(Lines::loaded(r.p).amount(forms::statement_form::amount_line(0)), 1500000);
}

// In dollars: 52,731 - 400 + 100 - 2,431 = 50,000, taxed 3,132, less 65 is 3,067. A quarter of
// that is 766.75; adding 10 and taking off 25 of credits gives 751.75, and 3 of other tax makes
// 754.75. Withholding of 1,000 returns 245.25.
TEST(Form540nr, ProratedTaxAndCredits) {
  Return r(4);
  Lines m = r.m();
  m.set_ch(form540nr::kFilingStatus, '1');
  m.set_amount(form540nr::kFederalAgi, 5000000 + 243100 + 30000);
  m.set_amount(form540nr::kSubtractions, 40000);
  m.set_amount(form540nr::kAdditions, 10000);
  m.set_amount(form540nr::kExemptionCredits, 6500);
  // The ratio is kept in hundredths of a percent: 2500 is 25 %. When it is left blank the prorated
  // tax is zero, however large the income.
  m.set_amount(form540nr::kCaliforniaRatio, 2500);
  m.set_amount(form540nr::kAdditionalTax, 1000);
  m.set_amount(form540nr::kFirstProratedCredit, 4000);
  m.set_amount(form540nr::kLastProratedCredit, 6001);
  m.set_text(form540nr::kProratedCreditsText, "LEFT OVER");
  m.set_amount(form540nr::kOtherTax, 300);
  m.set_amount(form540nr::kWithholding, 100000);
  r.recalc();
  EXPECT_EQ(m.amount(form540nr::kAgiLessSubtractions), 5233100);
  EXPECT_EQ(m.amount(form540nr::kCaliforniaAgi), 5243100);
  EXPECT_EQ(m.amount(form540nr::kDeduction), 243100);
  EXPECT_EQ(m.amount(form540nr::kTaxableIncome), 5000000);
  EXPECT_EQ(m.amount(form540nr::kTax), 313200);
  EXPECT_EQ(m.ch(form540nr::kTaxTableBox), 'X');
  EXPECT_EQ(m.amount(form540nr::kTaxLessExemptionCredits), 306700);
  EXPECT_EQ(m.amount(form540nr::kProratedTax), 76675);
  EXPECT_EQ(m.ch(form540nr::kAdditionalTaxBox), 'X');
  EXPECT_EQ(m.amount(form540nr::kTaxWithAdditionalTaxes), 77675);
  EXPECT_EQ(m.amount(form540nr::kProratedCredits), 2500);  // 10001 at 25 %: 2500.25
  // Text left on the line beside the prorated credits is cleared by the recalculation.
  EXPECT_TRUE(m.blank(form540nr::kProratedCreditsText, 13));
  EXPECT_EQ(m.amount(form540nr::kTotalCredits), 2500);
  EXPECT_EQ(m.amount(form540nr::kTaxAfterCredits), 75175);
  EXPECT_EQ(m.amount(form540nr::kTotalTax), 75475);
  EXPECT_EQ(m.amount(form540nr::kOverpaid), 24525);
  EXPECT_EQ(m.amount(form540nr::kRefundAfterContributions), 24525);

  m.set_amount(form540nr::kProratedTax, 100);
  // With the bit set, the typed 1.00 replaces the prorated tax for all lines after it. Adding
  // 10.00 and taking off 25.00 of credits would be negative, so zero is kept, and only the other
  // tax of 3.00 remains.
  r.p.forms.line_flags[4][form540nr::kProratedTax] = forms::kOverrideBit;
  r.recalc();
  EXPECT_EQ(m.amount(form540nr::kProratedTax), 100);
  EXPECT_EQ(m.amount(form540nr::kTotalTax), 300);
}

// A single N settles the result even while the other answers are blank. Without an N, all nine
// must be Y; eight and a blank give no result yet.
TEST(Form540ez, Eligibility) {
  const std::pair<const char*, const char*> cases[] = {
      {"YYYYYYYYY", calc::kEligibleText}, {"YYYYNYYYY", calc::kNotEligibleText},
      {"YYYYYYYY ", ""},                 {"N        ", calc::kNotEligibleText},
      {"         ", ""},
  };
  Return r(3);
  for (auto [answers, result] : cases) {
    // The nine answers are consecutive lines, and all are rewritten for each case, blanks
    // included.
    for (int i = 0; i < 9; ++i) r.set_ch(form540ez::kFirstEligibilityAnswer + i, answers[i]);
    r.recalc();
    std::string shown = r.m().text(form540ez::kEligibilityResult);
    EXPECT_EQ(shown.substr(0, std::string(result).size()), result) << answers;
    // Everything after the expected text must be blank, so that a shorter result leaves no tail of
    // the previous one. For an empty result this checks the whole field.
    EXPECT_EQ(shown.find_first_not_of(' ', std::string(result).size()), std::string::npos) << answers;
  }
}

// The personal count is 2 for a joint return, less one for each spouse who is claimed elsewhere:
// 3,000,000 cents of AGI are taxed 462.00 in both joint cases, but the credits are 130.00 in the
// first and 65.00 in the second. In the single return the spouse box has no effect.
TEST(Form540ez, TaxCreditsAndRefund) {
  struct Case {
    char status, you, spouse;
    Money earned, agi, withheld;
    int personal;
    Money deduction, tax, overpaid, owed;
  };
  const Case cases[] = {
      {'2', ' ', ' ', 0, 3000000, 50000, 2, 486200, 46200, 16800, 0},
      {'2', ' ', 'X', 0, 3000000, 0, 1, 486200, 46200, 0, 39700},
      {'1', 'X', ' ', 45000, 1060000, 0, 0, 60000, 15300, 0, 15300},
      {'1', ' ', 'X', 0, 243100, 0, 1, 243100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty return, so no answer or payment of an earlier case can take
    // part.
    Return r(3);
    Lines m = r.m();
    m.set_ch(form540ez::kFilingStatus, c.status);
    m.set_ch(form540ez::kDependentBox, c.you);
    m.set_ch(form540ez::kSpouseDependentBox, c.spouse);
    m.set_amount(form540ez::kDependentEarnedIncome, c.earned);
    m.set_amount(form540ez::kFederalAgi, c.agi);
    m.set_amount(form540ez::kWithholding, c.withheld);
    r.recalc();
    SCOPED_TRACE(std::string(1, c.status) + c.you + c.spouse);
    EXPECT_EQ(m.count(form540ez::kPersonalCount), c.personal);
    EXPECT_EQ(m.amount(form540ez::kStandardDeduction), c.deduction);
    EXPECT_EQ(m.amount(form540ez::kTaxableIncome), c.agi - c.deduction);
    EXPECT_EQ(m.amount(form540ez::kTax), c.tax);
    EXPECT_EQ(m.amount(form540ez::kExemptionCredits), c.personal * 6500);
    // In the last case the AGI equals the deduction, so the tax is zero and the 65.00 credit must
    // not turn it into a refund.
    EXPECT_EQ(m.amount(form540ez::kTaxAfterCredits), std::max<Money>(c.tax - c.personal * 6500, 0));
    EXPECT_EQ(m.amount(form540ez::kOverpaid), c.overpaid);
    EXPECT_EQ(m.amount(form540ez::kAmountOwed), c.owed);
    // No contributions are entered, so the amount owed passes through unchanged.
    EXPECT_EQ(m.amount(form540ez::kOwedAfterContributions), c.owed);
    bool dependent = c.you == 'X';
    // These lines are filled only when the filer's own box is ticked; the spouse's box leaves them
    // at zero. Earned income of 450.00 is raised to the minimum of 600.00, which is below the
    // basic 2,431.00 and so becomes the deduction.
    EXPECT_EQ(m.amount(form540ez::kMinimumDeduction), dependent ? 60000 : 0);
    EXPECT_EQ(m.amount(form540ez::kLargerOfEarnedIncomeAndMinimum), dependent ? 60000 : 0);
    EXPECT_EQ(m.amount(form540ez::kBasicStandardDeduction), dependent ? 243100 : 0);
    EXPECT_EQ(m.amount(form540ez::kDependentStandardDeduction), dependent ? 60000 : 0);
  }
}

}  // namespace
