#include "calc/computed_lines.h"

#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"

namespace calc {
namespace {

struct Entry {
  int form;
  int line;
  ComputedLine kind;
};

// The deductions and Form 540NR's prorated tax are the guarded lines the computations fill;
// the credits lines take their amounts from Schedule P or the minimum tax worksheet, or 0 (or
// the exemption credits) without one.
constexpr Entry kComputedLines[] = {
    {1, forms::f540::kDeduction, ComputedLine::kOverridable},
    {1, forms::f540::kFurtherCredits, ComputedLine::kFromSupportingForm},
    {2, forms::f540a::kStandardDeduction, ComputedLine::kOverridable},
    {2, forms::f540a::kExemptionCredits, ComputedLine::kFromSupportingForm},
    {3, forms::f540ez::kStandardDeduction, ComputedLine::kOverridable},
    {4, forms::f540nr::kDeduction, ComputedLine::kOverridable},
    {4, forms::f540nr::kProratedTax, ComputedLine::kOverridable},
    {4, forms::f540nr::kFurtherCredits, ComputedLine::kFromSupportingForm},
};

}  // namespace

ComputedLine computed_line(int form, int line) {
  for (const Entry& e : kComputedLines)
    if (e.form == form && e.line == line) return e.kind;
  return ComputedLine::kEntered;
}

}  // namespace calc
