// Schedule CA (540NR): the California adjustments of a Form 540NR return, row by row in five
// columns (federal, subtraction, addition, California law, California sources). Column B and C
// of the adjusted gross income become Form 540NR's subtractions and additions; column E is the
// California-source income, and its share of the income from all sources is the California
// ratio that prorates the tax. Part III gives the itemized deductions, limited for high incomes
// by the worksheet it attaches.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "calc/computations.h"
#include "calc/gain_postings.h"
#include "calc/main_return_parts.h"
#include "calc/recalc.h"
#include "calc/tax_rates.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

using namespace forms::schedule_ca_nr;
namespace nr = forms::form540nr;
using main_return::attached;

constexpr int kNone = -1;
constexpr Amount kWholeRatio = 10000;

// One row of the schedule: its line in each column, kNone where the row has no such column.
struct Row {
  int a, b, c, d, e;
};

// State tax refunds, unemployment and social security: California taxes none of them, so
// column B takes column A and the rows have no column D or E. Sub-lines d to f of line 21 carry
// their California-source part without a column D of their own.
constexpr Row kIncomeRows[] = {
    {kWagesA, kWagesB, kWagesC, kWagesD, kWagesE},
    {kInterestA, kInterestB, kInterestC, kInterestD, kInterestE},
    {kDividendsA, kDividendsB, kDividendsC, kDividendsD, kDividendsE},
    {kRefundsA, kRefundsB, kNone, kNone, kNone},
    {kAlimonyA, kNone, kAlimonyC, kAlimonyD, kAlimonyE},
    {kBusinessA, kBusinessB, kBusinessC, kBusinessD, kBusinessE},
    {kGainA, kGainB, kGainC, kGainD, kGainE},
    {kOtherGainsA, kOtherGainsB, kOtherGainsC, kOtherGainsD, kOtherGainsE},
    {kIraA, kIraB, kIraC, kIraD, kIraE},
    {kPensionsA, kPensionsB, kPensionsC, kPensionsD, kPensionsE},
    {kRentsA, kRentsB, kRentsC, kRentsD, kRentsE},
    {kFarmA, kFarmB, kFarmC, kFarmD, kFarmE},
    {kUnemploymentA, kUnemploymentB, kNone, kNone, kNone},
    {kSocialSecurityA, kSocialSecurityB, kNone, kNone, kNone},
    {kOtherIncomeA, kLotteryB, kNone, kOtherIncomeD, kOtherIncomeE},
    {kNone, kDisasterLossB, kFederalNolC, kDisasterLossD, kDisasterLossE},
    {kNone, kNolDeductionB, kNone, kNone, kNolDeductionE},
    {kNone, kOtherNolB, kNone, kNone, kOtherNolE},
    {kNone, kOtherB, kOtherC, kNone, kOtherE},
};

constexpr Row kAdjustmentRows[] = {
    {kYourIraA, kYourIraB, kYourIraC, kYourIraD, kYourIraE},
    {kSpouseIraA, kSpouseIraB, kSpouseIraC, kSpouseIraD, kSpouseIraE},
    {kMovingA, kMovingB, kNone, kMovingD, kMovingE},
    {kSeTaxA, kNone, kNone, kSeTaxD, kSeTaxE},
    {kHealthInsuranceA, kHealthInsuranceB, kHealthInsuranceC, kHealthInsuranceD, kHealthInsuranceE},
    {kKeoghA, kKeoghB, kKeoghC, kKeoghD, kKeoghE},
    {kEarlyWithdrawalA, kNone, kNone, kEarlyWithdrawalD, kEarlyWithdrawalE},
    {kAlimonyPaidA, kNone, kNone, kAlimonyPaidD, kAlimonyPaidE},
};

constexpr Row kTotalIncome{kTotalIncomeA, kTotalIncomeB, kTotalIncomeC, kTotalIncomeD, kTotalIncomeE};
constexpr Row kTotalAdjustments{kTotalAdjustmentsA, kTotalAdjustmentsB, kTotalAdjustmentsC, kTotalAdjustmentsD,
                                kTotalAdjustmentsE};

Amount value(const Lines& f, int line) { return line == kNone ? 0 : f.amount(line); }

// Column D of every row that has one, the totals of columns A, B, C and E, and column D of the
// total row as the same difference of the totals, which also takes in the rows without a D.
template <std::size_t N>
void total_rows(Lines& f, const Row (&rows)[N], const Row& total) {
  for (const Row& r : rows)
    if (r.d != kNone) f.set_amount(r.d, value(f, r.a) - value(f, r.b) + value(f, r.c));
  for (int Row::*column : {&Row::a, &Row::b, &Row::c, &Row::e}) {
    Amount sum = 0;
    for (const Row& r : rows) sum += value(f, r.*column);
    f.set_amount(total.*column, sum);
  }
  f.set_amount(total.d, f.amount(total.a) - f.amount(total.b) + f.amount(total.c));
}

// The business, rents and farm rows take the adjustments of every business depreciation
// worksheet, each in its own row's subtraction and addition.
void depreciation_adjustments(CalcContext& p, Lines& f) {
  const auto& t = p.results.depreciation_adjustment;
  auto sum = [&](int k) { return main_return::sum_of_copies(p, forms::kDepreciationAdjustment, t[k]); };
  f.set_amount(kBusinessDepreciationB, sum(0));
  f.set_amount(kBusinessDepreciationC, sum(1));
  f.set_amount(kRentsDepreciationB, sum(2));
  f.set_amount(kRentsDepreciationC, sum(3));
  f.set_amount(kFarmDepreciationB, sum(4));
  f.set_amount(kFarmDepreciationC, sum(5));
  for (auto [total, other, depreciation] : {std::array{kBusinessB, kBusinessOtherB, kBusinessDepreciationB},
                                            std::array{kBusinessC, kBusinessOtherC, kBusinessDepreciationC},
                                            std::array{kRentsB, kRentsOtherB, kRentsDepreciationB},
                                            std::array{kRentsC, kRentsOtherC, kRentsDepreciationC},
                                            std::array{kFarmB, kFarmOtherB, kFarmDepreciationB},
                                            std::array{kFarmC, kFarmOtherC, kFarmDepreciationC}})
    f.set_amount(total, f.amount(other) + f.amount(depreciation));
}

// Part III; the limitation worksheet is attached once the federal AGI passes the threshold of the
// filing status, and from then on it limits the deductions. Returns the deductions allowed.
Amount itemized_deductions(CalcContext& p, int copy_index, int user_copy) {
  Lines f = Lines::loaded(p);
  f.set_amount(kItemizedLessTaxes, std::max(f.amount(kFederalItemized) - f.amount(kStateIncomeTaxes), Amount{0}));
  clear_statement_marker(f, kOtherItemizedDescription);
  if (f.guarded(kOtherItemizedAdjustments)) f.set_text(kOtherItemizedDescription, "See Statement");
  Amount total = f.amount(kItemizedLessTaxes) + f.amount(kOtherItemizedAdjustments);
  f.set_amount(kTotalItemized, total);
  f.set_amount(kItemizedAllowed, total);
  p.results.total_itemized_deductions = held_amount(p, total);
  p.results.excluded_itemized = {held_amount(p, f.amount(kExcludedMedical)), held_amount(p, f.amount(kExcludedLosses))};

  Lines m = Lines::main_form(p);
  Amount threshold = agi_threshold(m.ch(nr::kFilingStatus));
  if (m.amount(nr::kFederalAgi) > threshold && !attached(p, forms::kItemizedLimitation))
    forms::add_copy_by_reference(p, forms::kItemizedLimitation);
  if (!attached(p, forms::kItemizedLimitation)) return total;
  main_return::compute_attached(p, forms::kItemizedLimitation, user_copy);
  load_copy(p, copy_index);
  Amount allowed = amount_of(p.results.itemized_limit_allowed);
  Lines::loaded(p).set_amount(kItemizedAllowed, allowed);
  return allowed;
}

}  // namespace

void compute_schedule_ca_nr(CalcContext& p, int copy_index, int user_copy) {
  if (!forms::belongs_to(forms::kScheduleCaNr, p.forms.copies[0].form)) return;
  Lines f = Lines::loaded(p);
  // California taxes none of these.
  for (auto [b, a] : {std::pair{kRefundsB, kRefundsA}, std::pair{kUnemploymentB, kUnemploymentA},
                      std::pair{kSocialSecurityB, kSocialSecurityA}})
    f.set_amount(b, f.amount(a));
  post_gains(p, f, {kGainB, kGainC, kOtherGainsB, kOtherGainsC});
  p.results.schedule_p_adjustments = {held_amount(p, f.amount(kDisasterLossB)), held_amount(p, f.amount(kNolDeductionB)),
                                      held_amount(p, f.amount(kOtherNolB))};
  // The minimum tax takes back the California-source loss deductions (entered as losses) and
  // allows its own.
  p.results.amt_worksheet_amount = held_amount(p, -(f.amount(kNolDeductionE) + f.amount(kOtherNolE)));
  depreciation_adjustments(p, f);

  total_rows(f, kIncomeRows, kTotalIncome);
  total_rows(f, kAdjustmentRows, kTotalAdjustments);
  for (auto [agi, income, adjustments] : {std::array{kAgiA, kTotalIncomeA, kTotalAdjustmentsA},
                                          std::array{kAgiB, kTotalIncomeB, kTotalAdjustmentsB},
                                          std::array{kAgiC, kTotalIncomeC, kTotalAdjustmentsC}})
    f.set_amount(agi, std::max(f.amount(income) - f.amount(adjustments), Amount{0}));
  f.set_amount(kAgiD, f.amount(kTotalIncomeD) - f.amount(kTotalAdjustmentsD));
  f.set_amount(kAgiE, f.amount(kTotalIncomeE) - f.amount(kTotalAdjustmentsE));

  Lines m = Lines::main_form(p);
  m.set_amount(nr::kSubtractions, f.amount(kAgiB));
  m.set_amount(nr::kAdditions, f.amount(kAgiC));
  m.set_amount(nr::kCaliforniaSourceAgi, f.amount(kAgiE));
  // A share of the income from all sources: never more than the whole of it, never below nothing.
  Amount ratio = ratio_of(m.amount(nr::kCaliforniaSourceAgi), m.amount(nr::kCaliforniaAgi));
  m.set_amount(nr::kCaliforniaRatio, std::clamp(ratio, Amount{0}, kWholeRatio));

  p.results.itemized_deductions = held_amount(p, itemized_deductions(p, copy_index, user_copy));
}

}  // namespace calc
