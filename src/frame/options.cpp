#include "frame/options.h"

#include "frame/program.h"
#include "screen/screen.h"

namespace frame {
namespace {

constexpr const char* kFederalProgramDir = "\\VELKR94\\";
constexpr const char* kFederalOptionsFile = "VELKR94.OPT";

uint8_t background_nibble(int code) { return static_cast<uint8_t>((code > 7 ? code - 8 : code) << 4); }

}  // namespace

void set_defaults(Program& p) {
  forms::Options& o = p.options;
  char display = p.screen.display_type;
  o = forms::Options{};
  o.colours = display == 'M' ? kMonoColours : kColourColours;
  p.screen.attr = screen::default_attributes(display);

  const std::string& dir = p.frame.program_dir;
  char drive = dir.empty() ? p.fs.current_drive() : dir[0];
  // The federal companion program's options, when it is installed, give the data path.
  std::string federal_dir = std::string(1, p.fs.current_drive()) + ":" + kFederalProgramDir;
  forms::Options federal = o;
  bool from_federal = read_options_file(p, federal_dir + kFederalOptionsFile, federal);
  if (from_federal) {
    o = federal;
    o.colours = display == 'M' ? kMonoColours : kColourColours;
    o.federal_data_path = federal.data_path;
    o.federal_program_dir = federal_dir;
    if (o.print_settings[1] > '3') o.print_settings[1] = '1';
  } else {
    o.federal_data_path = dir;
    o.federal_program_dir = dir;
  }
  if (drive == 'A') {
    if (!from_federal) o.data_path = "B:\\";
    o.temp_path = "A:\\";
    o.print_path = "B:\\";
  } else {
    if (!from_federal) o.data_path = dir;
    o.temp_path = dir;
    o.print_path = dir;
  }
  o.temp_storage_mode =
      p.fs.disk_size_bytes(drive) > 1999999 ? forms::TempStorageMode::kKeptOpen : forms::TempStorageMode::kOnDemand;

  screen::set_attribute(p, p.screen.attr.screen);
  screen::clear_region(p, 0, 1, 1, 25, 80);
  screen::show_message(p, screen::Msg::kOptionsDefaulted);
}

void derive_attributes(Program& p) {
  const auto& c = p.options.colours;
  uint8_t bg_a = background_nibble(c[0]);
  uint8_t bg_b = background_nibble(c[6]);
  screen::Attributes& a = p.screen.attr;
  a.screen = static_cast<uint8_t>(c[1] + bg_a);
  a.title = static_cast<uint8_t>(c[2] + bg_a);
  a.field = static_cast<uint8_t>(c[3] + bg_a);
  a.message = static_cast<uint8_t>(c[4] + bg_a);
  a.keynum = static_cast<uint8_t>(c[5] + bg_a);
  a.msgline = static_cast<uint8_t>(bg_a + 7);
  a.window = static_cast<uint8_t>(c[7] + bg_b);
  a.bright = static_cast<uint8_t>(c[8] + bg_b);
  a.frame = static_cast<uint8_t>(c[9] + bg_b);
  int label_bg = c[3] > 7 ? c[3] - 8 : c[3];
  a.keylabel = static_cast<uint8_t>((c[0] & 0x0F) | (label_bg << 4));
  a.bar = c[6] != 0 ? static_cast<uint8_t>(c[8] & 0x0F) : 112;
}

int unreadable_colour(const std::array<int, 10>& c) {
  // Background A under screen, title, field, message and key-number text; background B under
  // window and bright text. The frame is not checked.
  constexpr int kPairs[7][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {6, 7}, {6, 8}};
  auto bad = [](int bg, int fg) { return bg < 0 || bg > 15 || fg < 0 || fg > 15 || bg == fg; };
  for (const auto& pair : kPairs)
    if (bad(c[pair[0]], c[pair[1]])) return pair[1];
  return -1;
}

void check_colours(Program& p) {
  auto& c = p.options.colours;
  if (unreadable_colour(c) < 0) return;
  c = p.screen.display_type == 'M' ? kMonoColours : kColourColours;
  derive_attributes(p);
}

}  // namespace frame
