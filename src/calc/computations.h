// The computation of every form that has one, as its row in the computation table names it. Each
// runs on the loaded copy the driver hands it (copy_index) and leaves that copy loaded again
// when it had to load another; user_copy is the copy the user is working on: a form that the
// computation attaches or takes away is never taken away from under it (nor from under a copy
// attached below that form).
#pragma once

namespace calc {

struct CalcContext;

// A form's computation, run on its loaded copy; user_copy is the copy the user is working on,
// which a computation never takes away from under the user.
using Computation = void (*)(CalcContext& p, int copy_index, int user_copy);

// The computation of a form number; null for a form that passes the recalculation silently.
Computation computation(int form);

// The main forms: Form 540 in full, Form 540A, 540NR and 540EZ by their differences.
void compute_540(CalcContext& p, int copy_index, int user_copy);
void compute_540a(CalcContext& p, int copy_index, int user_copy);
void compute_540nr(CalcContext& p, int copy_index, int user_copy);
void compute_540ez(CalcContext& p, int copy_index, int user_copy);

// Form 8: the credit of code 194 into the main form's line for it.
void compute_credit_194(CalcContext& p, int copy_index, int user_copy);
// Form 9, FTB 3800: a child's tax at the parent's rate into the main form's tax line.
void compute_ftb3800(CalcContext& p, int copy_index, int user_copy);
// Form 10, FTB 3803: each copy's tax into its entry of the per-copy table.
void compute_ftb3803(CalcContext& p, int copy_index, int user_copy);
// Form 25: the dependents statement's count becomes the main form's dependents line.
void count_dependents(CalcContext& p, int copy_index, int user_copy);
// Form 26: estimated payments, their total into the main form.
void total_estimated_payments(CalcContext& p, int copy_index, int user_copy);
// Form 27: SDI withheld above the maximum by more than one employer.
void excess_sdi(CalcContext& p, int copy_index, int user_copy);
// Form 28: the statement's total, posted into the parent line.
void post_statement_total(CalcContext& p, int copy_index, int user_copy);
// Form 15: Schedule CA (540NR), Form 540NR's adjustments, California-source income and ratio.
void compute_schedule_ca_nr(CalcContext& p, int copy_index, int user_copy);
// Form 21: Form 540NR's minimum taxable income from California sources.
void compute_amt_worksheet_nr(CalcContext& p, int copy_index, int user_copy);
// Form 31: the exemption credits of Form 540 and 540NR after the phase-out, or the request for
// Schedule P when the minimum tax may limit them.
void screen_exemption_credit(CalcContext& p, int copy_index, int user_copy);
// Form 32: Form 540A's exemption credits when the minimum tax may limit them.
void minimum_tax_540a(CalcContext& p, int copy_index, int user_copy);
// Form 13, Form 5805: the penalty for underpaying estimated tax, into the main form.
void compute_5805(CalcContext& p, int copy_index, int user_copy);

// Forms 19 and 20: the alternative minimum tax, the exemption credits within it and the credits
// in their order, into the main form's credit slots or further credits and its minimum tax.
void compute_schedule_p(CalcContext& p, int copy_index, int user_copy);
void compute_schedule_p_nr(CalcContext& p, int copy_index, int user_copy);
// Form 22: the credit for tax paid to another state, into the main form's Schedule S line.
void compute_schedule_s(CalcContext& p, int copy_index, int user_copy);
// Form 14: Schedule CA (540), its results into Form 540 lines 14, 16 and the itemized deductions.
void compute_schedule_ca(CalcContext& p, int copy_index, int user_copy);
// Form 29: the itemized deductions limitation worksheet.
void compute_itemized_limit(CalcContext& p, int copy_index, int user_copy);
// Form 16: the capital gain and loss adjustment for Schedule CA.
void compute_gain_adjustment(CalcContext& p, int copy_index, int user_copy);
// Form 23: a basis difference schedule, its totals into the copy's result entries.
void compute_basis_differences(CalcContext& p, int copy_index, int user_copy);
// Form 17: Schedule D-1, its adjustment for Schedule CA.
void compute_schedule_d1(CalcContext& p, int copy_index, int user_copy);
// Form 18: a Schedule D-1 attachment, its difference into the copy's result entries.
void compute_d1_attachment(CalcContext& p, int copy_index, int user_copy);

// Form 5: the 540-ES worksheet, next year's estimated tax and its installments.
void compute_estimate_worksheet(CalcContext& p, int copy_index, int user_copy);
// Form 11: the tax on one plan's early distributions; a copy left empty goes.
void compute_early_distribution(CalcContext& p, int copy_index, int user_copy);
// Form 12: one business's depreciation and amortization adjustments for Schedule CA.
void compute_depreciation_adjustment(CalcContext& p, int copy_index, int user_copy);
// Form 24: one asset's depreciation or amortization for its business.
void compute_asset(CalcContext& p, int copy_index, int user_copy);

}  // namespace calc
