// Schedule CA (540) and the forms that feed it, computed on returns built in memory: the
// column results, the itemized deductions limitation, the capital gain and loss adjustment,
// the basis difference schedules and Schedule D-1 with its attachments.
#include <gtest/gtest.h>

#include <string>

#include "calc/results.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/layouts/schedule_ca.h"
#include "forms/registry.h"
#include "support/schedule_ca_return.h"

using testing_support::ScheduleCaReturn;

namespace {

namespace schedule_ca = forms::schedule_ca;
namespace gain_adjustment = forms::gain_adjustment;
namespace schedule_d1 = forms::schedule_d1;
namespace d1_attachment = forms::d1_attachment;
namespace basis_differences = forms::basis_differences;
namespace itemized_limitation = forms::itemized_limitation;
namespace form540 = forms::form540;

constexpr calc::Amount kIncome = 5000000;

TEST(ScheduleCa, ColumnResultsGoToForm540AndAreNeverNegative) {
  struct Case {
    calc::Amount income_b, adjustments_b, income_c, adjustments_c, subtractions, additions;
  };
  const Case cases[] = {
      {100000, 150000, 0, 0, 0, 0},
      {250000, 150000, 0, 0, 100000, 0},
      {0, 0, 80000, 30000, 0, 50000},
      {0, 0, 30000, 80000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.income_b) + " " + std::to_string(c.adjustments_b) + " " + std::to_string(c.income_c));
    ScheduleCaReturn r('1', kIncome);
    int ca = r.add(forms::kScheduleCa);
    r.set(ca, schedule_ca::kWagesSubtraction, c.income_b);
    r.set(ca, schedule_ca::kIraDeductionSubtraction, c.adjustments_b);
    r.set(ca, schedule_ca::kWagesAddition, c.income_c);
    r.set(ca, schedule_ca::kKeoghAddition, c.adjustments_c);
    r.recalc();
    EXPECT_EQ(r.amount(ca, schedule_ca::kResultB), c.subtractions);
    EXPECT_EQ(r.amount(ca, schedule_ca::kResultC), c.additions);
    EXPECT_EQ(r.main_amount(form540::kSubtractions), c.subtractions);
    EXPECT_EQ(r.main_amount(form540::kAdditions), c.additions);
    EXPECT_EQ(r.main_amount(form540::kCaliforniaAgi), kIncome - c.subtractions + c.additions);
  }
}

// Refunds of state tax, unemployment compensation and social security benefits are not taxed.
TEST(ScheduleCa, UntaxedFederalIncomeIsSubtractedWhole) {
  ScheduleCaReturn r('1', kIncome);
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kTaxRefunds, 30000);
  r.set(ca, schedule_ca::kUnemployment, 120000);
  r.set(ca, schedule_ca::kSocialSecurity, 45000);
  r.set(ca, schedule_ca::kWages, 4000000);
  r.recalc();
  EXPECT_EQ(r.amount(ca, schedule_ca::kTaxRefundsSubtraction), 30000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kUnemploymentSubtraction), 120000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kSocialSecuritySubtraction), 45000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kIncomeTotalA), 4195000);
  EXPECT_EQ(r.main_amount(form540::kSubtractions), 195000);
}

// The depreciation adjustment worksheets' six results land in the business, rental, farm and
// unemployment lines (the worksheets' own tables stand in for their copies here).
TEST(ScheduleCa, DepreciationWorksheetResultsLandInTheirLines) {
  ScheduleCaReturn r('1', kIncome);
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kBusinessSubtraction, 1000);
  r.set(ca, schedule_ca::kFarmSubtraction, 7000);
  r.set(ca, schedule_ca::kUnemployment, 50000);
  auto& tables = r.p().results.depreciation_adjustment;
  for (size_t k = 0; k < tables.size(); ++k) {
    tables[k][0] = static_cast<calc::Money>(100 * (k + 1));
    tables[k][1] = static_cast<calc::Money>(10 * (k + 1));
    tables[k][2] = 99999;  // a copy that is not in the return
  }
  r.p().form_table[forms::kDepreciationAdjustment].copies_in_use = 2;
  r.recalc();
  EXPECT_EQ(r.amount(ca, schedule_ca::kBusinessDepreciationSubtraction), 110);
  EXPECT_EQ(r.amount(ca, schedule_ca::kBusinessTotalSubtraction), 1110);
  EXPECT_EQ(r.amount(ca, schedule_ca::kBusinessDepreciationAddition), 220);
  EXPECT_EQ(r.amount(ca, schedule_ca::kRentalDepreciationSubtraction), 330);
  EXPECT_EQ(r.amount(ca, schedule_ca::kRentalDepreciationAddition), 440);
  EXPECT_EQ(r.amount(ca, schedule_ca::kUnemploymentSubtraction), 50550);
  EXPECT_EQ(r.amount(ca, schedule_ca::kFarmDepreciationSubtraction), 0);
  EXPECT_EQ(r.amount(ca, schedule_ca::kFarmTotalSubtraction), 7000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kFarmDepreciationAddition), 660);
}

TEST(ScheduleCa, LimitationWorksheetAttachesOnlyAboveTheThreshold) {
  struct Case {
    char status;
    calc::Amount agi;
    bool attached;
  };
  const Case cases[] = {
      {'1', 10746400, false}, {'1', 10746401, true}, {'3', 10746401, true}, {'4', 16119600, false},
      {'4', 16119601, true},  {'2', 21492900, false}, {'2', 21492901, true}, {'5', 21492901, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.status) + " " + std::to_string(c.agi));
    ScheduleCaReturn r(c.status, c.agi);
    int ca = r.add(forms::kScheduleCa);
    r.set(ca, schedule_ca::kFederalItemized, 2000000);
    r.recalc();
    EXPECT_EQ(r.attached(forms::kItemizedLimitation), c.attached);
    if (c.attached) EXPECT_EQ(r.p().forms.line_flags[forms::kScheduleCa][schedule_ca::kItemizedAllowed], r.copy(forms::kItemizedLimitation));
  }
}

// Once attached, the worksheet stays when the income falls, and then reduces by nothing.
TEST(ScheduleCa, LimitationWorksheetStaysWhenTheIncomeFalls) {
  ScheduleCaReturn r('1', 15000000);
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kFederalItemized, 2000000);
  r.recalc();
  ASSERT_TRUE(r.attached(forms::kItemizedLimitation));
  EXPECT_EQ(r.main_amount(form540::kDeduction), 1744784);
  r.set_main(form540::kFederalAgi, 9000000);
  r.recalc();
  EXPECT_TRUE(r.attached(forms::kItemizedLimitation));
  int worksheet = r.copy(forms::kItemizedLimitation);
  EXPECT_EQ(r.amount(worksheet, itemized_limitation::kReduction), 0);
  EXPECT_EQ(r.amount(worksheet, itemized_limitation::kAllowed), 2000000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kItemizedAllowed), 2000000);
  EXPECT_EQ(r.main_amount(form540::kDeduction), 2000000);
}

TEST(ItemizedLimit, ReducesBySixPercentOfTheExcessAtMostEightyPercent) {
  struct Case {
    const char* what;
    char status;
    calc::Amount agi, itemized, medical, losses;
    calc::Amount subject, eighty, excess, six, reduction, allowed;
  };
  const Case cases[] = {
      {"six percent of the excess", '1', 15000000, 2000000, 0, 0, 2000000, 1600000, 4253600, 255216, 255216, 1744784},
      {"excluded amounts are left alone", '1', 15000000, 2000000, 500000, 1200000, 300000, 240000, 4253600, 255216,
       240000, 1760000},
      {"everything excluded", '1', 15000000, 2000000, 1500000, 500000, 0, 0, 0, 0, 0, 2000000},
      {"head of household", '4', 20000000, 1000000, 0, 0, 1000000, 800000, 3880400, 232824, 232824, 767176},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheduleCaReturn r(c.status, c.agi);
    int ca = r.add(forms::kScheduleCa);
    r.set(ca, schedule_ca::kFederalItemized, c.itemized);
    r.set(ca, schedule_ca::kExcludedMedical, c.medical);
    r.set(ca, schedule_ca::kExcludedLosses, c.losses);
    r.recalc();
    int w = r.copy(forms::kItemizedLimitation);
    ASSERT_GT(w, 0);
    EXPECT_EQ(r.amount(w, itemized_limitation::kTotalItemized), c.itemized);
    EXPECT_EQ(r.amount(w, itemized_limitation::kExcluded), c.medical + c.losses);
    EXPECT_EQ(r.amount(w, itemized_limitation::kSubject), c.subject);
    EXPECT_EQ(r.amount(w, itemized_limitation::kEightyPercent), c.eighty);
    EXPECT_EQ(r.amount(w, itemized_limitation::kFederalAgi), c.subject == 0 ? 0 : c.agi);
    EXPECT_EQ(r.amount(w, itemized_limitation::kExcessIncome), c.excess);
    EXPECT_EQ(r.amount(w, itemized_limitation::kSixPercent), c.six);
    EXPECT_EQ(r.amount(w, itemized_limitation::kReduction), c.reduction);
    EXPECT_EQ(r.amount(w, itemized_limitation::kAllowed), c.allowed);
    EXPECT_EQ(r.p().results.itemized_limit_reduction, c.reduction);
    EXPECT_EQ(r.main_amount(form540::kDeduction), c.allowed);
  }
}

// The excluded amounts line, once overridden, keeps what the user typed there.
TEST(ItemizedLimit, AnOverriddenExcludedAmountStays) {
  ScheduleCaReturn r('1', 15000000);
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kFederalItemized, 2000000);
  r.set(ca, schedule_ca::kExcludedMedical, 500000);
  r.recalc();
  int w = r.copy(forms::kItemizedLimitation);
  r.set(w, itemized_limitation::kExcluded, 1000000);
  r.p().forms.line_flags[forms::kItemizedLimitation][itemized_limitation::kExcluded] = forms::kOverrideBit;
  r.recalc();
  EXPECT_EQ(r.amount(w, itemized_limitation::kExcluded), 1000000);
  EXPECT_EQ(r.amount(w, itemized_limitation::kSubject), 1000000);
}

TEST(ScheduleCa, OtherAdjustmentsWithAStatementSaySo) {
  ScheduleCaReturn r('1', kIncome);
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kFederalItemized, 900000);
  r.set(ca, schedule_ca::kStateIncomeTaxes, 300000);
  r.set(ca, schedule_ca::kOtherAdjustments, 50000);
  r.recalc();
  EXPECT_EQ(r.text(ca, schedule_ca::kOtherAdjustmentsText).find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(r.amount(ca, schedule_ca::kTotalItemized), 650000);
  r.open_copy(ca);
  int statement = forms::add_copy(r.p(), forms::kStatementForm, ca, schedule_ca::kOtherAdjustments);
  ASSERT_GT(statement, 0);
  r.set(statement, forms::statement_form::kFirstAmount, 70000);
  r.recalc();
  EXPECT_EQ(r.text(ca, schedule_ca::kOtherAdjustmentsText).substr(0, 14), "See Statement ");
  EXPECT_EQ(r.amount(ca, schedule_ca::kTotalItemized), 670000);
  forms::delete_copy(r.p(), statement, true);
  forms::compact_copies(r.p());
  r.recalc();
  EXPECT_EQ(r.text(ca, schedule_ca::kOtherAdjustmentsText).find_first_not_of(' '), std::string::npos);
}

TEST(GainAdjustment, NetLossIsLimitedAndComparedWithTheFederalAmount) {
  struct Case {
    const char* what;
    char status;
    calc::Amount price, basis, federal;
    calc::Amount loss_allowed, california, subtraction, addition;
  };
  const Case cases[] = {
      {"a loss of $5,000", '1', 100000, 600000, 0, 300000, -300000, 300000, 0},
      {"married filing separately", '3', 100000, 600000, 0, 150000, -150000, 150000, 0},
      {"the federal loss as large", '1', 100000, 600000, -300000, 300000, -300000, 0, 0},
      {"a gain above the federal one", '1', 1000000, 400000, 500000, 0, 600000, 0, 100000},
      {"a gain below the federal one", '1', 1000000, 400000, 700000, 0, 600000, 100000, 0},
      {"a net loss of zero", '1', 400000, 400000, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScheduleCaReturn r(c.status, kIncome);
    int g = r.add(forms::kGainAdjustment);
    r.set(g, gain_adjustment::row(0).first, c.price);
    r.set(g, gain_adjustment::row(0).second, c.basis);
    r.set(g, gain_adjustment::kFederalAmount, c.federal);
    r.recalc();
    EXPECT_EQ(r.amount(g, gain_adjustment::kLossAllowed), c.loss_allowed);
    EXPECT_EQ(r.amount(g, gain_adjustment::kCaliforniaAmount), c.california);
    EXPECT_EQ(r.amount(g, gain_adjustment::kSubtraction), c.subtraction);
    EXPECT_EQ(r.amount(g, gain_adjustment::kAddition), c.addition);
    int ca = r.copy(forms::kScheduleCa);
    EXPECT_EQ(r.amount(ca, schedule_ca::kCapitalGainSubtraction), c.subtraction);
    EXPECT_EQ(r.amount(ca, schedule_ca::kCapitalGainAddition), c.addition);
    EXPECT_EQ(r.main_amount(form540::kAdditions), c.addition);
  }
}

// Losses count whichever sign they were typed with; the basis difference schedules' totals
// join the schedule's own rows.
TEST(GainAdjustment, AddsTheRowsTheSchedulesAndTheEnteredAmounts) {
  ScheduleCaReturn r('1', kIncome);
  int g = r.add(forms::kGainAdjustment);
  r.set(g, gain_adjustment::row(0).first, 500000);   // gain 3000
  r.set(g, gain_adjustment::row(0).second, 200000);
  r.set(g, gain_adjustment::row(1).first, 100000);   // loss 500
  r.set(g, gain_adjustment::row(1).second, 150000);
  r.set(g, gain_adjustment::kPassThroughLoss, -20000);
  r.set(g, gain_adjustment::kPassThroughGain, 10000);
  r.set(g, gain_adjustment::kCarryover, -40000);
  int b = r.add(forms::kBasisDifferences);
  r.set(b, basis_differences::row(0).first, 90000);    // gain 900
  r.set(b, basis_differences::row(3).second, 7000);    // loss 70
  r.recalc();
  EXPECT_EQ(r.amount(g, gain_adjustment::row(0).first_over_second), 300000);
  EXPECT_EQ(r.amount(g, gain_adjustment::row(0).second_over_first), 0);
  EXPECT_EQ(r.amount(g, gain_adjustment::row(1).second_over_first), 50000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kSchedulesGain), 90000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kSchedulesLoss), 7000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kPassThroughLoss), 20000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kCarryover), 40000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kTotalGains), 400000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kTotalLosses), 77000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kLossesWithCarryover), 117000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kNetGain), 283000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kCaliforniaAmount), 283000);
  EXPECT_EQ(r.amount(g, gain_adjustment::kAddition), 283000);
}

TEST(BasisDifferences, EachRowsExcessGoesToItsColumnAndTheCopysEntries) {
  struct Case {
    calc::Amount first, second, second_over_first, first_over_second;
  };
  const Case rows[] = {{50000, 50000, 0, 0}, {80000, 30000, 0, 50000}, {10000, 25000, 15000, 0}, {0, 0, 0, 0}};
  ScheduleCaReturn r('1', kIncome);
  r.add(forms::kBasisDifferences);
  int b = r.add(forms::kBasisDifferences);
  for (int k = 0; k < 4; ++k) {
    r.set(b, basis_differences::row(k).first, rows[k].first);
    r.set(b, basis_differences::row(k).second, rows[k].second);
  }
  r.set(b, basis_differences::row(basis_differences::kRows - 1).first, 1);
  r.recalc();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    EXPECT_EQ(r.amount(b, basis_differences::row(k).second_over_first), rows[k].second_over_first);
    EXPECT_EQ(r.amount(b, basis_differences::row(k).first_over_second), rows[k].first_over_second);
  }
  const calc::CrossFormResults& results = r.p().results;
  EXPECT_EQ(results.basis_first_over_second[1], 50001);
  EXPECT_EQ(results.basis_second_over_first[1], 15000);
  EXPECT_EQ(results.basis_first_over_second[0], 0);
  EXPECT_EQ(r.amount(r.copy(forms::kGainAdjustment), gain_adjustment::kSchedulesGain), 50001);
}

// Schedule D-1's adjustment reaches Schedule CA line 14 instead of reading as nothing.
TEST(ScheduleD1, OrdinaryGainAgainstTheFederalOneReachesScheduleCa) {
  ScheduleCaReturn r('1', kIncome);
  int d1 = r.add(forms::kScheduleD1);
  r.set(d1, schedule_d1::kFirstOrdinaryPrice, 1000000);
  r.set(d1, schedule_d1::kFirstOrdinaryPrice + 1, 200000);  // depreciation
  r.set(d1, schedule_d1::kFirstOrdinaryPrice + 2, 900000);  // basis
  r.set(d1, schedule_d1::kFederalOrdinary, 250000);
  r.recalc();
  EXPECT_EQ(r.amount(d1, schedule_d1::kFirstOrdinaryPrice + 4), 300000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kPartTwoNet), 300000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kAddition), 50000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kSubtraction), 0);
  int ca = r.copy(forms::kScheduleCa);
  EXPECT_EQ(r.amount(ca, schedule_ca::kOtherGainsAddition), 50000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kOtherGainsSubtraction), 0);
  EXPECT_EQ(r.main_amount(form540::kAdditions), 50000);

  // A property whose California depreciation is smaller has the smaller California gain.
  int a = r.add(forms::kD1Attachment);
  r.set(a, d1_attachment::kFederalPrice, 1000000);
  r.set(a, d1_attachment::kFederalBasis, 800000);
  r.set(a, d1_attachment::kFederalDepreciation, 300000);
  r.set(a, d1_attachment::kCaliforniaPrice, 1000000);
  r.set(a, d1_attachment::kCaliforniaBasis, 800000);
  r.set(a, d1_attachment::kCaliforniaDepreciation, 200000);
  r.recalc();
  EXPECT_EQ(r.amount(a, d1_attachment::kFederalGain), 500000);
  EXPECT_EQ(r.amount(a, d1_attachment::kCaliforniaGain), 400000);
  EXPECT_EQ(r.amount(a, d1_attachment::kSubtraction), 100000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kAttachmentDifference), -100000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kSubtraction), 50000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kOtherGainsSubtraction), 50000);
  EXPECT_EQ(r.amount(ca, schedule_ca::kOtherGainsAddition), 0);
  EXPECT_EQ(r.main_amount(form540::kSubtractions), 50000);
  int g = r.add(forms::kGainAdjustment);
  r.recalc();
  EXPECT_EQ(r.text(g, gain_adjustment::kThirdDescription), "From Sch D-1        ");
}

TEST(ScheduleD1, PartsCarryTheirLossesAndGains) {
  ScheduleCaReturn r('1', kIncome);
  int d1 = r.add(forms::kScheduleD1);
  r.set(d1, schedule_d1::kFirstSalePrice, 100000);      // loss 4000: price 1000, depreciation 0, basis 5000
  r.set(d1, schedule_d1::kFirstSalePrice + 2, 500000);
  r.set(d1, schedule_d1::kInstallmentGain, 100000);
  r.set(d1, schedule_d1::kFirstPropertyPrice, 900000);  // Part III: gain 9000 - (6000 - 2000) = 5000
  r.set(d1, schedule_d1::kFirstPropertyPrice + 1, 600000);
  r.set(d1, schedule_d1::kFirstPropertyPrice + 2, 200000);
  r.set(d1, schedule_d1::kRecapture, 200000);
  r.recalc();
  EXPECT_EQ(r.amount(d1, schedule_d1::kFirstSalePrice + 3), 400000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kPartOneNet), -300000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kPropertyGains), 500000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kPartOneLossCarried), 300000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kRecaptureGain), 200000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kPartTwoNet), -100000);
  EXPECT_EQ(r.amount(d1, schedule_d1::kSubtraction), 100000);
}

// Without Schedule D-1 or the adjustment schedule, their Schedule CA lines keep what is typed.
TEST(ScheduleCa, GainLinesWithoutTheirSchedulesKeepTheEnteredAmounts) {
  ScheduleCaReturn r('1', kIncome);
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kCapitalGainSubtraction, 12300);
  r.set(ca, schedule_ca::kOtherGainsAddition, 45600);
  r.recalc();
  EXPECT_EQ(r.amount(ca, schedule_ca::kCapitalGainSubtraction), 12300);
  EXPECT_EQ(r.amount(ca, schedule_ca::kOtherGainsAddition), 45600);
  EXPECT_EQ(r.main_amount(form540::kSubtractions), 12300);
  EXPECT_EQ(r.main_amount(form540::kAdditions), 45600);
}

TEST(ScheduleCa, PostsTheAmountsThatSchedulePReads) {
  ScheduleCaReturn r('1', kIncome);
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kDisasterLoss, 1000);
  r.set(ca, schedule_ca::kNolDeduction, 2000);
  r.set(ca, schedule_ca::kEnterpriseZoneNol, 3000);
  r.recalc();
  EXPECT_EQ(r.p().results.schedule_p_adjustments, (std::array<calc::Money, 3>{1000, 2000, 3000}));
}

}  // namespace
