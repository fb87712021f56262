#include "platform/console.h"

#include <algorithm>

namespace platform {

Console::Console(std::unique_ptr<ConsoleBackend> backend) : backend_(std::move(backend)) {}

void Console::put(int row, int col, uint8_t ch, uint8_t attr) {
  if (!inside(row, col)) return;
  cells_[row - 1][col - 1] = Cell{ch, attr};
}

void Console::put_run(int row, int col, const uint8_t* chars, uint8_t ch, int count, uint8_t attr) {
  if (row < 1 || row > kRows) return;
  int first = col < 1 ? 1 - col : 0;
  int last = std::min(count, kCols + 1 - col);
  auto& cells = cells_[row - 1];
  for (int i = first; i < last; ++i) cells[col - 1 + i] = Cell{chars ? chars[i] : ch, attr};
}

Cell Console::cell(int row, int col) const {
  if (!inside(row, col)) return Cell{};
  return cells_[row - 1][col - 1];
}

void Console::set_cursor(int row, int col) {
  cursor_.row = row;
  cursor_.col = col;
}

void Console::set_cursor_visible(bool visible) { cursor_.visible = visible; }

void Console::save_region(int top, int left, int bottom, int right, uint8_t* buffer) const {
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      Cell x = cell(r, c);
      *buffer++ = x.ch;
      *buffer++ = x.attr;
    }
  }
}

void Console::restore_region(int top, int left, int bottom, int right, const uint8_t* buffer) {
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      uint8_t ch = *buffer++;
      uint8_t attr = *buffer++;
      put(r, c, ch, attr);
    }
  }
}

void Console::flush() { backend_->present(cells_, cursor_); }

bool Console::wait_input(int timeout_ms) {
  flush();
  if (!backend_->wait_input(timeout_ms)) return false;
  if (backend_->screen_fits()) return true;
  // The terminal shows only its notice to enlarge it: a key typed now would act on a screen
  // the user cannot see.
  backend_->take_key();
  return false;
}

int Console::take_key() { return backend_->take_key(); }

void Console::bell() { backend_->bell(); }

void Console::suspend() {
  flush();
  backend_->suspend();
}

void Console::resume() {
  backend_->resume();
  flush();
}

}  // namespace platform
