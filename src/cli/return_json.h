// A return as JSON, for other software: its description, each form copy (form, copy number,
// parent, tag, links, name) with the lines it stores (index, name, type, value, flags), and the
// cross-form results. Texts are UTF-8; amounts are whole numbers in the line's unit (cents for
// money).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frame/program.h"

namespace cli {

// The return in memory.
nlohmann::ordered_json return_json(Program& p);

// The return file's bytes that the JSON describes, each value checked against the form's
// definitions first: empty, or what is wrong, naming the copy and the line. has_results tells
// whether the JSON carried the cross-form results (without them the return must be
// recalculated).
std::string return_image(Program& p, const nlohmann::json& j, std::vector<uint8_t>& image, bool& has_results);

}  // namespace cli
