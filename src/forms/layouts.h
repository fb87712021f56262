// Fixed record layouts: for the forms whose computations name their lines, where each line's
// value lives in the form's record. The data compiler checks form definitions against these
// tables and the program binds lines by them, so the two cannot drift apart.
#pragma once

#include <cstdint>
#include <span>

namespace forms {

struct LineBinding {
  char type;        // value type letter: A B Y I N $ % Z @ X
  uint8_t width;    // characters on screen (text width; the stored text is width + 1 bytes)
  uint16_t offset;  // place in the form's record
};

// The fixed binding of a form, one entry per line index; empty when the form's lines are laid
// out one after the other. A form with a fixed binding has exactly these lines, of these types
// and widths: the data compiler builds no other and the program reads no other.
std::span<const LineBinding> fixed_binding(int form);

// Bytes a line of the type takes in a record.
int stored_size(char type, int width);

// The letter of a value type code (0 "A" to 9 "X"); codes above 9 read as "A".
constexpr char type_letter(int value_type) { return "ABYIN$%Z@X"[value_type >= 0 && value_type < 10 ? value_type : 0]; }

}  // namespace forms
