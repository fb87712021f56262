#include "calc/depreciation_rates.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace calc {
namespace {

// A non-negative rational number, so that each year's share is rounded exactly once, as the
// published tables round it.
struct Fraction {
  int64_t num;
  int64_t den;  // above 0
};

int64_t rounded(Fraction f) { return (2 * f.num + f.den) / (2 * f.den); }

Fraction larger(Fraction a, Fraction b) { return a.num * b.den >= b.num * a.den ? a : b; }

enum class Convention { kHalfYear, kMidMonth, kNone };

// Nonresidential real property of 39 years: its table takes the first year at the rounded
// monthly rate times the months in service.
constexpr Amount kMonthlyRoundedPeriod = 3900;

// The tables of the long recovery periods are published to thousandths of a percent, the others
// to hundredths: a table is worked out in its own units of the whole cost.
int64_t whole_cost(Amount period) { return period >= 2000 ? 100000 : 10000; }

// The part of its first year that the asset is in service, in 24ths of a year: half a year, the
// months from the middle of the month placed in service, or the whole year.
int64_t first_year_24ths(Convention c, int month) {
  switch (c) {
    case Convention::kHalfYear: return 12;
    case Convention::kMidMonth: return 25 - 2 * month;
    case Convention::kNone: return 24;
  }
  return 24;
}

// The table of one method, year by year: each year the larger of the declining balance at
// factor percent of the straight-line rate and the straight line over the life left, on the
// cost not yet recovered (factor 100: straight line alone), in the table's units. The share of
// the last of the years; none when the cost is all recovered before it.
std::optional<int64_t> recovery_share(int factor, Convention c, Amount period, int month, int years) {
  const int64_t whole = whole_cost(period);
  const int64_t first = first_year_24ths(c, month);
  int64_t left_to_recover = whole;
  for (int k = 1; k <= years && left_to_recover > 0; ++k) {
    Fraction share{0, 1};
    if (k == 1) {
      if (c == Convention::kMidMonth && period == kMonthlyRoundedPeriod)
        share = {rounded({whole * 100, 12 * period}) * first, 2};
      else
        share = {whole * factor * first, 24 * period};
    } else {
      // The life left at the start of the year, in 2400ths of a year.
      int64_t life_left = 24 * period - 100 * first - 2400 * (k - 2);
      Fraction declining{left_to_recover * factor, period};
      share = life_left <= 0 ? Fraction{left_to_recover, 1}
                             : larger(declining, {left_to_recover * 2400, life_left});
    }
    int64_t v = std::min(rounded(share), left_to_recover);
    if (k == years) return v;
    left_to_recover -= v;
  }
  return std::nullopt;
}

struct MacrsMethod {
  int factor;
  Convention convention;
};

MacrsMethod macrs_method(DepreciationMethod method) {
  switch (method) {
    case DepreciationMethod::kDeclining150HalfYear: return {150, Convention::kHalfYear};
    case DepreciationMethod::kDeclining200HalfYear: return {200, Convention::kHalfYear};
    case DepreciationMethod::kStraightLineMidMonth: return {100, Convention::kMidMonth};
    case DepreciationMethod::kStraightLineHalfYear: return {100, Convention::kHalfYear};
    default: return {100, Convention::kNone};
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DepreciationMethod depreciation_method(int number) {
  return number >= 1 && number <= 8 ? static_cast<DepreciationMethod>(number) : DepreciationMethod::kStraightLine;
}

std::string_view method_text(DepreciationMethod method) {
  switch (method) {
    case DepreciationMethod::kDeclining150HalfYear: return "150DBHY";
    case DepreciationMethod::kDeclining200HalfYear: return "200DBHY";
    case DepreciationMethod::kStraightLineMidMonth: return "S/L MM";
    case DepreciationMethod::kStraightLineHalfYear: return "S/L HY";
    case DepreciationMethod::kStraightLine: return "S/L";
    case DepreciationMethod::kDeclining125: return "125DB";
    case DepreciationMethod::kDeclining150: return "150DB";
    case DepreciationMethod::kAmortization: return "";
  }
  return "";
}

Amount recovery_period(std::string_view text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  Amount whole = 0, fraction = 0;
  int places = 0;
  for (; i < text.size() && is_digit(text[i]); ++i) whole = std::min<Amount>(whole * 10 + (text[i] - '0'), 1000000);
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && is_digit(text[i]) && places < 2; ++i, ++places) fraction = fraction * 10 + (text[i] - '0');
  for (; places < 2; ++places) fraction *= 10;
  return whole * 100 + fraction;
}

InService in_service(std::string_view date) {
  // The first number is the month, the last the year.
  std::optional<int> month;
  int year = 0;
  for (size_t i = 0; i < date.size();) {
    if (!is_digit(date[i])) {
      ++i;
      continue;
    }
    int n = 0;
    for (; i < date.size() && is_digit(date[i]); ++i) n = std::min(n * 10 + (date[i] - '0'), 9999);
    if (!month) month = n;
    year = n;
  }
  if (!month) return {};
  if (year >= 1900) year -= 1900;
  return {*month, year};
}

Amount depreciation_rate(DepreciationMethod method, Amount period, InService placed, int tax_year) {
  if (period <= 0) return 0;
  switch (method) {
    case DepreciationMethod::kDeclining125: return 1250000 / period;
    case DepreciationMethod::kDeclining150: return 1500000 / period;
    case DepreciationMethod::kAmortization: return 0;
    default: break;
  }
  int year = tax_year - placed.year + 1;
  MacrsMethod m = macrs_method(method);
  if (year < 1 || (m.convention == Convention::kMidMonth && (placed.month < 1 || placed.month > 12))) return 0;
  std::optional<int64_t> found = recovery_share(m.factor, m.convention, period, placed.month, year);
  if (!found) return 0;
  int64_t share = *found;
  // In hundredths of a percent, half up from a table of thousandths.
  return whole_cost(period) == 10000 ? share : (share + 5) / 10;
}

}  // namespace calc
