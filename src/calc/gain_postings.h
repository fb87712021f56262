// The gains that both Schedules CA (resident and nonresident) take from the forms that figure
// them: the capital gain adjustment's and Schedule D-1's subtractions and additions.
#pragma once

#include "calc/record_lines.h"

namespace calc {

struct CalcContext;

// A schedule's lines for the two forms' results.
struct GainLines {
  int capital_subtraction, capital_addition, other_subtraction, other_addition;
};

// Each attached form's subtraction and addition into the loaded schedule's lines; the lines of
// a form that is not attached keep what they hold.
void post_gains(CalcContext& p, Lines& f, const GainLines& lines);

}  // namespace calc
