// The form list "CAFORMS.S94" from its table source: one row per form number, columns
// separated by "|", written out as five comma-ended fields a line.
#include <charconv>

#include "tools/compiler.h"

namespace compiler {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::optional<int> number(std::string_view s) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

bool dos_name(std::string_view s) {
  if (s.empty() || s.size() > static_cast<size_t>(kMaxShortName)) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

}  // namespace

std::optional<std::string> compile_form_list(const Source& source, Diagnostics& out) {
  std::string result;
  bool ok = true;
  int next_form = 0;
  int line_no = 0;
  auto fail = [&](const std::string& message) {
    out.push_back({source.name, line_no, message});
    ok = false;
  };
  std::string_view text = source.text;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    ++line_no;
    if (line.empty() || line.front() == '#') continue;

    std::vector<std::string_view> cols;
    for (size_t at = 0;;) {
      size_t bar = line.find('|', at);
      cols.push_back(trim(line.substr(at, bar == std::string_view::npos ? bar : bar - at)));
      if (bar == std::string_view::npos) break;
      at = bar + 1;
    }
    if (cols.size() != 6) {
      fail("expected: number | short name | title | worksheet Y/N | copies | list text");
      continue;
    }
    std::optional<int> form = number(cols[0]);
    if (!form || *form != next_form) {
      fail("expected form number " + std::to_string(next_form) + ": rows run 0, 1, 2 ...");
      continue;
    }
    ++next_form;
    if (*form >= kMaxFormListLines) {
      fail("the program reads at most " + std::to_string(kMaxFormListLines) + " forms");
      continue;
    }
    if (!dos_name(cols[1])) {
      fail("short name: 1 to " + std::to_string(kMaxShortName) + " capitals and digits");
      continue;
    }
    Cp437Result title = to_cp437(cols[2]), list = to_cp437(cols[5]);
    if (!title.error.empty() || !list.error.empty()) {
      fail(!title.error.empty() ? title.error : list.error);
      continue;
    }
    if (title.bytes.empty() || title.bytes.size() > static_cast<size_t>(kMaxTitle)) {
      fail("title: 1 to " + std::to_string(kMaxTitle) + " characters");
      continue;
    }
    if (list.bytes.size() > static_cast<size_t>(kMaxListText)) {
      fail("list text longer than " + std::to_string(kMaxListText) + " characters");
      continue;
    }
    if ((title.bytes + list.bytes).find(',') != std::string::npos) {
      fail("a comma would end the field early");
      continue;
    }
    if (cols[3] != "Y" && cols[3] != "N") {
      fail("worksheet flag: Y or N");
      continue;
    }
    std::optional<int> copies = number(cols[4]);
    int least = *form == 0 ? 0 : 1;
    if (!copies || *copies < least || *copies > kMaxCopies) {
      fail("maximum copies: " + std::to_string(least) + " to " + std::to_string(kMaxCopies));
      continue;
    }
    result += std::string(cols[1]) + "," + title.bytes + "," + std::string(cols[3]) + "," +
              std::to_string(*copies) + "," + list.bytes + ",\n";
  }
  if (ok && next_form == 0) {
    out.push_back({source.name, line_no, "no forms listed"});
    ok = false;
  }
  if (!ok) return std::nullopt;
  return result;
}

}  // namespace compiler
