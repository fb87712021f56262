// Schedule CA (540) and the capital gain forms that feed it, laid out in code: the capital gain
// and loss adjustment schedule and the basis difference schedule pack their lines, which their
// data sizes need, and Schedule CA's two lines that hold the depreciation adjustment worksheets
// show one value. The rows of those two schedules repeat the first row's shapes.
#pragma once

#include <array>

#include "forms/layouts/packed.h"
#include "generated/form_lines.h"

namespace forms {

namespace schedule_ca {
inline constexpr std::array<LineBinding, kLines> kBinding =
    packed_binding(kShapes, {kMoreDepreciationWorksheets, kDepreciationWorksheets});
static_assert(packed_size(kBinding) == kDataSize);
}  // namespace schedule_ca

// Rows of a description and four amounts: first amount, second amount, the excess of the
// second over the first, the excess of the first over the second.
struct DifferenceRow {
  int description, first, second, second_over_first, first_over_second;
};
constexpr DifferenceRow difference_row(int description_line) {
  return {description_line, description_line + 1, description_line + 2, description_line + 3, description_line + 4};
}
inline constexpr int kDifferenceRowLines = 5;

namespace gain_adjustment {
inline constexpr std::array<LineBinding, kLines> kBinding = packed_binding(kShapes);
static_assert(packed_size(kBinding) == kDataSize);
inline constexpr int kRows = 3;
constexpr DifferenceRow row(int k) { return difference_row(kFirstDescription + kDifferenceRowLines * k); }
static_assert(row(kRows - 1).description == kThirdDescription);
static_assert(row(kRows - 1).first_over_second + 1 == kBasisSchedules);
}  // namespace gain_adjustment

namespace basis_differences {
inline constexpr std::array<LineBinding, kLines> kBinding = packed_binding(kShapes);
static_assert(packed_size(kBinding) == kDataSize);
inline constexpr int kRows = kLines / kDifferenceRowLines;
static_assert(kRows * kDifferenceRowLines == kLines);
constexpr DifferenceRow row(int k) { return difference_row(kFirstDescription + kDifferenceRowLines * k); }
static_assert(row(0).first == kFirstPrice && row(0).second == kFirstBasis && row(0).second_over_first == kFirstLoss &&
              row(0).first_over_second == kFirstGain);
}  // namespace basis_differences

}  // namespace forms
