#include "support/worksheet_return.h"

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace testing_support {

int WorksheetReturn::attach(int form) {
  int c = forms::add_copy_by_reference(p(), form);
  calc::load_copy(p(), c);
  return c;
}

int WorksheetReturn::add_business() {
  if (forms::find_attachment(p(), forms::kDepreciationAdjustment).parent_form != 0)
    return attach(forms::kDepreciationAdjustment);
  calc::load_copy(p(), 0);
  int c = forms::add_copy(p(), forms::kDepreciationAdjustment, 0, forms::form540::kSubtractions);
  fx.open_copy(c);
  return c;
}

int WorksheetReturn::add_asset(int business) {
  calc::load_copy(p(), business);
  int c = forms::add_copy(p(), forms::kDepreciationAsset, business, forms::depreciation_adjustment::kAssets);
  fx.open_copy(c);
  return c;
}

calc::Lines WorksheetReturn::lines(int copy_index) {
  calc::load_copy(p(), copy_index);
  if (copy_index == 0) return calc::Lines::main_form(p());
  return calc::Lines::loaded(p());
}

void WorksheetReturn::override_line(int copy_index, int line) {
  calc::load_copy(p(), copy_index);
  p().forms.current_flags[line] |= forms::kOverrideBit;
}

void WorksheetReturn::recalc() {
  calc::recalc_all(p());
  calc::load_copy(p(), 0);
}

}  // namespace testing_support
