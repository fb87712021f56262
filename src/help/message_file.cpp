#include "help/message_file.h"

#include <cstdio>

#include "calc/calc_context.h"
#include "help/help_limits.h"
#include "platform/dosfs_file.h"

namespace help {
namespace {

platform::File open_message_file(calc::CalcContext& p) {
  if (platform::File f = p.fs.open(std::string(kMessageFile), "rb")) return f;
  return p.fs.open("B:" + std::string(kMessageFile), "rb");
}

// The next line as text mode reads it: carriage returns dropped, ended by a line feed. False at
// the end of the file, also for a last line that no line feed ends.
bool read_line(FILE* f, std::string& line) {
  line.clear();
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') return true;
    if (c != '\r') line += static_cast<char>(c);
  }
  return false;
}

void end_line(std::string& out) { out += static_cast<char>(kEndOfLine); }

}  // namespace

void copy_message(calc::CalcContext& p, std::string& out, std::string_view code, std::string_view item) {
  platform::File f = open_message_file(p);
  if (!f) {
    out += kNoMessageFile;
    end_line(out);
    return;
  }
  const std::string heading = "#" + std::string(code);
  std::string line;
  for (;;) {
    if (!read_line(f.get(), line)) return;
    if (line == heading) break;
  }
  while (read_line(f.get(), line) && !line.starts_with('#')) {
    out += line;
    end_line(out);
  }
  std::string_view shown = item.substr(0, item.find_last_not_of(' ') + 1);
  if (!shown.empty()) {
    out += "  (";
    out += shown;
    out += ")";
    end_line(out);
  }
  out += " ";
  end_line(out);
}

}  // namespace help
