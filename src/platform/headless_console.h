// A console backend with no terminal: keys come from a script, the screen is only the cell grid.
// Run on the caller's thread, the program meets InputExhausted when the script runs out, so a
// test session ends where its keys end. Run on a thread of its own (threaded mode), the program
// waits for more keys instead, and the test can look at the screen whenever the program is
// waiting, then type more, until it closes the input.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/console.h"

namespace platform {

struct InputExhausted : std::runtime_error {
  InputExhausted() : std::runtime_error("headless console: no more scripted keys") {}
};

class HeadlessBackend : public ConsoleBackend {
 public:
  void push_key(int code);
  // The text as a terminal would send it (UTF-8), decoded into keys as the terminal's are: a
  // character the code page cannot hold is refused with the bell when the program reads it.
  void push_text(const std::string& text);
  bool keys_left() const;
  // After the keys pushed so far, the program is asked to end as by the signal.
  void request_end(int signal);

  void present(const CellGrid&, const CursorState&) override {}
  bool wait_input(int timeout_ms) override;
  int take_key() override;
  bool key_ready() override;
  void bell() override;
  bool has_colours() const override { return colours_; }
  bool screen_fits() const override;
  void suspend() override { suspended_ = true; }
  void resume() override { suspended_ = false; }
  int end_request() const override;

  void set_colours(bool colours) { colours_ = colours; }
  // The size of the pretended terminal; 25 lines of 80 columns to begin with.
  void set_size(int rows, int cols);
  int bells() const;
  bool suspended() const { return suspended_; }

  // Threaded mode: waiting for keys blocks until keys come or the input is closed.
  void set_threaded(bool threaded) { threaded_ = threaded; }
  // Blocks until the program waits for a key with none left, or has ended.
  void wait_until_idle();
  void mark_ended();
  void close_input();

 private:
  bool fits() const { return rows_ >= kRows && cols_ >= kCols; }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  struct Input {
    int key = 0;
    int end_signal = 0;  // not a key: the request to end
  };
  std::deque<Input> keys_;
  int end_signal_ = 0;
  int bells_ = 0;
  bool colours_ = true;
  int rows_ = kRows;
  int cols_ = kCols;
  bool suspended_ = false;
  bool threaded_ = false;
  bool waiting_ = false;
  bool ended_ = false;
  bool closed_ = false;
};

}  // namespace platform
