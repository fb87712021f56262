// Rows of two amounts whose excess of one over the other is kept in two lines of the row: the
// capital gain and loss adjustment schedule's rows and the basis difference schedules'.
#pragma once

#include <algorithm>

#include "calc/record_lines.h"
#include "forms/layouts/schedule_ca.h"

namespace calc {

struct Excesses {
  Amount first_over_second = 0;
  Amount second_over_first = 0;
};

// Writes the row's two excess lines, the one that does not apply 0, and gives them.
inline Excesses split_difference(Lines& f, const forms::DifferenceRow& r) {
  Amount first = f.amount(r.first), second = f.amount(r.second);
  Excesses e{std::max(first - second, Amount{0}), std::max(second - first, Amount{0})};
  f.set_amount(r.first_over_second, e.first_over_second);
  f.set_amount(r.second_over_first, e.second_over_first);
  return e;
}

}  // namespace calc
