// FTB 3800 (form 9): a child under 14 pays on the net investment income the share of the
// parent's extra tax that the income causes, and the child's own rate on the rest of the
// taxable income, or the tax on the whole taxable income when that is more. The child's tax
// becomes the main form's FTB 3800 tax, which then stands on the tax line.
#include <algorithm>

#include "calc/computations.h"
#include "calc/record_lines.h"
#include "calc/tax_rates.h"
#include "calc/worksheet_lines.h"
#include "forms/layouts/other_forms.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

using namespace forms::ftb3800;

constexpr Amount kBaseAmount = 120000;

bool is_filing_status(char c) { return c >= '1' && c <= '5'; }

// A guarded line keeps what the user made of it.
void compute_unless_guarded(Lines& f, int line, Amount v) {
  if (!f.guarded(line)) f.set_amount(line, v);
}

}  // namespace

void compute_ftb3800(CalcContext& p, int, int) {
  Lines m = Lines::main_form(p);
  const WorksheetLines* x = worksheet_lines(m.form());
  if (!x) return;
  Lines f = Lines::loaded(p);
  char rounding = p.options.rounding();
  if (!is_filing_status(f.ch(kParentFilingStatus))) f.set_ch(kParentFilingStatus, '1');
  char parent_status = f.ch(kParentFilingStatus), child_status = m.ch(x->filing_status);

  compute_unless_guarded(f, kBase, kBaseAmount);
  f.set_amount(kExcess, std::max(f.amount(kInvestmentIncome) - f.amount(kBase), Amount{0}));
  Amount child_income = m.amount(x->taxable_income);
  f.set_amount(kChildTaxableIncome, child_income);
  Amount net = std::min(f.amount(kExcess), child_income);
  f.set_amount(kNetInvestmentIncome, net);

  Amount others = f.amount(kOtherChildren);
  f.set_amount(kParentIncome, net + f.amount(kParentTaxableIncome) + others);
  compute_unless_guarded(f, kTaxOnParentIncome, tax_on(f.amount(kParentIncome), parent_status, rounding));
  Amount share = std::max(f.amount(kTaxOnParentIncome) - f.amount(kParentTax), Amount{0});
  f.set_amount(kShare, share);
  if (others == 0) {
    f.set_amount(kAllChildren, 0);
    f.set_amount(kChildRatio, 0);
    f.set_amount(kChildShare, share);
  } else {
    f.set_amount(kAllChildren, net + others);
    // The child's part of the children's income in whole percent.
    f.set_amount(kChildRatio, (ratio_of(net, net + others) + 50) / 100 * 100);
    f.set_amount(kChildShare, apply_rate(share, f.amount(kChildRatio), rounding));
  }

  f.set_amount(kRestOfIncome, child_income - net);
  compute_unless_guarded(f, kTaxOnRest, tax_on(f.amount(kRestOfIncome), child_status, rounding));
  f.set_amount(kTaxSum, f.amount(kChildShare) + f.amount(kTaxOnRest));
  compute_unless_guarded(f, kTaxOnWhole, tax_on(child_income, child_status, rounding));
  f.set_amount(kChildTax, std::max(f.amount(kTaxSum), f.amount(kTaxOnWhole)));
  m.set_amount(x->ftb3800_tax, f.amount(kChildTax));
}

}  // namespace calc
