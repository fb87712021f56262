// The printed form of a line's value: amounts with the point before the cents and commas, whole
// dollars, whole numbers, texts, and ratios with two or four decimals.
#include <cstdlib>

#include "forms/formhdlr.h"
#include "print/print.h"

namespace print {
namespace {

std::string right(const std::string& s, int width) {
  return static_cast<int>(s.size()) >= width ? s : std::string(width - s.size(), ' ') + s;
}

// The value with a point before its last two digits (5 gives .05, -5 gives -.05).
std::string two_decimals(int64_t v) {
  std::string digits = std::to_string(std::llabs(v));
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  std::string s = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
  return v < 0 ? "-" + s : s;
}

}  // namespace

std::string trim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

std::string comma_rule(const std::string& text, bool rounding) {
  std::string t = text;
  if (rounding && t.size() >= 2) t.resize(t.size() - 2);
  std::string out;
  int count = 0;
  for (size_t i = t.size(); i-- > 0;) {
    char ch = t[i];
    if (ch == '.' || ch == ' ' || ch == '-') {
      count = 0;
    } else if (++count > 3) {
      out.insert(out.begin(), ',');
      count = 1;
    }
    out.insert(out.begin(), ch);
  }
  // A second comma takes a leading blank, so that the value keeps its place's right edge.
  const size_t width = t.size() + 1;
  size_t blanks = out.find_first_not_of(' ');
  if (out.size() > width && blanks != std::string::npos) out.erase(0, std::min(blanks, out.size() - width));
  return right(out, static_cast<int>(width));
}

std::string ratio_text(int32_t value, int decimals) {
  if (value == 0) return {};
  std::string t = right(two_decimals(value), 6).substr(0, 6);
  if (decimals == 2) {
    t = "   " + t.substr(0, 3);
    if (t[4] == ' ') t[4] = '0';
    t[2] = t[3];
    t[3] = '.';
    if (t.starts_with("   ")) t = t.substr(3) + "   ";
    return t;
  }
  for (int i = 1; i < 6; ++i)
    if (t[i] == ' ') t[i] = '0';
  t[3] = t[2];
  t[2] = t[1];
  t[1] = '.';
  return t;
}

std::string format_field(PrintContext& c, int line_index) {
  const screen::Field& f = forms::line(c.p, line_index);
  const uint8_t* v = f.value;
  const int w = f.length;
  if (!v) return std::string(w, ' ');
  const bool rounding = c.p.options.rounding() == 'Y';
  switch (f.value_type()) {
    case forms::kText: {
      std::string s(reinterpret_cast<const char*>(v), w);
      for (char& ch : s)
        if (ch == '\0') ch = ' ';
      return s;
    }
    case forms::kChar:
      return std::string(1, v[0] ? static_cast<char>(v[0]) : ' ');
    case forms::kYesNo:
      return v[0] == 'Y' ? "YES" : v[0] == 'N' ? "NO" : "  ";
    case forms::kInt16: {
      int n = forms::get_int16(v);
      return n == 0 ? std::string(w, ' ') : right(std::to_string(n), w);
    }
    case forms::kMoney: {
      int32_t n = forms::get_amount(v);
      return comma_rule(n == 0 ? std::string(w, ' ') : right(two_decimals(n), w), rounding);
    }
    case forms::kMoneyZ: {
      int32_t n = forms::get_amount(v);
      // A zero keeps the width of any other amount, so that its point stands in the same column.
      std::string t = right(n != 0 ? two_decimals(n) : rounding ? "0.  " : "0.00", w);
      return comma_rule(t, rounding);
    }
    case forms::kPercent:
    case forms::kHundredthsZ: {
      int32_t n = forms::get_amount(v);
      return n == 0 ? std::string(w, ' ') : right(two_decimals(n), w);
    }
    case forms::kDollars: {
      int32_t n = forms::get_amount(v);
      if (n == 0) return std::string(w + 1, ' ');
      std::string digits = std::to_string(std::llabs(static_cast<int64_t>(n)) / 100);
      std::string t = right((n < 0 ? "-" : "") + digits + ".", w);
      bool thousands = n >= 100000 || n <= -100000;
      t.insert(t.size() >= 4 ? t.size() - 4 : 0, 1, thousands ? ',' : ' ');
      return t;
    }
    default: {
      int32_t n = forms::get_amount(v);
      return n == 0 ? std::string(w, ' ') : right(std::to_string(n), w);
    }
  }
}

}  // namespace print
