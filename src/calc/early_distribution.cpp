// Form 11, the tax on early distributions of one person's plan: 2.5 % of the distribution less
// the amounts excepted, posted by copy number for the main form's other taxes. A copy left with
// nothing on it goes, unless the user is on a copy of the form or below one.
#include <algorithm>

#include "calc/calc_context.h"
#include "calc/computations.h"
#include "calc/record_lines.h"
#include "calc/results.h"
#include "calc/user_copy.h"
#include "forms/formhdlr.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace calc {
namespace {

constexpr Amount kEarlyDistributionRate = 250;

}  // namespace

void compute_early_distribution(CalcContext& p, int copy_index, int user_copy) {
  using namespace forms::early_distribution;
  Lines f = Lines::loaded(p);
  Amount exceptions = 0;
  int first_exception = 0;
  for (int i = kFirstException; i <= kLastException; ++i) {
    exceptions += f.amount(i);
    if (first_exception == 0 && f.amount(i) != 0) first_exception = i - kFirstException + 1;
  }
  // The number of the first exception claimed, "01" to "07".
  const char code[] = {first_exception ? '0' : ' ', first_exception ? static_cast<char>('0' + first_exception) : ' ', 0};
  f.set_text(kExceptionCode, code);
  f.set_amount(kExceptionsTotal, exceptions);
  // Exceptions beyond the distribution leave nothing to tax; they never lower the other taxes.
  Amount untaxed = f.amount(kDistribution) - exceptions;
  f.set_amount(kTaxableAmount, std::max(untaxed, Amount{0}));
  f.set_amount(kTax, apply_rate(f.amount(kTaxableAmount), kEarlyDistributionRate, p.options.rounding()));

  const forms::FormCopy& copy = p.forms.copies[copy_index];
  size_t entry = static_cast<size_t>(copy.copy_number - 1);
  if (entry < p.results.early_distribution_tax.size())
    p.results.early_distribution_tax[entry] = held_amount(p, f.amount(kTax));

  if (f.amount(kDistribution) != 0 || untaxed != 0 || under_form(p, forms::kEarlyDistribution, user_copy)) return;
  forms::delete_copy(p, copy_index, true);
  forms::compact_copies(p);
}

}  // namespace calc
