// The calculator: a small adding machine over the form that starts with the amount of the line
// under the cursor, adds, subtracts, multiplies and divides money amounts with a memory, and can
// hand its result back to the line.
#pragma once

#include <cstdint>
#include <optional>

namespace calc {
struct CalcContext;
}

namespace help {

// The limits of the running total, in cents.
constexpr int32_t kCalculatorHighest = 99999999;
constexpr int32_t kCalculatorLowest = -9999999;

// Runs the calculator for the line of the current form. The result when the user saved it,
// rounded as the rounding option says; nothing when the user left without saving. Amounts are
// not rounded to dollars while it is open.
std::optional<int32_t> calculator(calc::CalcContext& p, int line_index);

}  // namespace help
