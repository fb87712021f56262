// Schedule P (540), Schedule P (540NR) and Schedule S on returns set up through the form engine:
// the credit lists, the rows of the schedules, the alternative minimum taxable income (with the
// addition for married filing separately), the minimum tax and exemption credits, the credits
// in their order into the main form's slots or line 31, and Schedule S's ratios.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/credit_list.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "calc/schedule_p_steps.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "support/new_return.h"

using calc::Lines;
using calc::Amount;
using calc::Money;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace form540nr = forms::form540nr;
namespace schedule_p = forms::schedule_p;
namespace schedule_p_nr = forms::schedule_p_nr;
namespace schedule_s = forms::schedule_s;

// A single filer's new return.
struct Return : testing_support::NewReturn {
  explicit Return(int main_form) : NewReturn(main_form) { m().set_ch(forms::filing_status_line(main_form), '1'); }
};

TEST(CreditList, TheSecondListIsTheFirstWithAFourthWriteIn) {
  auto first = calc::credit_list(forms::kForm540);
  auto second = calc::credit_list(forms::kForm540nr);
  ASSERT_EQ(first.size(), 31u);
  ASSERT_EQ(second.size(), 32u);
  EXPECT_EQ(first[0].code, 170);
  EXPECT_EQ(first[19].name, "WRITE IN 3");
  EXPECT_EQ(first[20].name, "E/Z HIRE/USE");
  EXPECT_EQ(first[29].name, "PRIOR YR AMT");
  EXPECT_EQ(first[30].code, 187);
  EXPECT_EQ(second[20].code, 999);
  EXPECT_EQ(second[20].name, "WRITE IN 4");
  for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(second[k < 20 ? k : k + 1].code, first[k].code) << k;
  EXPECT_FALSE(calc::credit_name(forms::kForm540, 999));
  EXPECT_EQ(calc::credit_name(forms::kForm540nr, 999), "WRITE IN 4");
  EXPECT_EQ(calc::credit_name(forms::kForm540, 187), "OTHER ST TAX");
  EXPECT_FALSE(calc::credit_name(forms::kForm540, 123));
}

// The rows the computation walks are the rows of the form's source.
TEST(SchedulePRows, FillTheSchedulesFromTheFirstRowToTheLastLine) {
  struct Case {
    int main_form;
    calc::schedule_p::ScheduleLines x;
    size_t rows;
  } cases[] = {{forms::kForm540, calc::schedule_p::schedule_lines<schedule_p::Names>(), 30},
               {forms::kForm540nr, calc::schedule_p::schedule_lines<schedule_p_nr::Names>(), 31}};
  for (const Case& c : cases) {
    auto first = calc::schedule_p::first_group(c.main_form, c.x);
    ASSERT_EQ(first.size(), c.rows);
    EXPECT_EQ(first[17].name_line, c.x.first_write_in_name);
    EXPECT_EQ(first.back().carryover() + 1, c.x.second_group_first_row);
    auto second = calc::schedule_p::second_group(c.x);
    EXPECT_EQ(second.back().code, 187);
    EXPECT_EQ(second.back().carryover() + 1, c.x.third_group_first_row);
    EXPECT_EQ(calc::schedule_p::third_group(c.x).back().carryover() + 1, c.x.minimum_tax_after_credits);
  }
}

// A row's amount line on Schedule P (540) by credit code.
int row_of(int code, bool second_group = false) {
  auto x = calc::schedule_p::schedule_lines<schedule_p::Names>();
  auto rows = second_group ? calc::schedule_p::second_group(x) : calc::schedule_p::first_group(forms::kForm540, x);
  for (const auto& r : rows)
    if (r.code == code) return r.amount;
  return -1;
}

// A single filer with $40,000.00 of taxable income and Schedule P: the tax is far above the
// tentative minimum tax.
struct WithScheduleP : Return {
  WithScheduleP() : Return(forms::kForm540) {
    m().set_amount(form540::kFederalAgi, 4000000 + 243100);
    schedule_p = attach(forms::kScheduleP);
  }
  int schedule_p;
};

TEST(ScheduleP, UpToThreeCreditsFillTheSlotsInListOrderAndFourGoOnLine31) {
  WithScheduleP r;
  Lines f = r.open(r.schedule_p);
  f.set_amount(row_of(183, true), 3000);  // second group
  f.set_amount(row_of(162), 2000);
  f.set_amount(row_of(170), 1000);
  r.recalc();
  Lines m = r.m();
  EXPECT_EQ(m.amount(form540::kFurtherCredits), 0);
  EXPECT_EQ(m.text(form540::kFirstCreditSlot), "JT CSTDY HOH");
  EXPECT_EQ(m.count(form540::kFirstCreditCode), 170);
  EXPECT_EQ(m.amount(form540::kFirstCreditAmount), 1000);
  EXPECT_EQ(m.text(form540::kSecondCreditName), "INMATE LABOR");
  EXPECT_EQ(m.text(form540::kThirdCreditName), "RESEARCH    ");
  EXPECT_EQ(m.amount(form540::kThirdCreditAmount), 3000);
  EXPECT_EQ(m.amount(form540::kTotalCredits), 6000);
  EXPECT_EQ(r.p.results.estimate_credits, 1000);

  r.open(r.schedule_p);
  f.set_amount(row_of(197), 500);
  r.recalc();
  EXPECT_EQ(m.amount(form540::kFurtherCredits), 6500);
  for (int slot : {form540::kFirstCreditSlot, form540::kSecondCreditName, form540::kThirdCreditName}) {
    EXPECT_EQ(m.text(slot), std::string(12, ' '));
    EXPECT_EQ(m.count(slot + 1), 0);
    EXPECT_EQ(m.amount(slot + 2), 0);
  }
  EXPECT_EQ(m.amount(form540::kTotalCredits), 6500);
  EXPECT_EQ(m.amount(form540::kTaxAfterCredits), m.amount(form540::kTaxWithAdditionalTaxes) - 6500);
}

TEST(ScheduleP, CreditsTakeOnlyTheTaxAboveTheMinimumTaxAndCarryTheRestOver) {
  WithScheduleP r;
  Lines f = r.open(r.schedule_p);
  r.recalc();
  r.open(r.schedule_p);
  Amount excess = f.amount(schedule_p::kExcessTax);
  ASSERT_GT(excess, 0);
  int jobs = row_of(166);
  f.set_amount(jobs, excess + 10000);
  f.set_amount(row_of(174), 700);
  r.recalc();
  r.open(r.schedule_p);
  EXPECT_EQ(f.amount(jobs + 1), excess);
  EXPECT_EQ(f.amount(jobs + 2), 0);
  EXPECT_EQ(f.amount(jobs + 3), 10000);
  EXPECT_EQ(f.amount(row_of(174) + 1), 0);
  EXPECT_EQ(f.amount(row_of(174) + 3), 700);
  EXPECT_EQ(r.m().amount(form540::kTotalCredits), excess);
}

// The write-in rows give the slots the name and code the preparer typed.
TEST(ScheduleP, AWriteInCreditTakesItsTypedNameAndCode) {
  WithScheduleP r;
  Lines f = r.open(r.schedule_p);
  int row = row_of(997);
  f.set_text(row - 2, "NEW CREDIT");
  f.set_count(row - 1, 205);
  f.set_amount(row, 1200);
  r.recalc();
  EXPECT_EQ(r.m().text(form540::kFirstCreditSlot), "NEW CREDIT  ");
  EXPECT_EQ(r.m().count(form540::kFirstCreditCode), 205);
  EXPECT_EQ(r.m().amount(form540::kFirstCreditAmount), 1200);
}

struct AmtiCase {
  char status;
  Money agi;  // the alternative minimum taxable income before the addition: the standard
              // deduction comes back
  Money amti, exemption;
};

// Married filing separately, the alternative minimum taxable income above $155,000.00 grows by a
// quarter of the excess, up to $20,000.00; the other statuses have no such addition.
TEST(ScheduleP, MarriedFilingSeparatelyAddsAQuarterAbove155000UpTo20000) {
  const AmtiCase cases[] = {{'3', 15000000, 15000000, 125000}, {'3', 16500000, 16750000, 0},
                            {'3', 23500000, 25500000, 0},      {'3', 30000000, 32000000, 0},
                            {'1', 30000000, 30000000, 0},      {'1', 12000000, 12000000, 2812500}};
  for (const AmtiCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.status) + " " + std::to_string(c.agi));
    Return r(forms::kForm540);
    r.m().set_ch(form540::kFilingStatus, c.status);
    r.m().set_amount(form540::kFederalAgi, c.agi);
    int sp = r.attach(forms::kScheduleP);
    r.recalc();
    Lines f = r.open(sp);
    EXPECT_EQ(f.amount(schedule_p::kTaxableIncome), c.agi - 243100);
    EXPECT_EQ(f.amount(schedule_p::kAmti), c.amti);
    EXPECT_EQ(f.amount(schedule_p::kExemption), c.exemption);
    EXPECT_EQ(f.amount(schedule_p::kTentativeMinimumTax), calc::apply_rate(c.amti - c.exemption, 850, 'N'));
  }
}

// A standard deduction filer adds it back and has no itemized lines nor a refund of the taxes
// deducted; an itemizer (here the deduction line overridden above the standard deduction) keeps
// them, the refund subtracted whatever its sign.
TEST(ScheduleP, TheStandardDeductionClearsTheItemizedLinesAndTheRefundOfTaxes) {
  struct Case {
    const char* what;
    Money deduction;  // 0: computed, the standard deduction
    Money standard, itemized, refund;
  };
  const Case cases[] = {{"standard deduction", 0, 243100, 0, 0}, {"itemized", 500000, 0, 50000, 30000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WithScheduleP r;
    if (c.deduction != 0) {
      r.m().set_amount(form540::kDeduction, c.deduction);
      r.p.forms.line_flags[forms::kForm540][form540::kDeduction] |= forms::kOverrideBit;
    }
    Lines f = r.open(r.schedule_p);
    f.set_amount(schedule_p::kFirstItemizedAdjustment, 50000);
    f.set_amount(schedule_p::kLastItemizedAdjustment, 50000);
    f.set_amount(schedule_p::kTaxRefund, -30000);
    f.set_amount(schedule_p::kFirstOtherAdjustment, 100000);
    f.set_amount(schedule_p::kLastOtherAdjustment, 20000);
    r.recalc();
    r.open(r.schedule_p);
    EXPECT_EQ(f.amount(schedule_p::kStandardDeduction), c.standard);
    for (int i = schedule_p::kFirstItemizedAdjustment; i <= schedule_p::kLastItemizedAdjustment; ++i)
      EXPECT_EQ(f.amount(i), i == schedule_p::kFirstItemizedAdjustment || i == schedule_p::kLastItemizedAdjustment ? c.itemized : 0);
    EXPECT_EQ(f.amount(schedule_p::kTaxRefund), c.refund);
    EXPECT_EQ(f.amount(schedule_p::kOtherAdjustments), 120000);
    Money total = c.standard + 2 * c.itemized - c.refund + 120000;
    EXPECT_EQ(f.amount(schedule_p::kTotalAdjustments), total);
    EXPECT_EQ(f.amount(schedule_p::kCombinedIncome), f.amount(schedule_p::kTaxableIncome) + total);
  }
}

TEST(ScheduleP, TheAlternativeTaxNetOperatingLossIsLimitedTo90Percent) {
  WithScheduleP r;
  Lines f = r.open(r.schedule_p);
  f.set_amount(schedule_p::kAtnolDeduction, 10000000);
  r.recalc();
  r.open(r.schedule_p);
  Amount combined = f.amount(schedule_p::kCombinedIncome);
  EXPECT_EQ(f.amount(schedule_p::kAtnolLimit), calc::apply_rate(combined, 9000, 'N'));
  EXPECT_EQ(f.amount(schedule_p::kAtnolAllowed), f.amount(schedule_p::kAtnolLimit));
  EXPECT_EQ(f.amount(schedule_p::kAmti), combined - f.amount(schedule_p::kAtnolLimit));
}

// Large preferences put the tentative minimum tax above the regular tax: the difference is the
// alternative minimum tax on Form 540 line 35 and the exemption credits are 0.
TEST(ScheduleP, AMinimumTaxAboveTheRegularTaxGoesToLine35AndTakesTheExemptionCredits) {
  WithScheduleP r;
  Lines f = r.open(r.schedule_p);
  f.set_amount(schedule_p::kFirstOtherAdjustment + 9, 10000000);  // incentive stock options
  r.recalc();
  r.open(r.schedule_p);
  Lines m = r.m();
  Amount amt = f.amount(schedule_p::kTentativeMinimumTax) - f.amount(schedule_p::kRegularTax);
  ASSERT_GT(amt, 0);
  EXPECT_EQ(f.amount(schedule_p::kRegularTax), m.amount(form540::kTax));
  EXPECT_EQ(f.amount(schedule_p::kMinimumTax), amt);
  EXPECT_EQ(f.amount(schedule_p::kExemptionCredits), 0);
  EXPECT_EQ(m.amount(form540::kExemptionCredits), 0);
  EXPECT_EQ(m.ch(form540::kSchedulePBox), 'X');
  EXPECT_EQ(m.amount(form540::kSchedulePTax), amt);
  EXPECT_EQ(f.amount(schedule_p::kMinimumTaxAfterCredits), amt);
  EXPECT_EQ(m.amount(form540::kTotalTax), m.amount(form540::kTaxAfterCredits) + amt);
}

TEST(ScheduleP, ExemptionCreditsStayWithinTheTaxAboveTheMinimumTax) {
  WithScheduleP r;
  r.recalc();
  Lines f = r.open(r.schedule_p);
  EXPECT_EQ(f.amount(schedule_p::kMinimumTax), 0);
  EXPECT_EQ(f.amount(schedule_p::kExemptionCredits), 6500);
  EXPECT_EQ(r.m().amount(form540::kExemptionCredits), 6500);
  EXPECT_EQ(r.m().ch(form540::kCountedCreditsBox), ' ');
  EXPECT_EQ(r.m().ch(form540::kSchedulePBox), 'X');
}

// Schedule S, attached with Schedule P, is computed for the other state tax credit row with the
// credits used before it, and its credit takes the tax that is left.
TEST(ScheduleP, TheOtherStateTaxCreditRowTakesScheduleSWithTheCreditsUsedBeforeIt) {
  WithScheduleP r;
  int ss = r.attach(forms::kScheduleS);
  Lines s = Lines::loaded(r.p);
  for (int line : {schedule_s::kFirstCaliforniaIncome, schedule_s::kFirstStateIncome, schedule_s::kStateAgi}) s.set_amount(line, 4243100);
  s.set_amount(schedule_s::kStateNetTax, 900000);
  Lines f = r.open(r.schedule_p);
  f.set_amount(row_of(162), 5000);
  r.recalc();
  r.open(r.schedule_p);
  EXPECT_EQ(r.p.results.other_credits_total, 5000);
  r.open(ss);
  Amount tax = r.m().amount(form540::kTaxWithAdditionalTaxes);
  EXPECT_EQ(s.amount(schedule_s::kTaxLessOtherCredits), tax - 5000);
  EXPECT_EQ(s.amount(schedule_s::kCaliforniaAgi), r.m().amount(form540::kCaliforniaAgi));
  Amount credit = s.amount(schedule_s::kCredit);
  EXPECT_EQ(credit, std::min<Amount>(tax - 5000, 900000));
  r.open(r.schedule_p);
  EXPECT_EQ(f.amount(row_of(187, true)), credit);
  EXPECT_EQ(f.amount(row_of(187, true) + 1), credit);
  EXPECT_EQ(r.m().text(form540::kSecondCreditName), "OTHER ST TAX");
  EXPECT_EQ(r.m().amount(form540::kSecondCreditAmount), credit);
}

struct ShareCase {
  Money double_taxed, state_agi, net_tax;
  int share;
  Money credit;
};

TEST(ScheduleS, TheCreditIsTheSmallerTaxOnTheDoubleTaxedIncome) {
  const ShareCase cases[] = {
      {1000000, 0, 50000, 0, 0},               // the other state's AGI is 0
      {1000000, 4000000, 50000, 2500, 12500},  // a quarter of the state's tax
      {1000000, 500000, 50000, 10000, 50000},  // a share above 1 counts as 1
  };
  for (const ShareCase& c : cases) {
    SCOPED_TRACE(c.state_agi);
    Return r(forms::kForm540);
    r.m().set_amount(form540::kFederalAgi, 4000000);
    int ss = r.attach(forms::kScheduleS);
    Lines s = Lines::loaded(r.p);
    s.set_amount(schedule_s::kFirstCaliforniaIncome, 4000000);
    s.set_amount(schedule_s::kFirstStateIncome, c.double_taxed);
    s.set_amount(schedule_s::kStateAgi, c.state_agi);
    s.set_amount(schedule_s::kStateNetTax, c.net_tax);
    r.recalc();
    r.open(ss);
    EXPECT_EQ(s.amount(schedule_s::kCaliforniaShare), 10000);
    EXPECT_EQ(s.amount(schedule_s::kCaliforniaTax), s.amount(schedule_s::kTaxLessOtherCredits));
    EXPECT_EQ(s.amount(schedule_s::kStateShare), c.share);
    EXPECT_EQ(s.amount(schedule_s::kStateTax), c.credit);
    EXPECT_EQ(s.amount(schedule_s::kCredit), c.credit);
    EXPECT_EQ(r.m().amount(form540::kScheduleSCredit), c.credit);
  }
}

// Form 540NR: the regular tax at the California ratio against the tentative minimum tax at the
// California-source share of the alternative minimum taxable income; its own prorated credits
// take their place in the order at the same ratio but stay off the slots.
TEST(SchedulePNr, ProratesTheTaxesAndItsOwnCredits) {
  Return r(forms::kForm540nr);
  Lines m = r.m();
  m.set_amount(form540nr::kFederalAgi, 10000000);
  m.set_amount(form540nr::kCaliforniaRatio, 5000);
  m.set_amount(form540nr::kFirstProratedCredit, 4000);
  // Without Schedule CA (540NR) the California-source income stays as typed; the minimum tax
  // worksheet that the schedule attaches takes it from there.
  m.set_amount(form540nr::kCaliforniaSourceAgi, 2500000);
  int sp = r.attach(forms::kSchedulePNr);
  Lines f = Lines::loaded(r.p);
  auto x = calc::schedule_p::schedule_lines<schedule_p_nr::Names>();
  auto first = calc::schedule_p::first_group(forms::kForm540nr, x);
  f.set_amount(first[3].amount, 1000);
  r.recalc();
  r.open(sp);
  EXPECT_EQ(f.amount(schedule_p_nr::kCaliforniaRatio), m.amount(form540nr::kCaliforniaRatio));
  EXPECT_EQ(f.amount(schedule_p_nr::kRegularTaxBeforeProration), m.amount(form540nr::kTax) + m.amount(form540nr::kAdditionalTaxes));
  EXPECT_EQ(f.amount(schedule_p_nr::kRegularTax), calc::apply_rate(f.amount(schedule_p_nr::kRegularTaxBeforeProration), 5000, 'N'));
  EXPECT_EQ(f.amount(schedule_p_nr::kTotalAmti), f.amount(schedule_p_nr::kAmti));
  EXPECT_EQ(f.amount(schedule_p_nr::kMinimumTaxRatio), calc::ratio_of(2500000, f.amount(schedule_p_nr::kAmti)));
  EXPECT_EQ(f.amount(schedule_p_nr::kCaliforniaMinimumTax),
            calc::apply_rate(f.amount(schedule_p_nr::kTentativeMinimumTax), f.amount(schedule_p_nr::kMinimumTaxRatio), 'N'));
  EXPECT_EQ(f.amount(schedule_p_nr::kMinimumTaxForCredits), f.amount(schedule_p_nr::kCaliforniaMinimumTax));
  EXPECT_EQ(f.amount(first[0].amount), 2000);
  EXPECT_EQ(f.amount(first[0].used()), 2000);
  EXPECT_EQ(m.text(form540nr::kFirstCreditSlot), "INMATE LABOR");
  EXPECT_EQ(m.amount(form540nr::kFirstCreditSlot + 2), 1000);
  EXPECT_EQ(m.amount(form540nr::kFurtherCredits), 0);
}

}  // namespace
