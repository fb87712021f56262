#include "help/help_viewer.h"

#include "platform/keys.h"
#include "screen/key_map.h"
#include "screen/screen.h"
#include "screen/screen_context.h"
#include "screen/text_words.h"

namespace help {
namespace {

constexpr int kTop = 2, kLeft = 22, kBottom = 23, kRight = 80;
constexpr int kFirstRow = 3, kLastRow = 22;
constexpr int kTextColumn = 24;
constexpr int kLastTextColumn = kTextColumn + kWindowColumns - 1;
constexpr int kEndNoticeColumn = 42;
constexpr uint8_t kArrowUp = 30, kArrowDown = 31, kMarker = 178;

// Writes one character of a line unless it would fall on the frame or beyond: a line too wide
// for the window (an edited message file in the audit report) is cut at its edge.
void put(screen::ScreenContext& p, int row, int& col, uint8_t ch) {
  if (col <= kLastTextColumn) screen::put_char(p, row, col, ch);
  ++col;
}

// Draws the line that starts at pos on the row; the colour switch carries on from line to line.
void draw_line(screen::ScreenContext& p, const HelpText& text, size_t pos, int row, bool& bright) {
  const auto& b = text.buffer;
  int col = kTextColumn;
  for (size_t i = pos; i < b.size() && b[i] != 0;) {
    uint8_t c = b[i];
    if (c == kRepeat && i + 2 < b.size()) {
      for (int n = 0; n < b[i + 1]; ++n) put(p, row, col, b[i + 2]);
      i += 3;
    } else if (c >= screen::kFirstWordByte && c <= screen::kWordPrefix) {
      uint8_t code = c;
      if (c == screen::kWordPrefix && i + 1 < b.size() && b[i + 1] != 0) code = b[++i];
      for (char w : screen::expand_word(code)) put(p, row, col, static_cast<uint8_t>(w));
      ++i;
    } else if (c == kColourSwitch) {
      bright = !bright;
      screen::set_attribute(p, bright ? p.screen.attr.bright : p.screen.attr.window);
      if (col > kTextColumn) put(p, row, col, ' ');
      ++i;
    } else {
      put(p, row, col, c);
      ++i;
    }
  }
}

// The row of the scroll bar's marker: how far through the text, from page 1, the window ends.
int marker_row(const HelpText& text, size_t start, size_t after) {
  size_t first = text.pages[1];
  if (start <= first) return kFirstRow + 1;
  double rest = static_cast<double>(text.end() - after);
  double whole = static_cast<double>(text.end() - first);
  int r = kFirstRow + static_cast<int>(21.0 * (1.0 - rest / whole));
  return r < kFirstRow + 1 ? kFirstRow + 1 : r > kLastRow - 1 ? kLastRow - 1 : r;
}

// Back from pos by up to a window of lines, not before the start of page 1.
size_t back_a_page(const HelpText& text, size_t pos) {
  for (int n = 0; n < kWindowLines && pos > 0; ++n) {
    pos = text.previous_line(pos);
    if (pos <= text.pages[1]) break;
  }
  return pos;
}

}  // namespace

size_t draw_help_page(screen::ScreenContext& p, const HelpText& text, size_t pos) {
  screen::draw_box(p, kTop, kLeft, kBottom, kRight);
  screen::set_attribute(p, p.screen.attr.window);
  const size_t start = pos;
  bool bright = false;
  for (int row = kFirstRow; row <= kLastRow && pos < text.end(); ++row) {
    draw_line(p, text, pos, row, bright);
    pos = text.next_line(pos);
  }
  screen::set_attribute(p, p.screen.attr.window);
  screen::put_char(p, kFirstRow, kLeft, kArrowUp);
  screen::put_char(p, kLastRow, kLeft, kArrowDown);
  screen::put_char(p, marker_row(text, start, pos), kLeft, kMarker);
  if (pos >= text.end()) screen::put_text(p, kBottom, kEndNoticeColumn, " END OF HELP TOPIC ");
  return pos;
}

namespace {

enum class Action { kLeave, kPrint, kTop, kLineUp, kLineDown, kPageDown, kPageUp, kBottom };
using screen::KeyBinding;
constexpr KeyBinding<Action> kViewerKeys[] = {
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelReturn, .action = Action::kLeave},
    {.key = key::kF2, .label = screen::kLabelPrintText, .action = Action::kPrint},
    {.key = key::kHome, .action = Action::kTop},
    {.key = key::kUp, .other_key = key::kWheelUp, .action = Action::kLineUp},
    {.key = key::kDown, .other_key = key::kWheelDown, .action = Action::kLineDown},
    {.key = key::kPgDn, .action = Action::kPageDown},
    {.key = key::kPgUp, .action = Action::kPageUp},
    {.key = key::kEnd, .action = Action::kBottom},
};

}  // namespace

void set_viewer_keys(screen::ScreenContext& p) { screen::set_keys(p, kViewerKeys); }

void view_help(screen::ScreenContext& p, const HelpText& text, int page, const std::function<void()>& print) {
  size_t pos = page >= 0 && page < kPageMarks ? text.pages[static_cast<size_t>(page)] : 0;
  const size_t first = text.pages[1];
  for (;;) {
    size_t after = draw_help_page(p, text, pos);
    for (bool moved = false; !moved;) {
      const KeyBinding<Action>* pressed = screen::find_key(kViewerKeys, screen::read_input(p));
      moved = pressed != nullptr;
      if (!pressed) {
        p.console.bell();
        continue;
      }
      switch (pressed->action) {
        case Action::kLeave:
          return;
        case Action::kPrint:
          print();
          moved = false;
          continue;
        case Action::kTop:
          pos = first;
          break;
        case Action::kLineUp:
          if (pos == first) moved = false;
          else pos = pos < first ? first : text.previous_line(pos);
          break;
        case Action::kLineDown:
          if (text.next_line(pos) < text.end()) pos = text.next_line(pos);
          else moved = false;
          break;
        case Action::kPageDown:
          if (after < text.end()) pos = after;
          else moved = false;
          break;
        case Action::kPageUp:
          if (pos == first) moved = false;
          else pos = back_a_page(text, pos);
          break;
        case Action::kBottom:
          pos = back_a_page(text, text.end());
          break;
      }
      if (!moved) p.console.bell();
    }
  }
}

}  // namespace help
