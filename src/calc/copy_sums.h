// Sums of a per-copy result table over the copies of a form that hang on one parent copy: a
// business's depreciation assets, for one.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/arithmetic.h"
#include "calc/calc_context.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"

namespace calc {

// Calls f(k) for every copy of the form attached to the parent copy, k its entry in the tables.
template <class F>
void for_copies_of_parent(const CalcContext& p, int form, int parent_form, int parent_copy, int entries, F&& f) {
  int n = std::min<int>(p.form_table[form].copies_in_use, entries);
  // One walk along the form's copies, a step per entry, as copy_of takes them by number.
  int i = forms::copy_of(p, form, 1);
  for (int k = 0; k < n; ++k) {
    if (k > 0 && i != 0 && p.forms.copies[i].next != i) i = p.forms.copies[i].next;
    const forms::FormCopy& c = p.forms.copies[i];
    if (c.parent_form == parent_form && c.parent_copy == parent_copy) f(k);
  }
}

template <std::size_t N>
Amount sum_copies_of_parent(const CalcContext& p, int form, int parent_form, int parent_copy,
                            const std::array<Money, N>& table) {
  Amount sum = 0;
  for_copies_of_parent(p, form, parent_form, parent_copy, static_cast<int>(N),
                       [&](int k) { sum += amount_of(table[static_cast<std::size_t>(k)]); });
  return sum;
}

}  // namespace calc
