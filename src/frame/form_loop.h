// The form loop, where a return is worked on: one form copy shown page by page, the line under
// the cursor edited, checked and left, and every command key dispatched. Loops nest as deep as
// the copies hang: opening a supporting form runs a form loop on it.
#pragma once

struct Program;

namespace frame {

void form_loop(Program& p, int copy_index);

// F8: the forms list, from the loop of the given form.
void forms_list(Program& p, int form);
// Alt-R: choose any copy of the return and work on it.
void go_to_copy(Program& p);
// Opens a copy of a form at its cross-reference row and works on it. True when a copy was
// opened and no unwinding of the loops is asked for, so that the caller may offer another.
bool open_by_reference(Program& p, int form);

}  // namespace frame
