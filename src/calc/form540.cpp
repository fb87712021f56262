// Form 540: from the exemptions through income, deduction and tax, credits, other taxes and
// payments to the refund or amount owed after contributions. Attached forms are computed where
// the lines they need are ready and before the lines that take their results.
#include <algorithm>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "calc/tax_rates.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "program.h"

namespace calc {

namespace {

using namespace forms::f540;
using namespace main_return;

constexpr ExemptionLines kExemptions = exemption_lines<Names>();
constexpr TaxLines kTaxLines = tax_lines<Names>();
constexpr CreditLines kCredits = credit_lines<Names>(forms::kScheduleP);
constexpr PaymentLines kPayments = payment_lines<Names>(kTotalTax, true);

}  // namespace

void compute_540(Program& p, int, int user_copy) {
  Lines m = Lines::main_form(p);
  char status = m.ch(kFilingStatus);
  exemption_counts(p, m, kExemptions, agi_threshold(status), user_copy);

  compute_attached(p, forms::kScheduleCa, user_copy);
  m.set_amount(kAgiLessSubtractions, m.amount(kFederalAgi) - m.amount(kSubtractions));
  m.set_amount(kCaliforniaAgi, m.amount(kAgiLessSubtractions) + m.amount(kAdditions));

  Amount standard = standard_deduction(status, m.ch(kDependentBox), m.amount(kDependentEarnedIncome));
  p.results.standard_deduction = held_amount(p, standard);
  if (!m.guarded(kDeduction)) {
    Amount itemized = amount_of(p.results.itemized_deductions);
    bool itemize = attached(p, forms::kScheduleCa) && itemized > standard;
    m.set_amount(kDeduction, itemize ? itemized : standard);
  }
  m.set_amount(kTaxableIncome, std::max(m.amount(kCaliforniaAgi) - m.amount(kDeduction), Amount{0}));
  tax_line(p, m, kTaxLines, user_copy);

  exemption_credit_forms(p, kCredits, user_copy);
  m.set_amount(kTaxLessExemptionCredits, std::max(m.amount(kTax) - m.amount(kExemptionCredits), Amount{0}));

  m.set_box(kFirstAdditionalTaxBox, m.amount(kFirstAdditionalTax) != 0);
  m.set_box(kSecondAdditionalTaxBox, m.amount(kSecondAdditionalTax) != 0);
  m.set_amount(kAdditionalTaxes, m.amount(kFirstAdditionalTax) + m.amount(kSecondAdditionalTax));
  m.set_amount(kTaxWithAdditionalTaxes, m.amount(kTaxLessExemptionCredits) + m.amount(kAdditionalTaxes));
  m.set_amount(kTaxWithAdditionalTaxesCopy, m.amount(kTaxWithAdditionalTaxes));

  credit_slots(p, m, kCredits, user_copy);
  m.set_amount(kTotalCredits, m.amount(kFurtherCredits) + slot_amounts(m, kCredits));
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
