// The console backend for a real terminal, on ncursesw. The 80x25 grid is drawn at the top-left
// corner with CP437 shown as Unicode; keys are read as raw bytes and decoded by KeyDecoder, which
// also knows the key strings of the terminal's terminfo entry, so Alt, function keys and a lone
// Esc behave the same on every terminal type.
#pragma once

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <signal.h>

#include "platform/changed_cells.h"
#include "platform/console.h"
#include "platform/key_decoder.h"


namespace platform {

class TerminalBackend : public ConsoleBackend {
 public:
  // Takes over the controlling terminal (stdin/stdout when they are one, else /dev/tty); TERM
  // comes from the environment. Throws std::runtime_error when there is no usable terminal.
  TerminalBackend();
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void present(const CellGrid& cells, const CursorState& cursor) override;
  bool wait_input(int timeout_ms) override;
  int take_key() override;
  void bell() override;
  bool has_colours() const override { return colours_; }
  bool screen_fits() const override { return !too_small_; }
  void suspend() override;
  void resume() override;
  int end_request() const override;

 private:
  using Clock = std::chrono::steady_clock;

  void render();
  // Sends only the changed runs, in one write; false when curses must draw instead.
  bool send_changes();
  void draw_cell(int row, int col, const Cell& cell);
  CellLook look_of(uint8_t attr);
  void apply_size();
  void read_input();
  bool key_waiting();
  // After the program was stopped and continued, takes the terminal back and redraws it; true
  // when it did.
  bool take_back_after_stop();
  short colour_pair(int fg, int bg);

  void* screen_ = nullptr;  // the curses SCREEN, kept out of this header
  FILE* tty_ = nullptr;  // opened /dev/tty, when stdin/stdout are not the terminal
  int in_fd_ = 0;
  int out_fd_ = 1;
  int wake_read_fd_ = -1;  // the self-pipe the window-size signal writes to
  int wake_write_fd_ = -1;
  struct sigaction old_winch_ {};
  bool colours_ = false;
  bool sixteen_colours_ = false;
  bool blink_ = false;
  bool suspended_ = false;
  bool too_small_ = false;

  CellGrid wanted_{};
  CursorState wanted_cursor_{};
  CellGrid shown_{};
  CursorState shown_cursor_{};
  std::optional<ChangedCells> changed_cells_;
  std::string changes_;  // the bytes of one update, kept to reuse its storage
  bool shown_valid_ = false;  // false: the terminal does not show shown_, redraw every cell
  int cursor_shown_ = -1;     // the last curs_set value, -1 before the first

  std::map<std::pair<int, int>, short> pairs_;
  KeyDecoder decoder_;
  std::optional<int> next_key_;
  Clock::time_point last_byte_{};
};

// Installs handlers for SIGSEGV and SIGABRT, and an exit hook, that put a terminal taken by a
// live TerminalBackend back into its normal state before the process ends, so that a crash
// never leaves the user's shell in raw mode. SIGHUP, SIGTERM, SIGINT and SIGQUIT (and the
// terminal going away) only record the request to end, which the backend reports from its key
// wait so that the program can put its work in a safe place and restore the terminal as it
// ends. SIGTSTP (and Ctrl-Z typed) gives the terminal back and stops; on SIGCONT the terminal
// is taken back and redrawn.
void install_terminal_restore_handlers();

}  // namespace platform
