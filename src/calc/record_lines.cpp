#include "calc/record_lines.h"

#include <limits>

namespace calc {
namespace {

// Counted against powers of ten rather than by dividing; 19 is the most an Amount has.
int digits(Amount a) {
  int n = 1;
  for (Amount power = 10; a >= power; power *= 10)
    if (++n == 19) break;
  return n;
}

// Characters of the picture the form display draws for v on an amount line: hundredths with a
// point, whole dollars followed by a point, or a whole number.
int picture_length(char type, Amount v) {
  Amount a = v < 0 ? -v : v;
  int sign = v < 0 ? 1 : 0;
  switch (type) {
    case '$':
    case '%':
    case 'Z':
    case '@':
      return sign + (a < 100 ? 0 : digits(a / 100)) + 3;
    case 'X':
      return sign + digits(a / 100) + 1;
    default:
      return sign + digits(a);
  }
}

bool fits_32_bits(Amount v) {
  return v > std::numeric_limits<Money>::min() && v <= std::numeric_limits<Money>::max();
}

}  // namespace

Money held_amount(CalcContext& p, Amount v) {
  if (fits_32_bits(v)) return static_cast<Money>(v);
  p.recalc.overflowed = true;
  return forms::kOverflowedAmount;
}

void Lines::set_amount(int i, Amount v) {
  Money held = held_amount(p_, v);
  if (v != 0 && picture_length(type(i), v) > width(i)) p_.recalc.overflowed = true;
  forms::set_amount(place(i), held);
}

void clear_statement_marker(Lines& f, int line) {
  std::string t = f.text(line);
  if (t.starts_with("See Statement") || t.starts_with("See Stmt")) f.set_text(line, "");
}

}  // namespace calc
