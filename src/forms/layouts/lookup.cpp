#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"

#include <array>

namespace forms {
namespace {

// The statement form: 99 lines on three pages. Each page repeats the title, total and name
// lines and shows 15 of the 45 rows of description and amount.
constexpr std::array<LineBinding, 99> make_statement_binding() {
  std::array<LineBinding, 99> b{};
  for (int page = 0; page < 3; ++page) {
    int base = 33 * page;
    b[base + 0] = {'A', 41, 0};
    b[base + 1] = {'$', 10, 42};
    b[base + 2] = {'A', 40, 46};
    for (int k = 0; k < 15; ++k) {
      int row = 15 * page + k;
      b[base + 3 + 2 * k] = {'A', 30, static_cast<uint16_t>(87 + 31 * row)};
      b[base + 4 + 2 * k] = {'$', 12, static_cast<uint16_t>(1482 + 4 * row)};
    }
  }
  return b;
}

constexpr auto kStatementBinding = make_statement_binding();

}  // namespace

int stored_size(char type, int width) {
  switch (type) {
    case 'A': return width + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

std::span<const LineBinding> fixed_binding(int form) {
  switch (form) {
    case 1: return form540_binding();
    case 2: return form540a_binding();
    case 3: return form540ez_binding();
    case 4: return form540nr_binding();
    case 25: return dependents_binding();
    case 26: return estimated_payments_binding();
    case 27: return excess_sdi_binding();
    case 28: return kStatementBinding;
    case 32: return minimum_tax_540a_binding();
    default: return {};
  }
}

}  // namespace forms
