// JSON that does not parse, said in one line: where the reading stopped and what was expected
// there, never the whole of what was read before.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace cli {

// "it ends early, at line 211 column 1863, inside a text ('\"' expected)" and the like.
std::string json_parse_problem(const nlohmann::json::parse_error& e);

}  // namespace cli
