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
#include "frame/program.h"
#include "screen/key_map.h"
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
// The menu's area, saved while the set-up screen is shown and put back afterwards.
constexpr int kSaveTop = 3, kSaveLeft = 4, kSaveBottom = 22, kSaveRight = 78;

// kInvalid: a key or choice the menu has no row for.
enum class Action { kLeave, kChoose, kCompanion, kFederalProgram, kSetup, kInvalid };
using screen::KeyBinding;
// The menu: "1" to "3" start the companion programs.
constexpr auto kMenuKeys = screen::menu_keys(Action::kLeave, Action::kChoose,
                                             {{.key = '1', .action = Action::kCompanion},
                                              {.key = '2', .action = Action::kCompanion},
                                              {.key = '3', .action = Action::kCompanion},
                                              {.key = 'F', .action = Action::kFederalProgram},
                                              {.key = 'I', .action = Action::kSetup}});
// The set-up screen: its entry ends with Esc or F10.
constexpr KeyBinding<Action> kSetupKeys[] = {screen::return_keys(Action::kLeave)};


template <class Map>
void show_keys(Program& p, const Map& map) {
  screen::set_keys(p, map);
  screen::draw_key_bar(p);
}

// The whole menu with the frame above it, after another program has had the screen.
void draw_menu(Program& p) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 1, 1, p.screen.message_shown ? 23 : 25, 80);
  screen::draw_screen(p, kFrameScreen);
  screen::update_clock(p);
  show_keys(p, kMenuKeys);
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
  show_keys(p, kSetupKeys);
  show_screen(p, kSetupScreen);
  while (screen::action_of(kSetupKeys, forms::screen_entry(p, kSetupScreen, 0), Action::kInvalid) != Action::kLeave) {
  }
  fields.store();
}

// The host file of a program: an executable NAME94.EXE or NAME94 in its directory.
std::optional<std::string> program_file(Program& p, const std::string& directory, const std::string& name) {
  for (const char* extension : {".EXE", ""}) {
    std::optional<std::string> host = p.fs.host_path(platform::make_path_keeping_blanks(directory, name + "94", extension));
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
  show_keys(p, kMenuKeys);
  show_screen(p, kMenuScreen);
  std::vector<uint8_t> saved(2 * (kSaveBottom - kSaveTop + 1) * (kSaveRight - kSaveLeft + 1));
  auto save = [&] { screen::save_region(p, kSaveTop, kSaveLeft, kSaveBottom, kSaveRight, saved.data()); };
  save();
  for (;;) {
    p.screen.remembered_choice = p.frame.companion_choice;
    int k = screen::run_menu(p, kMenuScreen);
    p.frame.companion_choice = p.screen.remembered_choice;
    switch (screen::action_of(kMenuKeys, k, Action::kInvalid)) {
      case Action::kCompanion: {
        const forms::CompanionProgram& c = o.companions[k - '1'];
        run_program(p, c.directory, c.name);
        draw_menu(p);
        save();
        break;
      }
      case Action::kFederalProgram:
        run_program(p, o.federal_program_dir, kFederalProgramName);
        draw_menu(p);
        save();
        break;
      case Action::kSetup:
        setup(p);
        screen::restore_region(p, kSaveTop, kSaveLeft, kSaveBottom, kSaveRight, saved.data());
        show_keys(p, kMenuKeys);
        names.fill();
        forms::select_tables(p, 0);
        forms::draw_page(p, 0, kMenuScreen, false);
        break;
      case Action::kLeave:
        p.screen.remembered_choice = 0;
        screen::switch_screen_file(p, kMainScreenFile);
        return;
      case Action::kChoose:
      case Action::kInvalid:
        screen::show_message(p, screen::Msg::kInvalidValue);
        break;
    }
  }
}

}  // namespace frame
