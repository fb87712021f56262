#include <vector>

#include "forms/copy_lists.h"
#include "frame/form_loop.h"
#include "frame/form_loop_commands.h"
#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "forms/registry.h"
#include "frame/program.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace frame {

using namespace forms;
namespace {

constexpr int kCommandsScreen = 16;
constexpr int kFormsListScreen = 31;

struct ListedForm {
  int form;  // 0 for a heading
};

// Runs a form loop on a form that has no copy yet, or on the copies of a multi-copy form,
// through its cross-reference row.
void open_listed_form(Program& p, int form) {
  FormEntry& e = p.form_table[form];
  bool multi = e.max_copies > 1;
  if (e.copies_in_use == 0) {
    if (std::optional<screen::Msg> message = attach_check(p, form)) {
      screen::show_message(p, *message);
      return;
    }
    if (multi) {
      while (open_by_reference(p, form) && p.form_table[form].max_copies > 1) {
      }
    } else {
      int n = add_copy_by_reference(p, form);
      if (n > 0) form_loop(p, n);
    }
    return;
  }
  if (multi) {
    if (attach_check(p, form)) {
      int c = choose_copy_of_form(p, form);
      if (c >= 0) form_loop(p, c);
    } else {
      while (open_by_reference(p, form)) {
      }
    }
    return;
  }
  if (is_main_form(form)) {
    p.forms.exit_request = ExitRequest::kToMainForm;
    return;
  }
  form_loop(p, e.first_copy);
}

}  // namespace

void forms_list(Program& p, int form) {
  PickList list;
  list.search = true;
  list.screen = kFormsListScreen;
  place_list(list, {3, 4, 23, 78, 6, 17, 11, {12, 32, 0, 0}});
  list.search_row = 4;
  list.search_col = 8;
  list.search_length = 15;
  list.search_bright = true;
  list.current = 1;
  for (;;) {
    std::vector<ListedForm> listed;
    list.entries.clear();
    auto heading = [&](const char* text) {
      PickEntry e;
      e.heading = true;
      e.texts[0] = text;
      list.entries.push_back(e);
      listed.push_back({0});
    };
    auto add_section = [&](bool worksheets) {
      for (int f = 0; f <= kLastForm; ++f) {
        const FormEntry& fe = p.form_table[f];
        if (fe.definition_offset == 0 || (fe.section_flag == 'Y') != worksheets) continue;
        PickEntry e;
        e.texts[0] = fe.title;
        e.texts[1] = fe.list_text;
        e.bright = fe.copies_in_use > 0;
        list.entries.push_back(e);
        listed.push_back({f});
      }
    };
    heading("------ Forms and Schedules -------------------");
    add_section(false);
    heading("------ Worksheets ----------------------------");
    add_section(true);
    // The list comes back where it was, but every showing starts a new search.
    list.search_shown = false;
    int r = pick_list(p, list);
    if (r < 0 || r >= static_cast<int>(listed.size()) || listed[r].form == 0) return;
    reset_copies_position(p);
    open_listed_form(p, listed[r].form);
    load_form(p, form);
    if (p.forms.exit_request != ExitRequest::kNone) return;
  }
}

bool FormLoop::commands_menu() {
  std::vector<uint8_t> saved(static_cast<size_t>(20 * 80 * 2));
  screen::save_region(p_, 3, 1, 22, 80, saved.data());
  redraw_ = true;
  for (;;) {
    set_menu_keys(p_);
    p_.forms.page_keys = false;
    screen::draw_key_bar(p_);
    screen::draw_screen(p_, kCommandsScreen);
    p_.screen.remembered_choice = 0;
    // Every key comes back, also one that no choice begins with: the import's keys F3 and
    // Alt-L come as "C", and a key that no command takes is refused with a message.
    int k = screen::run_menu_selection(p_, kCommandsScreen, true);
    if (k == key::kEsc || k == key::kF10) {
      screen::restore_region(p_, 3, 1, 22, 80, saved.data());
      return true;
    }
    if (const FormCommand* command = menu_command(k)) {
      if (command->menu_restores) screen::restore_region(p_, 3, 1, 22, 80, saved.data());
      bool stays = carry_out(*command);
      redraw_ = true;
      return stays;
    }
    screen::show_message(p_, screen::Msg::kInvalidValue);
  }
}

}  // namespace frame
