// Schedule S: the credit for income tax paid to another state on income California taxes too,
// the smaller of California's tax on that income and the other state's.
#include <algorithm>

#include "calc/calc_context.h"
#include "calc/computations.h"
#include "calc/record_lines.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace calc {
namespace {

constexpr int kStates = 3;
constexpr int kStateLines = 3;  // name, income in California AGI, income in the state's AGI
constexpr Amount kWholeShare = 10000;

Amount share(Amount part, Amount whole) { return std::min(ratio_of(part, whole), kWholeShare); }

}  // namespace

void compute_schedule_s(CalcContext& p, int, int) {
  using namespace forms::schedule_s;
  Lines m = Lines::main_form(p);
  const forms::MainFormLines& mx = main_form_lines(p);
  if (mx.schedule_s_credit == forms::kNoLine) return;
  Lines f = Lines::loaded(p);
  char rounding = p.options.rounding();

  Amount california = 0, state = 0;
  for (int k = 0; k < kStates; ++k) {
    california += f.amount(kFirstCaliforniaIncome + kStateLines * k);
    state += f.amount(kFirstStateIncome + kStateLines * k);
  }
  f.set_amount(kCaliforniaIncome, california);
  f.set_amount(kStateIncome, state);

  Amount tax = m.amount(mx.tax_with_additional_taxes) - amount_of(p.results.other_credits_total);
  f.set_amount(kTaxLessOtherCredits, std::max(tax, Amount{0}));
  f.set_amount(kDoubleTaxedIncome, california);
  if (!f.guarded(kCaliforniaAgi)) f.set_amount(kCaliforniaAgi, m.amount(mx.california_source_agi));
  f.set_amount(kCaliforniaShare, share(california, f.amount(kCaliforniaAgi)));
  f.set_amount(kCaliforniaTax, apply_rate(f.amount(kTaxLessOtherCredits), f.amount(kCaliforniaShare), rounding));

  f.set_amount(kStateDoubleTaxedIncome, state);
  f.set_amount(kStateShare, share(state, f.amount(kStateAgi)));
  f.set_amount(kStateTax, apply_rate(f.amount(kStateNetTax), f.amount(kStateShare), rounding));
  f.set_amount(kCredit, std::min(f.amount(kCaliforniaTax), f.amount(kStateTax)));
  m.set_amount(mx.schedule_s_credit, f.amount(kCredit));
}

}  // namespace calc
