// The recalculation driver: runs each form copy's computation in a fixed order, for the whole
// return or for one copy and the copies above it.
#pragma once

namespace calc {

struct CalcContext;

void recalc_all(CalcContext& p);
void recalc_from(CalcContext& p, int copy_index);
// user_copy: the copy the user is working on, which a computation never takes away from under
// the user.
void compute_form(CalcContext& p, int copy_index, int user_copy = 0);
// Makes a copy current: its form's definitions loaded and its values in place.
void load_copy(CalcContext& p, int copy_index);
// The copy index of a copy named by its form number and copy number.
int copy_index_of(const CalcContext& p, int form, int copy_number);

}  // namespace calc
