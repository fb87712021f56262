// Print drivers: the control strings A to O of the printer type, read from its ".DRV" file into
// one pool, or made from the manual codes; and the setup string sent at the top of every page.
#include <cstdio>

#include "platform/dosfs.h"
#include "print/print.h"
#include "screen/screen.h"

namespace print {
namespace {

constexpr int kMinStringBytes = 6;  // so that the first five bytes of a string can always be read

// Stores a string at the pool's write position; false when the pool is full.
bool store(Driver& d, int index, const std::string& bytes) {
  int need = std::max<int>(static_cast<int>(bytes.size()) + 1, kMinStringBytes);
  if (d.pool_used + need > kPoolSize) return false;
  d.start[index] = d.pool_used;
  std::fill(d.pool.begin() + d.pool_used, d.pool.begin() + d.pool_used + need, 0);
  std::copy(bytes.begin(), bytes.end(), d.pool.begin() + d.pool_used);
  d.pool_used += need;
  return true;
}

}  // namespace

const char* printer_name(char type) {
  static const char* const kNames[] = {"Epson 9-pin", "Epson 24-pin", "IBM 9-pin", "IBM 24-pin", "HP Laserjet", "HP Deskjet"};
  return type >= '1' && type <= '5' ? kNames[type - '1'] : kNames[5];
}

const char* driver_file(char type) {
  static const char* const kFiles[] = {"EPSON9.DRV", "EPSON24.DRV", "IBM9.DRV", "IBM24.DRV"};
  return type >= '1' && type <= '4' ? kFiles[type - '1'] : "HP.DRV";
}

void read_driver_text(Driver& d, const std::string& text) {
  size_t at = 0;
  for (;;) {
    size_t end = text.find('\n', at);
    size_t ctrl_z = text.find('\x1a', at);
    // A last line without its line feed is not read, nor anything after Ctrl-Z.
    if (end == std::string::npos || ctrl_z < end) return;
    std::string line = text.substr(at, end - at);
    at = end + 1;
    std::erase(line, '\r');
    if (line.empty() || line[0] < 'A' || line[0] > 'O') continue;
    size_t eq = line.find('=');
    std::string value;
    if (eq != std::string::npos) {
      size_t v = line.find_first_not_of(' ', eq + 1);
      if (v != std::string::npos) {
        if (line[v] == '"') ++v;
        value = line.substr(v, line.find('"', v) == std::string::npos ? std::string::npos : line.find('"', v) - v);
      }
    }
    value = value.substr(0, value.find('\0'));
    store(d, line[0] - 'A', value);
  }
}

void rebuild_manual_strings(PrintContext& c) {
  Driver& d = c.s.driver;
  d.pool_used = 0;
  for (int r = 0; r < kManualRows; ++r) {
    std::string bytes;
    for (int v : c.p.options.printer_codes[r]) bytes += static_cast<char>(v & 0xFF);
    store(d, r, bytes.substr(0, bytes.find('\0')));
  }
}

void load_print_driver(PrintContext& c) {
  Driver& d = c.s.driver;
  std::string name = driver_file(c.printer(kPrinterType));
  platform::File f = c.p.fs.open(name, "rb");
  if (!f) f = c.p.fs.open("B:" + name, "rb");
  if (!f) {
    screen::show_message(c.p, screen::Msg::kPrintDriverNotFound);
    return;
  }
  std::string text;
  char buf[512];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f.get())) > 0;) text.append(buf, n);
  d.pool_used = 0;
  d.start.fill(-1);
  read_driver_text(d, text);
  if (c.p.options.codes_mode != 'D') {
    // The manual strings take A to K; L to O stay as the driver gave them.
    std::array<std::string, kControlStrings> given;
    for (int i = kManualRows; i < kControlStrings; ++i) given[i] = control_string(c, i);
    std::array<int, kControlStrings> set = d.start;
    rebuild_manual_strings(c);
    for (int i = kManualRows; i < kControlStrings; ++i) {
      d.start[i] = -1;
      if (set[i] >= 0) store(d, i, given[i]);
    }
    return;
  }
  for (int r = 0; r < kManualRows; ++r) {
    std::string s = control_string(c, r);
    for (int k = 0; k < 5; ++k) c.p.options.printer_codes[r][k] = k < static_cast<int>(s.size()) ? static_cast<uint8_t>(s[k]) : 0;
  }
}

std::string control_string(const PrintContext& c, int index) {
  const Driver& d = c.s.driver;
  if (index < 0 || index >= kControlStrings || d.start[index] < 0) return {};
  std::string s;
  for (int i = d.start[index]; i < kPoolSize && d.pool[i] != 0; ++i) s += static_cast<char>(d.pool[i]);
  return s;
}

std::string parse_setup_string(const std::string& text) {
  std::string out;
  bool number = false;
  for (char ch : text) {
    if (ch == ' ') {
      number = false;
    } else if (ch == '\\') {
      out += '\0';
      number = true;
    } else if (number) {
      out.back() = static_cast<char>((static_cast<uint8_t>(out.back()) * 10 + static_cast<uint8_t>(ch) - 48) & 0xFF);
    } else {
      out += ch;
    }
  }
  if (!out.empty()) out += '\r';
  // A byte of 0 ends the string that is sent.
  return out.substr(0, out.find('\0'));
}

}  // namespace print
