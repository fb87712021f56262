// Record layouts: where each line's value lives in its form's record. Most forms lay their lines
// out one after the other as the program reads their definitions; the forms whose lines code
// reads while another form is loaded have a fixed binding, generated from their sources by the
// data compiler or (for the statement and the dependents statement) laid out in code.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace forms {

// The value type letters, by value type code (0 "A" to 9 "X").
inline constexpr std::string_view kTypeLetters = "ABYIN$%Z@X";

struct LineShape {
  char type;      // value type letter
  uint8_t width;  // characters on screen (text width; the stored text is width + 1 bytes)
};

struct LineBinding {
  char type;        // value type letter
  uint8_t width;    // characters on screen
  uint16_t offset;  // place in the form's record
};

// A row of the cross-reference table: the supporting form hangs on that line of its parent.
struct CrossReference {
  uint8_t form;
  uint8_t parent_form;
  uint8_t parent_line;
};

// A line that its form's source names, and the named lines of a form (its source's order).
struct LineName {
  uint16_t index;
  const char* name;
};
struct FormLineNames {
  uint8_t form;
  std::span<const LineName> lines;
};

// The fixed binding of a form, one entry per line index; empty when the form's lines are laid
// out one after the other. A form with a fixed binding has exactly these lines, of these types
// and widths: the data compiler builds no other and the program reads no other.
std::span<const LineBinding> fixed_binding(int form);

// Bytes a line of the type takes in a record.
constexpr int stored_size(char type, int width) {
  switch (type) {
    case 'A': return width + 1;
    case 'B':
    case 'Y': return 1;
    case 'I': return 2;
    default: return 4;
  }
}

// Where a line that takes `bytes` bytes goes after the lines that end at `end`: a number of
// two or more bytes starts on an even offset.
constexpr int place_after(int end, char type, int bytes) {
  return type != 'A' && bytes >= 2 ? (end + 1) & ~1 : end;
}

// The letter of a value type code; codes above 9 read as "A".
constexpr char type_letter(int value_type) {
  return kTypeLetters[value_type >= 0 && value_type < static_cast<int>(kTypeLetters.size()) ? value_type : 0];
}

}  // namespace forms
