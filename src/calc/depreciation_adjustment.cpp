// Form 12, the depreciation and amortization adjustments of one business: California
// depreciation and amortization (the sums of its assets when it has them) against the federal
// amounts, the differences as a subtraction or an addition on the Schedule CA row of the
// schedule the business is reported on, posted by copy number for Schedule CA.
#include "calc/calc_context.h"
#include "calc/computations.h"
#include "calc/copy_sums.h"
#include "calc/record_lines.h"
#include "calc/results.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace calc {
namespace {

namespace depreciation_adjustment = forms::depreciation_adjustment;

// The larger of the California and the federal amount leaves its excess on one side of the
// pair, the other side 0; a guarded side is the user's.
void compare(Lines& f, Amount california, Amount federal, int subtraction, int addition) {
  if (!f.guarded(subtraction)) f.set_amount(subtraction, california > federal ? california - federal : 0);
  if (!f.guarded(addition)) f.set_amount(addition, federal > california ? federal - california : 0);
}

// The Schedule CA rows, in the order of the six result tables: business income (federal
// Schedule C), rents and royalties (Schedule E), farm income (Schedule F).
constexpr int kRows = 3;
constexpr char kRowSchedules[kRows] = {'C', 'E', 'F'};

int row_of(char schedule) {
  for (int r = 0; r < kRows; ++r)
    if (schedule == kRowSchedules[r]) return r;
  return 0;
}

}  // namespace

void compute_depreciation_adjustment(CalcContext& p, int copy_index, int) {
  using namespace depreciation_adjustment;
  Lines f = Lines::loaded(p);
  int n = p.forms.copies[copy_index].copy_number;
  const CrossFormResults& r = p.results;
  auto assets_sum = [&](const AssetTable& t) {
    return sum_copies_of_parent(p, forms::kDepreciationAsset, forms::kDepreciationAdjustment, n, t);
  };
  int assets = 0;
  for_copies_of_parent(p, forms::kDepreciationAsset, forms::kDepreciationAdjustment, n, kAssetEntries,
                       [&](int) { ++assets; });
  f.set_count(kAssets, static_cast<int16_t>(assets));
  if (assets > 0) {
    f.set_amount(kEarlierDepreciation, assets_sum(r.asset_depreciation_early));
    f.set_amount(kCaliforniaAmortization, assets_sum(r.asset_amortization));
    if (!f.guarded(kLaterDepreciation)) f.set_amount(kLaterDepreciation, assets_sum(r.asset_depreciation_later));
  }
  f.set_amount(kCaliforniaDepreciation, f.amount(kEarlierDepreciation) + f.amount(kLaterDepreciation));
  compare(f, f.amount(kCaliforniaDepreciation), f.amount(kFederalDepreciation), kDepreciationSubtraction,
          kDepreciationAddition);
  compare(f, f.amount(kCaliforniaAmortization), f.amount(kFederalAmortization), kAmortizationSubtraction,
          kAmortizationAddition);

  // Lines 14 to 19: subtraction and addition of each row, one after the other.
  int row = row_of(f.ch(kSchedule));
  Amount subtraction = f.amount(kDepreciationSubtraction) + f.amount(kAmortizationSubtraction);
  Amount addition = f.amount(kDepreciationAddition) + f.amount(kAmortizationAddition);
  size_t entry = static_cast<size_t>(n - 1);
  for (int k = 0; k < kRows; ++k) {
    f.set_amount(kBusinessSubtraction + 2 * k, k == row ? subtraction : 0);
    f.set_amount(kBusinessAddition + 2 * k, k == row ? addition : 0);
    if (entry >= kCopyEntries) continue;
    p.results.depreciation_adjustment[static_cast<size_t>(2 * k)][entry] = held_amount(p, f.amount(kBusinessSubtraction + 2 * k));
    p.results.depreciation_adjustment[static_cast<size_t>(2 * k + 1)][entry] = held_amount(p, f.amount(kBusinessAddition + 2 * k));
  }
}

}  // namespace calc
