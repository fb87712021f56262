#include "cli/line_names.h"

#include <span>

#include "generated/form_lines.h"

namespace cli {
namespace {

std::span<const forms::LineName> named_lines(int form) {
  for (const forms::FormLineNames& f : forms::kFormLineNames)
    if (f.form == form) return f.lines;
  return {};
}

}  // namespace

std::string line_name(int form, int index) {
  for (const forms::LineName& l : named_lines(form))
    if (l.index == index) return l.name;
  return std::string();
}

std::optional<int> line_named(int form, const std::string& name) {
  for (const forms::LineName& l : named_lines(form))
    if (name == l.name) return l.index;
  return std::nullopt;
}

}  // namespace cli
