// The strings of the terminal in use, from its terminfo entry: any one by name, and the key
// strings for KeyDecoder.
#pragma once

#include <vector>

#include "platform/key_decoder.h"

namespace platform {

// The entry's string capability of that name, null when the entry has none.
const char* terminfo_string(const char* name);

// The strings for the function keys F1-F12, the editing and cursor keys, Shift-Tab and the Ctrl
// cursor keys that the terminal curses has set up (newterm or setupterm) declares, each with
// its key code. Capabilities the entry lacks are left out.
std::vector<TerminalKey> terminfo_keys();

}  // namespace platform
