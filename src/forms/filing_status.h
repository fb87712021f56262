// The return's filing status as the field checks see it: the character of the main form's
// filing status line ("2" = married filing jointly).
#pragma once

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/registry.h"
#include "forms/forms_context.h"

namespace forms {

inline char filing_status(const FormsContext& p) {
  int main_form = p.forms.copies[0].form;
  if (!is_main_form(main_form)) return '1';
  auto layout = fixed_binding(main_form);
  int line = filing_status_line(main_form);
  if (line >= static_cast<int>(layout.size())) return '1';
  return static_cast<char>(p.forms.main_record[layout[line].offset]);
}

}  // namespace forms
