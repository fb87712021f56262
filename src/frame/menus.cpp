#include "frame/configuration.h"
#include "frame/frame.h"
#include "frame/print_menu.h"
#include "frame/form_loop.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "forms/storage_file.h"
#include "frame/options.h"
#include "frame/program.h"
#include "platform/new_files.h"
#include "returns/returns.h"
#include "screen/key_map.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace frame {
namespace {

constexpr int kFrameScreen = 1;
constexpr int kMainMenuScreen = 2;
constexpr int kReturnMenuScreen = 3;
// What a key or a choice of the main menu and the return submenu does. The choices come back
// from the menu as their letters; a new return's row names its main form.
// kInvalid: a key or choice the menu has no row for.
enum class Choice { kLeave, kChoose, kReturns, kPrint, kConfiguration, kFiles, kCompanions, kNewReturn, kLoadReturn,
                    kContinueReturn, kInvalid };
struct MenuAction {
  Choice choice;
  int return_type = 0;
};
using screen::KeyBinding;
constexpr MenuAction kLeave{Choice::kLeave}, kChoose{Choice::kChoose};
constexpr auto kMainMenuKeys = screen::menu_keys(kLeave, kChoose,
                                                 {{.key = '1', .action = {Choice::kReturns}},
                                                  {.key = '2', .action = {Choice::kPrint}},
                                                  {.key = '4', .action = {Choice::kConfiguration}},
                                                  {.key = '5', .action = {Choice::kFiles}},
                                                  {.key = '6', .action = {Choice::kCompanions}}});
constexpr auto kReturnMenuKeys =
    screen::menu_keys(kLeave, kChoose,
                      {{.key = '1', .action = {Choice::kNewReturn, forms::kForm540}},
                       {.key = 'A', .other_key = 'a', .action = {Choice::kNewReturn, forms::kForm540a}},
                       {.key = 'Z', .other_key = 'z', .action = {Choice::kNewReturn, forms::kForm540ez}},
                       {.key = 'N', .other_key = 'n', .action = {Choice::kNewReturn, forms::kForm540nr}},
                       {.key = '2', .action = {Choice::kLoadReturn}},
                       {.key = '3', .action = {Choice::kContinueReturn}}});
constexpr const char* kTempDirectoryReadOnly = "Temp work directory cannot be written";

// What the menu's key or choice does.
template <class Map>
MenuAction action_of(const Map& map, int k) {
  return screen::action_of(map, k, MenuAction{Choice::kInvalid});
}

void draw_menu_screen(Program& p, int menu_screen) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 1, 1, p.screen.message_shown ? 23 : 25, 80);
  screen::draw_key_bar(p);
  screen::draw_screen(p, kFrameScreen);
  screen::draw_screen(p, menu_screen);
  screen::update_clock(p);
}

// Going back to the return in memory: its temp storage file stays held meanwhile; when the file
// is kept open, a return without one (it began in the other mode and wrote nothing yet) gets it now.
bool reopen_temp_file(Program& p) {
  if (p.options.temp_storage_mode != forms::TempStorageMode::kKeptOpen || p.session.temp_file) return true;
  return forms::create_temp_file(p);
}

}  // namespace

void new_return(Program& p, int return_type) {
  p.session.saved = true;
  p.screen.message_shown = false;
  forms::clear_copies(p);
  p.form_table[return_type].copies_in_use = 0;
  forms::load_form(p, return_type);
  forms::blank_form(p, return_type);
  forms::FormCopy& main = p.forms.copies[0];
  main.form = static_cast<uint8_t>(return_type);
  main.copy_number = 1;
  main.line_tag = {' ', ' ', ' ', 0};
  main.name.fill(' ');
  main.temp_position = -1;
  forms::add_new_return_copies(p);
  form_loop(p, 0);
}

const ClosingLine kClosingLines[2] = {{10, 28, "THANK YOU for using Velkor"},
                                      {19, 18, "REMEMBER TO BACKUP YOUR TAX RETURN DATA FILES."}};

void main_menu(Program& p, int pretyped_key) {
  bool redraw = true;
  for (;;) {
    screen::set_keys(p, kMainMenuKeys);
    if (redraw) draw_menu_screen(p, kMainMenuScreen);
    redraw = true;
    int k;
    if (pretyped_key != ' ' && pretyped_key != 0) {
      k = pretyped_key;
      pretyped_key = 0;
    } else {
      p.screen.remembered_choice = p.frame.main_menu_choice;
      k = screen::run_menu(p, kMainMenuScreen);
      p.frame.main_menu_choice = p.screen.remembered_choice;
    }
    switch (action_of(kMainMenuKeys, k).choice) {
      case Choice::kReturns:
        return_menu(p);
        break;
      case Choice::kConfiguration:
        configuration_menu(p);
        break;
      case Choice::kCompanions:
        companion_menu(p);
        break;
      case Choice::kFiles:
        returns::file_menu(p);
        break;
      case Choice::kPrint:
        print_menu(p);
        break;
      case Choice::kLeave:
        return;
      default:
        screen::show_message(p, screen::Msg::kInvalidValue);
        redraw = false;
        break;
    }
  }
}

void return_menu(Program& p) {
  screen::set_keys(p, kReturnMenuKeys);
  for (;;) {
    draw_menu_screen(p, kReturnMenuScreen);
    p.screen.remembered_choice = 0;
    MenuAction a = action_of(kReturnMenuKeys, screen::run_menu(p, kReturnMenuScreen));
    switch (a.choice) {
      case Choice::kNewReturn:
        if (prepare_temp_file(p, '1')) {
          clear_return_state(p);
          new_return(p, a.return_type);
          return;
        }
        break;
      case Choice::kLoadReturn:
        if (prepare_temp_file(p, '2')) {
          clear_return_state(p);
          if (returns::load_command(p).ok()) {
            form_loop(p, 0);
            return;
          }
        }
        break;
      case Choice::kContinueReturn:
        if (!return_in_memory(p) || !reopen_temp_file(p)) {
          screen::show_message(p, screen::Msg::kLoadReturnFirst);
          break;
        }
        form_loop(p, 0);
        return;
      case Choice::kLeave:
        return;
      default:
        screen::show_message(p, screen::Msg::kInvalidValue);
        break;
    }
  }
}

bool return_in_memory(const Program& p) { return forms::is_main_form(p.forms.copies[0].form); }

int prepare_temp_file(Program& p, char purpose) {
  p.fs.reset_critical_error();
  forms::delete_temp_file(p);
  if (p.options.temp_storage_mode == forms::TempStorageMode::kOnDemand) return 1;
  // A directory that is there but takes no files is no invalid drive.
  if (platform::write_protected(p.fs, p.session.temp_file_path) &&
      p.fs.critical_error() == platform::kWriteProtected) {
    screen::show_error(p, kTempDirectoryReadOnly);
    return 0;
  }
  if (!forms::create_temp_file(p)) {
    bool drive = p.fs.critical_error() != platform::kNoCriticalError;
    screen::show_message(p, drive ? screen::Msg::kTempDriveNotReady : screen::Msg::kInvalidTempDrive);
    return 0;
  }
  int64_t need = purpose == '1' ? 20000 : 12000;
  if (p.fs.disk_free_bytes(p.fs.drive_of(p.session.temp_file_path)) < need) {
    screen::show_message(p, screen::Msg::kTempSpaceNeeded);
    return 0;
  }
  return 1;
}

void clear_return_state(Program& p) {
  p.results = calc::CrossFormResults{};
  p.session.return_file_name = std::string(8, ' ');
  p.session.return_text = std::string(25, ' ');
  p.session.saved = true;
}

void exit_sequence(Program& p) {
  screen::set_attribute(p, p.screen.attr.screen);
  screen::clear_region(p, 0, 1, 1, 25, 80);
  write_options(p);
  forms::delete_temp_file(p);
  for (const ClosingLine& line : kClosingLines) screen::put_text(p, line.row, line.col, line.text);
  p.console.flush();
}

int run(Program& p, const std::vector<std::string>& args) {
  try {
    start_up(p, args);
    p.screen.on_end_request = [&p](screen::ScreenContext&, int signal) { end_on_request(p, signal); };
    offer_recovery(p);
    int pretyped = ' ';
    if (!args.empty() && !args[0].empty() && !is_ignore_options_flag(args[0]))
      pretyped = static_cast<unsigned char>(args[0][0]);
    main_menu(p, pretyped);
    exit_sequence(p);
    return 0;
  } catch (const ProgramExit& e) {
    return e.code;
  }
}

}  // namespace frame
