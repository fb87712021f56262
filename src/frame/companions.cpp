// The companion-program menu on the screens of "CASCRN3.S94", and running another program: the
// three programs the user sets up and the federal return program.
#include <cstdio>
#include <optional>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "forms/storage_file.h"
#include "frame/configuration.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "platform/process.h"
#include "program.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace frame {
namespace {

constexpr const char* kCompanionFile = "CASCRN3.S94";
constexpr const char* kMainScreenFile = "CASCRN1.S94";
constexpr const char* kFederalProgramName = "VELKR";
constexpr int kFrameScreen = 1;
constexpr int kMenuScreen = 7;
constexpr int kSetupScreen = 8;
constexpr int kReturnLabel = 4;
// The menu's area, saved while the set-up screen is shown and put back afterwards.
constexpr int kSaveTop = 3, kSaveLeft = 4, kSaveBottom = 22, kSaveRight = 78;

bool is_quit_key(int k) { return k == key::kEsc || k == 'Q' || k == 'q' || k == key::kF10; }

void set_keys(Program& p, bool menu) {
  screen::clear_keys(p);
  screen::set_key(p, 10, kReturnLabel);
  if (menu) screen::add_active_key(p, key::kEnter);
  screen::add_active_key(p, key::kEsc);
  screen::draw_key_bar(p);
}

// The whole menu with the frame above it, after another program has had the screen.
void draw_menu(Program& p) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 1, 1, p.screen.message_shown ? 23 : 25, 80);
  screen::draw_screen(p, kFrameScreen);
  screen::update_clock(p);
  set_keys(p, true);
  show_screen(p, kMenuScreen);
}

void setup(Program& p) {
  forms::Options& o = p.options;
  std::vector<OptionBinding> bindings{{&o.federal_program_dir, true}};
  for (forms::CompanionProgram& c : o.companions) {
    bindings.push_back({&c.name});
    bindings.push_back({&c.directory});
    bindings.push_back({&c.description});
  }
  BoundScreen fields(p, kSetupScreen, std::move(bindings));
  set_keys(p, false);
  show_screen(p, kSetupScreen);
  for (int k = 0; k != key::kEsc && k != key::kF10;) k = forms::screen_entry(p, kSetupScreen, 0);
  fields.store();
}

// The host file of a program: an executable NAME94.EXE or NAME94 in its directory.
std::optional<std::string> program_file(Program& p, const std::string& directory, const std::string& name) {
  for (const char* extension : {".EXE", ""}) {
    std::optional<std::string> host = p.fs.host_path(make_path(directory, name + "94", extension));
    if (host && platform::is_executable_file(*host)) return host;
  }
  return std::nullopt;
}

}  // namespace

void run_program(Program& p, const std::string& directory, const std::string& name) {
  screen::set_attribute(p, p.screen.attr.screen);
  screen::clear_region(p, 0, 1, 1, 25, 80);
  write_options(p);
  // The temp storage file holds the swapped-out copies of the return in memory, which the user
  // can go back to ("3" in the return menu): it stays open and locked while the other program
  // runs (which does not inherit it), so that no program started meanwhile takes it, and holds
  // every one of them. Only without a return is it deleted.
  if (!return_in_memory(p)) forms::delete_temp_file(p);
  else forms::catch_up_temp_file(p);
  screen::show_cursor(p, false);

  std::optional<std::string> file = program_file(p, directory, name);
  if (!file) {
    screen::show_message(p, screen::Msg::kProgramNotFound);
    return;
  }
  p.console.suspend();
  int status = platform::run_and_wait(*file);
  p.console.resume();
  if (status == platform::kProgramNotStarted) screen::show_message(p, screen::Msg::kProgramNotFound);
  if (status == platform::kNoResources) screen::show_message(p, screen::Msg::kNotEnoughMemory);
}

void companion_menu(Program& p) {
  screen::switch_screen_file(p, kCompanionFile);
  if (!p.screen.screen_set_loaded) {
    screen::show_message(p, screen::Msg::kProgramDiskMissing);
    screen::switch_screen_file(p, kMainScreenFile);
    return;
  }
  forms::Options& o = p.options;
  BoundScreen names(p, kMenuScreen,
                    {{&o.companions[0].name}, {&o.companions[1].name}, {&o.companions[2].name}});
  set_keys(p, true);
  show_screen(p, kMenuScreen);
  std::vector<uint8_t> saved(2 * (kSaveBottom - kSaveTop + 1) * (kSaveRight - kSaveLeft + 1));
  auto save = [&] { screen::save_region(p, kSaveTop, kSaveLeft, kSaveBottom, kSaveRight, saved.data()); };
  save();
  for (;;) {
    p.screen.remembered_choice = p.frame.companion_choice;
    int k = screen::run_menu(p, kMenuScreen);
    p.frame.companion_choice = p.screen.remembered_choice;
    switch (k) {
      case '1':
      case '2':
      case '3': {
        const forms::CompanionProgram& c = o.companions[k - '1'];
        run_program(p, c.directory, c.name);
        draw_menu(p);
        save();
        break;
      }
      case 'F':
        run_program(p, o.federal_program_dir, kFederalProgramName);
        draw_menu(p);
        save();
        break;
      case 'I':
        setup(p);
        screen::restore_region(p, kSaveTop, kSaveLeft, kSaveBottom, kSaveRight, saved.data());
        set_keys(p, true);
        names.fill();
        forms::select_tables(p, 0);
        forms::draw_page(p, 0, kMenuScreen, false);
        break;
      default:
        if (is_quit_key(k)) {
          p.screen.remembered_choice = 0;
          screen::switch_screen_file(p, kMainScreenFile);
          return;
        }
        screen::show_message(p, screen::Msg::kInvalidValue);
        break;
    }
  }
}

}  // namespace frame
