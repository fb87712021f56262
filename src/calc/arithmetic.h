// The arithmetic every form computation shares: money amounts are signed 32-bit cents, rates
// are hundredths of a percent (10000 = 100 %), ratios ten-thousandths (10000 = 1).
//
// The functions that round to whole dollars take the rounding option ('Y' rounds, anything
// else leaves cents) as a parameter, so a caller can force it for one step.
#pragma once

#include <cstdint>
#include <string_view>

namespace calc {

using Money = int32_t;

// With rounding 'Y': to whole dollars, halves away from zero (250 -> 300, -250 -> -300,
// 249 -> 200). Otherwise x unchanged.
Money round_dollars(Money x, char rounding);

// amount x rate / 10000 in double precision, half away from zero to the cent, then
// round_dollars.
Money apply_rate(Money amount, int32_t rate, char rounding);

// part / whole in ten-thousandths, truncated after adding half a unit; 0 when whole is 0.
// Not limited to 10000: callers that need a share of at most 1 cap it themselves.
int32_t ratio_of(Money part, Money whole);

// amount / n after moving the amount half a cent away from zero, truncated, then round_dollars.
Money divide_amount(Money amount, int16_t n, char rounding);

// A count of days for a "MM/DD/YY" text, meant only for differences: 1992 is the one leap
// year it knows, which makes differences between dates of 1993 to 1995 exact. 0 when the
// month is not 1 to 12 or the year is below 20.
int16_t day_number(std::string_view date);

}  // namespace calc
