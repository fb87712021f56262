// Schedule P (540) and Schedule P (540NR): the alternative minimum tax, the limit it puts on
// exemption credits, and the order in which credits reduce the tax. Schedule P (540NR) sets the
// regular tax at the California ratio against the tentative minimum tax at the ratio of the
// California-source alternative minimum taxable income.
#include <algorithm>

#include "calc/calc_context.h"
#include "calc/computations.h"
#include "calc/main_return_parts.h"
#include "calc/recalc.h"
#include "calc/schedule_p_steps.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace calc {
namespace {

using namespace schedule_p;

constexpr ScheduleLines kResidentLines = schedule_lines<forms::schedule_p::Names>();
constexpr ScheduleLines kNonresidentLines = schedule_lines<forms::schedule_p_nr::Names>();
constexpr MainLines k540Lines = main_lines<forms::form540::Names>();
constexpr MainLines k540nrLines = main_lines<forms::form540nr::Names>();

constexpr Amount kWholeRatio = 10000;

// Schedule CA first, so that its itemized deductions and adjustments are this run's.
void refresh_schedule_ca(CalcContext& p, int schedule_ca, int copy_index, int user_copy) {
  main_return::compute_attached(p, schedule_ca, user_copy);
  load_copy(p, copy_index);
}

}  // namespace

void compute_schedule_p(CalcContext& p, int copy_index, int user_copy) {
  if (!forms::belongs_to(forms::kScheduleP, p.forms.copies[0].form)) return;
  refresh_schedule_ca(p, forms::kScheduleCa, copy_index, user_copy);
  Lines f = Lines::loaded(p);
  Lines m = Lines::main_form(p);
  minimum_taxable_income(p, f, kResidentLines, k540Lines, forms::kScheduleCa);
  tentative_minimum_tax(p, f, kResidentLines);
  Amount regular_tax = m.amount(forms::form540::kTax) + m.amount(forms::form540::kSecondAdditionalTax);
  Amount minimum_tax = f.amount(forms::schedule_p::kTentativeMinimumTax);
  minimum_tax_and_exemption_credits(p, f, kResidentLines, k540Lines, regular_tax, minimum_tax);
  take_credits(p, copy_index, user_copy, kResidentLines, k540Lines, minimum_tax, {});
}

void compute_schedule_p_nr(CalcContext& p, int copy_index, int user_copy) {
  using namespace forms::schedule_p_nr;
  if (!forms::belongs_to(forms::kSchedulePNr, p.forms.copies[0].form)) return;
  refresh_schedule_ca(p, forms::kScheduleCaNr, copy_index, user_copy);
  if (!main_return::attached(p, forms::kAmtWorksheetNr)) forms::add_copy_by_reference(p, forms::kAmtWorksheetNr);
  main_return::compute_attached(p, forms::kAmtWorksheetNr, user_copy);
  load_copy(p, copy_index);

  Lines f = Lines::loaded(p);
  Lines m = Lines::main_form(p);
  char rounding = p.options.rounding();
  minimum_taxable_income(p, f, kNonresidentLines, k540nrLines, forms::kScheduleCaNr);
  tentative_minimum_tax(p, f, kNonresidentLines);

  Amount ratio = m.amount(forms::form540nr::kCaliforniaRatio);
  f.set_amount(kRegularTaxBeforeProration, m.amount(forms::form540nr::kTax) + m.amount(forms::form540nr::kAdditionalTaxes));
  f.set_amount(kCaliforniaRatio, ratio);
  Amount regular_tax = apply_rate(f.amount(kRegularTaxBeforeProration), ratio, rounding);
  if (main_return::attached(p, forms::kAmtWorksheetNr))
    f.set_amount(kCaliforniaSourceAmti, amount_of(p.results.ca_source_min_taxable_income));
  f.set_amount(kTotalAmti, f.amount(kAmti));
  f.set_amount(kMinimumTaxRatio, std::min(ratio_of(f.amount(kCaliforniaSourceAmti), f.amount(kTotalAmti)), kWholeRatio));
  f.set_amount(kCaliforniaMinimumTax, apply_rate(f.amount(kTentativeMinimumTax), f.amount(kMinimumTaxRatio), rounding));
  Amount minimum_tax = f.amount(kCaliforniaMinimumTax);
  minimum_tax_and_exemption_credits(p, f, kNonresidentLines, k540nrLines, regular_tax, minimum_tax);

  constexpr int kProratedCount = forms::form540nr::kLastProratedCredit - forms::form540nr::kFirstProratedCredit + 1;
  take_credits(p, copy_index, user_copy, kNonresidentLines, k540nrLines, minimum_tax,
               {forms::form540nr::kFirstProratedCredit, kProratedCount, ratio});
}

}  // namespace calc
