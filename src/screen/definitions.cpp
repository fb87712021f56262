#include "screen/definitions.h"

#include "platform/console.h"

namespace screen {
namespace {

constexpr size_t kMaxEntries = 255;  // items and fields are numbered by a byte

// Bytes a field's value takes: texts their width and a zero byte, "B" and "Y" one, "I" two,
// the numbers four.
int value_bytes(int kind, int width) {
  switch (kind) {
    case 0: return width + 1;
    case 1:
    case 2: return 1;
    case 3: return 2;
    default: return 4;
  }
}

bool on_screen(int row, int col) { return row >= 1 && row <= platform::kRows && col >= 1 && col <= platform::kCols; }

class RecordReader {
 public:
  RecordReader(const uint8_t* data, size_t size, int page_base, PageTables pages)
      : data_(data), size_(size), base_(page_base), pages_(pages) {}

  bool read(DefinitionSet& set) {
    bool screens = base_ == 0;
    int last_global = screens ? kLastScreenNumber : static_cast<int>(pages_.first_item.size()) - 2;
    // A screen file may start at screen 0; a form's page 0 is where the form before it ends.
    global_ = screens ? -1 : base_;
    while (i_ < size_ && data_[i_] != '~') {
      if (data_[i_] == '-') {
        if (i_ + 1 >= size_) return false;
        int n = data_[i_ + 1];
        i_ += 2;
        int g = base_ + n;
        if (g <= global_ || g > last_global) return false;
        empty_pages_up_to(g);
        set.last_page = n;
        started_ = true;
        continue;
      }
      if (!started_ || !read_entry(set)) return false;
    }
    if (!started_) return false;
    if (screens) {
      for (int q = global_ + 2; q <= kLastScreenNumber + 1; ++q) {
        pages_.first_item[q] = static_cast<uint8_t>(items_);
        pages_.first_field[q] = static_cast<uint8_t>(fields_);
      }
    }
    return true;
  }

  const PageTables& pages() const { return pages_; }

 private:
  // Pages up to g start where the records read so far end: a page the stream skips is empty.
  void empty_pages_up_to(int g) {
    for (int q = global_ + 1; q <= g; ++q) {
      pages_.first_item[q] = static_cast<uint8_t>(items_);
      pages_.first_field[q] = static_cast<uint8_t>(fields_);
    }
    global_ = g;
    pages_.first_item[g + 1] = static_cast<uint8_t>(items_);
    pages_.first_field[g + 1] = static_cast<uint8_t>(fields_);
  }

  // The bytes up to a 0xFF and the 0xFF; false when the stream ends first.
  bool take_text(std::string& out) {
    while (i_ < size_ && data_[i_] != 0xFF) out += static_cast<char>(data_[i_++]);
    if (i_ >= size_) return false;
    ++i_;
    return true;
  }

  bool read_entry(DefinitionSet& set) {
    if (i_ + 3 > size_) return false;
    uint8_t row = data_[i_], col = data_[i_ + 1], kind_byte = data_[i_ + 2];
    i_ += 3;
    if (!on_screen(row, col)) return false;
    int kind = kind_byte & 0x0F;
    if (kind >= 12) kind = 0;
    int high = kind_byte >> 4;
    if (kind == kKindText || kind == kKindChoice) {
      Item item;
      item.row_bits = static_cast<uint8_t>(row | (kind == kKindChoice ? 0x20 : 0) |
                                           (high >= 1 && high <= 3 ? high << 6 : 0));
      item.col = col;
      if (!take_text(item.text) || items_ == kMaxEntries) return false;
      set.items.push_back(std::move(item));
      pages_.first_item[global_ + 1] = static_cast<uint8_t>(++items_);
      return true;
    }
    if (i_ + 2 > size_) return false;
    uint8_t len_byte = data_[i_], extra = data_[i_ + 1];
    i_ += 2;
    Field f;
    f.row = row;
    f.col = col;
    f.length = len_byte & 0x7F;
    f.type = static_cast<uint8_t>(kind | (high == 1 ? kTypeBright : 0) | (len_byte & 0x80));
    // Every screen gives a field a buffer of its width and a zero byte.
    if (f.length == 0 || col + f.length - 1 > platform::kCols || value_bytes(kind, f.length) > f.length + 1)
      return false;
    if (extra != 0xFF) {
      f.extra = extra;
      if (i_ >= size_) return false;
      if (data_[i_] == 0xFF) {
        ++i_;
      } else {
        std::string s;
        if (!take_text(s)) return false;
        f.field_string = std::move(s);
      }
    }
    if (fields_ == kMaxEntries) return false;
    set.fields.push_back(std::move(f));
    pages_.first_field[global_ + 1] = static_cast<uint8_t>(++fields_);
    return true;
  }

  const uint8_t* data_;
  size_t size_;
  int base_;
  PageTables pages_;
  size_t i_ = 0;
  int global_ = 0;
  bool started_ = false;
  size_t items_ = 0, fields_ = 0;
};

}  // namespace

bool read_definition_records(const uint8_t* data, size_t size, int page_base, DefinitionSet& set,
                             PageTables& pages) {
  RecordReader reader(data, size, page_base, pages);
  DefinitionSet read;
  if (!reader.read(read)) return false;
  set = std::move(read);
  pages = reader.pages();
  return true;
}

}  // namespace screen
