// Where the user is, as the computations that take copies away must know it: a copy is never
// taken away from under the user, nor from above a copy the user is working on.
#pragma once

namespace calc {

struct CalcContext;

// The user is on the copy, or on a copy attached below it.
bool in_use(const CalcContext& p, int copy_index, int user_copy);

// The user is on a copy of the form, or on a copy attached below one.
bool under_form(const CalcContext& p, int form, int user_copy);

}  // namespace calc
