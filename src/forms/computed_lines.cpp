#include "forms/computed_lines.h"

#include <algorithm>
#include <span>

#include "forms/registry.h"

namespace forms {

ComputedLine computed_line(int form, int line) {
  auto holds = [line](std::span<const int> set) { return std::ranges::find(set, line) != set.end(); };
  if (holds(form_info(form).overridable)) return ComputedLine::kOverridable;
  const MainFormLines* lines = form_info(form).main_lines;
  if (!lines) return ComputedLine::kEntered;
  if (holds(lines->overridable)) return ComputedLine::kOverridable;
  if (holds(lines->from_supporting_form)) return ComputedLine::kFromSupportingForm;
  return ComputedLine::kEntered;
}

}  // namespace forms
