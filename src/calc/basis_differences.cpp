// A basis difference schedule: each row's sales price against its California cost or other
// basis, the gains and losses added up into the copy's entries of the per-copy result tables,
// which the capital gain and loss adjustment schedule totals.
#include "calc/computations.h"
#include "calc/difference_rows.h"
#include "calc/record_lines.h"
#include "forms/layouts/schedule_ca.h"
#include "calc/calc_context.h"

namespace calc {

void compute_basis_differences(CalcContext& p, int copy_index, int) {
  using namespace forms::basis_differences;
  Lines f = Lines::loaded(p);
  Amount first_over_second = 0, second_over_first = 0;
  for (int k = 0; k < kRows; ++k) {
    Excesses e = split_difference(f, row(k));
    first_over_second += e.first_over_second;
    second_over_first += e.second_over_first;
  }
  int n = p.forms.copies[copy_index].copy_number;
  if (n < 1 || n > kCopyEntries) return;
  p.results.basis_first_over_second[static_cast<std::size_t>(n - 1)] = held_amount(p, first_over_second);
  p.results.basis_second_over_first[static_cast<std::size_t>(n - 1)] = held_amount(p, second_over_first);
}

}  // namespace calc
