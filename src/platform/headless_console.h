// A console backend with no terminal: keys come from a script, the screen is only the cell grid.
// When the script runs out while the program waits for a key, InputExhausted is thrown so that a
// test session ends where its keys end.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "platform/console.h"

namespace platform {

struct InputExhausted : std::runtime_error {
  InputExhausted() : std::runtime_error("headless console: no more scripted keys") {}
};

class HeadlessBackend : public ConsoleBackend {
 public:
  void push_key(int code) { keys_.push_back(code); }
  // Each character of the text is one key.
  void push_text(const std::string& text);
  bool keys_left() const { return !keys_.empty(); }

  void present(const CellGrid&, const CursorState&) override {}
  bool wait_input(int timeout_ms) override;
  int take_key() override;
  void bell() override { ++bells_; }
  bool has_colours() const override { return colours_; }
  void suspend() override { suspended_ = true; }
  void resume() override { suspended_ = false; }

  void set_colours(bool colours) { colours_ = colours; }
  int bells() const { return bells_; }
  bool suspended() const { return suspended_; }

 private:
  std::deque<int> keys_;
  int bells_ = 0;
  bool colours_ = true;
  bool suspended_ = false;
};

}  // namespace platform
