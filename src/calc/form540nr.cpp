// Form 540NR: the tax is figured on the whole income as for a resident and then prorated at
// the California ratio that Schedule CA (540NR) sets; credits that are subject to proration go
// at the same ratio.
#include <algorithm>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "calc/tax_rates.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "program.h"

namespace calc {

namespace {

using namespace forms::f540nr;
using namespace main_return;

constexpr ExemptionLines kExemptions = exemption_lines<Names>();
constexpr TaxLines kTaxLines = tax_lines<Names>();
constexpr CreditLines kCredits = credit_lines<Names>(forms::kSchedulePNr);
constexpr PaymentLines kPayments = payment_lines<Names>(kTotalTax, false);

}  // namespace

void compute_540nr(Program& p, int, int user_copy) {
  Lines m = Lines::main_form(p);
  char status = m.ch(kFilingStatus);
  exemption_counts(p, m, kExemptions, agi_threshold(status), user_copy);

  compute_attached(p, forms::kScheduleCaNr, user_copy);
  m.set_amount(kAgiLessSubtractions, m.amount(kFederalAgi) - m.amount(kSubtractions));
  m.set_amount(kCaliforniaAgi, m.amount(kAgiLessSubtractions) + m.amount(kAdditions));
  Amount standard = standard_deduction(status, m.ch(kDependentBox), m.amount(kDependentEarnedIncome));
  p.results.standard_deduction = held_amount(p, standard);
  if (!m.guarded(kDeduction)) {
    Amount itemized = attached(p, forms::kScheduleCaNr) ? amount_of(p.results.itemized_deductions) : 0;
    m.set_amount(kDeduction, std::max(standard, itemized));
  }
  m.set_amount(kTaxableIncome, std::max(m.amount(kCaliforniaAgi) - m.amount(kDeduction), Amount{0}));
  tax_line(p, m, kTaxLines, user_copy);

  exemption_credit_forms(p, kCredits, user_copy);
  m.set_amount(kTaxLessExemptionCredits, std::max(m.amount(kTax) - m.amount(kExemptionCredits), Amount{0}));
  // The schedule prorates from the tax after exemption credits, so it runs again now.
  compute_attached(p, forms::kScheduleCaNr, user_copy);
  if (!m.guarded(kProratedTax))
    m.set_amount(kProratedTax, apply_rate(m.amount(kTaxLessExemptionCredits), m.amount(kCaliforniaRatio),
                                          p.frame.options.rounding()));
  m.set_box(kAdditionalTaxBox, m.amount(kAdditionalTax) != 0);
  m.set_amount(kAdditionalTaxes, m.amount(kAdditionalTax));
  m.set_amount(kTaxWithAdditionalTaxes, m.amount(kProratedTax) + m.amount(kAdditionalTaxes));
  m.set_amount(kTaxWithAdditionalTaxesCopy, m.amount(kTaxWithAdditionalTaxes));
  Amount prorating = 0;
  for (int i = kFirstProratedCredit; i <= kLastProratedCredit; ++i) prorating += m.amount(i);
  m.set_amount(kProratedCredits, apply_rate(prorating, m.amount(kCaliforniaRatio), p.frame.options.rounding()));
  m.set_text(kProratedCreditsText, "");

  credit_slots(p, m, kCredits, user_copy);
  m.set_amount(kTotalCredits, slot_amounts(m, kCredits) + m.amount(kProratedCredits) + m.amount(kFurtherCredits));
  m.set_amount(kTaxAfterCredits, std::max(m.amount(kTaxWithAdditionalTaxes) - m.amount(kTotalCredits), Amount{0}));

  if (attached(p, forms::kEarlyDistribution)) {
    compute_every_copy(p, forms::kEarlyDistribution, user_copy);
    m.set_amount(kEarlyDistributionTax, sum_of_copies(p, forms::kEarlyDistribution, p.results.early_distribution_tax));
  }
  m.set_amount(kOtherTaxes, m.amount(kOtherTax) + m.amount(kEarlyDistributionTax));
  m.set_amount(kTotalTax, m.amount(kOtherTaxes) + m.amount(kTaxAfterCredits) + m.amount(kSchedulePTax));

  compute_attached(p, forms::kEstimatedPaymentsForm, user_copy);
  compute_attached(p, forms::kExcessSdiForm, user_copy);
  m.set_amount(kTotalPayments, m.amount(kWithholding) + m.amount(kEstimatedPayments) + m.amount(kExcessSdi));
  settle_payments(m, kPayments);

  penalty_and_estimates(p, m, kPenaltyBox, kPenalty, user_copy);
  fill_preparer(p, m, kUsePreparerConfiguration);
  reload_main_form(p);
}

}  // namespace calc
