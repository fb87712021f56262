// The lines of the main form that the worksheets hanging on Form 540 and Form 540NR read and
// write: the exemption credit screening worksheet, the credit 194 worksheet and FTB 3800. The
// two forms keep these lines in the same places under different line indexes.
#pragma once

namespace calc {

struct WorksheetLines {
  int filing_status, federal_agi, california_agi, taxable_income;
  int ftb3800_tax, tax, additional_taxes;
  int counted_credits_box, phase_out_box, schedule_p_box, exemption_credits;
  int credit_194;
};

// The lines of the return's main form, or null for a main form the worksheets do not hang on.
const WorksheetLines* worksheet_lines(int main_form);

}  // namespace calc
