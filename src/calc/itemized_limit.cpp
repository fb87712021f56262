// The itemized deductions limitation worksheet: above the federal adjusted gross income
// threshold of the filing status, the deductions the limitation applies to are reduced by 6%
// of the excess income, at most by 80% of them. Whichever Schedule CA the return has posts the
// deductions; the income and the filing status are the main form's.
#include <algorithm>

#include "calc/computations.h"
#include "calc/record_lines.h"
#include "calc/tax_rates.h"
#include "forms/layouts/other_forms.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

constexpr Amount kSubjectRate = 8000;
constexpr Amount kExcessRate = 600;

}  // namespace

void compute_itemized_limit(CalcContext& p, int, int) {
  using namespace forms::itemized_limitation;
  Lines f = Lines::loaded(p);
  char rounding = p.options.rounding();
  Amount total = amount_of(p.results.total_itemized_deductions);
  f.set_amount(kTotalItemized, total);
  if (!f.guarded(kExcluded))
    f.set_amount(kExcluded, amount_of(p.results.excluded_itemized[0]) + amount_of(p.results.excluded_itemized[1]));
  Amount subject = std::max(total - f.amount(kExcluded), Amount{0});
  f.set_amount(kSubject, subject);
  Amount reduction = 0;
  if (subject == 0) {
    for (int i : {kEightyPercent, kFederalAgi, kThreshold, kExcessIncome, kSixPercent}) f.set_amount(i, 0);
  } else {
    f.set_amount(kEightyPercent, apply_rate(subject, kSubjectRate, rounding));
    const forms::MainFormLines& main = main_form_lines(p);
    Lines m = Lines::main_form(p);
    f.set_amount(kFederalAgi, m.amount(main.summary[0]));
    f.set_amount(kThreshold, agi_threshold(m.ch(main.filing_status)));
    Amount excess = std::max(f.amount(kFederalAgi) - f.amount(kThreshold), Amount{0});
    f.set_amount(kExcessIncome, excess);
    f.set_amount(kSixPercent, excess == 0 ? 0 : apply_rate(excess, kExcessRate, rounding));
    if (excess != 0) reduction = std::min(f.amount(kSixPercent), f.amount(kEightyPercent));
  }
  f.set_amount(kReduction, reduction);
  f.set_amount(kAllowed, total - reduction);
  p.results.itemized_limit_allowed = held_amount(p, f.amount(kAllowed));
  p.results.itemized_limit_reduction = held_amount(p, reduction);
}

}  // namespace calc
