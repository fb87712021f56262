// The message file "CA94.MSG": the explanations that the audit report copies for its findings,
// kept as text so that they can be changed without changing the program. A line "#" and a code
// ("#016", "#CAD1-1") begins the explanation of that code; the lines after it, up to the next
// line that begins with "#", are the explanation.
#pragma once

#include <string>
#include <string_view>

namespace calc {
struct CalcContext;
}

namespace help {

constexpr std::string_view kMessageFile = "CA94.MSG";
constexpr std::string_view kNoMessageFile = "MESSAGE FILE NOT FOUND. RE-INSTALL ON HARD DRIVE";

// Appends the explanation of the code to out as help text lines (each ended by byte 255), then
// the item in parentheses when it is not blank, then a line holding one blank. Without the
// message file, its notice takes the explanation's place; a code the file does not hold adds
// nothing.
void copy_message(calc::CalcContext& p, std::string& out, std::string_view code, std::string_view item);

}  // namespace help
