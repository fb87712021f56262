// Printing from the frame: the print menu (CASCRN2.S94 screen 2), the print option screens and
// the printer set-up screens, printing the return in memory (F7) or returns chosen from the
// return directory (main menu "2"), and what the print job shows on the screen.
#include "frame/print_menu.h"

#include <span>

#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "frame/configuration.h"
#include "frame/frame.h"
#include "frame/print_preview.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/key_map.h"
#include "screen/screen.h"

namespace frame {
namespace {

constexpr const char* kPrintScreenFile = "CASCRN2.S94";
constexpr const char* kMainScreenFile = "CASCRN1.S94";
constexpr int kPrintMenuScreen = 2, kSetupScreen = 3, kTypeScreen = 4, kCodesScreen = 5, kSetupStringScreen = 7,
              kOptionsScreen = 8, kPortScreen = 9, kMoreOptionsScreen = 10;
constexpr int kPreviewChoice = '6';
constexpr int kSaveTop = 3, kSaveLeft = 3, kSaveBottom = 22, kSaveRight = 78;

// What a key does on the print menus and the option and code screens. A menu's choices come back
// as their letters, which each menu reads for itself.
enum class Action { kLeave, kChoose, kShowAgain, kOtherScreen };
using screen::KeyBinding;
using KeyMap = std::span<const KeyBinding<Action>>;
constexpr KeyBinding<Action> kLeaveKey = screen::return_keys(Action::kLeave);
constexpr auto kMenuKeys = screen::menu_keys(Action::kLeave, Action::kChoose);
// The printer codes: F2 and F1 end the entry and show the screen again.
constexpr KeyBinding<Action> kCodesKeys[] = {kLeaveKey,
                                             {.key = key::kF2, .other_key = key::kF1, .action = Action::kShowAgain}};
constexpr KeyBinding<Action> kSetupStringKeys[] = {kLeaveKey, {.key = key::kEnter, .action = Action::kLeave},
                                                   {.key = key::kF1, .action = Action::kShowAgain}};
// The two option screens: PgUp and PgDn turn from one to the other.
constexpr KeyBinding<Action> kOptionsKeys[] = {
    kLeaveKey,
    {.key = key::kF2, .action = Action::kLeave},
    {.key = key::kPgUp, .other_key = key::kPgDn, .action = Action::kOtherScreen},
};

// Esc, "Q", "q" and F10 leave a menu, and a screen of options or codes.
bool is_quit_key(int k) {
  const KeyBinding<Action>* b = screen::find_key(kMenuKeys, k);
  return b && b->action == Action::kLeave;
}

// What the key does on a screen of the map; kShowAgain for a key the map does not have.
Action action_of(KeyMap map, int k) { return screen::action_of(map, k, Action::kShowAgain); }

print::PrintContext context(Program& p) { return {p, p.print}; }

void show_keys(Program& p, KeyMap map) {
  screen::set_keys(p, map);
  screen::draw_key_bar(p);
}

void set_menu_keys(Program& p) { show_keys(p, kMenuKeys); }

std::string summary(const Program& p) {
  const std::string& d = p.options.print_settings;
  static const char* const kModes[] = {"Draft; ", "Data; ", "Laser; ", "Graphic; "};
  char mode = d[print::kPrintMode];
  std::string s = mode >= '1' && mode <= '4' ? kModes[mode - '1'] : "";
  char alternate = d[print::kAlternateMode];
  s += alternate == '1' ? "Substitute; " : alternate == '2' ? "Data; " : "Laser; ";
  if (d[print::kToPdf] == 'Y') return s + "to PDF";
  return s + (d[print::kToPrinter] == 'N' ? "to File" : "to Prn");
}

// Runs a menu of choices that set one option character: the keys it takes, or a blank.
char choose(Program& p, int screen_number, const std::string& keys) {
  set_menu_keys(p);
  show_screen(p, screen_number);
  for (;;) {
    int k = screen::run_menu_selection(p, screen_number, true);
    if (is_quit_key(k)) return ' ';
    if (k >= 0 && k < 256 && keys.find(static_cast<char>(k)) != std::string::npos) return static_cast<char>(k);
    screen::show_message(p, screen::Msg::kInvalidValue);
  }
}

void printer_type(Program& p) {
  char type = choose(p, kTypeScreen, "123456");
  if (type == ' ') return;
  p.options.printer[print::kPrinterType] = type;
  if (p.options.codes_mode == 'M' && screen::ask_yes_no(p, "Shall I reset printer codes to default values?"))
    p.options.codes_mode = 'D';
  print::PrintContext c = context(p);
  print::load_print_driver(c);
}

void manual_codes(Program& p) {
  std::vector<OptionBinding> bindings;
  for (auto& row : p.options.printer_codes)
    for (int& v : row) bindings.push_back({.number = &v});
  BoundScreen fields(p, kCodesScreen, std::move(bindings));
  show_keys(p, kCodesKeys);
  print::PrintContext c = context(p);
  for (;;) {
    show_screen(p, kCodesScreen);
    int k = forms::screen_entry(p, kCodesScreen, 0);
    fields.store();
    if (!is_quit_key(k)) continue;
    if (screen::ask_yes_no(p, "Are you sure you want to change control codes?")) {
      p.options.codes_mode = 'M';
      print::rebuild_manual_strings(c);
    } else {
      print::load_print_driver(c);
    }
    return;
  }
}

void setup_string(Program& p) {
  BoundScreen fields(p, kSetupStringScreen, {{&p.options.printer_setup}});
  show_keys(p, kSetupStringKeys);
  show_screen(p, kSetupStringScreen);
  while (action_of(kSetupStringKeys, forms::screen_entry(p, kSetupStringScreen, key::kEnter)) != Action::kLeave) {
  }
  fields.store();
}

// Screen 3; true when the user changed something through one of its choices.
bool printer_setup_screen(Program& p) {
  const forms::Options& o = p.options;
  std::string codes = o.printer[print::kPrinterType] >= '5' ? "N/A" : o.codes_mode == 'D' ? "Default Codes" : "Manually Set";
  char port = o.printer[print::kPrinterPort];
  std::string port_name = std::string("LPT") + (port >= '1' && port <= '3' ? port : '4');
  std::string type_name = print::printer_name(o.printer[print::kPrinterType]);
  std::string setup = o.printer_setup.substr(0, 20);
  BoundScreen fields(p, kSetupScreen, {{&type_name}, {&codes}, {&port_name}, {&setup}});
  set_menu_keys(p);
  show_screen(p, kSetupScreen);
  for (;;) {
    int k = screen::run_menu_selection(p, kSetupScreen, true);
    switch (k) {
      case '1':
        printer_type(p);
        return true;
      case '2':
        if (o.printer[print::kPrinterType] >= '5') {
          screen::show_message(p, screen::Msg::kCantChangeHpCodes);
          continue;
        }
        manual_codes(p);
        return true;
      case '3':
        if (char c = choose(p, kPortScreen, "1234"); c != ' ') p.options.printer[print::kPrinterPort] = c;
        return true;
      case '4':
        setup_string(p);
        return true;
      default:
        if (is_quit_key(k)) return false;
        screen::show_message(p, screen::Msg::kInvalidValue);
    }
  }
}

void print_options_screens(Program& p) {
  forms::Options& o = p.options;
  std::string& d = o.print_settings;
  BoundScreen first(p, kOptionsScreen,
                    {{.setting = &d[print::kPrintMode]}, {.setting = &d[print::kAlternateMode]},
                     {.setting = &d[print::kCopies]}, {&o.horizontal_adjust}, {&o.vertical_adjust}});
  BoundScreen second(p, kMoreOptionsScreen,
                     {{.setting = &d[print::kPrintWorksheets]}, {.setting = &d[print::kUnderlineCodes]},
                      {.setting = &d[print::kCopiesPerForm]}, {.setting = &d[print::kToPrinter]},
                      {&o.print_path, true}, {.setting = &d[print::kBlankPages]},
                      {.setting = &d[print::kPausePages]}, {.setting = &d[print::kDateSignatures]},
                      {.setting = &d[print::kDatePreparer]}, {.setting = &d[print::kToPdf]}});
  show_keys(p, kOptionsKeys);
  int shown = kOptionsScreen;
  for (;;) {
    show_screen(p, shown);
    int k = forms::screen_entry(p, shown, 0);
    first.store();
    second.store();
    Action a = action_of(kOptionsKeys, k);
    if (a == Action::kOtherScreen) shown = shown == kOptionsScreen ? kMoreOptionsScreen : kOptionsScreen;
    else if (a == Action::kLeave) break;
  }
  // The second copy of the print mode follows the first.
  d[2] = d[print::kPrintMode];
}

// Screen 2; the choice that starts printing ('3', '4' or '5') or the preview ('6'), or 0 when
// the user left.
int print_choice_menu(Program& p) {
  screen::switch_screen_file(p, kPrintScreenFile);
  if (!p.screen.screen_set_loaded) {
    screen::show_message(p, screen::Msg::kProgramDiskMissing);
    screen::switch_screen_file(p, kMainScreenFile);
    return 0;
  }
  int result = 0;
  for (bool done = false; !done;) {
    std::string type_name = print::printer_name(p.options.printer[print::kPrinterType]);
    std::string output = summary(p);
    BoundScreen fields(p, kPrintMenuScreen, {{&type_name}, {&output}});
    set_menu_keys(p);
    show_screen(p, kPrintMenuScreen);
    for (bool read = true; read;) {
      int k = screen::run_menu_selection(p, kPrintMenuScreen, true);
      read = false;
      switch (k) {
        case '1':
          while (printer_setup_screen(p)) {
          }
          break;
        case '2':
          print_options_screens(p);
          break;
        case '3': case '4': case '5': case '6':
          p.options.print_settings[print::kPrintKind] = k == '3' || k == '6' ? '1' : k == '4' ? '2' : '4';
          result = k;
          done = true;
          break;
        default:
          if (is_quit_key(k)) {
            done = true;
            break;
          }
          screen::show_message(p, screen::Msg::kInvalidValue);
          read = true;
      }
    }
  }
  screen::switch_screen_file(p, kMainScreenFile);
  return result;
}

// A return without a name prints under the name TAX, and keeps it.
void name_unnamed_return(Program& p) {
  if (p.session.return_file_name == std::string(8, ' ')) p.session.return_file_name = "TAX     ";
}

std::string print_file_path(const Program& p) {
  return platform::make_path_keeping_blanks(p.options.print_path, p.session.return_file_name,
                   p.options.print_settings[print::kToPdf] == 'Y' ? ".PDF" : ".LDT");
}

// While a preview job runs its pages stay in memory; afterwards the jobs print again.
class PreviewJob {
 public:
  PreviewJob(Program& p, bool preview) : p_(p) {
    p_.print.preview = preview;
    p_.print.job.pages.clear();
  }
  ~PreviewJob() { p_.print.preview = false; }
  PreviewJob(const PreviewJob&) = delete;
  PreviewJob& operator=(const PreviewJob&) = delete;

  void show() {
    show_print_preview(p_, p_.print.job.pages.pages());
    p_.print.job.pages.clear();
  }

 private:
  Program& p_;
};

void clear_page_area(Program& p) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 3, 1, 22, 80);
}

void strike_a_key(Program& p) {
  screen::put_text(p, 13, 26, "Strike any key when ready...");
  p.console.flush();
  screen::wait_key(p);
  screen::read_key(p);
}

}  // namespace

void show_print_report(calc::CalcContext& c, const print::ReportInfo& r) {
  Program& p = static_cast<Program&>(static_cast<returns::ReturnsContext&>(c));
  switch (r.what) {
    case print::Report::kPage:
      clear_page_area(p);
      if (r.pause) {
        screen::put_text(p, 11, 26, "Ready to print PAGE ");
        screen::put_text(p, 11, 46, std::string(1, r.page));
        screen::put_text(p, 11, 48, "of ");
        screen::put_text(p, 11, 51, r.title);
        strike_a_key(p);
        screen::clear_region(p, 0, 11, 1, 13, 80);
      }
      screen::put_text(p, 9, 26, "Working on tax return:");
      screen::put_text(p, 9, 49, r.file_name);
      screen::put_text(p, 11, 26, r.to_file ? "Building page " : "Printing page ");
      screen::put_text(p, 11, 40, std::string(1, r.page));
      screen::put_text(p, 11, 42, "of ");
      screen::put_text(p, 11, 45, r.title);
      break;
    case print::Report::kStatements:
      clear_page_area(p);
      screen::put_text(p, 11, 26, "Printing Attaching Statements");
      if (r.pause) {
        strike_a_key(p);
        screen::clear_region(p, 0, 13, 1, 13, 80);
      }
      break;
    case print::Report::kChangePaper: {
      std::string text = "Change paper...";
      text.resize(40, ' ');
      screen::put_text(p, 11, 26, text);
      strike_a_key(p);
      screen::clear_region(p, 0, 11, 1, 13, 80);
      break;
    }
    case print::Report::kMissingFile:
      screen::clear_status(p);
      screen::put_text(p, 13, 26, "Error with    ");
      screen::put_text(p, 13, 40, r.title);
      break;
  }
  p.console.flush();
}

void print_current_return(Program& p) {
  int choice = print_choice_menu(p);
  print::PrintContext c = context(p);
  const bool preview = choice == kPreviewChoice;
  if (choice == 0 || (!preview && !print::printer_ready(c))) return;
  name_unnamed_return(p);
  p.print.driver.setup_bytes = print::parse_setup_string(p.options.printer_setup);
  PreviewJob job(p, preview);
  if (choice == '5') print::print_blank_forms(c, print_file_path(p));
  else print::print_return(c, print_file_path(p));
  print::close_print_output(c);
  if (preview) job.show();
}

help::Printing help_printing(Program& p) {
  return {context(p), [&p] {
            name_unnamed_return(p);
            return print_file_path(p);
          }};
}

void print_menu(Program& p) {
  std::string marks;
  if (!returns::choose_files(p, p.options.data_path, ".CA4", 'P', marks).ok()) return;
  int choice = print_choice_menu(p);
  print::PrintContext c = context(p);
  const bool preview = choice == kPreviewChoice;
  if (choice == 0 || (!preview && !print::printer_ready(c))) return;
  if (choice == '5') {
    name_unnamed_return(p);
    print::print_blank_forms(c, print_file_path(p));
    return;
  }
  std::vector<returns::DirectoryEntry> chosen;
  for (size_t i = 0; i < p.returns.directory.size() && i < marks.size(); ++i)
    if (static_cast<uint8_t>(marks[i]) == forms::kCheckMark) chosen.push_back(p.returns.directory[i]);
  std::string not_printed;
  PreviewJob job(p, preview);
  for (const returns::DirectoryEntry& entry : chosen) {
    p.print.driver.setup_bytes = print::parse_setup_string(p.options.printer_setup);
    if (!prepare_temp_file(p, '2')) break;
    clear_return_state(p);
    std::string name = entry.name;
    name.resize(returns::kFileNameLength, ' ');
    p.session.return_file_name = name;
    // A return that cannot be loaded is passed over; the batch goes on and says so at its end.
    if (!returns::load_return_file(p, returns::listed_path(p.options.data_path, entry)).ok()) {
      not_printed += (not_printed.empty() ? "" : " ") + entry.name;
      continue;
    }
    int result = print::print_return(c, print_file_path(p));
    print::close_print_output(c);
    if (result == print::kStopped) break;
  }
  if (!not_printed.empty()) screen::show_error(p, "Not printed: " + not_printed);
  if (preview) job.show();
}

}  // namespace frame
