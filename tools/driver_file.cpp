// Print drivers (".DRV") from their sources. A driver is a text file of lines "A name=\"bytes\""
// whose bytes are the printer's control strings as they stand; the source spells them out:
//
//   A Reset, 10 cpi = ESC "@" 18       letter A to O, a name, "=", then bytes: decimal numbers,
//                                      the names ESC, SI, DC2, CR, LF, FF, BS, and quoted texts
#include <map>
#include <sstream>

#include "tools/compiler.h"

namespace compiler {

std::string spelled_bytes(std::string_view text, std::string& bytes) {
  static const std::map<std::string, int, std::less<>> kNamed{{"ESC", 27}, {"SI", 15}, {"DC2", 18}, {"CR", 13},
                                                              {"LF", 10},  {"FF", 12}, {"BS", 8}};
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ') {
      ++i;
    } else if (text[i] == '"') {
      size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return "a text without its closing quote";
      bytes += text.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      size_t end = text.find_first_of(" \"", i);
      std::string_view word = text.substr(i, end - i);
      i = end == std::string_view::npos ? text.size() : end;
      int value = -1;
      if (auto it = kNamed.find(word); it != kNamed.end()) value = it->second;
      else if (!word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos && word.size() <= 3)
        value = std::stoi(std::string(word));
      if (value < 1 || value > 255 || value == '"') return "'" + std::string(word) + "' is no byte of a control string";
      bytes += static_cast<char>(value);
    }
  }
  return "";
}

std::optional<std::string> compile_driver_file(const Source& source, Diagnostics& out) {
  std::istringstream in(source.text);
  std::string raw, result;
  bool ok = true;
  auto fail = [&](int n, const std::string& message) {
    out.push_back({source.name, n, message});
    ok = false;
  };
  for (int n = 1; std::getline(in, raw); ++n) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.empty() || raw[0] == '#') continue;
    size_t eq = raw.find('=');
    if (raw[0] < 'A' || raw[0] > 'O' || eq == std::string::npos || raw.find('"') < eq) {
      fail(n, "a driver line is: LETTER name = bytes (A to O)");
      continue;
    }
    std::string name = raw.substr(0, raw.find_last_not_of(' ', eq - 1) + 1);
    std::string bytes;
    if (std::string problem = spelled_bytes(std::string_view(raw).substr(eq + 1), bytes); !problem.empty())
      fail(n, problem);
    result += name + "=\"" + bytes + "\"\r\n";
  }
  if (!ok) return std::nullopt;
  return result;
}

}  // namespace compiler
