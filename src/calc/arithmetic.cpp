#include "calc/arithmetic.h"

#include <array>
#include <cmath>

namespace calc {
namespace {

// The two characters at pos read as a decimal number the way the C library's atoi reads them:
// leading blanks, an optional sign, then digits up to the first other character.
int two_digit_number(std::string_view text, std::size_t pos) {
  std::string_view s = pos < text.size() ? text.substr(pos, 2) : std::string_view{};
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int n = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) n = n * 10 + (s[i] - '0');
  return negative ? -n : n;
}

constexpr std::array<int, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

Amount truncated_amount(double x) {
  constexpr double kLimit = static_cast<double>(kAmountLimit);
  if (std::isnan(x)) return 0;
  if (x <= -kLimit) return -kAmountLimit;
  if (x >= kLimit) return kAmountLimit;
  return static_cast<Amount>(x);
}

Amount round_dollars(Amount x, char rounding) {
  if (rounding != 'Y') return x;
  Amount a = x < 0 ? -x : x;
  Amount r = a % 100;
  a = r < 50 ? a - r : a + (100 - r);
  return x < 0 ? -a : a;
}

Amount apply_rate(Amount amount, Amount rate, char rounding) {
  double p = static_cast<double>(amount) * static_cast<double>(rate) * 0.0001;
  p = p > 0 ? p + 0.5 : p - 0.5;
  return round_dollars(truncated_amount(p), rounding);
}

Amount ratio_of(Amount part, Amount whole) {
  if (whole == 0) return 0;
  double q = static_cast<double>(part) / static_cast<double>(whole);
  return truncated_amount((q + 0.00005) * 10000);
}

Amount divide_amount(Amount amount, int16_t n, char rounding) {
  double a = amount > 0 ? static_cast<double>(amount) + 0.5 : static_cast<double>(amount) - 0.5;
  return round_dollars(truncated_amount(a / n), rounding);
}

int16_t day_number(std::string_view date) {
  int month = two_digit_number(date, 0);
  int day = two_digit_number(date, 3);
  int year = two_digit_number(date, 6);
  if (month < 1 || month > 12 || year < 20) return 0;
  int n = (year - 20) * 365 + kDaysBeforeMonth[month - 1] + day;
  if ((year == 92 && month > 2) || year > 92) ++n;
  return static_cast<int16_t>(n);
}

}  // namespace calc
