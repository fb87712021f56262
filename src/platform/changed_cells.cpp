#include "platform/changed_cells.h"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>

#include <algorithm>
#include <cstring>

#include "platform/cp437.h"
#include "platform/terminfo_keys.h"

namespace platform {
namespace {

std::string capability_text(const char* name) {
  const char* text = terminfo_string(name);
  return text == nullptr ? std::string() : std::string(text);
}

std::string with_parameters(const char* text, int a, int b = 0) {
  const char* s = tiparm(text, a, b);
  return s == nullptr ? std::string() : std::string(s);
}

using Row = std::array<Cell, kCols>;

// The first cell from col on where the rows differ, kCols when none; four cells at a time.
int next_change(const Row& a, const Row& b, int col) {
  while (col + 4 <= kCols && std::memcmp(&a[col], &b[col], 4 * sizeof(Cell)) == 0) col += 4;
  while (col < kCols && a[col] == b[col]) ++col;
  return col;
}

}  // namespace

ChangedCells::ChangedCells(LookOf look_of) : look_of_(std::move(look_of)), addresses_(kRows * kCols) {
  cursor_address_ = terminfo_string("cup");
  foreground_ = terminfo_string("setaf");
  background_ = terminfo_string("setab");
  // The terminal's own colours come back with sgr0 on most terminals, with op on the rest.
  reset_ = capability_text("op") + capability_text("sgr0");
  bold_ = capability_text("bold");
  reverse_ = capability_text("rev");
  blink_ = capability_text("blink");
  bottom_right_scrolls_ = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  for (int c = 0; c < 256; ++c) append_utf8(glyphs_[c], cp437_to_unicode(static_cast<uint8_t>(c)));
  usable_ = cursor_address_ != nullptr && terminfo_string("sgr0") != nullptr && foreground_ != nullptr &&
            background_ != nullptr && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
}

const std::string& ChangedCells::address(int row, int col) {
  std::string& a = addresses_[row * kCols + col];
  if (a.empty()) a = with_parameters(cursor_address_, row, col);
  return a;
}

void ChangedCells::change_look(const CellLook& next, std::string& out) {
  if (next == current_) return;
  bool turned_off = (current_.bold && !next.bold) || (current_.reverse && !next.reverse) ||
                    (current_.blink && !next.blink) || (current_.fg >= 0 && next.fg < 0) ||
                    (current_.bg >= 0 && next.bg < 0);
  if (turned_off) {
    out += reset_;
    current_ = CellLook{};
  }
  if (next.bold && !current_.bold) out += bold_;
  if (next.reverse && !current_.reverse) out += reverse_;
  if (next.blink && !current_.blink) out += blink_;
  if (next.fg >= 0 && next.fg != current_.fg) {
    std::string& s = foregrounds_[next.fg & 0xFF];
    if (s.empty()) s = with_parameters(foreground_, next.fg);
    out += s;
  }
  if (next.bg >= 0 && next.bg != current_.bg) {
    std::string& s = backgrounds_[next.bg & 0xFF];
    if (s.empty()) s = with_parameters(background_, next.bg);
    out += s;
  }
  current_ = next;
}

bool ChangedCells::encode(const CellGrid& shown, const CursorState& shown_cursor, const CellGrid& wanted,
                          const CursorState& wanted_cursor, std::string& out) {
  if (bottom_right_scrolls_ && shown[kRows - 1][kCols - 1] != wanted[kRows - 1][kCols - 1]) return false;
  size_t start = out.size();
  for (int r = 0; r < kRows; ++r) {
    const auto& before = shown[r];
    const auto& after = wanted[r];
    if (std::memcmp(before.data(), after.data(), sizeof before) == 0) continue;
    for (int c = next_change(before, after, 0); c < kCols; c = next_change(before, after, c)) {
      out += address(r, c);
      for (; c < kCols && before[c] != after[c]; ++c) {
        uint8_t attr = after[c].attr;
        if (!looked_[attr]) {
          looks_[attr] = look_of_(attr);
          looked_[attr] = true;
        }
        change_look(looks_[attr], out);
        out += glyphs_[after[c].ch];
      }
    }
  }
  if (current_ != CellLook{}) {
    out += reset_;
    current_ = CellLook{};
  }
  if (out.size() != start || wanted_cursor.row != shown_cursor.row || wanted_cursor.col != shown_cursor.col)
    out += address(std::clamp(wanted_cursor.row, 1, kRows) - 1, std::clamp(wanted_cursor.col, 1, kCols) - 1);
  return true;
}

}  // namespace platform
