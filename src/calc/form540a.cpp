// Form 540A: the short resident return. Its exemption credits are checked against the minimum
// tax by the worksheet (form 32) when the adjusted gross income is above the minimum tax
// exemption; the computation attaches the worksheet then and takes it away again below.
#include <algorithm>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "calc/recalc.h"
#include "calc/tax_rates.h"
#include "calc/user_copy.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {

namespace {

using namespace forms::form540a;
using namespace main_return;

constexpr ExemptionLines kExemptions = exemption_lines<Names>();
constexpr PaymentLines kPayments = payment_lines<Names>(kTaxAfterCredits, true);

}  // namespace

void compute_540a(CalcContext& p, int, int user_copy) {
  Lines m = Lines::main_form(p);
  char status = m.ch(kFilingStatus);
  exemption_counts(p, m, kExemptions, minimum_tax_exemption(status), user_copy);

  Amount adjustments = 0;
  for (int i = kFirstAdjustment; i <= kLastAdjustment; ++i) adjustments += m.amount(i);
  m.set_amount(kTotalAdjustments, adjustments);
  m.set_amount(kAgi, m.amount(kFederalAgi) - adjustments);
  Amount standard = standard_deduction(status, m.ch(kDependentBox), m.amount(kDependentEarnedIncome));
  p.results.standard_deduction = held_amount(p, standard);
  if (!m.guarded(kStandardDeduction)) m.set_amount(kStandardDeduction, standard);
  m.set_amount(kItemizedRemaining, std::max(m.amount(kItemizedDeductions) - m.amount(kItemizedSubtracted), Amount{0}));
  m.set_amount(kDeduction, std::max(m.amount(kItemizedRemaining), m.amount(kStandardDeduction)));
  m.set_amount(kTaxableIncome, std::max(m.amount(kAgi) - m.amount(kDeduction), Amount{0}));
  m.set_amount(kTax, tax_on(m.amount(kTaxableIncome), status, p.options.rounding()));

  if (m.amount(kAgi) <= amount_of(p.results.agi_threshold)) {
    if (attached(p, forms::kMinimumTaxWorksheet)) {
      int worksheet = forms::copy_of(p, forms::kMinimumTaxWorksheet, 1);
      if (!in_use(p, worksheet, user_copy)) {
        forms::delete_copy(p, worksheet, false);
        forms::compact_copies(p);
      }
    }
    m.set_amount(kExemptionCredits, exemption_credits(p.results.total_exemptions));
  } else {
    if (!attached(p, forms::kMinimumTaxWorksheet)) forms::add_copy_by_reference(p, forms::kMinimumTaxWorksheet);
    compute_attached(p, forms::kMinimumTaxWorksheet, user_copy);
  }
  // The exemption credits line shares its place with Form 540's total credits, so the estimated
  // tax worksheet finds them there whichever main form the return has.
  m.set_amount(kTaxAfterCredits, std::max(m.amount(kTax) - m.amount(kExemptionCredits), Amount{0}));

  compute_attached(p, forms::kEstimatedPaymentsForm, user_copy);
  m.set_amount(kTotalPayments, m.amount(kWithholding) + m.amount(kEstimatedPayments));
  settle_payments(m, kPayments);

  penalty_and_estimates(p, m, kPenaltyBox, kPenalty, user_copy);
  fill_preparer(p, m, kUsePreparerConfiguration);
  reload_main_form(p);
}

}  // namespace calc
