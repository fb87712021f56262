// Integer key codes as the program sees them. An extended key is 122 + its PC scan code when
// that is below 133, and the scan code itself otherwise. An ordinary key below 128 is its
// character code; a typed character of the code page's upper half (128-255) would take the
// number of an extended key, so it comes as kUpperCharacter + its code-page byte instead.
#pragma once

#include <cstdint>

namespace key {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEsc = 27;

constexpr int kF11 = 133;
constexpr int kF12 = 134;
constexpr int kShiftTab = 137;

constexpr int kAltQ = 138, kAltW = 139, kAltE = 140, kAltR = 141, kAltT = 142, kAltY = 143;
constexpr int kAltU = 144, kAltI = 145, kAltO = 146, kAltP = 147;
constexpr int kAltA = 152, kAltS = 153, kAltD = 154, kAltF = 155, kAltG = 156, kAltH = 157;
constexpr int kAltJ = 158, kAltK = 159, kAltL = 160;
constexpr int kAltZ = 166, kAltX = 167, kAltC = 168, kAltV = 169, kAltB = 170, kAltN = 171;
constexpr int kAltM = 172;
constexpr int kAltApostrophe = 162;
constexpr int kAltBackquote = 163;

constexpr int kF1 = 181;
constexpr int kF2 = 182, kF3 = 183, kF4 = 184, kF5 = 185, kF6 = 186;
constexpr int kF7 = 187, kF8 = 188, kF9 = 189, kF10 = 190;

constexpr int kHome = 193;
constexpr int kUp = 194;
constexpr int kPgUp = 195;
constexpr int kLeft = 197;
constexpr int kRight = 199;
constexpr int kEnd = 201;
constexpr int kDown = 202;
constexpr int kPgDn = 203;
constexpr int kIns = 204;
constexpr int kDel = 205;

constexpr int kAltF1 = 226;
constexpr int kCtrlLeft = 237;
constexpr int kCtrlRight = 238;
constexpr int kCtrlEnd = 239;
constexpr int kCtrlPgDn = 240;
constexpr int kCtrlHome = 241;
constexpr int kCtrlPgUp = 254;

// Alt-1 .. Alt-9, Alt-0, Alt-minus, Alt-equals.
constexpr int kAlt1 = 242;
constexpr int kAlt0 = 251;
constexpr int kAltMinus = 252;
constexpr int kAltEquals = 253;

constexpr int kUpperCharacter = 0x100;

// Mouse events, where the terminal reports them: the wheel, and a press of the left button on a
// cell of the 80x25 screen. Their codes lie above every key's.
constexpr int kWheelUp = 0x200, kWheelDown = 0x201;
constexpr int kClick = 0x1000;
constexpr int click(int row, int col) { return kClick + (row - 1) * 80 + (col - 1); }
constexpr bool is_click(int code) { return code >= kClick && code < kClick + 25 * 80; }
constexpr int click_row(int code) { return (code - kClick) / 80 + 1; }
constexpr int click_col(int code) { return (code - kClick) % 80 + 1; }
constexpr bool is_mouse(int code) { return code == kWheelUp || code == kWheelDown || is_click(code); }

// The key code of a typed character, given its code-page byte.
constexpr int character(uint8_t byte) { return byte < 0x80 ? byte : kUpperCharacter + byte; }

// The code-page byte a key types: a printable character from the blank up; 0 for a control or
// extended key.
constexpr uint8_t typed_byte(int code) {
  if (code >= ' ' && code < 0x7F) return static_cast<uint8_t>(code);
  if (code >= kUpperCharacter + 0x80 && code <= kUpperCharacter + 0xFF)
    return static_cast<uint8_t>(code - kUpperCharacter);
  return 0;
}

// Function key n (1-10).
constexpr int function_key(int n) { return 180 + n; }

// Alt plus a letter (either case); 0 for anything that is not a letter.
constexpr int alt_letter(char c) {
  constexpr unsigned char scan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                      49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'Z') return 0;
  return 122 + scan[c - 'A'];
}

}  // namespace key
