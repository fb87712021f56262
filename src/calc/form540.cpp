// Form 540: from the exemptions through income, deduction and tax, credits, other taxes and
// payments to the refund or amount owed after contributions. Attached forms are computed where
// the lines they need are ready and before the lines that take their results.
#include <algorithm>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {

namespace {

using namespace forms::form540;
using namespace main_return;

constexpr FullReturnLines kLines = full_return_lines<Names>(forms::kScheduleCa, forms::kScheduleP, true);

}  // namespace

void compute_540(CalcContext& p, int, int user_copy) {
  Lines m = Lines::main_form(p);
  tax_less_exemption_credits(p, m, kLines, user_copy);

  m.set_box(kFirstAdditionalTaxBox, m.amount(kFirstAdditionalTax) != 0);
  m.set_box(kSecondAdditionalTaxBox, m.amount(kSecondAdditionalTax) != 0);
  m.set_amount(kAdditionalTaxes, m.amount(kFirstAdditionalTax) + m.amount(kSecondAdditionalTax));
  m.set_amount(kTaxWithAdditionalTaxes, m.amount(kTaxLessExemptionCredits) + m.amount(kAdditionalTaxes));
  m.set_amount(kTaxWithAdditionalTaxesCopy, m.amount(kTaxWithAdditionalTaxes));

  credit_slots(p, m, kLines.credits, user_copy);
  m.set_amount(kTotalCredits, m.amount(kFurtherCredits) + slot_amounts(m, kLines.credits));
  m.set_amount(kTaxAfterCredits, std::max(m.amount(kTaxWithAdditionalTaxes) - m.amount(kTotalCredits), Amount{0}));

  total_tax_through_preparer(p, m, kLines, user_copy);
}

}  // namespace calc
