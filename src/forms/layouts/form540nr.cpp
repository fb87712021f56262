// Form 540NR's place for each of its lines in the main-form record. Every line that Form 540
// also has keeps Form 540's place; the ZIP code, a character wider, runs into the byte of a
// Form 540 box that Form 540NR lacks. The proration lines that only Form 540NR has follow the
// last of Form 540's lines.
#include <algorithm>
#include <array>

#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"

namespace forms {
namespace {

constexpr int kOwn = -1;

// The Form 540 line whose place each Form 540NR line takes, or kOwn.
constexpr std::array<int, f540nr::kLines> form540_counterparts() {
  std::array<int, f540nr::kLines> to{};
  for (int i = 0; i < f540nr::kLines; ++i) {
    if (i <= f540nr::kZip) to[i] = i;
    else if (i <= f540nr::kTaxableIncome) to[i] = i + 1;  // past Form 540's federal return box
    else if (i == f540nr::kCaliforniaSourceAgi) to[i] = kOwn;
    else if (i <= f540nr::kTaxLessExemptionCredits) to[i] = i;
    else if (i == f540nr::kCaliforniaRatio || i == f540nr::kProratedTax) to[i] = kOwn;
    else if (i == f540nr::kAdditionalTaxBox) to[i] = f540::kFirstAdditionalTaxBox;
    else if (i == f540nr::kAdditionalTax) to[i] = f540::kFirstAdditionalTax;
    else if (i <= f540nr::kTaxWithAdditionalTaxesCopy) to[i] = i;
    else if (i <= f540nr::kProratedCredits) to[i] = kOwn;
    else to[i] = i - (f540nr::kScheduleSCredit - f540::kScheduleSCredit);
  }
  return to;
}

constexpr auto kCounterparts = form540_counterparts();

static_assert(kCounterparts[f540nr::kTotalTax] == f540::kTotalTax);
static_assert(kCounterparts[f540nr::kOwedAfterContributions] == f540::kOwedAfterContributions);
static_assert(kCounterparts[f540nr::kLastPreparerText] == f540::kLastPreparerText);

// Type and width of the lines that Form 540 lacks.
LineBinding own_line(int i) {
  switch (i) {
    case f540nr::kCaliforniaRatio: return {'%', 7, 0};
    case f540nr::kProratedCreditsText: return {'A', 13, 0};
    default: return {'$', 12, 0};
  }
}

std::array<LineBinding, f540nr::kLines> lay_out() {
  std::span<const LineBinding> form540 = form540_binding();
  int end = 0;
  for (const LineBinding& b : form540) end = std::max(end, b.offset + stored_size(b.type, b.width));
  std::array<LineBinding, f540nr::kLines> b{};
  for (int i = 0; i < f540nr::kLines; ++i) {
    int to = kCounterparts[i];
    if (to == kOwn) {
      b[i] = own_line(i);
      if (b[i].type != 'A') end = (end + 1) & ~1;
      b[i].offset = static_cast<uint16_t>(end);
      end += stored_size(b[i].type, b[i].width);
    } else if (i == f540nr::kZip) {
      b[i] = {'A', 11, form540[to].offset};
    } else {
      b[i] = form540[to];
    }
  }
  return b;
}

}  // namespace

std::span<const LineBinding> form540nr_binding() {
  static const std::array<LineBinding, f540nr::kLines> binding = lay_out();
  return binding;
}

}  // namespace forms
