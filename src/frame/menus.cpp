#include "frame/configuration.h"
#include "frame/frame.h"
#include "frame/print_menu.h"
#include "frame/form_loop.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "forms/storage_file.h"
#include "frame/options.h"
#include "program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace frame {
namespace {

constexpr int kFrameScreen = 1;
constexpr int kMainMenuScreen = 2;
constexpr int kReturnMenuScreen = 3;
constexpr int kReturnLabel = 4;

bool is_quit_key(int k) { return k == key::kEsc || k == 'Q' || k == 'q' || k == key::kF10; }

void set_menu_keys(Program& p) {
  screen::clear_keys(p);
  screen::set_key(p, 10, kReturnLabel);
  screen::add_active_key(p, key::kEnter);
  screen::add_active_key(p, key::kEsc);
}

void draw_menu_screen(Program& p, int menu_screen) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 1, 1, p.screen.message_shown ? 23 : 25, 80);
  screen::draw_key_bar(p);
  screen::draw_screen(p, kFrameScreen);
  screen::draw_screen(p, menu_screen);
  screen::update_clock(p);
}

int return_type_of_key(int k) {
  switch (k) {
    case 'A':
    case 'a':
      return forms::kForm540a;
    case 'Z':
    case 'z':
      return forms::kForm540ez;
    case 'N':
    case 'n':
      return forms::kForm540nr;
    default:
      return forms::kForm540;
  }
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
    set_menu_keys(p);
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
    switch (k) {
      case '1':
        return_menu(p);
        break;
      case '4':
        configuration_menu(p);
        break;
      case '6':
        companion_menu(p);
        break;
      case '5':
        returns::file_menu(p);
        break;
      case '2':
        print_menu(p);
        break;
      default:
        if (is_quit_key(k)) return;
        screen::show_message(p, screen::Msg::kInvalidValue);
        redraw = false;
        break;
    }
  }
}

void return_menu(Program& p) {
  set_menu_keys(p);
  for (;;) {
    draw_menu_screen(p, kReturnMenuScreen);
    p.screen.remembered_choice = 0;
    int k = screen::run_menu(p, kReturnMenuScreen);
    switch (k) {
      case '1':
      case 'A':
      case 'a':
      case 'Z':
      case 'z':
      case 'N':
      case 'n':
        if (prepare_temp_file(p, '1')) {
          clear_return_state(p);
          new_return(p, return_type_of_key(k));
          return;
        }
        break;
      case '2':
        if (prepare_temp_file(p, '2')) {
          clear_return_state(p);
          if (returns::load_command(p).ok()) {
            form_loop(p, 0);
            return;
          }
          p.forms.copies[0].form = 0;
        }
        break;
      case '3':
        if (!return_in_memory(p) || !reopen_temp_file(p)) {
          screen::show_message(p, screen::Msg::kLoadReturnFirst);
          break;
        }
        form_loop(p, 0);
        return;
      default:
        if (is_quit_key(k)) return;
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
