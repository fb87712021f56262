// A program context on the headless console with no program directory behind it, for tests of
// the screen layer that build their screens from handmade bytes.
#pragma once

#include <memory>
#include <string>

#include "platform/headless_console.h"
#include "frame/program.h"
#include "screen/definitions.h"

namespace testing_support {

struct BareProgram {
  BareProgram();
  Program& operator*() { return *program; }
  Program* operator->() { return program.get(); }

  // Makes bytes (in screen-file grammar) the loaded screen set.
  void load_screens(const std::string& bytes);
  std::string text(int row, int from = 1, int to = 80) const;

  platform::HeadlessBackend* keys;
  std::unique_ptr<Program> program;
};

// Record builders in the screen-file grammar.
std::string screen_start(int n);
std::string text_item(int row, int col, const std::string& text, int display_class = 0);
std::string choice_item(int row, int col, const std::string& text);

}  // namespace testing_support
