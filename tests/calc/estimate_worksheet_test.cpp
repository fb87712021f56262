// The 540-ES worksheet for 1995: the estimated tax from next year's figures, the required
// payment against this year's tax, the $100.00 floor of the balance, and the installments with
// this year's overpayment applied to them in order.
#include <gtest/gtest.h>

#include <array>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "support/worksheet_return.h"

using testing_support::WorksheetReturn;

namespace {

namespace estimate_worksheet = forms::estimate_worksheet;
namespace form540 = forms::form540;

constexpr int kInstallments = 4;
int installment(int k) { return estimate_worksheet::kFirstInstallment + 3 * k; }

// A Form 540 return with the worksheet; this year's tax overridden at the figure of the case
// and next year's income large enough that the required payment is above it, so the estimate
// is this year's tax.
struct Worksheet {
  explicit Worksheet(char status, calc::Money last_year_tax) {
    r.main().set_ch(form540::kFilingStatus, status);
    copy = r.attach(forms::kEstimateWorksheet);
    r.set(copy, estimate_worksheet::kAgi, 10000000);
    r.set(copy, estimate_worksheet::kLastYearTax, last_year_tax);
    r.override_line(copy, estimate_worksheet::kLastYearTax);
  }
  std::array<calc::Money, kInstallments> column(int offset) {
    std::array<calc::Money, kInstallments> v{};
    for (int k = 0; k < kInstallments; ++k) v[static_cast<size_t>(k)] = r.amount(copy, installment(k) + offset);
    return v;
  }
  WorksheetReturn r;
  int copy;
};

using Four = std::array<calc::Money, kInstallments>;

TEST(EstimateWorksheet, BalanceBelowTheFloorGivesNoInstallments) {
  struct Case {
    char status;
    calc::Money estimate, withholding;
    Four installments;
  };
  const Case cases[] = {
      {'1', 9999, 0, {0, 0, 0, 0}},
      {'1', 10000, 0, {2500, 2500, 2500, 2500}},
      {'1', 30000, 20001, {0, 0, 0, 0}},
      {'3', 4999, 0, {0, 0, 0, 0}},
      {'3', 5000, 0, {1250, 1250, 1250, 1250}},
      {'2', 10001, 0, {2500, 2500, 2500, 2501}},
      {'4', 100003, 3, {25000, 25000, 25000, 25000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("status ") + c.status + " estimate " + std::to_string(c.estimate));
    Worksheet w(c.status, c.estimate);
    w.r.set(w.copy, estimate_worksheet::kWithholding, c.withholding);
    w.r.recalc();
    EXPECT_EQ(w.r.amount(w.copy, estimate_worksheet::kEstimate), c.estimate);
    EXPECT_EQ(w.column(0), c.installments);
    EXPECT_EQ(w.column(2), c.installments);
  }
}

// This year's overpayment applied to next year goes against the installments in order.
TEST(EstimateWorksheet, TheOverpaymentIsTakenFromTheInstallmentsInOrder) {
  struct Case {
    calc::Money applied;
    Four to_installments, due;
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0}, {25000, 25000, 25000, 25000}},
      {30000, {25000, 5000, 0, 0}, {0, 20000, 25000, 25000}},
      {90000, {25000, 25000, 25000, 15000}, {0, 0, 0, 10000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("applied " + std::to_string(c.applied));
    Worksheet w('1', 100000);
    // Withholding above this year's tax leaves an overpayment, part of it applied to 1995.
    w.r.main().set_amount(form540::kWithholding, 20000000);
    w.r.main().set_amount(form540::kAppliedToEstimatedTax, c.applied);
    w.r.recalc();
    EXPECT_EQ(w.r.amount(w.copy, estimate_worksheet::kOverpaymentApplied), c.applied);
    EXPECT_EQ(w.r.amount(w.copy, estimate_worksheet::kBalanceDue), 100000 - std::min<calc::Money>(c.applied, 100000));
    EXPECT_EQ(w.column(0), (Four{25000, 25000, 25000, 25000}));
    EXPECT_EQ(w.column(1), c.to_installments);
    EXPECT_EQ(w.column(2), c.due);
  }
}

// An overpayment that leaves less than the floor to pay: no installments at all.
TEST(EstimateWorksheet, AnOverpaymentCoveringAllButTheFloorLeavesNoInstallments) {
  Worksheet w('1', 100000);
  w.r.main().set_amount(form540::kWithholding, 20000000);
  w.r.main().set_amount(form540::kAppliedToEstimatedTax, 90001);
  w.r.recalc();
  EXPECT_EQ(w.r.amount(w.copy, estimate_worksheet::kBalanceDue), 9999);
  EXPECT_EQ(w.column(0), (Four{0, 0, 0, 0}));
  EXPECT_EQ(w.column(1), (Four{0, 0, 0, 0}));
}

TEST(EstimateWorksheet, OverriddenInstallmentsShareTheRest) {
  Worksheet w('1', 100000);
  w.r.set(w.copy, installment(0), 40000);
  w.r.override_line(w.copy, installment(0));
  w.r.recalc();
  EXPECT_EQ(w.column(0), (Four{40000, 20000, 20000, 20000}));
}

// The estimated tax of next year's figures: single, $60,000.00 of income, the standard
// deduction, this year's exemption credit ($65.00, computed on the return), 80 % of the result.
TEST(EstimateWorksheet, EstimatedTaxFromNextYearsFigures) {
  WorksheetReturn r;
  r.main().set_ch(form540::kFilingStatus, '1');
  int copy = r.attach(forms::kEstimateWorksheet);
  r.set(copy, estimate_worksheet::kAgi, 6000000);
  r.set(copy, estimate_worksheet::kOtherTaxes, 10000);
  r.set(copy, estimate_worksheet::kMinimumTax, 5000);
  r.set(copy, estimate_worksheet::kLastYearTax, 999999900);
  r.override_line(copy, estimate_worksheet::kLastYearTax);
  r.recalc();
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kStandardDeduction), 243100);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kDeduction), 243100);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kTaxableIncome), 6000000 - 243100);
  // $57,569.00 on the schedule: $1,364.28 + ($57,569.00 - $30,987.00) x 9.3 %.
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kTax), 136428 + 247212);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kExemptionCredits), 6500);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kTotalTax), 136428 + 247212 - 6500 + 10000);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kEstimatedTax), 136428 + 247212 - 6500 + 10000 + 5000);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kRequiredPayment), (136428 + 247212 - 6500 + 15000) * 8 / 10);
  r.set_ch(copy, estimate_worksheet::kFarmerFisherman, 'X');
  r.recalc();
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kRequiredPayment), 261440);  // 66.67 % of $3,921.40
}

// X on the first line brings this year's income, deductions and credits, then clears itself.
TEST(EstimateWorksheet, ThisYearsFiguresOnRequest) {
  WorksheetReturn r;
  r.main().set_ch(form540::kFilingStatus, '2');
  r.main().set_amount(form540::kFederalAgi, 5000000);
  r.main().set_count(form540::kFirstCreditCode, 170);
  r.main().set_amount(form540::kFirstCreditAmount, 7500);
  int copy = r.attach(forms::kEstimateWorksheet);
  r.recalc();
  r.set_ch(copy, estimate_worksheet::kUseThisYear, 'X');
  r.recalc();
  EXPECT_EQ(r.lines(copy).ch(estimate_worksheet::kUseThisYear), ' ');
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kAgi), 5000000);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kItemizedDeductions), 0);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kStandardDeduction), 486200);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kCredits), 7500);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kLastYearTax), r.main().amount(form540::kTaxAfterCredits));
}

// Form 540A: its adjusted gross income, its itemized deductions less the amount subtracted,
// its exemption credits and its tax after credits; no credits of its own.
TEST(EstimateWorksheet, Form540aFiguresComeFromItsOwnLines) {
  namespace a = forms::form540a;
  WorksheetReturn r(forms::kForm540a);
  r.main().set_ch(a::kFilingStatus, '1');
  r.main().set_amount(a::kFederalAgi, 4000000);
  r.main().set_amount(a::kItemizedDeductions, 500000);
  r.main().set_amount(a::kItemizedSubtracted, 100000);
  int copy = r.attach(forms::kEstimateWorksheet);
  r.recalc();
  r.set_ch(copy, estimate_worksheet::kUseThisYear, 'X');
  r.recalc();
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kAgi), 4000000);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kItemizedDeductions), 400000);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kDeduction), 400000);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kExemptionCredits), r.main().amount(a::kExemptionCredits));
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kCredits), 0);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kLastYearTax), r.main().amount(a::kTaxAfterCredits));
  EXPECT_GT(r.amount(copy, estimate_worksheet::kLastYearTax), 0);
}

// Form 540NR: the tax and the exemption credits at the California share of the income.
TEST(EstimateWorksheet, NonresidentTaxAtTheCaliforniaShare) {
  namespace nr = forms::form540nr;
  WorksheetReturn r(forms::kForm540nr);
  r.main().set_ch(nr::kFilingStatus, '1');
  r.main().set_amount(nr::kExemptionCredits, 6500);
  int copy = r.attach(forms::kEstimateWorksheet);
  r.set(copy, estimate_worksheet::kAgi, 2243100);
  r.set(copy, estimate_worksheet::kCaliforniaSourceAgi, 1121550);
  r.recalc();
  // $20,000.00 taxable, by the table: $435.42 + ($20,000.00 - $17,662.00) x 6 % = $575.70, in
  // whole dollars $576.00; half of it.
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kTax), 28800);
  EXPECT_EQ(r.amount(copy, estimate_worksheet::kExemptionCredits), 3250);
}

}  // namespace
namespace {

// The worksheet's exemption credits are this year's line 21 as the whole recalculation leaves
// it, also when Schedule P, a copy added after the worksheet, limits them to the tax.
TEST(EstimateWorksheet, ExemptionCreditsAreLine21AfterScheduleP) {
  WorksheetReturn r;
  calc::Lines m = r.main();
  m.set_ch(forms::form540::kFilingStatus, '1');
  m.set_amount(forms::form540::kFederalAgi, 300000);
  m.set_count(forms::form540::kDependentsCount, 15);
  int worksheet = r.attach(forms::kEstimateWorksheet);
  r.attach(forms::kScheduleP);
  r.recalc();
  calc::Money line21 = r.main().amount(forms::form540::kExemptionCredits);
  ASSERT_LT(line21, 16 * 6500) << "Schedule P limits the credits to the tax";
  EXPECT_EQ(r.amount(worksheet, forms::estimate_worksheet::kExemptionCredits), line21);
}

}  // namespace
