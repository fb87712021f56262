#include "platform/terminfo_keys.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "platform/keys.h"

namespace platform {
namespace {

struct Capability {
  const char* name;
  int code;
};

// The cursor-key strings in terminfo are the ones sent in keypad-transmit mode, which the
// program never asks for (curses sends rmkx when the keypad is off); the normal-mode forms are
// the built-in CSI sequences. Both sets are known, so a terminal left in either mode works.
// The decoder keeps the first key of a string an entry gives twice, so the cursor and editing
// keys come first. kHOM5 and its kin are extended capabilities: the Ctrl cursor keys.
constexpr Capability kCapabilities[] = {
    {"kcuu1", key::kUp},       {"kcud1", key::kDown},      {"kcub1", key::kLeft},
    {"kcuf1", key::kRight},    {"khome", key::kHome},      {"kend", key::kEnd},
    {"kpp", key::kPgUp},       {"knp", key::kPgDn},        {"kich1", key::kIns},
    {"kdch1", key::kDel},      {"kcbt", key::kShiftTab},   {"kf1", key::kF1},
    {"kf2", key::kF2},         {"kf3", key::kF3},          {"kf4", key::kF4},
    {"kf5", key::kF5},         {"kf6", key::kF6},          {"kf7", key::kF7},
    {"kf8", key::kF8},         {"kf9", key::kF9},          {"kf10", key::kF10},
    {"kf11", key::kF11},       {"kf12", key::kF12},        {"kHOM5", key::kCtrlHome},
    {"kEND5", key::kCtrlEnd},  {"kLFT5", key::kCtrlLeft},  {"kRIT5", key::kCtrlRight},
    {"kPRV5", key::kCtrlPgUp}, {"kNXT5", key::kCtrlPgDn},
};

}  // namespace

const char* terminfo_string(const char* name) {
  const char* text = tigetstr(name);
  // Absent is null; (char*)-1 means the name is no string capability.
  return text == reinterpret_cast<const char*>(-1) ? nullptr : text;
}

std::vector<TerminalKey> terminfo_keys() {
  std::vector<TerminalKey> keys;
  for (const Capability& cap : kCapabilities) {
    const char* text = terminfo_string(cap.name);
    if (text == nullptr || *text == '\0') continue;
    keys.push_back({text, cap.code});
  }
  return keys;
}

}  // namespace platform
