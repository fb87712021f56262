#include "calc/tax_rates.h"

#include <algorithm>
#include <array>
#include <span>

namespace calc {
namespace {

// One row of a rate schedule: the tax on income above threshold is base_tax plus the excess at
// rate. A threshold of -1 ends a schedule.
struct RateRow {
  Amount threshold;
  Amount base_tax;
  float rate;
};

constexpr RateRow kEnd{-1, 999999, 9999.0f};

constexpr std::array<RateRow, 9> kSingle{{
    {0, 0, 0.01f},
    {472200, 4722, 0.02f},
    {1119200, 17662, 0.04f},
    {1766200, 43542, 0.06f},
    {2451900, 84684, 0.08f},
    {3098700, 136428, 0.093f},
    {10746400, 847664, 0.10f},
    {21492900, 1922314, 0.11f},
    kEnd,
}};

constexpr std::array<RateRow, 9> kJoint{{
    {0, 0, 0.01f},
    {944400, 9444, 0.02f},
    {2238400, 35324, 0.04f},
    {3532400, 87084, 0.06f},
    {4903800, 169368, 0.08f},
    {6197400, 272856, 0.093f},
    {21492800, 1695328, 0.10f},
    {42985800, 3844628, 0.11f},
    kEnd,
}};

constexpr std::array<RateRow, 9> kHeadOfHousehold{{
    {0, 0, 0.01f},
    {944500, 9445, 0.02f},
    {2238300, 35321, 0.04f},
    {2885200, 61197, 0.06f},
    {3570900, 102339, 0.08f},
    {4217900, 154099, 0.093f},
    {14627400, 1122183, 0.10f},
    {29255000, 2584943, 0.11f},
    kEnd,
}};

constexpr Amount kTaxTableFloor = 5000;
constexpr Amount kBracketWidth = 10000;
constexpr Amount kBracketOffset = 5100;

// The schedule of a filing status; any other character gets the single one.
std::span<const RateRow> rate_schedule(char filing_status) {
  switch (filing_status) {
    case '2':
    case '5':
      return kJoint;
    case '4':
      return kHeadOfHousehold;
    default:
      return kSingle;
  }
}

}  // namespace

Amount tax_on(Amount income, char filing_status, char rounding) {
  if (income <= 0) return 0;
  std::span<const RateRow> schedule = rate_schedule(filing_status);
  const RateRow* row = &schedule[0];
  for (const RateRow& r : schedule) {
    if (r.threshold < 0 || r.threshold > income) break;
    row = &r;
  }
  if (income <= kTaxTableLimit) {
    // The tax table: every amount of this call in whole dollars, and the income moved to the
    // middle of its bracket ($50.00 to $150.99 -> $100.00, ...). The row stays the one of the
    // actual income, as the printed table was built.
    rounding = 'Y';
    if (income < kTaxTableFloor) {
      income = 0;
    } else {
      Amount below = income - kBracketOffset;
      income = below + kBracketWidth - below % kBracketWidth;
    }
  }
  // The rate is single precision and the sum is brought back to single precision before it is
  // cut to cents, so $100.00 at 1 % gives 100 cents and not 99.
  double exact = static_cast<double>(row->base_tax) +
                 static_cast<double>(income - row->threshold) * static_cast<double>(row->rate);
  float single = static_cast<float>(exact);
  return round_dollars(truncated_amount(single), rounding);
}

Amount standard_deduction(char filing_status, char dependent_box, Amount earned_income) {
  Amount full = (filing_status == '2' || filing_status == '4' || filing_status == '5') ? 486200 : 243100;
  if (dependent_box != 'X') return full;
  return std::min(std::max(earned_income, Amount{60000}), full);
}

int16_t personal_exemption_count(char filing_status) {
  return (filing_status == '2' || filing_status == '5') ? 2 : 1;
}

Amount agi_threshold(char filing_status) {
  switch (filing_status) {
    case '1':
    case '3':
      return 10746400;
    case '4':
      return 16119600;
    default:
      return 21492900;
  }
}

Amount by_filing_status(char filing_status, Amount joint, Amount separate, Amount other) {
  switch (filing_status) {
    case '2':
    case '5':
      return joint;
    case '3':
      return separate;
    default:
      return other;
  }
}

Amount minimum_tax_exemption(char filing_status) { return by_filing_status(filing_status, 4000000, 2000000, 3000000); }

}  // namespace calc
