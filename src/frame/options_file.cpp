#include <cstdio>
#include <cstdlib>

#include "frame/options.h"
#include "frame/program.h"
#include "platform/replacing_file.h"

namespace frame {
namespace {

constexpr const char* kOptionsFile = "CA94.OPT";

// A text option of fixed width: the line's characters, cut or blank-filled to the width.
void take_fixed(std::string& option, const std::string& value, size_t width) {
  option = value.substr(0, width);
  option.resize(width, ' ');
}

int digits_value(const std::string& s) {
  int v = 0;
  bool any = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      v = v * 10 + (c - '0');
      any = true;
    } else if (c != ' ') {
      return -1;
    }
  }
  return any ? v : -1;
}

struct FixedText {
  char key;
  std::string forms::Options::*field;
  size_t width;
};

const FixedText kFixedTexts[] = {
    {'G', &forms::Options::printer_setup, 40},   {'H', &forms::Options::horizontal_adjust, 3},
    {'I', &forms::Options::vertical_adjust, 3},  {'J', &forms::Options::screen5_settings, 3},
    {'K', &forms::Options::preparer_ssn, 11},    {'L', &forms::Options::preparer_name, 30},
    {'M', &forms::Options::preparer_address, 30}, {'N', &forms::Options::preparer_city, 20},
    {'O', &forms::Options::preparer_zip, 10},    {'P', &forms::Options::firm_ein, 11},
    {'Q', &forms::Options::preparer_code, 6},    {'R', &forms::Options::preparer_phone, 12},
    {'q', &forms::Options::print_q, 30},         {'r', &forms::Options::print_r, 9},
    {'s', &forms::Options::print_s, 8},          {'T', &forms::Options::preparer_state, 2},
    {'U', &forms::Options::firm_name, 30},       {'D', &forms::Options::print_settings, 22},
    {'F', &forms::Options::settings, 6},         {'S', &forms::Options::printer, 2},
};

const FixedText* fixed_text(char key) {
  for (const auto& f : kFixedTexts)
    if (f.key == key) return &f;
  return nullptr;
}

void read_colours(forms::Options& o, const std::string& v) {
  for (int i = 0; i < 10; ++i) {
    std::string pair = v.size() >= static_cast<size_t>(2 * i + 2) ? v.substr(2 * i, 2) : "";
    o.colours[i] = pair.size() == 2 ? digits_value(pair) : -1;
  }
}

void read_codes(forms::Options& o, const std::string& v) {
  o.codes_mode = v.empty() ? 'D' : v[0];
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 5; ++c) {
      size_t at = 1 + 3 * (5 * r + c);
      int n = at + 3 <= v.size() ? digits_value(v.substr(at, 3)) : -1;
      o.printer_codes[r][c] = n < 0 ? 0 : n;
    }
}

void read_companion(forms::CompanionProgram& c, const std::string& v) {
  take_fixed(c.name, v.substr(0, 2), 2);
  take_fixed(c.directory, v.size() > 2 ? v.substr(2, 25) : "", 25);
  take_fixed(c.description, v.size() > 27 ? v.substr(27, 25) : "", 25);
}

void apply_line(forms::Options& o, const std::string& line) {
  if (line.empty()) return;
  char key = line[0];
  std::string v = line.substr(1);
  if (const FixedText* f = fixed_text(key)) {
    take_fixed(o.*(f->field), v, f->width);
    return;
  }
  switch (key) {
    case 'A': o.federal_data_path = v; break;
    case 'B': o.data_path = v; break;
    case 'b': o.print_path = v; break;
    case 'C': o.temp_path = v; break;
    case 'E': read_colours(o, v); break;
    case 'V': read_codes(o, v); break;
    case 'X': read_companion(o.companions[0], v); break;
    case 'Y': read_companion(o.companions[1], v); break;
    case 'Z': read_companion(o.companions[2], v); break;
    case 't': o.federal_program_dir = v; break;
    default: break;  // unknown keys are ignored
  }
}

}  // namespace

bool read_options_file(Program& p, const std::string& path, forms::Options& o) {
  platform::File f = p.fs.open(path, "rb");
  if (!f) return false;
  std::string line;
  int c;
  while ((c = std::fgetc(f.get())) != EOF) {
    if (c == '\r') continue;
    if (c == '\n') {
      apply_line(o, line);
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  apply_line(o, line);
  return true;
}

void set_temp_storage_mode(Program& p) {
  forms::Options& o = p.options;
  char temp_drive = p.fs.drive_of(o.temp_path);
  char data_drive = p.fs.drive_of(o.data_path);
  o.temp_storage_mode = forms::TempStorageMode::kKeptOpen;
  if (temp_drive == data_drive && p.fs.disk_size_bytes(data_drive) <= 1999999)
    o.temp_storage_mode = forms::TempStorageMode::kOnDemand;
}

bool read_options(Program& p) {
  forms::Options o;
  o.colours = p.screen.display_type == 'M' ? kMonoColours : kColourColours;
  if (!read_options_file(p, kOptionsFile, o)) return false;
  p.options = o;
  derive_attributes(p);
  check_colours(p);
  set_temp_storage_mode(p);
  return true;
}

std::string format_options(const forms::Options& o) {
  std::string out;
  auto line = [&](char key, const std::string& v) {
    out += key;
    out += v;
    out += "\r\n";
  };
  auto fixed = [&](char key) { line(key, o.*(fixed_text(key)->field)); };
  line('A', o.federal_data_path);
  line('B', o.data_path);
  line('b', o.print_path);
  line('C', o.temp_path);
  fixed('D');
  std::string colours;
  for (int c : o.colours) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", c < 0 || c > 99 ? 0 : c);
    colours += buf;
  }
  line('E', colours);
  for (char k : {'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'q', 'r', 's', 'S', 'T', 'U'})
    fixed(k);
  std::string codes(1, o.codes_mode);
  for (const auto& row : o.printer_codes)
    for (int n : row) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%3d", n % 1000);
      codes += buf;
    }
  line('V', codes);
  const char keys[3] = {'X', 'Y', 'Z'};
  for (int i = 0; i < 3; ++i) {
    const forms::CompanionProgram& c = o.companions[i];
    line(keys[i], c.name + c.directory + c.description);
  }
  line('t', o.federal_program_dir);
  return out;
}

bool write_options(Program& p) {
  platform::ReplacingFile f(p.fs, kOptionsFile, platform::replacing_name(kOptionsFile));
  if (!f) return false;
  std::string text = format_options(p.options);
  return std::fwrite(text.data(), 1, text.size(), f.get()) == text.size() &&
         f.commit() == platform::ReplacingFile::Failure::kNone;
}

}  // namespace frame
