// The display attribute roles every drawing operation chooses from. Each is a PC attribute byte:
// foreground in bits 0-3, background in bits 4-6, blink in bit 7.
#pragma once

#include <cstdint>

namespace screen {

struct Attributes {
  uint8_t screen;
  uint8_t title;
  uint8_t window;
  uint8_t bright;
  uint8_t frame;
  uint8_t field;
  uint8_t bar;
  uint8_t msgline;
  uint8_t message;
  uint8_t keynum;
  uint8_t keylabel;
};

constexpr Attributes kMonoAttributes{7, 15, 7, 15, 15, 7, 0x70, 0, 7, 15, 0x70};
constexpr Attributes kColourAttributes{0x17, 0x1F, 0x30, 0x3F, 0x3F, 0x17, 0x0F, 0x17, 0x1B, 0x1B, 0x71};

inline const Attributes& default_attributes(char display_type) {
  return display_type == 'M' ? kMonoAttributes : kColourAttributes;
}

}  // namespace screen
