// The text screen and keyboard the program runs on: an 80x25 buffer of cells (CP437 character
// byte and PC attribute byte), a cursor, and key input as integer key codes. Drawing only writes
// the buffer; a backend shows it (a real terminal, or nothing at all for tests) and supplies keys.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace platform {

constexpr int kRows = 25;
constexpr int kCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

using CellGrid = std::array<std::array<Cell, kCols>, kRows>;

struct CursorState {
  int row = 1;  // 1-based
  int col = 1;
  bool visible = true;
};

// What a backend must do: show the cell grid, report whether colours exist, deliver keys.
class ConsoleBackend {
 public:
  virtual ~ConsoleBackend() = default;
  // Show the grid and cursor. The backend keeps what it showed last and sends only changes.
  virtual void present(const CellGrid& cells, const CursorState& cursor) = 0;
  // Wait up to timeout_ms (negative: forever) for a key; true when one is waiting.
  virtual bool wait_input(int timeout_ms) = 0;
  // Take the waiting key code; only called after wait_input returned true.
  virtual int take_key() = 0;
  // True when a key is waiting, without waiting for one.
  virtual bool key_ready() { return wait_input(0); }
  virtual void bell() = 0;
  virtual bool has_colours() const = 0;
  // False while the whole 80x25 screen cannot be shown (a terminal made too small).
  virtual bool screen_fits() const = 0;
  // Give the terminal back to the host (before running another program or at exit) and take
  // it again afterwards.
  virtual void suspend() = 0;
  virtual void resume() = 0;
  // The signal (SIGHUP, SIGTERM) that has asked the program to end, 0 while none has. A backend
  // that has one pending stops waiting for keys.
  virtual int end_request() const { return 0; }
};

// The screen the program draws on. Coordinates are 1-based, row 1..25, column 1..80; writes
// outside the screen are dropped.
class Console {
 public:
  explicit Console(std::unique_ptr<ConsoleBackend> backend);

  void put(int row, int col, uint8_t ch, uint8_t attr);
  // count cells along a row from col, the characters from chars (or ch in every cell when chars
  // is null), all in attr; what falls outside the screen is dropped.
  void put_run(int row, int col, const uint8_t* chars, uint8_t ch, int count, uint8_t attr);
  Cell cell(int row, int col) const;
  const CellGrid& cells() const { return cells_; }

  void set_cursor(int row, int col);
  void set_cursor_visible(bool visible);
  const CursorState& cursor() const { return cursor_; }

  // Region copies, two bytes per cell (character then attribute), row by row.
  void save_region(int top, int left, int bottom, int right, uint8_t* buffer) const;
  void restore_region(int top, int left, int bottom, int right, const uint8_t* buffer);

  // Push pending changes to the backend.
  void flush();
  // True when a key is waiting. While the screen does not fit, keys are thrown away as they
  // come, and the wait ends as if none had come.
  bool wait_input(int timeout_ms);
  int take_key();
  // True when a key is waiting (a print job polls for Esc between bytes).
  bool key_ready() { return backend_->key_ready(); }
  void bell();
  bool has_colours() const { return backend_->has_colours(); }
  void suspend();
  void resume();
  int end_request() const { return backend_->end_request(); }

  ConsoleBackend& backend() { return *backend_; }

 private:
  static bool inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

  std::unique_ptr<ConsoleBackend> backend_;
  CellGrid cells_{};
  CursorState cursor_{};
};

}  // namespace platform
