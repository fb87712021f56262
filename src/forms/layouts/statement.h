// The statement form's layout, the one place that says where its lines and values are. Each of
// its three pages shows the title, total and name lines and 15 of the 45 rows of description
// and amount; its record holds the title, the total and the name once, then the 45
// descriptions, then the 45 amounts.
#pragma once

#include <array>

#include "generated/form_lines.h"

namespace forms::statement_form {

constexpr int kPages = 3;
constexpr int kRowsPerPage = 15;
constexpr int kRows = kPages * kRowsPerPage;
constexpr int kLinesPerPage = kFirstDescription + 2 * kRowsPerPage;
static_assert(kLines == kPages * kLinesPerPage);

constexpr int description_line(int row) {
  return kLinesPerPage * (row / kRowsPerPage) + kFirstDescription + 2 * (row % kRowsPerPage);
}
constexpr int amount_line(int row) { return description_line(row) + 1; }
// The row whose description or amount the line is, or -1 for the title, total and name lines.
constexpr int row_of_line(int line) {
  int page = line / kLinesPerPage, k = line % kLinesPerPage;
  if (line < 0 || page >= kPages || k < kFirstDescription) return -1;
  return kRowsPerPage * page + (k - kFirstDescription) / 2;
}
// One total line on each page shows the running total.
constexpr bool is_total_line(int line) { return line >= 0 && line % kLinesPerPage == kTotal; }

constexpr int bytes_of(int line) { return stored_size(kShapes[line].type, kShapes[line].width); }

constexpr int kTitleWidth = kShapes[kTitle].width;
constexpr int kNameWidth = kShapes[kName].width;
constexpr int kDescriptionWidth = kShapes[kFirstDescription].width;
constexpr int kDescriptionBytes = bytes_of(kFirstDescription);
constexpr int kAmountBytes = bytes_of(kFirstAmount);

constexpr int kTitleOffset = 0;
constexpr int kTotalOffset = kTitleOffset + bytes_of(kTitle);
constexpr int kNameOffset = kTotalOffset + bytes_of(kTotal);
constexpr int kDescriptionsOffset = kNameOffset + bytes_of(kName);
constexpr int kAmountsOffset = kDescriptionsOffset + kRows * kDescriptionBytes;
static_assert(kAmountsOffset + kRows * kAmountBytes == kDataSize);

constexpr int description_offset(int row) { return kDescriptionsOffset + kDescriptionBytes * row; }
constexpr int amount_offset(int row) { return kAmountsOffset + kAmountBytes * row; }

// Every page's lines take the shapes of the first page's.
constexpr std::array<LineBinding, kLines> lay_out() {
  auto at = [](int line, int offset) {
    return LineBinding{kShapes[line].type, kShapes[line].width, static_cast<uint16_t>(offset)};
  };
  std::array<LineBinding, kLines> b{};
  for (int page = 0; page < kPages; ++page) {
    int base = kLinesPerPage * page;
    b[base + kTitle] = at(kTitle, kTitleOffset);
    b[base + kTotal] = at(kTotal, kTotalOffset);
    b[base + kName] = at(kName, kNameOffset);
  }
  for (int row = 0; row < kRows; ++row) {
    b[description_line(row)] = at(kFirstDescription, description_offset(row));
    b[amount_line(row)] = at(kFirstAmount, amount_offset(row));
  }
  return b;
}

inline constexpr std::array<LineBinding, kLines> kBinding = lay_out();

}  // namespace forms::statement_form
