#include "frame/form_loop.h"
#include "frame/print_menu.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "calc/recalc.h"
#include "forms/copy_lists.h"
#include "forms/summary.h"
#include "forms/supporting.h"
#include "frame/form_loop_commands.h"
#include "import/import.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/statement.h"
#include "forms/navigation.h"
#include "forms/registry.h"
#include "frame/configuration.h"
#include "help/audit_report.h"
#include "help/calculator.h"
#include "help/help.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace frame {

using namespace forms;
namespace {

constexpr int kFrameScreen = 1;

bool is_page_key(int k) { return k >= key::kAlt1 && k <= key::kAltEquals; }

// The stored bytes of a line, to tell afterwards whether an edit changed its value.
std::vector<uint8_t> value_bytes(const screen::Field& f) {
  if (!f.value) return {};
  int size = stored_size(type_letter(f.value_type()), f.length);
  return std::vector<uint8_t>(f.value, f.value + size);
}

// While the loop waits in a line, line 24 shows the tax summary whenever no message stands
// there: a key that clears a message brings it back at once.
class SummaryBetweenMessages {
 public:
  SummaryBetweenMessages(Program& p, std::function<void()> draw)
      : p_(p), outer_(std::move(p.screen.message_line_idle)) {
    p_.screen.message_line_idle = std::move(draw);
  }
  ~SummaryBetweenMessages() { p_.screen.message_line_idle = std::move(outer_); }
  SummaryBetweenMessages(const SummaryBetweenMessages&) = delete;
  SummaryBetweenMessages& operator=(const SummaryBetweenMessages&) = delete;

 private:
  Program& p_;
  std::function<void()> outer_;
};

}  // namespace

bool FormLoop::start() {
  f_ = p_.forms.copies[a_].form;
  p_.forms.exit_request = ExitRequest::kNone;
  screen::set_attribute(p_, p_.screen.attr.msgline);
  screen::clear_region(p_, 0, 1, 1, 25, 80);
  if (!load_form(p_, f_)) return false;
  if (!is_main_form(f_) && p_.form_table[f_].current_copy == 0) blank_form(p_, f_);
  select_copy(p_, f_, a_);
  if (is_statement(f_)) statement_title(p_, a_);
  copy_number_ = p_.forms.copies[a_].copy_number;
  pages_ = pages_of(p_, f_);
  page_ = 1;
  line_ = first_line(p_, pages_, 1);
  return true;
}

bool FormLoop::find_copy_again() {
  if (a_ <= p_.forms.last_copy && p_.forms.copies[a_].form == f_ && p_.forms.copies[a_].copy_number == copy_number_)
    return true;
  if (is_main_form(f_)) {
    a_ = 0;
  } else {
    a_ = copy_of(p_, f_, copy_number_);
    if (a_ == 0 || p_.forms.copies[a_].form != f_) return false;
  }
  load_form(p_, f_);
  select_copy(p_, f_, a_);
  return true;
}

bool FormLoop::redraw_screen() {
  redraw_ = false;
  // Copies deleted by a command, or by a computation, close up the table: find this copy again
  // by its form and copy number before and after recalculating.
  if (!find_copy_again()) return false;
  calc::recalc_from(p_, a_);
  if (!find_copy_again()) return false;
  screen::set_attribute(p_, p_.screen.attr.msgline);
  // A recalculation after an edit redraws only the values, unless the cursor left the page.
  if (page_ != drawn_page_) full_ = true;
  if (full_) {
    screen::clear_region(p_, 0, 1, 1, 23, 80);
    screen::clear_region(p_, 0, 25, 1, 25, 80);
  }
  if (!p_.screen.message_shown) screen::clear_region(p_, 0, 24, 1, 24, 80);
  set_form_keys(p_);
  p_.forms.page_keys = true;
  screen::draw_key_bar(p_);
  screen::update_clock(p_);
  // The frame behind the form; the version label is page 1's alone.
  screen::draw_items(p_, p_.screen.screen_set, kFrameScreen, false);
  select_tables(p_, f_);
  draw_page(p_, f_, page_, full_);
  drawn_page_ = page_;
  full_ = true;
  draw_form_frame(p_, f_, page_);
  draw_message_line();
  return true;
}

void FormLoop::draw_message_line() {
  if (!p_.screen.message_shown) draw_tax_summary(p_);
  draw_insert_mode(p_);
}

void FormLoop::draw_running_total() {
  int32_t total = statement_total(p_);
  int begin = page_first_line(p_, f_, page_), end = page_end_line(p_, f_, page_);
  for (int i = begin; i < end; ++i) {
    if (!statement_form::is_total_line(i)) continue;
    const screen::Field& t = p_.forms.current_set->fields[i];
    screen::set_attribute(p_, p_.screen.attr.field);
    screen::put_text(p_, t.row, t.col, money_picture(total, t.length, true));
  }
}

void FormLoop::run() {
  if (!start()) return;
  for (;;) {
    if (line_ < page_first_line(p_, f_, page_) || line_ >= page_end_line(p_, f_, page_)) {
      page_ = page_of(p_, pages_, line_);
      redraw_ = true;
    }
    if (p_.forms.exit_request == ExitRequest::kToMainForm && a_ == 0) {
      p_.forms.exit_request = ExitRequest::kNone;
      redraw_ = true;
    }
    if (redraw_ && p_.forms.exit_request == ExitRequest::kNone && !redraw_screen()) return;
    int key;
    for (;;) {
      if (p_.forms.exit_request != ExitRequest::kNone) {
        key = key::kF10;
        break;
      }
      const screen::Field& field = p_.forms.current_set->fields[line_];
      std::vector<uint8_t> before = value_bytes(field);
      {
        SummaryBetweenMessages summary(p_, [this] { draw_message_line(); });
        key = edit_field(p_, line_, tab_moves_on(p_, pages_, page_, line_));
      }
      bool changed = value_bytes(p_.forms.current_set->fields[line_]) != before;
      if (key == -key::kF1 || check_line(p_, f_, line_)) {
        // A changed value is followed by a recalculation, so that line 24 shows its effect.
        if (changed) {
          redraw_ = true;
          full_ = false;
        }
        break;
      }
    }
    if (is_statement(f_)) draw_running_total();
    if (!act(std::abs(key))) return;
  }
}

bool FormLoop::navigate(int key) {
  switch (key) {
    case key::kTab:
    case key::kEnter:
      line_ = next_line(p_, pages_, page_, line_);
      return true;
    case key::kShiftTab:
    case key::kUp:
      line_ = previous_line(p_, pages_, page_, line_);
      return true;
    case key::kDown:
      line_ = next_row(p_, pages_, page_, line_);
      return true;
    case key::kHome:
      line_ = first_line(p_, pages_, page_);
      return true;
    case key::kEnd:
      line_ = last_line(p_, pages_, page_);
      return true;
    case key::kPgDn:
      page_ = next_page(pages_, page_);
      line_ = first_line(p_, pages_, page_);
      redraw_ = true;
      return true;
    case key::kPgUp:
      page_ = previous_page(pages_, page_);
      line_ = first_line(p_, pages_, page_);
      redraw_ = true;
      return true;
    default:
      break;
  }
  if (key::is_click(key)) {
    int clicked = line_at(p_, pages_, page_, key::click_row(key), key::click_col(key));
    if (clicked >= 0) line_ = clicked;
    return true;
  }
  if (is_page_key(key)) {
    int n = key - key::kAlt1 + 1;
    page_ = n > pages_.last_page ? pages_.last_page : n;
    line_ = first_line(p_, pages_, page_);
    redraw_ = true;
    return true;
  }
  return false;
}

bool FormLoop::leave() {
  if (is_statement(f_) && statement_is_empty(p_)) {
    delete_copy(p_, a_, false);
    compact_copies(p_);
    return false;
  }
  calc::recalc_from(p_, a_);
  select_tables(p_, f_);
  name_copy(p_, f_, a_);
  if (!is_main_form(f_) || p_.session.saved || p_.forms.exit_request == ExitRequest::kQuitConfirmed) return false;
  p_.forms.exit_request = ExitRequest::kNone;
  bool quit = screen::ask_yes_no(p_, "OK to quit without saving tax return?");
  select_tables(p_, f_);
  if (!quit) p_.session.saved = returns::save_command(p_, a_).ok();
  redraw_ = true;
  if (quit || p_.session.saved) {
    screen::clear_status(p_);
    // The main form may have been reached from a supporting form (Alt-R): the loops below end too.
    if (p_.forms.loop_depth > 1) p_.forms.exit_request = ExitRequest::kQuitConfirmed;
    return false;
  }
  return true;
}

bool FormLoop::toggle_override() {
  const screen::Field& f = p_.forms.current_set->fields[line_];
  uint8_t shown = screen::read_char(p_, f.row, f.col - 3);
  redraw_ = true;
  full_ = false;
  if (shown != 'C' && shown != 'O') return true;
  // Either way the return's figures change: leaving must ask about saving.
  p_.session.saved = false;
  uint8_t& flags = p_.forms.current_flags[line_];
  if (flags & kOverrideBit) {
    flags = static_cast<uint8_t>(flags & ~kOverrideBit);
    screen::set_attribute(p_, p_.screen.attr.screen);
    screen::put_char(p_, f.row, f.col - 3, 'C');
  } else {
    flags = static_cast<uint8_t>(flags | kOverrideBit);
    screen::set_attribute(p_, p_.screen.attr.title);
    screen::put_char(p_, f.row, f.col - 3, 'O');
  }
  return true;
}

bool FormLoop::supporting_detail() {
  reset_copies_position(p_);
  for (;;) {
    calc::recalc_from(p_, a_);
    select_tables(p_, f_);
    name_copy(p_, f_, a_);
    int k = open_supporting(p_, a_, line_);
    if (k < 1) {
      if (k != -2) redraw_ = true;
      return true;
    }
    form_loop(p_, k);
    load_form(p_, f_);
    redraw_ = true;
    if (k > p_.forms.last_copy) return true;
    int g = p_.forms.copies[k].form;
    if (g == 0 || is_statement(g) || p_.forms.exit_request != ExitRequest::kNone ||
        p_.form_table[g].copies_in_use >= p_.form_table[g].max_copies)
      return true;
    if (!find_copy_again()) return true;
  }
}

bool FormLoop::save() {
  returns::save_command(p_, a_);
  load_form(p_, f_);
  redraw_ = true;
  return true;
}

bool FormLoop::recalculate_in_place() {
  redraw_ = true;
  full_ = false;
  return true;
}

bool FormLoop::open_forms_list() {
  calc::recalc_from(p_, a_);
  select_tables(p_, f_);
  name_copy(p_, f_, a_);
  forms_list(p_, f_);
  load_form(p_, f_);
  redraw_ = true;
  return true;
}

bool FormLoop::quit_to_menu() {
  p_.forms.exit_request = ExitRequest::kLeaveAll;
  calc::recalc_from(p_, a_);
  return true;
}

bool FormLoop::choose_copy() {
  calc::recalc_from(p_, a_);
  go_to_copy(p_);
  load_form(p_, f_);
  redraw_ = true;
  return true;
}

bool FormLoop::show_summary() {
  summary_screen(p_);
  redraw_ = true;
  return true;
}

bool FormLoop::print() {
  calc::recalc_from(p_, a_);
  print_current_return(p_);
  load_form(p_, f_);
  select_copy(p_, f_, a_);
  redraw_ = true;
  return true;
}

bool FormLoop::open_configuration() {
  configuration_menu(p_);
  load_form(p_, f_);
  redraw_ = true;
  return true;
}

bool FormLoop::delete_marked_copies() {
  bool deleted = delete_copies(p_);
  if (deleted) calc::recalc_all(p_);
  load_form(p_, f_);
  redraw_ = true;
  return !deleted || find_copy_again();
}

bool FormLoop::open_file_management() {
  returns::file_menu(p_);
  load_form(p_, f_);
  redraw_ = true;
  return true;
}

bool FormLoop::import_federal_return() {
  screen::Result imported = import::prime_return(p_);
  load_form(p_, f_);
  redraw_ = true;
  return !imported.ok() || find_copy_again();
}

bool FormLoop::show_help() {
  help::Printing out = help_printing(p_);
  help::help_menu(out, f_, page_);
  load_form(p_, f_);
  select_copy(p_, f_, a_);
  redraw_ = true;
  return true;
}

bool FormLoop::audit() {
  help::Printing out = help_printing(p_);
  help::audit_report(out);
  load_form(p_, f_);
  select_copy(p_, f_, a_);
  redraw_ = true;
  return true;
}

bool FormLoop::open_calculator() {
  std::optional<int32_t> result = help::calculator(p_, line_);
  select_tables(p_, f_);
  redraw_ = true;
  if (!result || refuses_entry(p_, line_)) return true;
  screen::Field& f = p_.forms.current_set->fields[line_];
  switch (f.value_type()) {
    case kMoney:
    case kDollars:
    case kMoneyZ:
      set_amount(f.value, *result);
      break;
    case kWhole:
      set_amount(f.value, *result / 100);
      break;
    default:
      return true;
  }
  p_.session.saved = false;
  return true;
}

bool FormLoop::insert_statement_row() {
  insert_row(p_, line_);
  redraw_ = true;
  return true;
}

bool FormLoop::delete_statement_row() {
  delete_row(p_, line_);
  redraw_ = true;
  return true;
}

bool FormLoop::sort_statement() {
  sort_dialog(p_);
  redraw_ = true;
  return true;
}

bool FormLoop::carry_out(const FormCommand& command) {
  // A statement's command on another form is ignored.
  if (command.scope == Scope::kStatementForm && !is_statement(f_)) return true;
  // A command may draw over the form (lists, dialogs), so the form is redrawn whole after it
  // unless the command itself asks for less.
  full_ = true;
  return (this->*command.run)();
}

bool FormLoop::act(int key) {
  if (navigate(key)) return true;
  if (const FormCommand* command = form_command(key)) return carry_out(*command);
  p_.console.bell();
  return true;
}

void form_loop(Program& p, int copy_index) {
  ++p.forms.loop_depth;
  FormLoop(p, copy_index).run();
  // Once the outermost loop has ended, a confirmed quit has done its work.
  if (--p.forms.loop_depth == 0 && p.forms.exit_request == ExitRequest::kQuitConfirmed)
    p.forms.exit_request = ExitRequest::kNone;
}

}  // namespace frame
