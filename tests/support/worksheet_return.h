// A new return on the real data files with the supporting forms of the worksheets attached
// through the form engine, and their lines read and written as the computations see them.
#pragma once

#include <string>

#include "calc/arithmetic.h"
#include "calc/record_lines.h"
#include "support/return_fixture.h"

namespace testing_support {

struct WorksheetReturn {
  explicit WorksheetReturn(int main_form = 1) : fx(main_form) {}
  Program& p() { return fx.p(); }

  // A copy where the form's cross-reference row hangs it.
  int attach(int form);
  // A business (depreciation adjustment worksheet): on Schedule CA when the return's forms
  // have one to hang it on, else on the main form's subtractions line.
  int add_business();
  // A depreciation asset of the business copy, as F6 on its assets line adds it.
  int add_asset(int business);

  // The copy's lines, with the copy made current.
  calc::Lines lines(int copy_index);
  calc::Lines main() { return calc::Lines::main_form(p()); }
  calc::Money amount(int copy_index, int line) { return static_cast<calc::Money>(lines(copy_index).amount(line)); }
  std::string text(int copy_index, int line) { return lines(copy_index).text(line); }
  void set(int copy_index, int line, calc::Amount v) { lines(copy_index).set_amount(line, v); }
  void set_text(int copy_index, int line, const std::string& t) { lines(copy_index).set_text(line, t); }
  void set_ch(int copy_index, int line, char c) { lines(copy_index).set_ch(line, c); }
  void set_count(int copy_index, int line, int v) { lines(copy_index).set_count(line, static_cast<int16_t>(v)); }
  // F9 on the line: the computation leaves it alone from then on.
  void override_line(int copy_index, int line);

  void recalc();

  ReturnFixture fx;
};

}  // namespace testing_support
