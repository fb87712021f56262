// The arithmetic every form computation shares. A line holds a money amount in signed 32-bit
// cents; every computation is carried in 64 bits (Amount), so no sum of lines can wrap, and a
// result is only brought back to 32 bits when a line or the cross-form results take it. Rates
// are hundredths of a percent (10000 = 100 %), ratios ten-thousandths (10000 = 1).
//
// The functions that round to whole dollars take the rounding option ('Y' rounds, anything
// else leaves cents) as a parameter, so a caller can force it for one step.
#pragma once

#include <cstdint>
#include <string_view>

namespace calc {

using Money = int32_t;   // as a line or the cross-form results hold it
using Amount = int64_t;  // as a computation carries it

// The largest amount a computation carries: results in double precision stop there, so that
// converting them back is always defined. Far beyond anything a line holds.
inline constexpr Amount kAmountLimit = Amount{1} << 62;

// A double-precision result truncated toward zero, held within +-kAmountLimit.
Amount truncated_amount(double x);

// With rounding 'Y': to whole dollars, halves away from zero (250 -> 300, -250 -> -300,
// 249 -> 200). Otherwise x unchanged.
Amount round_dollars(Amount x, char rounding);

// amount x rate / 10000 in double precision, half away from zero to the cent, then
// round_dollars.
Amount apply_rate(Amount amount, Amount rate, char rounding);

// part / whole in ten-thousandths, truncated after adding half a unit; 0 when whole is 0.
// Not limited to 10000: callers that need a share of at most 1 cap it themselves.
Amount ratio_of(Amount part, Amount whole);

// amount / n after moving the amount half a cent away from zero, truncated, then round_dollars.
Amount divide_amount(Amount amount, int16_t n, char rounding);

// A count of days for a "MM/DD/YY" text, meant only for differences: 1992 is the one leap
// year it knows, which makes differences between dates of 1993 to 1995 exact. 0 when the
// month is not 1 to 12 or the year is below 20.
int16_t day_number(std::string_view date);

}  // namespace calc
