#include "screen/definitions.h"

namespace screen {

void read_definition_records(const uint8_t* data, size_t size, int page_base, DefinitionSet& set,
                             PageTables& pages) {
  size_t i = 0;
  int page = page_base;
  auto take_text = [&](std::string& out) {
    while (i < size && data[i] != 0xFF) out += static_cast<char>(data[i++]);
    if (i < size) ++i;  // the 0xFF
  };
  while (i < size) {
    uint8_t b = data[i];
    if (b == '~') break;
    if (b == '-') {
      if (i + 1 >= size) break;
      int n = data[i + 1];
      i += 2;
      page = page_base + n;
      if (page + 1 >= static_cast<int>(pages.first_item.size())) break;
      pages.first_item[page] = pages.first_item[page + 1] = static_cast<uint8_t>(set.items.size());
      pages.first_field[page] = pages.first_field[page + 1] = static_cast<uint8_t>(set.fields.size());
      set.last_page = n;
      continue;
    }
    if (i + 3 > size) break;
    uint8_t row = data[i], col = data[i + 1], kind_byte = data[i + 2];
    i += 3;
    int kind = kind_byte & 0x0F;
    if (kind >= 12) kind = 0;
    int high = kind_byte >> 4;
    if (kind == kKindText || kind == kKindChoice) {
      Item item;
      item.row_bits = static_cast<uint8_t>((row & 0x1F) | (kind == kKindChoice ? 0x20 : 0) |
                                           (high >= 1 && high <= 3 ? high << 6 : 0));
      item.col = col;
      take_text(item.text);
      if (set.items.size() < 255) {
        set.items.push_back(std::move(item));
        pages.first_item[page + 1] = static_cast<uint8_t>(set.items.size());
      }
      continue;
    }
    if (i + 2 > size) break;
    uint8_t len_byte = data[i], extra = data[i + 1];
    i += 2;
    Field f;
    f.row = row;
    f.col = col;
    f.length = len_byte & 0x7F;
    f.type = static_cast<uint8_t>(kind | (high == 1 ? kTypeBright : 0) | (len_byte & 0x80));
    if (extra != 0xFF) {
      f.extra = extra;
      if (i < size && data[i] == 0xFF) {
        ++i;
      } else {
        std::string s;
        take_text(s);
        f.field_string = std::move(s);
      }
    }
    if (set.fields.size() < 255) {
      set.fields.push_back(std::move(f));
      pages.first_field[page + 1] = static_cast<uint8_t>(set.fields.size());
    }
  }
}

}  // namespace screen
