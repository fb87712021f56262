// A new, empty return of one main form in a program started on the real data files, with what
// the computation tests do to it: read and write the main form, attach a copy through the
// cross-reference table, open a copy, recalculate.
#pragma once

#include "calc/record_lines.h"
#include "support/session.h"

namespace testing_support {

struct NewReturn {
  explicit NewReturn(int main_form);

  calc::Lines m() { return calc::Lines::main_form(p); }
  // Attaches a copy of the form and makes it current: its copy index.
  int attach(int form);
  // The lines of a copy, its values in place.
  calc::Lines open(int copy_index);
  calc::Lines first_copy(int form);
  int copies(int form) const;
  void recalc();

  Session s;
  Program& p;
};

}  // namespace testing_support
