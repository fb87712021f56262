#include "cli/json_problem.h"

namespace cli {
namespace {

constexpr size_t kShownTokenLength = 40;

// The part of the text after the marker, or empty when the marker is not in it.
std::string after(const std::string& text, const std::string& marker) {
  size_t at = text.find(marker);
  return at == std::string::npos ? std::string() : text.substr(at + marker.size());
}

}  // namespace

std::string json_parse_problem(const nlohmann::json::parse_error& e) {
  // The library's message reads "[json.exception.parse_error.101] parse error at line 211,
  // column 1863: syntax error while parsing value - invalid string: ...; last read: '...'".
  std::string what = e.what();
  std::string position = after(what, "parse error at ");
  position = position.substr(0, position.find(": "));
  if (size_t comma = position.find(", "); comma != std::string::npos) position.erase(comma, 1);
  if (position.empty()) position = "byte " + std::to_string(e.byte);
  std::string detail = after(what, " - ");
  if (detail.empty()) detail = after(what, ": ");
  std::string last_read = after(detail, "; last read: ");
  detail = detail.substr(0, detail.find("; last read: "));

  if (detail.find("missing closing quote") != std::string::npos)
    return "it ends early, at " + position + ", inside a text ('\"' expected)";
  if (detail.starts_with("unexpected end of input")) {
    std::string expected = after(detail, "; expected ");
    return "it ends early, at " + position + (expected.empty() ? "" : " (" + expected + " expected)");
  }
  if (last_read.size() > kShownTokenLength) last_read = last_read.substr(0, kShownTokenLength) + "...'";
  return "at " + position + ": " + detail + (last_read.empty() ? "" : " (read: " + last_read + ")");
}

}  // namespace cli
