#include "support/new_return.h"

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "frame/frame.h"
#include "platform/keys.h"

namespace testing_support {

NewReturn::NewReturn(int main_form) : p(s.program()) {
  frame::start_up(p, {});
  frame::prepare_temp_file(p, '1');
  frame::clear_return_state(p);
  s.keys().push_key(key::kEsc);  // leave the form loop new_return starts
  frame::new_return(p, main_form);
}

int NewReturn::attach(int form) {
  int c = forms::add_copy_by_reference(p, form);
  calc::load_copy(p, c);
  return c;
}

calc::Lines NewReturn::open(int copy_index) {
  calc::load_copy(p, copy_index);
  return calc::Lines::loaded(p);
}

calc::Lines NewReturn::first_copy(int form) { return open(forms::copy_of(p, form, 1)); }

int NewReturn::copies(int form) const { return p.form_table[form].copies_in_use; }

void NewReturn::recalc() { calc::recalc_all(p); }

}  // namespace testing_support
