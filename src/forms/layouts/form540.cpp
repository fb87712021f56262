// Form 540's place for each of its lines in the main-form record. The lines are laid out in
// index order from the start of the record: each takes the bytes its record field has (a few
// boxes and names keep a spare byte so that the number after them stays on an even offset), and
// every integer and amount starts at an even offset.
#include <array>

#include "forms/layouts/main_forms.h"

namespace forms {
namespace {

struct RecordField {
  char type;
  uint8_t width;
  uint8_t bytes;
};

constexpr RecordField text(int width) {
  return {'A', static_cast<uint8_t>(width), static_cast<uint8_t>(width + 1)};
}
constexpr RecordField box(int bytes = 1) { return {'B', 1, static_cast<uint8_t>(bytes)}; }
constexpr RecordField answer() { return {'Y', 1, 1}; }
constexpr RecordField count(int width) { return {'I', static_cast<uint8_t>(width), 2}; }
constexpr RecordField amount() { return {'$', 12, 4}; }
constexpr RecordField total() { return {'Z', 12, 4}; }

constexpr std::array<RecordField, f540::kLines> kFields = {
    // 0-15: you, your spouse, the address
    text(20), text(20), text(11), text(20), text(12), text(8),  //
    text(20), text(20), text(11), text(20), text(12), text(8),  //
    text(35), text(25), text(2), text(10),
    // 16-22: two boxes, the client information answer, filing status and its texts
    box(), box(), answer(), box(), text(15), text(15), text(2),
    // 23-37: exemptions
    box(), box(), box(), box(), box(), amount(), count(2), count(2), count(2), count(2),
    text(20), text(11), text(20), text(11), {'A', 2, 4},  // the total: two characters
    // 38-48: income, deduction, tax
    amount(), amount(), amount(), amount(), amount(), amount(), amount(), amount(), amount(),
    amount(), amount(),
    // 49-58: line 20 with its boxes, line 21 with its boxes, line 22
    box(), box(), box(), box(), total(), box(), box(), box(2), amount(), amount(),
    // 59-67: additional taxes, lines 23 to 27
    box(2), amount(), box(2), amount(), amount(), amount(), amount(), amount(), amount(),
    // 68-76: three credit slots: name, code, amount
    {'A', 12, 14}, count(3), amount(), {'A', 12, 14}, count(3), amount(), {'A', 12, 14}, count(3),
    amount(),
    // 77-84: credits, other taxes, total tax
    amount(), amount(), amount(), amount(), amount(), amount(), amount(), total(),
    // 85-92: payments, overpaid, amount owed
    amount(), amount(), amount(), total(), amount(), amount(), amount(), amount(),
    // 93-110: contributions
    amount(), amount(), amount(), amount(), amount(), amount(), amount(), amount(), amount(),
    amount(), text(11), amount(), text(11), amount(), amount(), total(), total(), amount(),
    // 111-118: penalty, answers, the preparer code
    box(2), amount(), box(), answer(), answer(), answer(), answer(), box(),
    // 119-127: preparer name, EIN, firm, address, city, state, ZIP, SSN, telephone
    text(30), text(11), text(30), text(30), text(20), text(2), text(10), text(11), text(12),
};

constexpr std::array<LineBinding, f540::kLines> lay_out() {
  std::array<LineBinding, f540::kLines> b{};
  int offset = 0;
  for (int i = 0; i < f540::kLines; ++i) {
    const RecordField& f = kFields[i];
    if (f.type != 'A' && f.bytes >= 2) offset = (offset + 1) & ~1;
    b[i] = {f.type, f.width, static_cast<uint16_t>(offset)};
    offset += f.bytes;
  }
  return b;
}

constexpr auto kBinding = lay_out();

static_assert(kBinding[f540::kLastPreparerText].offset + kFields[f540::kLastPreparerText].bytes <=
              kMainFormRecordBytes);

}  // namespace

std::span<const LineBinding> form540_binding() { return kBinding; }

}  // namespace forms
