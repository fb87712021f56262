// Form 540NR alternative minimum tax worksheet: the minimum taxable income from California
// sources, for Schedule P (540NR) to set against the minimum taxable income from all sources.
#include <algorithm>

#include "calc/computations.h"
#include "calc/main_return_parts.h"
#include "calc/recalc.h"
#include "forms/layouts/main_forms.h"
#include "forms/formhdlr.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

constexpr Amount kLossDeductionLimitRate = 9000;

}  // namespace

void compute_amt_worksheet_nr(CalcContext& p, int copy_index, int user_copy) {
  using namespace forms::amt_worksheet_nr;
  if (!forms::belongs_to(forms::kAmtWorksheetNr, p.forms.copies[0].form)) return;
  // The California-source AGI comes from Schedule CA (540NR): figured first, so that a stale
  // one (a return as its file held it) never cuts the loss deduction the preparer entered.
  if (main_return::attached(p, forms::kScheduleCaNr)) {
    main_return::compute_attached(p, forms::kScheduleCaNr, user_copy);
    load_copy(p, copy_index);
  }
  Lines f = Lines::loaded(p);
  f.set_amount(kCaSourceAgi, Lines::main_form(p).amount(forms::form540nr::kCaliforniaSourceAgi));
  if (main_return::attached(p, forms::kScheduleCaNr) && !f.guarded(kScheduleCaAmount))
    f.set_amount(kScheduleCaAmount, amount_of(p.results.amt_worksheet_amount));
  f.set_amount(kSum, f.amount(kCaSourceAgi) + f.amount(kScheduleCaAmount));
  Amount adjustments = 0;
  for (int i = kFirstAdjustment; i <= kLastAdjustment; ++i) adjustments += f.amount(i);
  f.set_amount(kTotalAdjustments, adjustments);
  Amount before_loss = f.amount(kSum) + adjustments;
  f.set_amount(kMinimumTaxableIncome, before_loss);
  // The loss deduction takes at most 90 % of the income before it, and nothing from an income of
  // nothing or less.
  Amount limit = std::max(apply_rate(before_loss, kLossDeductionLimitRate, p.options.rounding()), Amount{0});
  if (f.amount(kLossDeduction) >= limit) f.set_amount(kLossDeduction, limit);
  Amount california_source = before_loss - f.amount(kLossDeduction);
  f.set_amount(kCaSourceMinimumTaxableIncome, california_source);
  p.results.ca_source_min_taxable_income = held_amount(p, california_source);
}

}  // namespace calc
