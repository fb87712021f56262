// FTB 3803 (form 10, one copy per child): the child's interest and dividends as California
// taxes them, the part above $1,000.00 that the parent reports as income, and the tax on the
// first $1,000.00: 1% of what is above $500.00, at most $5.00. The tax is the copy's entry in
// the per-copy table that the main form adds up.
#include <algorithm>

#include "calc/computations.h"
#include "calc/record_lines.h"
#include "forms/layouts/other_forms.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

using namespace forms::ftb3803;

constexpr Amount kBaseAmount = 100000;
constexpr Amount kUntaxed = 50000;
constexpr Amount kTaxRate = 100;  // 1 %
constexpr Amount kMostTax = 500;

}  // namespace

void compute_ftb3803(CalcContext& p, int copy_index, int) {
  Lines f = Lines::loaded(p);
  Amount income = f.amount(kIncome);
  Amount limited = std::min(income, f.amount(kFederalInterest));
  f.set_amount(kLimited, limited);
  f.set_amount(kDifference, income - limited);
  Amount adjusted = income + f.amount(kOtherStatesInterest) - limited;
  f.set_amount(kAdjusted, adjusted);
  f.set_amount(kBase, kBaseAmount);
  f.set_amount(kExcessOverBase, std::max(adjusted - kBaseAmount, Amount{0}));
  Amount over = std::max(adjusted - kUntaxed, Amount{0});
  f.set_amount(kOverHalfBase, over);
  Amount tax = over <= kUntaxed ? apply_rate(over, kTaxRate, p.options.rounding()) : kMostTax;
  f.set_amount(kTax, tax);
  int n = p.forms.copies[copy_index].copy_number;
  if (n >= 1 && n <= kCopyEntries) p.results.ftb3803_tax[static_cast<size_t>(n - 1)] = held_amount(p, tax);
}

}  // namespace calc
