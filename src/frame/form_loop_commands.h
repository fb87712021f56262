// The form loop and the table of its commands. A row holds one command: its keys, its choice in
// the commands menu, its key-bar label and the FormLoop member that carries it out. The loop's key
// dispatch, the commands menu, the key bar and the keys a form screen accepts all read the table,
// so a command is one row of the table and one member.
#pragma once

#include <cstdint>
#include <span>

#include "forms/navigation.h"
#include "screen/key_labels.h"

struct Program;

namespace frame {

struct FormCommand;

// One running form loop: one form copy shown page by page, the line under the cursor edited and
// checked, and each command key carried out. The command members return false when the loop must
// end.
class FormLoop {
 public:
  FormLoop(Program& p, int copy_index) : p_(p), a_(copy_index) {}
  void run();

  // Leaves the copy; on the main form with unsaved changes, after asking.
  bool leave();
  bool save();
  // Recalculates and redraws without clearing the screen.
  bool recalculate_in_place();
  bool commands_menu();
  bool supporting_detail();
  // Recalculates and names the copy first, so the lists show the return as it now stands.
  bool open_forms_list();
  bool toggle_override();
  // Every form loop leaves, as with F10.
  bool quit_to_menu();
  // Recalculates, then runs a form loop on a copy chosen from the copies list.
  bool choose_copy();
  bool show_summary();
  bool open_configuration();
  // Ends the loop when its copy went with the deleted ones; finds it again when it only moved.
  bool delete_marked_copies();
  bool open_file_management();
  // F7: the print menu, then the return by its choice; the copy shown is current again after.
  bool print();
  // F3: fills the return from a federal return file; ends the loop when its copy went with the
  // copies an earlier import had made.
  bool import_federal_return();
  // The help menu, opening on the topic of this form at its page.
  bool show_help();
  // The calculator on the current line; a saved result is stored into it.
  bool open_calculator();
  bool insert_statement_row();
  bool delete_statement_row();
  bool sort_statement();
  // Alt-K: the audit report of the return.
  bool audit();

 private:
  bool start();
  // Recalculates and redraws; false when the copy no longer exists.
  bool redraw_screen();
  bool find_copy_again();
  // Line 24 besides the page counter: the tax summary unless a message stands there, and the
  // insert mode indicator.
  void draw_message_line();
  void draw_running_total();
  // Acts on a key; false when the loop must end.
  bool act(int key);
  bool navigate(int key);
  bool carry_out(const FormCommand& command);

  Program& p_;
  int a_;
  int f_ = 0;
  int copy_number_ = 0;
  int page_ = 1;
  int line_ = 0;
  bool redraw_ = true;
  bool full_ = true;
  int drawn_page_ = 0;  // the page now on the screen
  forms::Pages pages_;
};

// Where a command acts. The keys of every row end an edit on every form, so a statement's command
// pressed on another form is ignored there instead of reaching the line being edited.
enum class Scope : uint8_t { kEveryForm, kStatementForm };

struct FormCommand {
  int key;
  int other_key = 0;           // a second key for the same command
  char letter = 0;             // its choice in the commands menu, 0 for none
  char shortcut = 0;           // the letter the menu turns its keys into, when not its choice's
  screen::KeyLabel label = screen::kLabelNone;  // the key-bar label of a function key
  Scope scope = Scope::kEveryForm;
  bool in_menu = false;        // the commands menu accepts the key, as the shortcut of a choice
  bool menu_restores = false;  // the commands menu's rectangle is restored before the command runs
  bool (FormLoop::*run)();
};

std::span<const FormCommand> form_commands();
// The command a form screen carries out for a key; null for a key that is not a command.
const FormCommand* form_command(int key);
// The command of a commands-menu choice; null for a letter that is not a command's.
const FormCommand* menu_command(int letter);

// The key bar and active keys of a form screen, and of the commands menu over it.
void set_form_keys(Program& p);
void set_menu_keys(Program& p);

}  // namespace frame
