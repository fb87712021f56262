// Exemption credits, their phase-out and the minimum tax screen on Form 540 and 540NR, the
// credit 194 worksheet, FTB 3800 and FTB 3803, on returns built through the form engine and
// recalculated whole.
#include <gtest/gtest.h>

#include <string>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "support/return_fixture.h"

using calc::Lines;
using calc::Money;
using testing_support::ReturnFixture;

namespace {

namespace form540 = forms::form540;
namespace form540nr = forms::form540nr;

// Wraps one return under test. form and copy both change which copy is loaded, so a test that
// keeps a Lines from them loads the same copy again before it reads results after a recalculation.
struct CreditReturn {
  explicit CreditReturn(int main_form = forms::kForm540) : fx(main_form) {}
  Program& p() { return fx.p(); }
  Lines m() { return Lines::main_form(p()); }
  void recalc() { calc::recalc_all(p()); }
  // The lines of the first copy of a form, loaded; the copy is attached first when missing.
  Lines form(int number) {
    // A copy that is already there is reused, such as the screening worksheet that a new Form 540
    // carries, so calling form repeatedly does not add copies.
    if (p().form_table[number].copies_in_use == 0) forms::add_copy_by_reference(p(), number);
    calc::load_copy(p(), forms::copy_of(p(), number, 1));
    return Lines::loaded(p());
  }
  // Reaches one particular copy by its index, for tests with several copies of the same form; form
  // stays with the first.
  Lines copy(int copy_index) {
    calc::load_copy(p(), copy_index);
    return Lines::loaded(p());
  }
  // Two dependents on Form 540's dependent lines.
  void two_dependents() {
    // With the taxpayer these make three exemptions, that is 3 x $65.00 = $195.00 of credits for a
    // single filer.
    m().set_text(form540::kFirstDependentName, "KIM");
    m().set_text(form540::kSecondDependentName, "LEE");
  }
  ReturnFixture fx;
};

TEST(ScreeningWorksheet, NewForm540And540nrReturnsCarryItOnTheExemptionCreditsLine) {
  for (int form : {forms::kForm540, forms::kForm540a, forms::kForm540ez, forms::kForm540nr}) {
    CreditReturn r(form);
    bool carries = form == forms::kForm540 || form == forms::kForm540nr;
    EXPECT_EQ(r.p().form_table[forms::kScreeningWorksheet].copies_in_use, carries ? 1 : 0) << form;
    // The worksheet that comes with a new return must not make it count as changed.
    EXPECT_TRUE(r.p().session.saved) << form;
    if (!carries) continue;
    int c = forms::copy_of(r.p(), forms::kScreeningWorksheet, 1);
    // The link is checked from both ends: the copy names its parent line, and the flag of that
    // line holds the copy's index. Form 540's constant serves for Form 540NR too, so the credits
    // have to stand on the same line number of both forms.
    EXPECT_EQ(r.p().forms.copies[c].parent_line, form540::kExemptionCredits);
    EXPECT_EQ(r.p().forms.line_flags[form][form540::kExemptionCredits], c);
  }
}

// One phase-out case, with money in cents. steps is held in hundredths, so 200 means two steps.
struct PhaseOutCase {
  const char* what;
  char status;
  Money excess;  // federal AGI above the threshold of the status
  Money credits;
  char box;  // 'C' counted, 'W' phase-out worksheet
  Money steps;
};

// Three exemptions each; the California AGI is brought to the minimum tax exemption by
// subtractions, so that the worksheet itself writes line 21.
const PhaseOutCase kPhaseOut[] = {
    {"at the threshold: nothing phases out", '1', 0, 19500, 'C', 0},
    {"$5,000.00 above: two steps of $6.00 per exemption", '1', 500000, 15900, 'W', 200},
    {"$5,001.00 above: a part of a step counts as a step", '1', 500100, 14100, 'W', 300},
    {"$5,000.01 above: the ratio keeps four decimals, still two steps", '1', 500001, 15900, 'W', 200},
    {"$25,000.00 above: ten steps leave $5.00 per exemption", '1', 2500000, 1500, 'W', 1000},
    {"$25,000.01 above: fully phased out", '1', 2500001, 0, 'W', 0},
    {"married filing separately: steps of $1,250.00", '3', 250000, 15900, 'W', 200},
    {"married filing separately: $12,500.01 above is fully phased out", '3', 1250001, 0, 'W', 0},
    {"joint: $7,500.01 above the joint threshold, three steps", '2', 750001, 19500 - 5400, 'W', 300},
    {"head of household: $2,501.00 above, two steps", '4', 250100, 19500 - 3600, 'W', 200},
};

// Each step takes $6.00 from each of the three exemptions. $5,000.00 above the threshold is 5000 /
// 2500 = 2 steps, so $195.00 - 2 x 3 x $6.00 = $159.00. $5,001.00 gives a ratio of 2.0004, which
// counts as 3 steps and leaves $141.00, while one cent above $5,000.00 gives 2.000004, which is
// 2.0000 in four decimals and stays at 2.
TEST(ScreeningWorksheet, PhaseOutInWholeStepsAboveTheThreshold) {
  for (const PhaseOutCase& c : kPhaseOut) {
    SCOPED_TRACE(c.what);
    CreditReturn r;
    r.m().set_ch(form540::kFilingStatus, c.status);
    // A joint return already has two personal exemptions, so one dependent brings it to the same
    // three that the other statuses reach with two.
    if (c.status == '2') {
      r.m().set_text(form540::kFirstDependentName, "KIM");
    } else {
      r.two_dependents();
    }
    // The federal AGI thresholds in cents: $107,464.00 for single and separate filers, $161,196.00
    // for head of household and $214,929.00 for joint filers.
    Money threshold = c.status == '1' || c.status == '3' ? 10746400 : c.status == '4' ? 16119600 : 21492900;
    Money exemption = c.status == '3' ? 2000000 : c.status == '2' ? 4000000 : 3000000;
    r.m().set_amount(form540::kFederalAgi, threshold + c.excess);
    // Taking off everything except the exemption leaves a California AGI of exactly that
    // exemption, however large the excess is. The federal AGI alone then drives the phase-out.
    r.m().set_amount(form540::kSubtractions, threshold + c.excess - exemption);
    r.recalc();
    Lines m = r.m();
    EXPECT_EQ(m.amount(form540::kExemptionCredits), c.credits);
    EXPECT_EQ(m.ch(form540::kCountedCreditsBox), c.box == 'C' ? 'X' : ' ');
    EXPECT_EQ(m.ch(form540::kPhaseOutBox), c.box == 'W' ? 'X' : ' ');
    EXPECT_EQ(m.ch(form540::kSchedulePBox), ' ');
    EXPECT_EQ(r.p().results.schedule_p_request, 'N');
    // The reduced credit is passed on only when a phase-out took place; at the threshold it stays
    // 0 although the credits are $195.00.
    EXPECT_EQ(r.p().results.reduced_exemption_credit, c.excess > 0 ? c.credits : 0);
    Lines w = r.form(forms::kScreeningWorksheet);
    EXPECT_EQ(w.ch(forms::screening_worksheet::kAboveAgiThreshold), c.excess > 0 ? 'Y' : 'N');
    EXPECT_EQ(w.amount(forms::screening_worksheet::kSteps), c.steps);
    if (c.excess > 0) EXPECT_EQ(w.amount(forms::screening_worksheet::kReducedCredit), c.credits);
  }
}

TEST(ScreeningWorksheet, TheReducedCreditOf159ForThreeExemptionsAt112464) {
  CreditReturn r;
  r.m().set_ch(form540::kFilingStatus, '1');
  r.two_dependents();
  r.m().set_amount(form540::kFederalAgi, 11246400);
  r.recalc();
  Lines w = r.form(forms::kScreeningWorksheet);
  EXPECT_EQ(w.amount(forms::screening_worksheet::kCreditsBeforePhaseOut), 19500);
  EXPECT_EQ(w.amount(forms::screening_worksheet::kExcess), 500000);
  EXPECT_EQ(w.amount(forms::screening_worksheet::kReductionPerExemption), 1200);
  EXPECT_EQ(w.count(forms::screening_worksheet::kExemptions), 3);
  EXPECT_EQ(w.amount(forms::screening_worksheet::kTotalReduction), 3600);
  EXPECT_EQ(w.amount(forms::screening_worksheet::kReducedCredit), 15900);
  // The California AGI is above the phase-out start of the minimum tax: Schedule P figures the
  // credits.
  EXPECT_EQ(w.ch(forms::screening_worksheet::kAbovePhaseOutStart), 'Y');
  EXPECT_EQ(r.p().results.schedule_p_request, 'Y');
  EXPECT_EQ(r.m().ch(form540::kSchedulePBox), 'X');
  EXPECT_EQ(r.m().ch(form540::kCountedCreditsBox), ' ');
}

// One path through the minimum tax screen; request is the expected schedule_p_request, and -1 in
// credits skips the checks of the credit lines.
struct ScreenCase {
  const char* what;
  Money federal_agi;
  Money deduction;  // overridden when not 0
  char minimum_tax_items;
  Money credits;      // line 21; -1: left to Schedule P
  char request;
};

// The first case sits exactly on the $30,000.00 exemption of a single filer. In the fourth, a
// $50,000.00 deduction leaves only $10,000.00 of a $60,000.00 income taxable, which pushes the
// regular tax below the tentative minimum tax.
const ScreenCase kScreens[] = {
    {"at the minimum tax exemption: counted credits", 3000000, 0, ' ', 19500, 'N'},
    {"above it, the tax above the tentative minimum tax covers the credits", 5000000, 0, ' ', 19500, 'N'},
    {"minimum tax items: Schedule P", 5000000, 0, 'Y', -1, 'Y'},
    {"a tax below the tentative minimum tax: Schedule P", 6000000, 5000000, ' ', -1, 'Y'},
    {"above the phase-out start of the minimum tax: Schedule P", 11200001, 0, ' ', -1, 'Y'},
};

TEST(ScreeningWorksheet, MinimumTaxScreenDecidesBetweenTheCreditsAndScheduleP) {
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.what);
    CreditReturn r;
    r.m().set_ch(form540::kFilingStatus, '1');
    r.two_dependents();
    r.m().set_amount(form540::kFederalAgi, c.federal_agi);
    if (c.deduction != 0) {
      r.m().set_amount(form540::kDeduction, c.deduction);
      // Marks the deduction as overridden, so that the entered amount stands when the return is
      // recalculated.
      r.p().forms.line_flags[forms::kForm540][form540::kDeduction] = forms::kOverrideBit;
    }
    // Written before the recalculation because it is an input to the screen. A blank is a valid
    // start: the last check of the loop expects it to be turned into N.
    r.form(forms::kScreeningWorksheet).set_ch(forms::screening_worksheet::kMinimumTaxItems, c.minimum_tax_items);
    r.recalc();
    Lines m = r.m();
    EXPECT_EQ(r.p().results.schedule_p_request, c.request);
    EXPECT_EQ(m.ch(form540::kSchedulePBox), c.request == 'Y' ? 'X' : ' ');
    if (c.credits >= 0) {
      EXPECT_EQ(m.amount(form540::kExemptionCredits), c.credits);
      EXPECT_EQ(m.ch(form540::kCountedCreditsBox), 'X');
      EXPECT_EQ(m.amount(form540::kTaxLessExemptionCredits), m.amount(form540::kTax) - c.credits);
    }
    EXPECT_EQ(r.form(forms::kScreeningWorksheet).ch(forms::screening_worksheet::kMinimumTaxItems),
              c.minimum_tax_items == 'Y' ? 'Y' : 'N');
  }
}

// A single filer without dependents has one credit of $65.00, which is the 6500 expected on the
// line.
TEST(ScreeningWorksheet, Form540nrTakesTheCreditsNotTheMinimumTaxRemainder) {
  CreditReturn r(forms::kForm540nr);
  r.m().set_ch(form540nr::kFilingStatus, '1');
  r.m().set_amount(form540nr::kFederalAgi, 5000000);
  r.recalc();
  Lines w = r.form(forms::kScreeningWorksheet);
  // The remainder must be larger than the credit, or the test could not tell which of the two
  // amounts reached the line.
  ASSERT_GT(w.amount(forms::screening_worksheet::kRemainder), 6500);
  Lines m = r.m();
  EXPECT_EQ(m.amount(form540nr::kExemptionCredits), 6500);
  EXPECT_EQ(m.ch(form540nr::kCountedCreditsBox), 'X');
  EXPECT_EQ(m.amount(form540nr::kTaxLessExemptionCredits), m.amount(form540nr::kTax) - 6500);
}

// Filing status and wages in cents, entered alike on all three resident forms.
struct SameTaxCase {
  char status;
  Money wages;
};

// Wages, the standard deduction and the personal exemptions: the three resident forms agree.
TEST(ResidentForms, GiveTheSameTaxForTheSameSimpleTaxpayer) {
  const SameTaxCase cases[] = {{'1', 2000000}, {'1', 4500000}, {'2', 3000000}, {'2', 4800000}, {'3', 2500000},
                               {'3', 4900000}, {'4', 3500000}, {'5', 4500000}, {'1', 300000}};
  for (const SameTaxCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.status) + " " + std::to_string(c.wages));
    Money tax[3], credits[3];
    const int forms_[] = {forms::kForm540, forms::kForm540a, forms::kForm540ez};
    for (int k = 0; k < 3; ++k) {
      CreditReturn r(forms_[k]);
      // The forms number their lines differently, so the lines are looked up per form: summary[0]
      // takes the wages, summary[5] gives the credits and summary[6] the tax.
      const forms::MainFormLines& lines = *forms::form_info(forms_[k]).main_lines;
      r.m().set_ch(lines.filing_status, c.status);
      r.m().set_amount(lines.summary[0], c.wages);
      r.recalc();
      credits[k] = r.m().amount(lines.summary[5]);
      tax[k] = r.m().amount(lines.summary[6]);
    }
    // Keeps the comparisons from passing merely because all three forms show no credits.
    EXPECT_GT(credits[0], 0);
    EXPECT_EQ(credits[1], credits[0]);
    EXPECT_EQ(credits[2], credits[0]);
    EXPECT_EQ(tax[1], tax[0]);
    EXPECT_EQ(tax[2], tax[0]);
  }
}

// Amounts in cents: three entries, then the three results expected on the form.
struct Ftb3803Case {
  Money income, federal_interest, other_states, adjusted, excess_over_base, tax;
};

// Federal interest comes off the income, not below zero, and other states' interest is added:
// $300.00 - $500.00 counts as 0, plus $250.00 makes $250.00. The tax is 1 % of what lies between
// $500.00 and $1,000.00, so $750.00 gives $2.50 and $800.00 gives $3.00. From $1,000.00 on it
// stays at $5.00, and the rest appears as the excess over the base.
TEST(Ftb3803, TaxOnTheFirst1000OfTheChildsIncome) {
  const Ftb3803Case cases[] = {
      {75000, 0, 0, 75000, 0, 250},          {200000, 0, 0, 200000, 100000, 500},
      {100000, 0, 0, 100000, 0, 500},        {100001, 0, 0, 100001, 1, 500},
      {120000, 40000, 0, 80000, 0, 300},     {30000, 50000, 25000, 25000, 0, 0},
      {90000, 0, 10000, 100000, 0, 500},     {50000, 0, 0, 50000, 0, 0},
  };
  for (const Ftb3803Case& c : cases) {
    SCOPED_TRACE(c.income);
    CreditReturn r;
    Lines f = r.form(forms::kFtb3803);
    f.set_amount(forms::ftb3803::kIncome, c.income);
    f.set_amount(forms::ftb3803::kFederalInterest, c.federal_interest);
    f.set_amount(forms::ftb3803::kOtherStatesInterest, c.other_states);
    r.recalc();
    r.form(forms::kFtb3803);  // the copy loaded again after the recalculation
    EXPECT_EQ(f.amount(forms::ftb3803::kAdjusted), c.adjusted);
    EXPECT_EQ(f.amount(forms::ftb3803::kExcessOverBase), c.excess_over_base);
    EXPECT_EQ(f.amount(forms::ftb3803::kTax), c.tax);
    EXPECT_EQ(r.m().amount(form540::kFtb3803Tax), c.tax);
  }
}

TEST(Ftb3803, EveryChildsCopyAddsItsTaxToTheTaxLine) {
  CreditReturn r;
  r.m().set_ch(form540::kFilingStatus, '1');
  r.m().set_amount(form540::kFederalAgi, 1243100);  // tax $153.00
  // The copies are added directly, because form would hand back the first one instead of making a
  // second.
  int first = forms::add_copy_by_reference(r.p(), forms::kFtb3803);
  int second = forms::add_copy_by_reference(r.p(), forms::kFtb3803);
  r.copy(first).set_amount(forms::ftb3803::kIncome, 75000);
  r.copy(second).set_amount(forms::ftb3803::kIncome, 200000);
  r.recalc();
  // The results are kept per copy in the order of attachment, and the main form shows their sum:
  // $2.50 + $5.00 = $7.50, on top of the $153.00 of regular tax.
  EXPECT_EQ(r.p().results.ftb3803_tax[0], 250);
  EXPECT_EQ(r.p().results.ftb3803_tax[1], 500);
  Lines m = r.m();
  EXPECT_EQ(m.amount(form540::kFtb3803Tax), 750);
  EXPECT_EQ(m.ch(form540::kFtb3803Box), 'X');
  EXPECT_EQ(m.amount(form540::kTax), 15300 + 750);
}

// Only the other children's income varies between the cases; ratio is in hundredths of a percent,
// so 6400 means 64 %.
struct Ftb3800Case {
  const char* what;
  Money other_children;
  Money ratio, child_share, child_tax;
};

// A child with $3,000.00 of investment income and $5,000.00 of AGI (taxable income $2,569.00);
// the parents file jointly with a taxable income of $60,000.00 and a tax of $2,570.64.
TEST(Ftb3800, ChildsTaxAtTheParentsRate) {
  // Net investment income is $3,000.00 - $1,200.00 = $1,800.00. With $1,000.00 for other children
  // the child's part is 1800 / 2800 = 64.28 %, cut to 64 %. Without other children the ratio stays
  // 0 and the child bears the whole extra tax. The child's tax is that share plus $8.00 on the
  // rest of the income: $144.00 + $8.00 = $152.00, or $150.23 + $8.00 = $158.23.
  const Ftb3800Case cases[] = {
      {"no other children: the whole of the parent's extra tax", 0, 0, 14400, 15200},
      {"other children: the child's share in whole percent", 100000, 6400, 15023, 15823},
  };
  for (const Ftb3800Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreditReturn r;
    r.m().set_ch(form540::kFilingStatus, '1');
    r.m().set_amount(form540::kFederalAgi, 500000);
    Lines f = r.form(forms::kFtb3800);
    f.set_ch(forms::ftb3800::kParentFilingStatus, '2');
    f.set_amount(forms::ftb3800::kInvestmentIncome, 300000);
    f.set_amount(forms::ftb3800::kParentTaxableIncome, 6000000);
    f.set_amount(forms::ftb3800::kOtherChildren, c.other_children);
    f.set_amount(forms::ftb3800::kParentTax, 257064);
    r.recalc();
    r.form(forms::kFtb3800);  // the copy loaded again after the recalculation
    EXPECT_EQ(f.amount(forms::ftb3800::kBase), 120000);
    EXPECT_EQ(f.amount(forms::ftb3800::kChildTaxableIncome), 256900);
    EXPECT_EQ(f.amount(forms::ftb3800::kNetInvestmentIncome), 180000);
    EXPECT_EQ(f.amount(forms::ftb3800::kChildRatio), c.ratio);
    EXPECT_EQ(f.amount(forms::ftb3800::kChildShare), c.child_share);
    EXPECT_EQ(f.amount(forms::ftb3800::kTaxOnRest), 800);
    EXPECT_EQ(f.amount(forms::ftb3800::kTaxOnWhole), 2600);
    // The $26.00 on the whole income is the lower bound for this line; here the parents' rate
    // gives more and decides.
    EXPECT_EQ(f.amount(forms::ftb3800::kChildTax), c.child_tax);
    Lines m = r.m();
    EXPECT_EQ(m.amount(form540::kFtb3800Tax), c.child_tax);
    EXPECT_EQ(m.ch(form540::kFtb3800Box), 'X');
    // The child's tax stands in place of the regular tax and is not added to it, unlike the tax of
    // FTB 3803.
    EXPECT_EQ(m.amount(form540::kTax), c.child_tax);
  }
}

TEST(Ftb3800, AnyOtherParentsStatusIsSingleAndTheTaxOnTheWholeIncomeIsTheLeast) {
  CreditReturn r;
  r.m().set_ch(form540::kFilingStatus, '1');
  r.m().set_amount(form540::kFederalAgi, 500000);
  Lines f = r.form(forms::kFtb3800);
  // A status the form does not know; the recalculation has to write 1 back into the field.
  f.set_ch(forms::ftb3800::kParentFilingStatus, '7');
  r.recalc();
  r.form(forms::kFtb3800);  // the copy loaded again after the recalculation
  EXPECT_EQ(f.ch(forms::ftb3800::kParentFilingStatus), '1');
  EXPECT_EQ(f.amount(forms::ftb3800::kNetInvestmentIncome), 0);
  // Without investment income nothing is taxed at the parents' rate, so the tax on the whole
  // $2,569.00, $26.00, is what remains.
  EXPECT_EQ(f.amount(forms::ftb3800::kChildTax), 2600);
}

// code is what is entered and code_after what the recalculation leaves, which differ for a single
// filer.
struct Credit194Case {
  const char* what;
  char status, code, code_after;
  Money spouse, yours, earlier, used;
  Money credit, carryover;
};

TEST(Credit194, FortyPercentOfEachSpousesCostsWithinTheCodesLimits) {
  // Each credit is 40 % of the costs up to a limit. In the first case $1,500.00 gives $600.00,
  // held to $480.00, and $1,000.00 gives $400.00; with $50.00 from earlier years that is $930.00,
  // and $900.00 used leaves $30.00 to carry over. Using more than the credit, $300.00 of $200.00,
  // leaves 0 and not a negative amount. Where nothing is entered as used, the expected carryover
  // is 0 as well.
  const Credit194Case cases[] = {
      {"joint, both ride: $480.00 each", '2', '4', '4', 150000, 100000, 5000, 90000, 48000 + 40000 + 5000, 3000},
      {"single: always code 1, your costs only", '1', '4', '1', 150000, 150000, 0, 10000, 48000, 38000},
      {"joint, code 6: your costs within $240.00", '2', '6', '6', 150000, 100000, 0, 0, 24000, 0},
      {"joint, code 2: your costs only", '2', '2', '2', 150000, 50000, 0, 30000, 20000, 0},
      {"no code: only the carryover", '2', ' ', ' ', 150000, 50000, 7000, 0, 7000, 0},
  };
  for (const Credit194Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreditReturn r;
    r.m().set_ch(form540::kFilingStatus, c.status);
    r.m().set_amount(form540::kFederalAgi, 4000000);
    Lines f = r.form(forms::kCredit194Worksheet);
    f.set_ch(forms::credit194_worksheet::kCode, c.code);
    // The spouse's costs stand on the first amount line and the taxpayer's own on the second.
    f.set_amount(forms::credit194_worksheet::kFirstAmount, c.spouse);
    f.set_amount(forms::credit194_worksheet::kSecondAmount, c.yours);
    f.set_amount(forms::credit194_worksheet::kEarlierCarryover, c.earlier);
    f.set_amount(forms::credit194_worksheet::kAmountUsed, c.used);
    r.recalc();
    r.form(forms::kCredit194Worksheet);  // the copy loaded again after the recalculation
    EXPECT_EQ(f.ch(forms::credit194_worksheet::kCode), c.code_after);
    EXPECT_EQ(f.amount(forms::credit194_worksheet::kCredit), c.credit);
    EXPECT_EQ(f.amount(forms::credit194_worksheet::kCarryover), c.carryover);
    Lines m = r.m();
    // The credit has to arrive twice on the main form: on its own line, and in the first credit
    // slot together with code and name.
    EXPECT_EQ(m.amount(form540::kCredit194), c.credit);
    // The credit goes on the first credit slot with its name.
    EXPECT_EQ(m.count(form540::kFirstCreditCode), 194);
    EXPECT_EQ(m.amount(form540::kFirstCreditAmount), c.credit);
    EXPECT_EQ(m.text(form540::kFirstCreditSlot), "R/S EMPLE VN");
  }
}

}  // namespace
