#include "frame/form_loop_commands.h"

#include "platform/keys.h"
#include "frame/program.h"
#include "screen/key_map.h"
#include "screen/screen.h"

namespace frame {

using namespace forms;
using namespace screen;  // the key-bar labels
namespace {

constexpr FormCommand kCommands[] = {
    {.key = key::kF10, .other_key = key::kEsc, .label = kLabelReturn, .run = &FormLoop::leave},
    {.key = key::kF1, .label = kLabelHelp, .run = &FormLoop::show_help},
    {.key = key::kF2, .letter = '3', .label = kLabelSave, .in_menu = true, .menu_restores = true,
     .run = &FormLoop::save},
    {.key = key::kF3, .other_key = key::kAltL, .letter = 'P', .shortcut = 'C', .label = kLabelPrime, .in_menu = true,
     .menu_restores = true, .run = &FormLoop::import_federal_return},
    {.key = key::kF4, .label = kLabelRecalc, .run = &FormLoop::recalculate_in_place},
    {.key = key::kF5, .label = kLabelMenu, .run = &FormLoop::commands_menu},
    {.key = key::kF6, .label = kLabelSupp, .run = &FormLoop::supporting_detail},
    {.key = key::kF7, .letter = '4', .label = kLabelPrint, .in_menu = true, .menu_restores = true,
     .run = &FormLoop::print},
    {.key = key::kF8, .letter = '1', .label = kLabelForms, .in_menu = true,
     .run = &FormLoop::open_forms_list},
    {.key = key::kF9, .label = kLabelOverride, .run = &FormLoop::toggle_override},
    {.key = '+', .letter = '5', .in_menu = true, .menu_restores = true, .run = &FormLoop::open_calculator},
    {.key = key::kAltQ, .letter = 'Q', .in_menu = true, .run = &FormLoop::quit_to_menu},
    {.key = key::kAltR, .letter = '9', .in_menu = true, .run = &FormLoop::choose_copy},
    {.key = key::kAltT, .letter = '6', .in_menu = true, .menu_restores = true,
     .run = &FormLoop::show_summary},
    {.key = key::kAltS, .letter = '7', .in_menu = true, .menu_restores = true,
     .run = &FormLoop::open_configuration},
    {.key = key::kAltD, .letter = '2', .in_menu = true, .run = &FormLoop::delete_marked_copies},
    {.key = key::kAltF, .letter = '8', .in_menu = true, .menu_restores = true,
     .run = &FormLoop::open_file_management},
    {.key = key::kAltK, .letter = 'K', .in_menu = true, .menu_restores = true, .run = &FormLoop::audit},
    {.key = key::kAltApostrophe, .scope = Scope::kStatementForm, .run = &FormLoop::insert_statement_row},
    {.key = key::kAltBackquote, .scope = Scope::kStatementForm, .run = &FormLoop::delete_statement_row},
    {.key = key::kAltF1, .scope = Scope::kStatementForm, .run = &FormLoop::sort_statement},
};

// The commands menu's own keys: it chooses with Enter, leaves with Esc and F10, and takes Alt-A
// as every menu of the program does (no choice here is "A", so it is refused as any choice the
// menu does not have).
struct MenuKey {};
constexpr screen::KeyBinding<MenuKey> kMenuKeys[] = {
    {.key = key::kF10, .label = kLabelReturn},
    {.key = key::kEnter},
    {.key = key::kEsc},
    {.key = key::kAltA},
};

}  // namespace

std::span<const FormCommand> form_commands() { return kCommands; }

const FormCommand* form_command(int key) { return screen::find_key(form_commands(), key); }

const FormCommand* menu_command(int letter) {
  for (const FormCommand& c : kCommands)
    if (c.letter != 0 && (c.letter == letter || c.shortcut == letter)) return &c;
  return nullptr;
}

void set_form_keys(Program& p) {
  screen::set_keys(p, form_commands());
  // The page keys end an edit as the commands do.
  for (int k = key::kAlt1; k <= key::kAltEquals; ++k) screen::add_active_key(p, k);
}

void set_menu_keys(Program& p) {
  screen::set_keys(p, kMenuKeys);
  for (const FormCommand& c : kCommands)
    if (c.in_menu) screen::bind_keys(p, c.key, c.other_key, kLabelNone);
}

}  // namespace frame
