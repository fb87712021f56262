// Screens and form pages in memory, as the definition reader builds them from the record stream
// of a screen definition file or of one form's section of the form definition file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace screen {

// Kinds in the low nibble of an item record's third byte.
constexpr uint8_t kKindText = 10;
constexpr uint8_t kKindChoice = 11;

// Type-code bits of a field.
constexpr uint8_t kTypeMask = 0x0F;
constexpr uint8_t kTypeBright = 0x40;
constexpr uint8_t kTypeProtected = 0x80;

// One text of a screen or page. Byte 0 packs the row (bits 0-4), the menu-choice bit (bit 5)
// and the display class (bits 6-7).
struct Item {
  uint8_t row_bits = 0;
  uint8_t col = 0;
  std::string text;  // encoded bytes as stored in the file, without the 0xFF terminator

  int row() const { return row_bits & 0x1F; }
  bool is_choice() const { return (row_bits & 0x20) != 0; }
  int display_class() const { return row_bits >> 6; }
};

// One input field of a screen, or one line of a form.
struct Field {
  uint8_t row = 0;
  uint8_t col = 0;
  uint8_t type = 0;    // value type in bits 0-3, bright bit 6, protected bit 7
  uint8_t length = 0;  // width on screen
  uint8_t extra = 0;   // supporting form number of a form line, 0 when none
  std::optional<std::string> field_string;
  uint8_t* value = nullptr;  // bound by whoever shows the screen or by the form engine

  int value_type() const { return type & kTypeMask; }
  bool is_protected() const { return (type & kTypeProtected) != 0; }
  bool is_bright() const { return (type & kTypeBright) != 0; }
};

// Start of every global page in the item and field tables; entry s + 1 is one past the end of
// page s. Shared by the screen set and the form set.
struct PageTables {
  std::array<uint8_t, 258> first_item{};
  std::array<uint8_t, 258> first_field{};
};

struct DefinitionSet {
  std::vector<Item> items;
  std::vector<Field> fields;
  int last_page = 0;  // number of the last page (screen) start read
};

// The screen set's screens are global pages 0 to 49; forms draw their pages from 50 up.
constexpr int kLastScreenNumber = 49;

// Reads records from data[0..size) until "~" or the end: page starts, items and fields. Page n
// becomes global page (page_base + n) in the page tables; page_base 0 reads a screen file
// (screens 0 to 49), any other base a form's section (pages from 1). A screen or page that the
// stream skips is empty. Returns false, leaving set and pages as they were, for a stream that
// anything would index wrongly: a record cut short, records before the first page start, pages
// out of order or beyond the tables, more than 255 items or fields (their indexes are single
// bytes), an item or field off the 80x25 screen, a field too narrow for its value.
bool read_definition_records(const uint8_t* data, size_t size, int page_base, DefinitionSet& set,
                             PageTables& pages);

// The first item / field of a global page and one past its last.
inline int page_item_begin(const PageTables& t, int page) { return t.first_item[page]; }
inline int page_item_end(const PageTables& t, int page) { return t.first_item[page + 1]; }
inline int page_field_begin(const PageTables& t, int page) { return t.first_field[page]; }
inline int page_field_end(const PageTables& t, int page) { return t.first_field[page + 1]; }

}  // namespace screen
