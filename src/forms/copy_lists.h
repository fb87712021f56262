// Lists of form copies: the copies of one line to choose from (with "New Copy" rows), every copy
// of a form, and every copy of the return (to go to, delete or print).
#pragma once

#include <vector>

struct Program;

namespace forms {

// The screens of the three lists of all copies.
constexpr int kDeleteCopiesScreen = 11;
constexpr int kPrintCopiesScreen = 13;
constexpr int kGoToCopyScreen = 24;

void reset_copies_position(Program& p);
int choose_copy(Program& p, int form, int parent_index, int line);
int choose_copy_of_form(Program& p, int form);
// Every copy of the return on the given screen. Returns 13 when the user chose with Enter (the
// marks are then in p.forms.copy_marks, one per entry of copies_in_list), 27 for Esc or F10.
int copies_list(Program& p, int screen);
// The copy index of each entry of copies_list, in list order.
std::vector<int> copies_in_list(const Program& p);
// Deletes the marked copies after asking; 1 when copies were deleted (the return then needs a
// recalculation).
int delete_marked(Program& p);
// Alt-D: choose copies and delete them. True when copies were deleted.
bool delete_copies(Program& p);

}  // namespace forms
