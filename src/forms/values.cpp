// Values in records are stored as the PC stored them: little-endian, whatever the host.
#include "forms/formhdlr.h"

namespace forms {

int32_t get_amount(const uint8_t* place) {
  uint32_t v = static_cast<uint32_t>(place[0]) | static_cast<uint32_t>(place[1]) << 8 |
               static_cast<uint32_t>(place[2]) << 16 | static_cast<uint32_t>(place[3]) << 24;
  return static_cast<int32_t>(v);
}

void set_amount(uint8_t* place, int32_t value) {
  uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) place[i] = static_cast<uint8_t>(v >> (8 * i));
}

int16_t get_int16(const uint8_t* place) {
  return static_cast<int16_t>(static_cast<uint16_t>(place[0] | place[1] << 8));
}

void set_int16(uint8_t* place, int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  place[0] = static_cast<uint8_t>(v);
  place[1] = static_cast<uint8_t>(v >> 8);
}

}  // namespace forms
