// Schedule CA (540): the federal income and adjustments in column A, the California
// subtractions in column B and additions in column C, whose results become Form 540 lines 14
// and 16, and the itemized deductions for line 18, limited by the worksheet that the schedule
// attaches by itself once the federal adjusted gross income is above the threshold.
#include <algorithm>

#include "calc/computations.h"
#include "calc/gain_postings.h"
#include "calc/main_return_parts.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "calc/tax_rates.h"
#include "forms/formhdlr.h"
#include "forms/layouts/schedule_ca.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

using namespace forms::schedule_ca;
using main_return::attached;

constexpr int kIncomeA[] = {kWages,      kInterest,        kDividends, kTaxRefunds, kAlimony,
                            kBusiness,   kCapitalGain,     kOtherGains, kIraDistributions, kPensions,
                            kRental,     kFarm,            kUnemployment, kSocialSecurity, kOtherIncome};
constexpr int kIncomeB[] = {kWagesSubtraction,         kInterestSubtraction,      kDividendsSubtraction,
                            kTaxRefundsSubtraction,    kBusinessTotalSubtraction, kCapitalGainSubtraction,
                            kOtherGainsSubtraction,    kIraSubtraction,           kPensionsSubtraction,
                            kRentalTotalSubtraction,   kFarmTotalSubtraction,     kUnemploymentSubtraction,
                            kSocialSecuritySubtraction, kLottery,                 kDisasterLoss,
                            kNolDeduction,             kEnterpriseZoneNol,        kOtherSubtraction};
constexpr int kIncomeC[] = {kWagesAddition,       kInterestAddition,    kDividendsAddition, kAlimonyAddition,
                            kBusinessTotalAddition, kCapitalGainAddition, kOtherGainsAddition, kIraAddition,
                            kPensionsAddition,    kRentalTotalAddition, kFarmTotalAddition, kFederalNol,
                            kOtherAddition};
constexpr int kAdjustmentsA[] = {kIraDeduction, kSpouseIraDeduction, kMovingExpenses,        kSelfEmploymentTax,
                                 kHealthInsurance, kKeogh,           kEarlyWithdrawalPenalty, kAlimonyPaid};
constexpr int kAdjustmentsB[] = {kIraDeductionSubtraction, kSpouseIraSubtraction, kMovingSubtraction,
                                 kHealthInsuranceSubtraction, kKeoghSubtraction};
constexpr int kAdjustmentsC[] = {kIraDeductionAddition, kSpouseIraAddition, kHealthInsuranceAddition, kKeoghAddition};

template <std::size_t N>
Amount sum(const Lines& f, const int (&lines)[N]) {
  Amount total = 0;
  for (int i : lines) total += f.amount(i);
  return total;
}

// The six results of every depreciation adjustment worksheet, in their lines.
void depreciation_adjustments(CalcContext& p, Lines& f) {
  for (int i : {kBusinessDepreciationSubtraction, kBusinessDepreciationAddition, kRentalDepreciationSubtraction,
                kRentalDepreciationAddition, kFarmDepreciationSubtraction, kFarmDepreciationAddition})
    f.set_amount(i, 0);
  const int into[] = {kBusinessDepreciationSubtraction, kBusinessDepreciationAddition, kRentalDepreciationSubtraction,
                      kRentalDepreciationAddition, kUnemploymentSubtraction, kFarmDepreciationAddition};
  for (std::size_t k = 0; k < std::size(into); ++k)
    f.set_amount(into[k], f.amount(into[k]) + main_return::sum_of_copies(p, forms::kDepreciationAdjustment,
                                                                         p.results.depreciation_adjustment[k]));
}

Amount not_below_zero(Amount v) { return std::max(v, Amount{0}); }

}  // namespace

void post_gains(CalcContext& p, Lines& f, const GainLines& lines) {
  if (attached(p, forms::kGainAdjustment)) {
    f.set_amount(lines.capital_subtraction, amount_of(p.results.gain_subtraction));
    f.set_amount(lines.capital_addition, amount_of(p.results.gain_addition));
  }
  if (attached(p, forms::kScheduleD1)) {
    f.set_amount(lines.other_subtraction, amount_of(p.results.d1_subtraction));
    f.set_amount(lines.other_addition, amount_of(p.results.d1_addition));
  }
}

void compute_schedule_ca(CalcContext& p, int copy_index, int user_copy) {
  Lines f = Lines::loaded(p);
  f.set_amount(kTaxRefundsSubtraction, f.amount(kTaxRefunds));
  f.set_amount(kUnemploymentSubtraction, f.amount(kUnemployment));
  f.set_amount(kSocialSecuritySubtraction, f.amount(kSocialSecurity));
  post_gains(p, f, {kCapitalGainSubtraction, kCapitalGainAddition, kOtherGainsSubtraction, kOtherGainsAddition});
  constexpr int for_schedule_p[] = {kDisasterLoss, kNolDeduction, kEnterpriseZoneNol};
  for (std::size_t k = 0; k < std::size(for_schedule_p); ++k)
    p.results.schedule_p_adjustments[k] = held_amount(p, f.amount(for_schedule_p[k]));

  depreciation_adjustments(p, f);
  f.set_amount(kBusinessTotalSubtraction, f.amount(kBusinessSubtraction) + f.amount(kBusinessDepreciationSubtraction));
  f.set_amount(kBusinessTotalAddition, f.amount(kBusinessAddition) + f.amount(kBusinessDepreciationAddition));
  f.set_amount(kRentalTotalSubtraction, f.amount(kRentalSubtraction) + f.amount(kRentalDepreciationSubtraction));
  f.set_amount(kRentalTotalAddition, f.amount(kRentalAddition) + f.amount(kRentalDepreciationAddition));
  f.set_amount(kFarmTotalSubtraction, f.amount(kFarmSubtraction) + f.amount(kFarmDepreciationSubtraction));
  f.set_amount(kFarmTotalAddition, f.amount(kFarmAddition) + f.amount(kFarmDepreciationAddition));

  f.set_amount(kIncomeTotalA, sum(f, kIncomeA));
  f.set_amount(kIncomeTotalB, sum(f, kIncomeB));
  f.set_amount(kIncomeTotalC, sum(f, kIncomeC));
  f.set_amount(kAdjustmentsTotalA, sum(f, kAdjustmentsA));
  f.set_amount(kAdjustmentsTotalB, sum(f, kAdjustmentsB));
  f.set_amount(kAdjustmentsTotalC, sum(f, kAdjustmentsC));
  f.set_amount(kResultA, not_below_zero(f.amount(kIncomeTotalA) - f.amount(kAdjustmentsTotalA)));
  f.set_amount(kResultB, not_below_zero(f.amount(kIncomeTotalB) - f.amount(kAdjustmentsTotalB)));
  f.set_amount(kResultC, not_below_zero(f.amount(kIncomeTotalC) - f.amount(kAdjustmentsTotalC)));
  // The main-form lines that open the schedule take its results: subtractions, then additions.
  forms::Attachment at = forms::find_attachment(p, forms::kScheduleCa);
  if (at.parent_form != 0) {
    Lines m = Lines::main_form(p);
    m.set_amount(at.parent_line, f.amount(kResultB));
    m.set_amount(at.parent_line2, f.amount(kResultC));
  }

  f.set_amount(kItemizedLessTaxes, not_below_zero(f.amount(kFederalItemized) - f.amount(kStateIncomeTaxes)));
  clear_statement_marker(f, kOtherAdjustmentsText);
  if (f.guarded(kOtherAdjustments)) f.set_text(kOtherAdjustmentsText, "See Statement");
  f.set_amount(kTotalItemized, f.amount(kItemizedLessTaxes) + f.amount(kOtherAdjustments));
  f.set_amount(kItemizedAllowed, f.amount(kTotalItemized));
  p.results.total_itemized_deductions = held_amount(p, f.amount(kTotalItemized));
  p.results.excluded_itemized[0] = held_amount(p, f.amount(kExcludedMedical));
  p.results.excluded_itemized[1] = held_amount(p, f.amount(kExcludedLosses));

  // Once attached, the worksheet stays: below the threshold it reduces by nothing.
  const forms::MainFormLines& main = main_form_lines(p);
  Lines m = Lines::main_form(p);
  Amount federal_agi = m.amount(main.summary[0]);
  if (federal_agi > agi_threshold(m.ch(main.filing_status)) && !attached(p, forms::kItemizedLimitation))
    forms::add_copy_by_reference(p, forms::kItemizedLimitation);
  if (attached(p, forms::kItemizedLimitation)) {
    main_return::compute_attached(p, forms::kItemizedLimitation, user_copy);
    load_copy(p, copy_index);
    f.set_amount(kItemizedAllowed, amount_of(p.results.itemized_limit_allowed));
  }
  p.results.itemized_deductions = held_amount(p, f.amount(kItemizedAllowed));
}

}  // namespace calc
