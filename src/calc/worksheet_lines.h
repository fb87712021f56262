// The lines of the main form that the worksheets hanging on Form 540 and Form 540NR read and
// write: the exemption credit screening worksheet, the credit 194 worksheet and FTB 3800. The
// two forms keep these lines in the same places under different line indexes.
#pragma once

#include "forms/registry.h"

namespace calc {

using WorksheetLines = forms::WorksheetLines;

// The lines of the return's main form, or null for a main form the worksheets do not hang on.
inline const WorksheetLines* worksheet_lines(int main_form) {
  const forms::MainFormLines* lines = forms::form_info(main_form).main_lines;
  return lines ? lines->worksheets : nullptr;
}

}  // namespace calc
