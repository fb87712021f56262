#include <vector>

#include "forms/copy_lists.h"
#include "forms/form_loop.h"
#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "forms/registry.h"
#include "frame/configuration.h"
#include "program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace forms {
namespace {

constexpr int kCommandsScreen = 16;
constexpr int kFormsListScreen = 31;
constexpr int kLabelReturn = 4;

struct ListedForm {
  int form;  // 0 for a heading
};

// Runs a form loop on a form that has no copy yet, or on the copies of a multi-copy form,
// through its cross-reference row.
void open_listed_form(Program& p, int form) {
  FormEntry& e = p.form_table[form];
  bool multi = e.max_copies > 1;
  if (e.copies_in_use == 0) {
    if (int message = attach_check(p, form)) {
      screen::show_message(p, message);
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
    if (attach_check(p, form) != 0) {
      int c = choose_copy_of_form(p, form);
      if (c >= 0) form_loop(p, c);
    } else {
      while (open_by_reference(p, form)) {
      }
    }
    return;
  }
  if (is_main_form(form)) {
    p.forms.exit_request = 1;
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
    int r = pick_list(p, list);
    if (r < 0 || r >= static_cast<int>(listed.size()) || listed[r].form == 0) return;
    reset_copies_position(p);
    open_listed_form(p, listed[r].form);
    load_form(p, form);
    if (p.forms.exit_request == 1 || p.forms.exit_request == 2) return;
  }
}

int commands_menu(Program& p, int form, int copy_number, int copy_index) {
  std::vector<uint8_t> saved(static_cast<size_t>(20 * 80 * 2));
  screen::save_region(p, 3, 1, 22, 80, saved.data());
  for (;;) {
    screen::clear_keys(p);
    screen::set_key(p, 10, kLabelReturn);
    const int active[] = {key::kEnter, key::kEsc,  key::kF8,   key::kAltD, key::kF2,  key::kF7,
                          '+',         key::kAltT, key::kAltS, key::kAltF, key::kF3,  key::kAltR,
                          key::kAltQ,  key::kAltA, key::kAltK, key::kAltL};
    for (int k : active) screen::add_active_key(p, k);
    p.forms.page_keys = false;
    screen::draw_key_bar(p);
    screen::draw_screen(p, kCommandsScreen);
    p.screen.remembered_choice = 0;
    int k = screen::run_menu(p, kCommandsScreen);
    switch (k) {
      case key::kEsc:
      case key::kF10:
        screen::restore_region(p, 3, 1, 22, 80, saved.data());
        return 0;
      case '1':
        forms_list(p, form);
        load_form(p, form);
        return 0;
      case '2': {
        delete_copies(p);
        load_form(p, form);
        const FormCopy& c = p.forms.copies[copy_index];
        bool gone = copy_index > p.forms.last_copy || c.form != form || c.copy_number != copy_number;
        return gone ? 1 : 0;
      }
      case '6':
        screen::restore_region(p, 3, 1, 22, 80, saved.data());
        summary_screen(p);
        return 0;
      case '7':
        screen::restore_region(p, 3, 1, 22, 80, saved.data());
        frame::configuration_menu(p);
        load_form(p, form);
        return 0;
      case '9':
        go_to_copy(p);
        load_form(p, form);
        return 0;
      case 'Q':
      case 'q':
        p.forms.exit_request = 2;
        return 0;
      case '3':
        screen::restore_region(p, 3, 1, 22, 80, saved.data());
        returns::save_command(p, copy_index);
        load_form(p, form);
        return 0;
      case '8':
        screen::restore_region(p, 3, 1, 22, 80, saved.data());
        returns::file_menu(p);
        load_form(p, form);
        return 0;
      case '4':
      case '5':
      case 'K':
      case 'P':
        // Printing, the calculator, the audit report and the import open from here.
        screen::restore_region(p, 3, 1, 22, 80, saved.data());
        p.console.bell();
        return 0;
      default:
        screen::show_message(p, 2);
        break;
    }
  }
}

}  // namespace forms
