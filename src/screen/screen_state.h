// State of the screen and keyboard layer, owned by the program context.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "screen/attributes.h"
#include "screen/definitions.h"

namespace screen {

struct ScreenContext;

constexpr int kKeySlots = 10;
constexpr int kActiveKeys = 30;
constexpr uint8_t kHiddenCursorLine = 0x20;

struct ScreenState {
  char display_type = 'C';    // "M" monochrome, "C" colour
  std::string version_label;  // "CA94PER.mmdd", on line 1 of the main menu
  Attributes attr = kColourAttributes;
  uint8_t current = 0x07;  // the current attribute every write and clear uses

  // Cursor start scan line as the PC keeps it; 0x20 hides the cursor.
  uint8_t cursor_start_line = 6;

  std::string last_time;  // "hh:mm" last drawn on line 1
  // Caps/Num Lock word. A terminal cannot report it, so it stays unknown unless a test sets it.
  std::optional<uint16_t> shift_state;
  std::optional<uint16_t> last_shift_shown;

  bool message_shown = false;
  // What line 24 shows while no message stands there, drawn again when a key press clears a
  // message; empty when the line stays blank.
  std::function<void()> message_line_idle;

  // Called from the key wait when the program has been asked to end (a hangup or a termination
  // signal), to put the work in a safe place before the program ends.
  std::function<void(ScreenContext&, int signal)> on_end_request;
  // Set while a field is typed in: keeps what is typed, as leaving the field does, so that a
  // request to end keeps it too. Called before on_end_request.
  std::function<void()> keep_field_entry;

  std::array<int, kKeySlots> key_slots{};
  std::array<int, kActiveKeys> active_keys{};
  int remembered_choice = 0;

  // The loaded screen definition file (form number 0).
  std::string screen_file = "CASCRN1.S94";
  bool screen_set_loaded = false;
  bool files_on_drive_b = false;
  DefinitionSet screen_set;
  PageTables pages;  // shared with the form set
};

}  // namespace screen
