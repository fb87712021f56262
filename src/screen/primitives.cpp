#include <cstdio>

#include "screen/screen_context.h"
#include "screen/screen.h"

namespace screen {

void screen_init(ScreenContext& p) {
  p.screen.display_type = p.console.has_colours() ? 'C' : 'M';
  p.screen.attr = default_attributes(p.screen.display_type);
  p.screen.current = p.screen.attr.screen;
}

void set_attribute(ScreenContext& p, uint8_t attr) { p.screen.current = attr; }

void put_char(ScreenContext& p, int row, int col, uint8_t ch) {
  p.console.put(row, col, ch, p.screen.current);
  p.console.set_cursor(row, col);
}

void put_char_run(ScreenContext& p, int row, int col, uint8_t ch, int count) {
  p.console.put_run(row, col, nullptr, ch, count, p.screen.current);
}

void put_text(ScreenContext& p, int row, int col, const std::string& text) {
  p.console.put_run(row, col, reinterpret_cast<const uint8_t*>(text.data()), 0, static_cast<int>(text.size()),
                    p.screen.current);
}

void clear_region(ScreenContext& p, int lines, int top, int left, int bottom, int right) {
  // Clearing over the clock makes the next wait for a key draw it again.
  if (top <= 1 && bottom >= 1 && left <= 79 && right >= 66) p.screen.last_time.clear();
  if (lines > 0) {
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) {
        platform::Cell from = r + lines <= bottom ? p.console.cell(r + lines, c)
                                                  : platform::Cell{' ', p.screen.current};
        p.console.put(r, c, from.ch, from.attr);
      }
    return;
  }
  for (int r = top; r <= bottom; ++r) p.console.put_run(r, left, nullptr, ' ', right - left + 1, p.screen.current);
}

uint8_t read_char(ScreenContext& p, int row, int col) { return p.console.cell(row, col).ch; }

void set_cursor(ScreenContext& p, int row, int col) { p.console.set_cursor(row, col); }

void get_cursor(ScreenContext& p, int& row, int& col, uint8_t& start_line) {
  row = p.console.cursor().row;
  col = p.console.cursor().col;
  start_line = p.console.cursor().visible ? p.screen.cursor_start_line : kHiddenCursorLine;
}

void show_cursor(ScreenContext& p, bool hide) { p.console.set_cursor_visible(!hide); }

void save_region(ScreenContext& p, int top, int left, int bottom, int right, uint8_t* buffer) {
  p.console.save_region(top, left, bottom, right, buffer);
}

void restore_region(ScreenContext& p, int top, int left, int bottom, int right, const uint8_t* buffer) {
  p.console.restore_region(top, left, bottom, right, buffer);
}

void draw_box(ScreenContext& p, int top, int left, int bottom, int right) {
  set_attribute(p, p.screen.attr.window);
  clear_region(p, 0, top, left, bottom, right);
  set_attribute(p, p.screen.attr.frame);
  put_char_run(p, top, left, 205, right - left);
  put_char_run(p, bottom, left, 205, right - left);
  for (int r = top; r <= bottom; ++r) {
    p.console.put(r, left, 186, p.screen.current);
    p.console.put(r, right, 186, p.screen.current);
  }
  p.console.put(top, left, 201, p.screen.current);
  p.console.put(top, right, 187, p.screen.current);
  p.console.put(bottom, left, 200, p.screen.current);
  p.console.put(bottom, right, 188, p.screen.current);
}

namespace {

// Runs draw with the cursor hidden and puts the cursor back as it was.
template <typename Draw>
void with_cursor_saved(ScreenContext& p, Draw draw) {
  platform::CursorState saved = p.console.cursor();
  uint8_t attr = p.screen.current;
  p.console.set_cursor_visible(false);
  draw();
  p.screen.current = attr;
  p.console.set_cursor(saved.row, saved.col);
  p.console.set_cursor_visible(saved.visible);
}

int ms_to_next_minute(const platform::DateTime& t) { return (60 - t.second) * 1000; }

}  // namespace

void update_clock(ScreenContext& p) {
  platform::DateTime t = p.clock->now();
  char hm[8];
  std::snprintf(hm, sizeof hm, "%02d:%02d", t.hour, t.minute);
  if (p.screen.last_time == hm) return;
  with_cursor_saved(p, [&] {
    p.screen.last_time = hm;
    char date[12];
    std::snprintf(date, sizeof date, "%02d/%02d/%02d", t.month, t.day, t.year % 100);
    set_attribute(p, p.screen.attr.title);
    put_text(p, 1, 66, date);
    put_text(p, 1, 75, hm);
  });
}

void update_lock_indicators(ScreenContext& p, bool force) {
  if (p.screen.shift_state == p.screen.last_shift_shown && !force) return;
  with_cursor_saved(p, [&] {
    p.screen.last_shift_shown = p.screen.shift_state;
    uint16_t word = p.screen.shift_state.value_or(0);
    set_attribute(p, p.screen.attr.keynum);
    put_text(p, 24, 60, (word & 0x40) ? "CAPS" : "    ");
    put_text(p, 24, 56, (word & 0x20) ? "NUM" : "   ");
  });
}

namespace {

[[noreturn]] void end_on_request(ScreenContext& p, int signal) {
  // Taken out first: whatever the hook does, a second pass through here only ends.
  auto hook = std::move(p.screen.on_end_request);
  p.screen.on_end_request = nullptr;
  auto typed = std::move(p.screen.keep_field_entry);
  p.screen.keep_field_entry = nullptr;
  if (typed) typed();
  if (hook) hook(p, signal);
  throw ProgramExit(128 + signal);
}

}  // namespace

void wait_key(ScreenContext& p) {
  for (;;) {
    if (int signal = p.console.end_request()) end_on_request(p, signal);
    update_lock_indicators(p, false);
    update_clock(p);
    if (p.console.wait_input(ms_to_next_minute(p.clock->now()))) break;
  }
  if (p.screen.message_shown) {
    p.screen.message_shown = false;
    with_cursor_saved(p, [&] {
      set_attribute(p, p.screen.attr.msgline);
      clear_region(p, 0, 24, 1, 24, 56);
      if (p.screen.message_line_idle) p.screen.message_line_idle();
    });
  }
}

int read_input(ScreenContext& p) {
  for (;;) {
    wait_key(p);
    int k = p.console.take_key();
    if (!key::is_click(k) || key::click_row(k) != kKeyBarRow) return k;
    if (int pressed = key_bar_key(p, key::click_col(k))) return pressed;
  }
}

int read_key(ScreenContext& p) {
  for (;;) {
    int k = read_input(p);
    if (!key::is_mouse(k)) return k;
  }
}

}  // namespace screen
