// The bytes that bring a terminal from the grid it shows to the next one: only the runs of
// changed cells, each after one cursor address, with only the video attribute changes between
// cells, ending with the attributes normal and the cursor in place, ready for one write. Built
// from the terminal's own terminfo strings, read once; curses draws only whole screens.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"

namespace platform {

// How a cell attribute shows on the terminal: curses colour numbers (-1: the terminal's own
// colour) and the video attributes.
struct CellLook {
  short fg = -1;
  short bg = -1;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const CellLook&) const = default;
};

class ChangedCells {
 public:
  using LookOf = std::function<CellLook(uint8_t attr)>;

  // Reads the strings of the terminal curses has set up; look_of is asked once per attribute.
  explicit ChangedCells(LookOf look_of);

  // False when the terminal lacks a string this needs, or does not take UTF-8: curses then draws.
  bool usable() const { return usable_; }

  // Appends to out what turns the terminal showing shown, its cursor at shown_cursor, into one
  // showing wanted with the cursor at wanted_cursor (its visibility is left to curses). False,
  // with out unchanged, when a changed cell cannot be drawn this way (the bottom-right cell of
  // a terminal that scrolls when it is written).
  bool encode(const CellGrid& shown, const CursorState& shown_cursor, const CellGrid& wanted,
              const CursorState& wanted_cursor, std::string& out);

 private:
  void change_look(const CellLook& next, std::string& out);
  const std::string& address(int row, int col);

  LookOf look_of_;
  bool usable_ = false;
  bool bottom_right_scrolls_ = false;
  std::string reset_;  // the attributes and colours back to normal
  std::string bold_;
  std::string reverse_;
  std::string blink_;
  const char* cursor_address_ = nullptr;  // capabilities with parameters
  const char* foreground_ = nullptr;
  const char* background_ = nullptr;

  std::array<std::string, 256> glyphs_;  // UTF-8 of each CP437 character
  std::array<bool, 256> looked_{};
  std::array<CellLook, 256> looks_{};
  std::vector<std::string> addresses_;  // per cell, made when first needed
  std::array<std::string, 256> foregrounds_;
  std::array<std::string, 256> backgrounds_;
  CellLook current_{};
};

}  // namespace platform
