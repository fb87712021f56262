#include "forms/pick_list.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "forms/forms_context.h"
#include "screen/key_map.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace forms {
namespace {

constexpr uint8_t kFrameHorizontal = 205;
constexpr uint8_t kFrameVertical = 186;
constexpr uint8_t kPositionMarker = 178;

enum class Action { kUp, kDown, kPageUp, kPageDown, kHome, kEnd, kChoose, kCancel, kChangeDirectory, kMarkAll };
using screen::KeyBinding;
constexpr KeyBinding<Action> kListKeys[] = {
    {.key = key::kUp, .other_key = key::kShiftTab, .action = Action::kUp},
    {.key = key::kDown, .other_key = key::kTab, .action = Action::kDown},
    {.key = key::kPgUp, .action = Action::kPageUp},
    {.key = key::kPgDn, .action = Action::kPageDown},
    {.key = key::kHome, .action = Action::kHome},
    {.key = key::kEnd, .action = Action::kEnd},
    {.key = key::kEnter, .action = Action::kChoose},
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelReturn, .action = Action::kCancel},
};
// The keys of a list that gives F3 back to change the directory, and of a list that marks.
constexpr KeyBinding<Action> kChangeDirectoryKeys[] = {
    {.key = key::kF3, .label = screen::kLabelChgDir, .action = Action::kChangeDirectory}};
constexpr KeyBinding<Action> kMarkingKeys[] = {
    {.key = key::kF9, .label = screen::kLabelAll, .action = Action::kMarkAll}};

// The row of a key among the list's keys; null for another key.
const KeyBinding<Action>* list_binding(const PickList& l, int key) {
  if (const KeyBinding<Action>* b = screen::find_key(kListKeys, key)) return b;
  if (l.f3_returns)
    if (const KeyBinding<Action>* b = screen::find_key(kChangeDirectoryKeys, key)) return b;
  if (l.marking) return screen::find_key(kMarkingKeys, key);
  return nullptr;
}

constexpr std::string_view kSearchLead = "Search: [";

int last_entry(const PickList& l) { return static_cast<int>(l.entries.size()) - 1; }

bool selectable(const PickList& l, int i) {
  return i >= 0 && i <= last_entry(l) && !l.entries[i].heading;
}

// The first entry from i on, stepping by step, that is not a heading; -1 when there is none.
int selectable_from(const PickList& l, int i, int step) {
  for (; i >= 0 && i <= last_entry(l); i += step)
    if (!l.entries[i].heading) return i;
  return -1;
}

// Entry i, or the next one that is not a heading, or else the nearest one before it.
int nearest_selectable(const PickList& l, int i) {
  int found = selectable_from(l, i, 1);
  return found >= 0 ? found : selectable_from(l, i, -1);
}

int search_length(const PickList& l) { return std::clamp(l.search_length, 0, kMaxSearchLength); }

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// Makes entry i current; when it is off the view, the view follows it: moving down it becomes
// the last visible entry, otherwise the first.
void move_to(PickList& l, int i, bool down) {
  if (i < 0) return;
  l.current = i;
  if (l.current < l.top) l.top = l.current;
  else if (l.current >= l.top + l.rows) l.top = down ? l.current - l.rows + 1 : l.current;
}

void move_down(PickList& l) { move_to(l, selectable_from(l, l.current + 1, 1), true); }

void draw_row(FormsContext& p, const PickList& l, int r) {
  const auto& attr = p.screen.attr;
  int row = l.first_row + r, i = l.top + r;
  screen::set_attribute(p, attr.window);
  screen::clear_region(p, 0, row, l.box_left + 1, row, l.box_right - 1);
  if (i > last_entry(l)) return;
  const PickEntry& e = l.entries[i];
  bool is_current = i == l.current;
  if (is_current) {
    screen::set_attribute(p, attr.bar);
    screen::clear_region(p, 0, row, l.mark_col, row, l.box_right - 1);
  }
  screen::set_attribute(p, is_current ? attr.bar : attr.bright);
  screen::put_char(p, row, l.mark_col, e.mark);
  screen::set_attribute(p, is_current ? attr.bar : e.bright ? attr.bright : attr.window);
  for (size_t k = 0; k < e.texts.size(); ++k)
    if (e.texts[k]) screen::put_text(p, row, l.text_cols[k], *e.texts[k]);
}

void draw_bottom_frame(FormsContext& p, const PickList& l) {
  int row = l.box_bottom, count = static_cast<int>(l.entries.size());
  // "PGUP" or "PGDN" when entries are hidden that way, else the frame line.
  auto hint = [&](int col, bool hidden, const char* text) {
    if (hidden) {
      screen::set_attribute(p, p.screen.attr.window);
      screen::put_text(p, row, col, text);
    } else {
      screen::set_attribute(p, p.screen.attr.bright);
      screen::put_char_run(p, row, col, kFrameHorizontal, 4);
    }
  };
  hint(l.box_left + 2, l.top > 0, "PGUP");
  hint(l.box_left + 8, l.top + l.rows - 1 < last_entry(l), "PGDN");
  if (l.f3_returns) {
    char counter[48];
    std::snprintf(counter, sizeof counter, " (Cursor on #%3d of %3d) ", count == 0 ? 0 : l.current + 1, count);
    screen::set_attribute(p, p.screen.attr.window);
    screen::put_text(p, row, l.box_left + 14, counter);
  }
}

// The marker on the left frame column beside the visible rows stands as far down that track as
// the current entry stands in the list.
void draw_position_marker(FormsContext& p, const PickList& l) {
  screen::set_attribute(p, p.screen.attr.frame);
  for (int r = 0; r < l.rows; ++r) screen::put_char(p, l.first_row + r, l.box_left, kFrameVertical);
  int span = last_entry(l);
  int step = span > 0 && l.rows > 1 ? l.current * (l.rows - 1) / span : 0;
  screen::put_char(p, l.first_row + step, l.box_left, kPositionMarker);
}

void draw_search_line(FormsContext& p, const PickList& l) {
  int length = search_length(l);
  std::string shown = l.search_buffer;
  shown.resize(length, ' ');
  screen::set_attribute(p, l.search_bright ? p.screen.attr.bright : p.screen.attr.window);
  screen::put_text(p, l.search_row, l.search_col, std::string(kSearchLead) + shown + "]");
}

void redraw(FormsContext& p, const PickList& l) {
  screen::set_keys(p, kListKeys);
  if (l.f3_returns) screen::add_keys(p, kChangeDirectoryKeys);
  if (l.marking) screen::add_keys(p, kMarkingKeys);
  screen::draw_key_bar(p);
  // The block's screen comes first: a screen that draws the frame clears the box's inside.
  if (l.screen != 0) draw_screen_page(p, l.screen);
  for (int r = 0; r < l.rows; ++r) draw_row(p, l, r);
  draw_bottom_frame(p, l);
  draw_position_marker(p, l);
  if (l.search) {
    draw_search_line(p, l);
    screen::set_cursor(p, l.search_row,
                       l.search_col + static_cast<int>(kSearchLead.size() + l.search_buffer.size()));
    screen::show_cursor(p, false);
  } else {
    screen::show_cursor(p, true);
  }
}

// Edits the search buffer by the key, then makes current the first entry whose first text
// begins with the buffer, or failing that the first whose first text sorts after it.
void type_ahead(PickList& l, int key) {
  if (key == key::kBackspace || key == key::kLeft) {
    if (!l.search_buffer.empty()) l.search_buffer.pop_back();
  } else if (static_cast<int>(l.search_buffer.size()) < search_length(l)) {
    l.search_buffer += upper(std::string(1, static_cast<char>(key)));
  }
  int after = -1;
  for (int i = 0; i <= last_entry(l); ++i) {
    const PickEntry& e = l.entries[i];
    if (e.heading || !e.texts[0]) continue;
    std::string text = upper(*e.texts[0]);
    if (text.starts_with(l.search_buffer)) {
      move_to(l, i, false);
      return;
    }
    if (after < 0 && text > l.search_buffer) after = i;
  }
  move_to(l, after, false);
}

bool is_printable(int key) { return key >= 32 && key <= 126; }

// The mouse in the list: the wheel moves as Up and Down do; a click on a row makes it current,
// and a click on the current row chooses it as Enter does. Other mouse events do nothing.
int list_key(PickList& l, int k) {
  if (k == key::kWheelUp) return key::kUp;
  if (k == key::kWheelDown) return key::kDown;
  if (!key::is_mouse(k)) return k;
  if (!key::is_click(k)) return 0;
  int row = key::click_row(k) - l.first_row, col = key::click_col(k);
  if (row < 0 || row >= l.rows || col <= l.box_left || col >= l.box_right) return 0;
  int i = l.top + row;
  if (i > last_entry(l) || !selectable(l, i)) return 0;
  if (i == l.current) return key::kEnter;
  move_to(l, i, false);
  return 0;
}

// A key that is none of the list's keys: a mark, or a letter of the search.
void mark_or_search(PickList& l, int key) {
  if (l.digit_marks && key >= '1' && key <= '9') {
    if (selectable(l, l.current)) l.entries[l.current].mark = static_cast<uint8_t>(key);
    move_down(l);
  } else if (l.marking && (key == ' ' || key == '+' || key == '-')) {
    if (selectable(l, l.current)) {
      uint8_t& mark = l.entries[l.current].mark;
      if (key == '+') mark = kCheckMark;
      else if (key == '-') mark = ' ';
      else mark = mark == ' ' ? kCheckMark : ' ';
    }
    move_down(l);
  } else if (l.search && (is_printable(key) || key == key::kBackspace || key == key::kLeft)) {
    type_ahead(l, key);
  }
}

}  // namespace

int pick_list(FormsContext& p, PickList& l) {
  l.current = std::clamp(l.current, 0, std::max(last_entry(l), 0));
  if (!selectable(l, l.current)) {
    int i = nearest_selectable(l, l.current);
    if (i >= 0) l.current = i;
  }
  if (l.top < 0 || l.top > l.current || l.current >= l.top + l.rows) l.top = l.current;
  if (l.search && !l.search_shown) {
    l.search_buffer.clear();
    l.search_shown = true;
  }
  screen::draw_box(p, l.box_top, l.box_left, l.box_bottom, l.box_right);

  for (;;) {
    redraw(p, l);
    int key = list_key(l, screen::read_input(p));
    int top_before = l.top;
    const KeyBinding<Action>* pressed = list_binding(l, key);
    if (!pressed) {
      mark_or_search(l, key);
    } else {
      switch (pressed->action) {
        case Action::kUp: move_to(l, selectable_from(l, l.current - 1, -1), false); break;
        case Action::kDown: move_down(l); break;
        case Action::kPageUp: {
          int new_top = std::max(0, l.top - l.rows);
          int i = nearest_selectable(l, new_top);
          if (i >= 0) {
            l.top = new_top;
            move_to(l, i, false);
          }
          break;
        }
        case Action::kPageDown:
          move_to(l, nearest_selectable(l, std::min(l.top + l.rows, last_entry(l))), false);
          break;
        case Action::kHome: {
          int i = nearest_selectable(l, 0);
          if (i >= 0) {
            l.top = 0;
            move_to(l, i, false);
          }
          break;
        }
        case Action::kEnd: move_to(l, selectable_from(l, last_entry(l), -1), false); break;
        case Action::kChoose:
          if (selectable(l, l.current)) {
            if (l.marking && std::none_of(l.entries.begin(), l.entries.end(),
                                          [](const PickEntry& e) { return e.mark != ' '; }))
              l.entries[l.current].mark = kCheckMark;
            return l.current;
          }
          break;
        case Action::kCancel: return kPickCancelled;
        case Action::kChangeDirectory: return kPickChangeDir;
        case Action::kMarkAll:
          for (PickEntry& e : l.entries)
            if (!e.heading) e.mark = kCheckMark;
          break;
      }
    }
    if (l.view_returns && l.top != top_before) return kPickViewMoved;
  }
}

}  // namespace forms
