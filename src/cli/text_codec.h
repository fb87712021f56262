// The return's texts, which are code page 437, as the UTF-8 that JSON carries, and back.
#pragma once

#include <optional>
#include <string>

namespace cli {

std::string utf8_of_cp437(const std::string& text);
// None when the text is not UTF-8 or holds a character the code page has not.
std::optional<std::string> cp437_of_utf8(const std::string& text);

}  // namespace cli
