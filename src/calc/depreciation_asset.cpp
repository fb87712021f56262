// Form 24, one depreciation asset: its 1994 depreciation by the method and recovery period, or
// its amortization at the rate entered, each at most the basis not yet recovered; posted by
// copy number for the business it hangs on, apart for the assets placed in service before 1987.
#include <algorithm>

#include "calc/calc_context.h"
#include "calc/computations.h"
#include "calc/depreciation_rates.h"
#include "calc/record_lines.h"
#include "calc/results.h"
#include "forms/layouts/other_forms.h"

namespace calc {
namespace {

constexpr int kTaxYear = 94;
// Assets placed in service before 1987 were depreciated under the rules before MACRS.
constexpr int kLastEarlyYear = 86;

}  // namespace

void compute_asset(CalcContext& p, int copy_index, int) {
  using namespace forms::depreciation_asset;
  Lines f = Lines::loaded(p);
  char rounding = p.options.rounding();
  InService placed = in_service(f.text(kInService));
  Amount cost = f.amount(kCost);
  Amount remaining = std::max(cost - f.amount(kPriorDepreciation), Amount{0});
  DepreciationMethod method = depreciation_method(f.count(kMethod));
  f.set_count(kMethod, static_cast<int16_t>(method));
  f.set_text(kMethodText, method_text(method));

  if (method == DepreciationMethod::kAmortization) {
    f.set_text(kRecoveryPeriod, "");
    f.set_amount(kRate, 0);
    f.set_amount(kDepreciation, 0);
    if (!f.guarded(kAmortization))
      f.set_amount(kAmortization, std::min(apply_rate(cost, f.amount(kAmortizationRate), rounding), remaining));
  } else {
    f.set_amount(kAmortizationRate, 0);
    f.set_amount(kAmortization, 0);
    if (!f.guarded(kRate))
      f.set_amount(kRate, depreciation_rate(method, recovery_period(f.text(kRecoveryPeriod)), placed, kTaxYear));
    if (!f.guarded(kDepreciation)) {
      bool on_remaining = method == DepreciationMethod::kDeclining125 || method == DepreciationMethod::kDeclining150;
      f.set_amount(kDepreciation, std::min(apply_rate(on_remaining ? remaining : cost, f.amount(kRate), rounding), remaining));
    }
  }

  size_t entry = static_cast<size_t>(p.forms.copies[copy_index].copy_number - 1);
  if (entry >= p.results.asset_amortization.size()) return;
  Money depreciation = held_amount(p, f.amount(kDepreciation));
  bool early = placed.year <= kLastEarlyYear;
  p.results.asset_depreciation_early[entry] = early ? depreciation : 0;
  p.results.asset_depreciation_later[entry] = early ? 0 : depreciation;
  p.results.asset_amortization[entry] = held_amount(p, f.amount(kAmortization));
}

}  // namespace calc
