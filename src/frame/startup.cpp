#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "forms/form_table.h"
#include "forms/formhdlr.h"
#include "frame/configuration.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "frame/program.h"
#include "screen/screen.h"

namespace frame {
namespace {

constexpr const char* kDriveCRefused = "CA94_DRIVES may not map C: (the program directory)";
// The room line 24 gives an entry of the drive setting in the message that refuses it.
constexpr size_t kEntryRoom = 18;

std::string drive_entry_refused(const std::string& entry) {
  std::string shown = entry.size() <= kEntryRoom ? entry : entry.substr(0, kEntryRoom - 3) + "...";
  return "CA94_DRIVES: \"" + shown + "\" is not X=/directory";
}

}  // namespace

bool is_ignore_options_flag(const std::string& arg) {
  return arg.size() == 2 && arg[0] == '-' && (arg[1] == 'I' || arg[1] == 'i');
}

std::string version_label(const std::string& build_date) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (build_date.size() < 6) return std::string();
  for (int m = 0; m < 12; ++m) {
    if (build_date.compare(0, 3, kMonths[m]) != 0) continue;
    char day[3] = {build_date[4], build_date[5], 0};
    if (day[0] == ' ') day[0] = '0';
    char label[16];
    std::snprintf(label, sizeof label, "CA94PER.%02d%s", m + 1, day);
    return label;
  }
  return std::string();
}

void map_drives(Program& p, const std::string& setting) {
  std::optional<std::string> program_root = p.fs.drive_root('C');
  p.frame.refused_drive_entries = p.fs.map_drives_from_setting(setting);
  std::optional<std::string> root = p.fs.drive_root('C');
  if (!program_root || root == program_root) return;
  std::error_code same_error;
  if (!root || !std::filesystem::equivalent(*root, *program_root, same_error)) p.frame.drive_c_refused = true;
  p.fs.map_drive('C', *program_root);
}

void start_up(Program& p, const std::vector<std::string>& args) {
  screen::screen_init(p);
  p.fs.reset_critical_error();

  // The program directory is the root of drive C:, where the program and its data files live.
  p.frame.program_dir = "C:\\";
  p.fs.change_dir(p.frame.program_dir);

  bool ignore_options = !args.empty() && is_ignore_options_flag(args[0]);
  if (ignore_options || !read_options(p)) set_defaults(p);
  print::PrintContext printing{p, p.print};
  print::load_print_driver(printing);
  p.screen.cursor_start_line = 6;
  screen::show_cursor(p, true);

  if (!forms::read_form_list(p)) screen::fatal_message(p, screen::Msg::kProgramDiskMissing);

  if (!forms::read_code_lists(p)) screen::fatal_message(p, screen::Msg::kProgramDiskMissing);
  p.session.return_file_name = std::string(8, ' ');
  p.session.return_text = std::string(25, ' ');

  screen::set_attribute(p, p.screen.attr.screen);
  screen::clear_region(p, 0, 1, 1, p.screen.message_shown ? 23 : 25, 80);

  p.screen.screen_file = "CASCRN1.S94";
  p.screen.screen_set_loaded = false;
  if (!screen::load_screen_file(p)) {
    set_defaults(p);
    if (!screen::load_screen_file(p)) screen::fatal_message(p, screen::Msg::kProgramDiskMissing);
  }

  p.session.temp_file_path = platform::make_path_keeping_blanks(p.options.temp_path, "TEMP!", ".S94");
  p.screen.version_label = version_label(p.frame.build_date);
  if (p.screen.version_label.size() < 12) screen::fatal_message(p, screen::Msg::kProgramDiskMissing);
  if (!p.frame.refused_drive_entries.empty())
    screen::show_error(p, drive_entry_refused(p.frame.refused_drive_entries.front()));
  else if (p.frame.drive_c_refused)
    screen::show_error(p, kDriveCRefused);
}

}  // namespace frame
