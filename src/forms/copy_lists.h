// Lists of form copies: the copies of one line to choose from (with "New Copy" rows), every copy
// of a form, and every copy of the return (to go to, delete or print).
#pragma once

#include <vector>

namespace forms {

struct FormsContext;

// The screens of the three lists of all copies.
constexpr int kDeleteCopiesScreen = 11;
constexpr int kPrintCopiesScreen = 13;
constexpr int kGoToCopyScreen = 24;

void reset_copies_position(FormsContext& p);
int choose_copy(FormsContext& p, int form, int parent_index, int line);
int choose_copy_of_form(FormsContext& p, int form);
// Every copy of the return on the given screen. Returns key::kEnter when the user chose with Enter
// (the marks are then in p.forms.copy_marks, one per entry of copies_in_list), key::kEsc for Esc
// or F10.
int copies_list(FormsContext& p, int screen);
// The copy index of each entry of copies_list, in list order.
std::vector<int> copies_in_list(const FormsContext& p);
// Deletes the marked copies after asking; 1 when copies were deleted (the return then needs a
// recalculation).
int delete_marked(FormsContext& p);
// Alt-D: choose copies and delete them. True when copies were deleted.
bool delete_copies(FormsContext& p);

}  // namespace forms
