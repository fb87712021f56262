// The names the form sources give the forms' lines.
#pragma once

#include <optional>
#include <string>

namespace cli {

// The line's name; empty when its source names it not.
std::string line_name(int form, int index);
// The index of the form's line of that name.
std::optional<int> line_named(int form, const std::string& name);

}  // namespace cli
