// Mouse reports among the key bytes a terminal sends: the X10 and SGR encodings of xterm
// become click and wheel codes; releases, motion and the other buttons become nothing, and the
// keys around a report are read as before.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"

namespace {

std::vector<int> decode(const std::string& bytes) {
  platform::KeyDecoder decoder;
  for (char c : bytes) decoder.feed(static_cast<uint8_t>(c));
  std::vector<int> keys;
  while (auto k = decoder.next_key()) keys.push_back(*k);
  return keys;
}

// X10: Esc [ M, then 32 + button, 32 + column, 32 + row.
std::string x10(int button, int col, int row) {
  return std::string("\x1b[M") + static_cast<char>(32 + button) + static_cast<char>(32 + col) + static_cast<char>(32 + row);
}

TEST(MouseDecoder, ReportsBecomeClicksAndWheelEvents) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int> keys;
  } cases[] = {
      {"SGR press and release", "\x1b[<0;52;25M\x1b[<0;52;25m", {key::click(25, 52)}},
      {"SGR with Ctrl held", "\x1b[<16;1;1M", {key::click(1, 1)}},
      {"SGR wheel", "\x1b[<64;10;10M\x1b[<65;10;10M", {key::kWheelUp, key::kWheelDown}},
      {"SGR right button and motion", "\x1b[<2;5;5M\x1b[<32;5;5M", {}},
      {"SGR beyond the 80x25 screen", "\x1b[<0;81;3M\x1b[<0;3;26M", {}},
      {"SGR broken", "\x1b[<0;5M\x1b[<0;5;5;5M", {}},
      {"X10 press and release", x10(0, 80, 25) + x10(3, 80, 25), {key::click(25, 80)}},
      {"X10 wheel", x10(64, 1, 1) + x10(65, 1, 1), {key::kWheelUp, key::kWheelDown}},
      {"keys around a report", "a" + x10(0, 3, 4) + "\x1b[Ab", {'a', key::click(4, 3), key::kUp, 'b'}},
      // The report's bytes are never keys, even when they look like an Esc or a letter.
      {"X10 bytes that look like keys", x10(0, 27 - 32 + 256, 65 - 32) + "x", {'x'}},
  };
  for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << c.name;
}

TEST(MouseDecoder, ClickCodesNameTheirCellAndLieAboveEveryKey) {
  for (auto [row, col] : {std::pair{1, 1}, std::pair{25, 80}, std::pair{13, 41}}) {
    int code = key::click(row, col);
    EXPECT_TRUE(key::is_click(code));
    EXPECT_EQ(key::click_row(code), row);
    EXPECT_EQ(key::click_col(code), col);
    EXPECT_GT(code, key::kUpperCharacter + 0xFF);
    EXPECT_EQ(key::typed_byte(code), 0);
  }
  EXPECT_FALSE(key::is_mouse(key::kF10));
  EXPECT_FALSE(key::is_mouse(key::kUpperCharacter + 0xFF));
}

}  // namespace
