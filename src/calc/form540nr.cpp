// Form 540NR: the tax is figured on the whole income as for a resident and then prorated at
// the California ratio that Schedule CA (540NR) sets; credits that are subject to proration go
// at the same ratio.
#include <algorithm>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {

namespace {

using namespace forms::form540nr;
using namespace main_return;

constexpr FullReturnLines kLines = full_return_lines<Names>(forms::kScheduleCaNr, forms::kSchedulePNr, false);

}  // namespace

void compute_540nr(CalcContext& p, int, int user_copy) {
  Lines m = Lines::main_form(p);
  // The additional taxes are part of the regular tax that the screening worksheet and Schedule P
  // (540NR) set against the minimum tax, so they stand before the exemption credits are figured.
  m.set_box(kAdditionalTaxBox, m.amount(kAdditionalTax) != 0);
  m.set_amount(kAdditionalTaxes, m.amount(kAdditionalTax));
  tax_less_exemption_credits(p, m, kLines, user_copy);
  // The schedule prorates from the tax after exemption credits, so it runs again now.
  compute_attached(p, forms::kScheduleCaNr, user_copy);
  if (!m.guarded(kProratedTax))
    m.set_amount(kProratedTax, apply_rate(m.amount(kTaxLessExemptionCredits), m.amount(kCaliforniaRatio),
                                          p.options.rounding()));
  m.set_amount(kTaxWithAdditionalTaxes, m.amount(kProratedTax) + m.amount(kAdditionalTaxes));
  m.set_amount(kTaxWithAdditionalTaxesCopy, m.amount(kTaxWithAdditionalTaxes));
  Amount prorating = 0;
  for (int i = kFirstProratedCredit; i <= kLastProratedCredit; ++i) prorating += m.amount(i);
  m.set_amount(kProratedCredits, apply_rate(prorating, m.amount(kCaliforniaRatio), p.options.rounding()));
  m.set_text(kProratedCreditsText, "");

  credit_slots(p, m, kLines.credits, user_copy);
  m.set_amount(kTotalCredits, slot_amounts(m, kLines.credits) + m.amount(kProratedCredits) + m.amount(kFurtherCredits));
  m.set_amount(kTaxAfterCredits, std::max(m.amount(kTaxWithAdditionalTaxes) - m.amount(kTotalCredits), Amount{0}));

  total_tax_through_preparer(p, m, kLines, user_copy);
}

}  // namespace calc
