#include "support/return_fixture.h"

#include "forms/formhdlr.h"
#include "frame/frame.h"

namespace testing_support {

ReturnFixture::ReturnFixture(int return_type) : ReturnFixture(return_type, [](Session&) {}) {}

ReturnFixture::ReturnFixture(int return_type, const std::function<void(Session&)>& before_start) {
  before_start(session);
  frame::start_up(p(), {"-I"});
  p().options.data_path = "C:\\";
  new_return(return_type);
}

void ReturnFixture::new_return(int return_type) {
  Program& pr = p();
  frame::prepare_temp_file(pr, '1');
  frame::clear_return_state(pr);
  forms::clear_copies(pr);
  forms::load_form(pr, return_type);
  forms::blank_form(pr, return_type);
  forms::FormCopy& main = pr.forms.copies[0];
  main.form = static_cast<uint8_t>(return_type);
  main.copy_number = 1;
  main.name.fill(' ');
  forms::add_new_return_copies(pr);
}

void ReturnFixture::open_copy(int copy_index) {
  Program& pr = p();
  int form = pr.forms.copies[copy_index].form;
  forms::load_form(pr, form);
  if (form > 4 && pr.form_table[form].current_copy == 0) forms::blank_form(pr, form);
  forms::select_copy(pr, form, copy_index);
  forms::select_tables(pr, form);
}

int ReturnFixture::line_of_type(char letter, int width) {
  static const std::string kLetters = "ABYIN$%Z@X";
  const auto& fields = p().forms.current_set->fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    const screen::Field& f = fields[i];
    if (f.value_type() < 10 && kLetters[f.value_type()] == letter && (width < 0 || f.length == width) && f.value)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace testing_support
