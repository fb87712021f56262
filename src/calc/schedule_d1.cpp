// Schedule D-1 and its attachments: the gains and losses on business property with California
// amounts. Each attachment compares one property's California gain with its federal gain; the
// schedule's ordinary gain or loss against the federal one, with the attachments' differences,
// is the subtraction or addition of the return's Schedule CA, whichever Schedule CA that is.
#include <algorithm>

#include "calc/computations.h"
#include "calc/main_return_parts.h"
#include "calc/record_lines.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

// A sale of Part I or Part II: description, dates, then these amounts from the sales price on.
struct Sale {
  int price, depreciation, basis, loss, gain;
};
constexpr int kSaleLines = 8;
constexpr int kSalesPerPart = 2;
constexpr Sale sale(int first_price, int k) {
  int price = first_price + kSaleLines * k;
  return {price, price + 1, price + 2, price + 3, price + 4};
}
static_assert(forms::schedule_d1::kFirstSaleDescription + kSaleLines * kSalesPerPart == forms::schedule_d1::kInstallmentGain);
static_assert(forms::schedule_d1::kFirstOrdinaryDescription + kSaleLines * kSalesPerPart == forms::schedule_d1::kPartOneLossCarried);

// A property of Part III: sales price, basis, depreciation, adjusted basis, gain.
constexpr int kPropertyLines = 5;
constexpr int kProperties = 4;
static_assert(forms::schedule_d1::kFirstPropertyPrice + kPropertyLines * kProperties == forms::schedule_d1::kPropertyGains);

// The sales of a part: the gain or loss of each in its column; returns the two columns' sums.
std::pair<Amount, Amount> sales(Lines& f, int first_price) {
  Amount losses = 0, gains = 0;
  for (int k = 0; k < kSalesPerPart; ++k) {
    Sale s = sale(first_price, k);
    Amount gain = f.amount(s.price) + f.amount(s.depreciation) - f.amount(s.basis);
    f.set_amount(s.loss, std::max(-gain, Amount{0}));
    f.set_amount(s.gain, std::max(gain, Amount{0}));
    losses += f.amount(s.loss);
    gains += f.amount(s.gain);
  }
  return {losses, gains};
}

// Sales price less the adjusted basis (basis less depreciation), on a line of each.
Amount gain_on(Lines& f, int price, int basis, int depreciation, int adjusted_basis, int gain) {
  f.set_amount(adjusted_basis, f.amount(basis) - f.amount(depreciation));
  f.set_amount(gain, f.amount(price) - f.amount(adjusted_basis));
  return f.amount(gain);
}

}  // namespace

void compute_schedule_d1(CalcContext& p, int, int) {
  using namespace forms::schedule_d1;
  Lines f = Lines::loaded(p);
  auto [part_one_losses, part_one_gains] = sales(f, kFirstSalePrice);
  f.set_amount(kPartOneLoss, part_one_losses + f.amount(kCasualtyLoss));
  f.set_amount(kPartOneGain, part_one_gains + f.amount(kInstallmentGain) + f.amount(kExchangeGain) + f.amount(kCasualtyGain));
  f.set_amount(kPartOneNet, f.amount(kPartOneGain) - f.amount(kPartOneLoss));

  Amount property_gains = 0;
  for (int k = 0; k < kProperties; ++k) {
    int price = kFirstPropertyPrice + kPropertyLines * k;
    property_gains += gain_on(f, price, price + 1, price + 2, price + 3, price + 4);
  }
  f.set_amount(kPropertyGains, property_gains);

  auto [part_two_losses, part_two_gains] = sales(f, kFirstOrdinaryPrice);
  f.set_amount(kPartOneLossCarried, std::max(-f.amount(kPartOneNet), Amount{0}));
  f.set_amount(kRecaptureGain, f.amount(kRecapture));
  Amount other_gains = 0;
  for (int i = kFirstOrdinaryGain; i <= kLastOrdinaryGain; ++i) other_gains += f.amount(i);
  f.set_amount(kPartTwoLoss, part_two_losses + f.amount(kPartOneLossCarried));
  f.set_amount(kPartTwoGain, part_two_gains + f.amount(kRecaptureGain) + other_gains);
  f.set_amount(kPartTwoNet, f.amount(kPartTwoGain) - f.amount(kPartTwoLoss));

  f.set_amount(kCaliforniaOrdinary, f.amount(kPartTwoNet));
  const auto& [subtractions, additions] = p.results.d1_attachment;
  f.set_amount(kAttachmentDifference, main_return::sum_of_copies(p, forms::kD1Attachment, additions) -
                                          main_return::sum_of_copies(p, forms::kD1Attachment, subtractions));
  Amount difference = f.amount(kCaliforniaOrdinary) + f.amount(kAttachmentDifference) - f.amount(kFederalOrdinary);
  f.set_amount(kSubtraction, std::max(-difference, Amount{0}));
  f.set_amount(kAddition, std::max(difference, Amount{0}));
  p.results.d1_subtraction = held_amount(p, f.amount(kSubtraction));
  p.results.d1_addition = held_amount(p, f.amount(kAddition));
}

void compute_d1_attachment(CalcContext& p, int copy_index, int) {
  using namespace forms::d1_attachment;
  Lines f = Lines::loaded(p);
  Amount federal = gain_on(f, kFederalPrice, kFederalBasis, kFederalDepreciation, kFederalAdjustedBasis, kFederalGain);
  Amount california = gain_on(f, kCaliforniaPrice, kCaliforniaBasis, kCaliforniaDepreciation, kCaliforniaAdjustedBasis,
                              kCaliforniaGain);
  f.set_amount(kSubtraction, std::max(federal - california, Amount{0}));
  f.set_amount(kAddition, std::max(california - federal, Amount{0}));
  int n = p.forms.copies[copy_index].copy_number;
  if (n < 1 || n > kCopyEntries) return;
  auto& [subtractions, additions] = p.results.d1_attachment;
  subtractions[static_cast<std::size_t>(n - 1)] = held_amount(p, f.amount(kSubtraction));
  additions[static_cast<std::size_t>(n - 1)] = held_amount(p, f.amount(kAddition));
}

}  // namespace calc
