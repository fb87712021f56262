#include "support/schedule_ca_return.h"

#include <gtest/gtest.h>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"

namespace testing_support {

ScheduleCaReturn::ScheduleCaReturn(char filing_status, calc::Amount federal_agi) : ReturnFixture(1) {
  calc::Lines m = calc::Lines::main_form(p());
  m.set_ch(forms::form540::kFilingStatus, filing_status);
  m.set_amount(forms::form540::kFederalAgi, federal_agi);
}

int ScheduleCaReturn::add(int form) {
  int c = forms::add_copy_by_reference(p(), form);
  EXPECT_GT(c, 0) << "form " << form;
  return c;
}

int ScheduleCaReturn::copy(int form, int k) { return forms::copy_of(p(), form, k); }

void ScheduleCaReturn::set(int copy_index, int line, calc::Amount v) {
  open_copy(copy_index);
  calc::Lines::loaded(p()).set_amount(line, v);
}

void ScheduleCaReturn::set_main(int line, calc::Amount v) { calc::Lines::main_form(p()).set_amount(line, v); }

calc::Amount ScheduleCaReturn::amount(int copy_index, int line) {
  open_copy(copy_index);
  return calc::Lines::loaded(p()).amount(line);
}

calc::Amount ScheduleCaReturn::main_amount(int line) { return calc::Lines::main_form(p()).amount(line); }

std::string ScheduleCaReturn::text(int copy_index, int line) {
  open_copy(copy_index);
  return calc::Lines::loaded(p()).text(line);
}

bool ScheduleCaReturn::attached(int form) { return p().form_table[form].copies_in_use > 0; }

void ScheduleCaReturn::recalc() { calc::recalc_all(p()); }

}  // namespace testing_support
