// Form 540A's place for each of its lines in the main-form record. Most of its lines are Form
// 540 lines under other indexes and live where Form 540 keeps them: the names and address, the
// filing status and exemptions, the tax (Form 540 line 20), the exemption credits (Form 540's
// total credits, where the estimated tax worksheet reads them), the total tax and everything from
// there on: payments, refund and amount owed, contributions, penalty and preparer. Form 540A has
// no excess SDI, no unused amount before the penalty and one answer fewer, so those Form 540
// places stay unused. Its own income and deduction lines go past the end of Form 540's lines.
#include <algorithm>
#include <array>

#include "forms/layouts/main_forms.h"

namespace forms {
namespace {

struct Place {
  int f540_line;  // the Form 540 line whose place it shares, or kOwn
  char type;      // 0: type and width as that Form 540 line
  uint8_t width;
};

constexpr int kOwn = -1;
constexpr Place shared(int f540_line) { return {f540_line, 0, 0}; }
constexpr Place own_amount() { return {kOwn, '$', 12}; }

constexpr std::array<Place, f540a::kLines> make_places() {
  std::array<Place, f540a::kLines> p{};
  for (int i = 0; i <= f540::kState; ++i) p[i] = shared(i);
  p[f540a::kZip] = {f540::kZip, 'A', 11};
  for (int i = f540a::kNameChangedBox; i <= f540a::kTotalExemptionsText; ++i) p[i] = shared(i + 1);
  for (int i = f540a::kFederalAgi; i <= f540a::kTaxableIncome; ++i) p[i] = own_amount();
  p[f540a::kTax] = shared(f540::kTax);
  p[f540a::kExemptionCredits] = shared(f540::kTotalCredits);
  p[f540a::kTaxAfterCredits] = {f540::kTotalTax, 'Z', 12};
  p[f540a::kWithholding] = shared(f540::kWithholding);
  p[f540a::kEstimatedPayments] = shared(f540::kEstimatedPayments);
  p[f540a::kTotalPayments] = shared(f540::kTotalPayments);
  for (int i = f540a::kOverpaid; i <= f540a::kOwedAfterContributions; ++i)
    p[i] = shared(i + (f540::kOverpaid - f540a::kOverpaid));
  p[f540a::kPenaltyBox] = shared(f540::kPenaltyBox);
  p[f540a::kPenalty] = shared(f540::kPenalty);
  for (int i = f540a::kEstimatedTaxWorksheet; i < f540a::kLines; ++i)
    p[i] = shared(i + (f540::kEstimatedTaxWorksheet - f540a::kEstimatedTaxWorksheet));
  return p;
}

constexpr auto kPlaces = make_places();

std::array<LineBinding, f540a::kLines> lay_out() {
  std::span<const LineBinding> f540_lines = form540_binding();
  int end_of_f540 = 0;
  for (const LineBinding& b : f540_lines)
    end_of_f540 = std::max(end_of_f540, b.offset + stored_size(b.type, b.width));
  int offset = (end_of_f540 + 1) & ~1;
  std::array<LineBinding, f540a::kLines> b{};
  for (int i = 0; i < f540a::kLines; ++i) {
    const Place& p = kPlaces[i];
    if (p.f540_line == kOwn) {
      b[i] = {p.type, p.width, static_cast<uint16_t>(offset)};
      offset += stored_size(p.type, p.width);
      continue;
    }
    const LineBinding& f = f540_lines[p.f540_line];
    b[i] = p.type ? LineBinding{p.type, p.width, f.offset} : f;
  }
  return b;
}

}  // namespace

std::span<const LineBinding> form540a_binding() {
  static const std::array<LineBinding, f540a::kLines> binding = lay_out();
  return binding;
}

}  // namespace forms
