// Field-by-field entry on a screen of the screen set: the configuration screens and the
// statement sort dialog edit their fields one after the other, as the form loop does a page.
#include "forms/formhdlr.h"
#include "forms/navigation.h"
#include "forms/forms_context.h"
#include "screen/screen.h"

namespace forms {
namespace {

// Hot keys that leave the field as it stands, unchecked: help, and the first page.
bool skips_check(int result) {
  return result == -key::kF1 || result == -key::kAltF1 || result == -key::kAlt1;
}

}  // namespace

int screen_entry(FormsContext& p, int screen, int wrap_result, int start_line) {
  select_tables(p, 0);
  // Paging belongs to forms: on a screen PgUp and PgDn do not end an edit.
  p.forms.page_keys = false;
  Pages pages = pages_of(p, 0);
  int shown = screen;
  int line = start_line >= 0 ? start_line : first_line(p, pages, screen);
  for (;;) {
    // A screen set without fields past this screen leaves nothing to enter.
    if (line >= line_count(p)) return key::kEsc;
    int holder = page_of(p, pages, line);
    if (holder != shown) {
      screen::set_attribute(p, p.screen.attr.msgline);
      screen::clear_region(p, 0, 3, 1, 22, 80);
      draw_page(p, 0, holder, true);
      shown = holder;
    }
    int result = edit_field(p, line, tab_moves_on(p, pages, shown, line));
    if (!skips_check(result) && !check_screen_field(p, line, shown)) continue;
    if (result < 0) return -result;
    switch (result) {
      case key::kTab:
      case key::kEnter: {
        int next = next_line(p, pages, shown, line);
        if (wrap_result != 0 && next <= line && next == first_line(p, pages, shown)) return wrap_result;
        line = next;
        break;
      }
      case key::kShiftTab:
      case key::kUp:
        line = previous_line(p, pages, shown, line);
        break;
      case key::kDown:
        line = next_row(p, pages, shown, line);
        break;
      case key::kHome:
        line = first_line(p, pages, shown);
        break;
      case key::kEnd:
        line = last_line(p, pages, shown);
        break;
      default:
        if (key::is_click(result)) {
          int clicked = line_at(p, pages, shown, key::click_row(result), key::click_col(result));
          if (clicked >= 0) line = clicked;
        }
        break;
    }
  }
}

}  // namespace forms
