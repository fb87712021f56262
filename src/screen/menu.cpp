#include "screen/screen_context.h"
#include "screen/bound_screens.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace screen {
namespace {

bool is_choice(const ScreenContext& p, int item) {
  const auto& items = p.screen.screen_set.items;
  return item >= 0 && item < static_cast<int>(items.size()) && items[item].is_choice();
}

bool in_screen(const ScreenContext& p, int screen, int item) {
  return item >= page_item_begin(p.screen.pages, screen) && item < page_item_end(p.screen.pages, screen);
}

int item_count(const ScreenContext& p) { return static_cast<int>(p.screen.screen_set.items.size()); }

// Menu letters for the shortcut keys a screen has made active.
int shortcut_letter(int key) {
  switch (key) {
    case key::kF8: return '1';
    case key::kAltD: return '2';
    case key::kF2: return '3';
    case key::kF7: return '4';
    case '+':
    case key::kF11: return '5';
    case key::kAltT: return '6';
    case key::kAltS: return '7';
    case key::kAltF: return '8';
    case key::kAltR: return '9';
    case key::kAltA: return 'A';
    case key::kF3:
    case key::kAltL: return 'C';
    case key::kAltK: return 'K';
    case key::kAltQ: return 'Q';
    case key::kF9: return 'Y';
    default: return key;
  }
}

constexpr int kFirstFourByteType = 4;  // "N", "$", "%", "Z", "@" and "X" hold four-byte numbers
constexpr std::string_view kFieldTypeLetters = "ABYIN$%Z@X";  // by value type

// Every screen whose fields the program binds one by one has exactly those fields.
bool has_bound_fields(const DefinitionSet& set, const PageTables& pages, const std::string& file_name) {
  for (const ScreenFields& s : bound_screens(file_name)) {
    int begin = page_field_begin(pages, s.screen), end = page_field_end(pages, s.screen);
    if (end - begin != s.fields) return false;
    for (int i = begin; i < end; ++i) {
      int type = set.fields[static_cast<size_t>(i)].value_type();
      if (s.amounts && type < kFirstFourByteType) return false;
      if (s.types && (type >= static_cast<int>(kFieldTypeLetters.size()) || kFieldTypeLetters[type] != s.types[i - begin]))
        return false;
    }
  }
  return true;
}

}  // namespace

int load_screen_file(ScreenContext& p) {
  if (p.screen.screen_set_loaded) return 1;
  auto read = [&](const std::string& path) {
    platform::File f = p.fs.open(path, "rb");
    if (!f) return false;
    show_status(p, "Working. Please wait...");
    std::string bytes;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) bytes.append(buf, n);
    DefinitionSet set;
    PageTables pages = p.screen.pages;
    bool ok = read_definition_records(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0, set,
                                      pages) &&
              has_bound_fields(set, pages, p.screen.screen_file);
    clear_status(p);
    if (!ok) return false;
    p.screen.screen_set = std::move(set);
    p.screen.pages = pages;
    return true;
  };
  bool ok = read(p.screen.screen_file);
  if (!ok && read("B:" + p.screen.screen_file)) {
    p.screen.files_on_drive_b = true;
    ok = true;
  }
  if (!ok) {
    // No screens rather than the screens of the file that was loaded before.
    p.screen.screen_set = DefinitionSet{};
    for (int s = 0; s <= kLastScreenNumber + 1; ++s) p.screen.pages.first_item[s] = p.screen.pages.first_field[s] = 0;
  }
  p.screen.screen_set_loaded = ok;
  return ok ? 1 : 0;
}

void switch_screen_file(ScreenContext& p, const std::string& name) {
  if (p.screen.screen_file == name && p.screen.screen_set_loaded) return;
  p.screen.screen_file = name;
  p.screen.screen_set_loaded = false;
  load_screen_file(p);
}

int first_choice(const ScreenContext& p, int screen) {
  for (int i = page_item_begin(p.screen.pages, screen); i < page_item_end(p.screen.pages, screen); ++i)
    if (is_choice(p, i)) return i;
  return page_item_begin(p.screen.pages, screen);
}

int last_choice(const ScreenContext& p, int screen) {
  for (int i = page_item_end(p.screen.pages, screen) - 1; i >= page_item_begin(p.screen.pages, screen); --i)
    if (is_choice(p, i)) return i;
  return first_choice(p, screen);
}

int next_choice(const ScreenContext& p, int screen, int item) {
  int n = item_count(p);
  if (n == 0) return item;
  int i = item;
  for (int step = 0; step < n; ++step) {
    i = (i + 1) % n;
    if (is_choice(p, i)) break;
  }
  return in_screen(p, screen, i) ? i : first_choice(p, screen);
}

int previous_choice(const ScreenContext& p, int screen, int item) {
  int i = item;
  for (;;) {
    --i;
    if (i < 0) return last_choice(p, screen);
    if (is_choice(p, i)) break;
  }
  return in_screen(p, screen, i) ? i : last_choice(p, screen);
}

void draw_choice(ScreenContext& p, int item, uint8_t attr, int row, int col) {
  const std::string& t = p.screen.screen_set.items[item].text;
  set_attribute(p, attr);
  put_char(p, row, col - 1, ' ');
  int c = col;
  for (size_t k = 0; k < t.size();) {
    uint8_t b = static_cast<uint8_t>(t[k]);
    if (b == 0xF2 && k + 2 < t.size()) {
      int n = static_cast<uint8_t>(t[k + 1]);
      put_char_run(p, row, c, static_cast<uint8_t>(t[k + 2]), n);
      c += n;
      k += 3;
    } else {
      put_char(p, row, c++, b);
      ++k;
    }
  }
  put_char(p, row, c, ' ');
}

namespace {

// The choice of the screen drawn at the cell, -1 when none is.
int choice_at(const ScreenContext& p, int screen, int row, int col) {
  for (int i = page_item_begin(p.screen.pages, screen); i < page_item_end(p.screen.pages, screen); ++i) {
    if (!is_choice(p, i)) continue;
    const Item& it = p.screen.screen_set.items[i];
    if (row == it.row() && col >= it.col && col < it.col + static_cast<int>(it.text.size())) return i;
  }
  return -1;
}

}  // namespace

int run_menu_selection(ScreenContext& p, int screen, bool return_unmatched) {
  if (!in_screen(p, screen, p.screen.remembered_choice) || !is_choice(p, p.screen.remembered_choice) ||
      p.screen.remembered_choice == 0)
    p.screen.remembered_choice = first_choice(p, screen);
  int current = p.screen.remembered_choice;
  if (!is_choice(p, current)) return key::kEsc;
  const auto& items = p.screen.screen_set.items;
  auto draw_plain = [&](int item) {
    const Item& it = items[item];
    draw_choice(p, item, p.screen.attr.window, it.row(), it.col);
    set_attribute(p, p.screen.attr.bright);
    if (!it.text.empty()) put_char(p, it.row(), it.col, static_cast<uint8_t>(it.text[0]));
  };
  for (;;) {
    draw_choice(p, current, p.screen.attr.bar, items[current].row(), items[current].col);
    show_cursor(p, true);
    int k = read_input(p);
    if (key::is_mouse(k)) {
      // A click on a choice chooses it, as Enter on it would; other mouse events do nothing.
      int clicked = key::is_click(k) ? choice_at(p, screen, key::click_row(k), key::click_col(k)) : -1;
      if (clicked < 0) continue;
      draw_plain(current);
      current = clicked;
      k = key::kEnter;
    }
    const Item& it = items[current];
    if (is_active_key(p, k)) k = shortcut_letter(k);
    if (k != key::kEnter) draw_plain(current);
    switch (k) {
      case key::kTab:
      case key::kDown:
      case key::kRight:
        current = next_choice(p, screen, current);
        continue;
      case key::kShiftTab:
      case key::kUp:
      case key::kLeft:
        current = previous_choice(p, screen, current);
        continue;
      case key::kHome:
        current = first_choice(p, screen);
        continue;
      case key::kEnd:
        current = last_choice(p, screen);
        continue;
      case key::kEnter:
        p.screen.remembered_choice = current;
        return static_cast<uint8_t>(it.text.empty() ? ' ' : it.text[0]);
      case key::kEsc:
      case key::kF10:
        p.screen.remembered_choice = current;
        return k;
      default:
        break;
    }
    int want = (k >= 'a' && k <= 'z') ? k - 'a' + 'A' : k;
    int found = -1;
    int i = first_choice(p, screen);
    for (int n = 0; n < item_count(p); ++n) {
      const std::string& t = items[i].text;
      if (!t.empty() && static_cast<uint8_t>(t[0]) == want) {
        found = i;
        break;
      }
      int next = next_choice(p, screen, i);
      if (next <= i) break;
      i = next;
    }
    if (found < 0) {
      if (return_unmatched) return k;
      continue;
    }
    draw_plain(current);
    const Item& f = items[found];
    draw_choice(p, found, p.screen.attr.bar, f.row(), f.col);
    p.screen.remembered_choice = found;
    return want;
  }
}

}  // namespace screen

namespace screen {

int run_menu(ScreenContext& p, int screen) { return run_menu_selection(p, screen, false); }

}  // namespace screen
