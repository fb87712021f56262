// The configuration menu on the screens of "CASCRN3.S94": drives, paths and settings, the screen
// colours and the preparer information, each edited in place on its own screen.
#include "frame/configuration.h"

#include <algorithm>
#include <cstdio>

#include "forms/formhdlr.h"
#include "forms/storage_file.h"
#include "frame/options.h"
#include "frame/program.h"
#include "screen/key_map.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace frame {
namespace {

constexpr const char* kConfigurationFile = "CASCRN3.S94";
constexpr const char* kMainScreenFile = "CASCRN1.S94";
constexpr int kMenuScreen = 2;
constexpr int kSettingsScreen = 3;
constexpr int kColourScreen = 4;
constexpr int kPreparerScreen = 5;
// The menu's area, saved while a choice runs and put back afterwards.
constexpr int kSaveTop = 3, kSaveLeft = 7, kSaveBottom = 22, kSaveRight = 76;
// A text colour on its own background is refused on leaving the colour screen; the other
// changes stay and the cursor waits on the refused colour.
constexpr const char* kUnreadableColour = "Text color must differ from its background";

// kInvalid: a key or choice the screen has no row for.
enum class Action {
  kLeave, kChoose, kDrivesAndSettings, kColours, kPreparer, kColourDefaults, kMonoDefaults, kInvalid
};
using screen::KeyBinding;
constexpr KeyBinding<Action> kLeaveKey = screen::return_keys(Action::kLeave);
constexpr auto kMenuKeys = screen::menu_keys(Action::kLeave, Action::kChoose,
                                             {{.key = '1', .action = Action::kDrivesAndSettings},
                                              {.key = '2', .action = Action::kColours},
                                              {.key = '3', .action = Action::kPreparer}});
// The settings and preparer screens: their entry ends with Esc or F10.
constexpr KeyBinding<Action> kEntryKeys[] = {kLeaveKey};
// The colour screen: F2 and F3 put in the colour and the monochrome defaults.
constexpr KeyBinding<Action> kColourKeys[] = {
    kLeaveKey,
    {.key = key::kF2, .label = screen::kLabelColour, .action = Action::kColourDefaults},
    {.key = key::kF3, .label = screen::kLabelMono, .action = Action::kMonoDefaults},
};

bool ends_entry(int k) { return screen::action_of(kEntryKeys, k, Action::kInvalid) == Action::kLeave; }

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void set_entry_keys(Program& p) { screen::set_keys(p, kEntryKeys); }

// Edits the fields of a screen until Esc or F10.
void enter_until_done(Program& p, int screen) {
  for (int k = 0; !ends_entry(k);) k = forms::screen_entry(p, screen, 0);
}

void drives_and_settings(Program& p) {
  forms::Options& o = p.options;
  std::string old_temp_path = o.temp_path;
  BoundScreen fields(p, kSettingsScreen,
                     {{&o.data_path, true}, {&o.federal_data_path, true}, {&o.temp_path, true},
                      {.setting = &o.settings[forms::kRounding]},
                      {.setting = &o.settings[forms::kAutoAdvance]},
                      {.setting = &o.settings[forms::kShowDescriptions]},
                      {.setting = &o.settings[forms::kDirectorySortOrder]}});
  set_entry_keys(p);
  screen::draw_key_bar(p);
  show_screen(p, kSettingsScreen);
  enter_until_done(p, kSettingsScreen);
  fields.store();

  o.data_path = upper(o.data_path);
  o.federal_data_path = upper(o.federal_data_path);
  o.temp_path = upper(o.temp_path);
  p.returns.reread_directory = true;
  if (o.temp_path != upper(old_temp_path)) frame::move_temp_file(p);
  set_temp_storage_mode(p);
}

void colours(Program& p) {
  auto& c = p.options.colours;
  // The screen lists the frame before background B; the options keep it last.
  constexpr int kFieldOfColour[10] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 6};
  std::vector<OptionBinding> bindings(10);
  for (int i = 0; i < 10; ++i) bindings[kFieldOfColour[i]].number = &c[i];
  BoundScreen fields(p, kColourScreen, std::move(bindings));
  screen::set_keys(p, kColourKeys);
  screen::draw_key_bar(p);
  int start_line = -1;
  for (;;) {
    show_screen(p, kColourScreen);
    int k = forms::screen_entry(p, kColourScreen, 0, start_line);
    Action a = screen::action_of(kColourKeys, k, Action::kInvalid);
    start_line = -1;
    if (a == Action::kColourDefaults || a == Action::kMonoDefaults) {
      c = a == Action::kColourDefaults ? kColourColours : kMonoColours;
      fields.fill();
    } else if (a == Action::kLeave) {
      fields.store();
      int refused = unreadable_colour(c);
      if (refused < 0) break;
      screen::show_error(p, kUnreadableColour);
      start_line = fields.line_of(kFieldOfColour[refused]);
    }
  }
  derive_attributes(p);
}

void preparer(Program& p) {
  forms::Options& o = p.options;
  BoundScreen fields(p, kPreparerScreen,
                     {{.setting = &o.screen5_settings[0]}, {&o.preparer_name}, {&o.firm_name},
                      {&o.preparer_address}, {&o.preparer_city}, {&o.preparer_state}, {&o.preparer_zip},
                      {&o.firm_ein}, {&o.preparer_ssn}, {&o.preparer_phone}});
  set_entry_keys(p);
  screen::draw_key_bar(p);
  show_screen(p, kPreparerScreen);
  enter_until_done(p, kPreparerScreen);
  fields.store();
}

void set_menu_keys(Program& p) {
  screen::set_keys(p, kMenuKeys);
  screen::draw_key_bar(p);
}

}  // namespace

BoundScreen::BoundScreen(Program& p, int screen, std::vector<OptionBinding> bindings)
    : p_(p), first_field_(screen::page_field_begin(p.screen.pages, screen)), bindings_(std::move(bindings)) {
  auto& fields = p.screen.screen_set.fields;
  int end = std::min<int>(screen::page_field_end(p.screen.pages, screen), static_cast<int>(fields.size()));
  // Every field of the screen gets a buffer, bound or not, so that none edits through a stale
  // pointer; the widest value is a text of the field's width and its terminating 0.
  for (int i = first_field_; i < end; ++i) {
    buffers_.emplace_back(std::max<size_t>(fields[i].length + 1u, 2u), 0);
    fields[i].value = buffers_.back().data();
  }
  fill();
}

void BoundScreen::fill() {
  auto& fields = p_.screen.screen_set.fields;
  for (size_t k = 0; k < buffers_.size() && k < bindings_.size(); ++k) {
    const OptionBinding& b = bindings_[k];
    const screen::Field& f = fields[first_field_ + k];
    std::vector<uint8_t>& buf = buffers_[k];
    std::fill(buf.begin(), buf.end(), 0);
    if (b.number) {
      forms::set_int16(buf.data(), static_cast<int16_t>(*b.number));
    } else if (b.setting) {
      buf[0] = static_cast<uint8_t>(*b.setting);
    } else if (b.text) {
      std::string t = b.text->substr(0, f.length);
      t.resize(f.length, ' ');
      std::copy(t.begin(), t.end(), buf.begin());
    }
  }
}

void BoundScreen::store() {
  auto& fields = p_.screen.screen_set.fields;
  for (size_t k = 0; k < buffers_.size() && k < bindings_.size(); ++k) {
    const OptionBinding& b = bindings_[k];
    const screen::Field& f = fields[first_field_ + k];
    const std::vector<uint8_t>& buf = buffers_[k];
    if (b.number) {
      *b.number = forms::get_int16(buf.data());
    } else if (b.setting) {
      *b.setting = static_cast<char>(buf[0]);
    } else if (b.text) {
      std::string t(buf.begin(), buf.begin() + f.length);
      std::replace(t.begin(), t.end(), '\0', ' ');
      if (b.path)
        t.erase(t.find_last_not_of(' ') + 1);
      else
        t.resize(b.text->size(), ' ');
      *b.text = t;
    }
  }
}

void show_screen(Program& p, int screen) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 3, 1, 22, 80);
  forms::select_tables(p, 0);
  forms::draw_page(p, 0, screen, true);
}

void move_temp_file(Program& p) {
  p.session.temp_file_path = platform::make_path_keeping_blanks(p.options.temp_path, "TEMP!", ".S94");
  forms::move_temp_file(p);
}

void configuration_menu(Program& p) {
  screen::switch_screen_file(p, kConfigurationFile);
  if (!p.screen.screen_set_loaded) {
    screen::show_message(p, screen::Msg::kProgramDiskMissing);
    screen::switch_screen_file(p, kMainScreenFile);
    return;
  }
  set_menu_keys(p);
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 3, 1, 22, 80);
  screen::draw_screen(p, kMenuScreen);
  std::vector<uint8_t> saved(2 * (kSaveBottom - kSaveTop + 1) * (kSaveRight - kSaveLeft + 1));
  screen::save_region(p, kSaveTop, kSaveLeft, kSaveBottom, kSaveRight, saved.data());
  for (;;) {
    set_menu_keys(p);
    p.screen.remembered_choice = p.frame.configuration_choice;
    int k = screen::run_menu(p, kMenuScreen);
    p.frame.configuration_choice = p.screen.remembered_choice;
    Action a = screen::action_of(kMenuKeys, k, Action::kInvalid);
    if (a == Action::kDrivesAndSettings) {
      drives_and_settings(p);
    } else if (a == Action::kColours) {
      colours(p);
    } else if (a == Action::kPreparer) {
      preparer(p);
    } else if (a == Action::kLeave) {
      p.frame.configuration_choice = 0;
      p.screen.remembered_choice = 0;
      screen::switch_screen_file(p, kMainScreenFile);
      return;
    } else {
      screen::show_message(p, screen::Msg::kInvalidValue);
      continue;
    }
    screen::restore_region(p, kSaveTop, kSaveLeft, kSaveBottom, kSaveRight, saved.data());
  }
}

}  // namespace frame
