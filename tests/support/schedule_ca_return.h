// A Form 540 return built in memory for the Schedule CA forms: copies added where their
// cross-reference rows hang them, lines set and read on any copy, the whole return recalculated.
#pragma once

#include <string>

#include "calc/arithmetic.h"
#include "support/return_fixture.h"

namespace testing_support {

struct ScheduleCaReturn : ReturnFixture {
  // A Form 540 return with the filing status and the federal adjusted gross income.
  ScheduleCaReturn(char filing_status, calc::Amount federal_agi);

  // A new copy of the form where its cross-reference row hangs it (its parents first).
  int add(int form);
  // The copy index of the k-th copy of the form.
  int copy(int form, int k = 1);
  void set(int copy_index, int line, calc::Amount v);
  void set_main(int line, calc::Amount v);
  calc::Amount amount(int copy_index, int line);
  calc::Amount main_amount(int line);
  std::string text(int copy_index, int line);
  bool attached(int form);
  void recalc();
};

}  // namespace testing_support
