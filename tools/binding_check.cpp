#include <string>

#include "forms/layouts.h"
#include "tools/compiler.h"

namespace compiler {

namespace {

std::string type_and_width(char type, int width) {
  return std::string("type ") + type + " width " + std::to_string(width);
}

}  // namespace

LineCheck fixed_binding_check() {
  return [](int form, const std::vector<FormLine>& lines) {
    std::vector<LineProblem> problems;
    std::span<const forms::LineBinding> binding = forms::fixed_binding(form);
    if (binding.empty()) return problems;
    if (lines.size() != binding.size())
      problems.push_back({-1, "form " + std::to_string(form) + " has " +
                                  std::to_string(lines.size()) + " lines, " +
                                  std::to_string(binding.size()) + " expected"});
    for (const FormLine& line : lines) {
      if (line.index >= static_cast<int>(binding.size())) continue;
      const forms::LineBinding& want = binding[line.index];
      if (line.field.type == want.type && line.field.width == want.width) continue;
      problems.push_back({line.index, "line " + std::to_string(line.index) + ": " +
                                          type_and_width(want.type, want.width) +
                                          " expected, found " +
                                          type_and_width(line.field.type, line.field.width)});
    }
    return problems;
  };
}

}  // namespace compiler
