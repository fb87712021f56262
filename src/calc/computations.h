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

// Form 25: the dependents statement's count becomes the main form's dependents line.
void count_dependents(CalcContext& p, int copy_index, int user_copy);
// Form 26: estimated payments, their total into the main form.
void total_estimated_payments(CalcContext& p, int copy_index, int user_copy);
// Form 27: SDI withheld above the maximum by more than one employer.
void excess_sdi(CalcContext& p, int copy_index, int user_copy);
// Form 28: the statement's total, posted into the parent line.
void post_statement_total(CalcContext& p, int copy_index, int user_copy);
// Form 32: Form 540A's exemption credits when the minimum tax may limit them.
void minimum_tax_540a(CalcContext& p, int copy_index, int user_copy);

// Form 5: the 540-ES worksheet, next year's estimated tax and its installments.
void compute_estimate_worksheet(CalcContext& p, int copy_index, int user_copy);
// Form 11: the tax on one plan's early distributions; a copy left empty goes.
void compute_early_distribution(CalcContext& p, int copy_index, int user_copy);
// Form 12: one business's depreciation and amortization adjustments for Schedule CA.
void compute_depreciation_adjustment(CalcContext& p, int copy_index, int user_copy);
// Form 24: one asset's depreciation or amortization for its business.
void compute_asset(CalcContext& p, int copy_index, int user_copy);

}  // namespace calc
