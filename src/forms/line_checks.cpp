// Checks of a value by its line's field string, once the field editor has stored it: codes
// that depend on the filing status, dates, social security numbers; and the checks of the
// fields of screens (drives and paths, choices, colours).
#include <algorithm>
#include <string>

#include "forms/filing_status.h"
#include "forms/formhdlr.h"
#include "forms/forms_context.h"
#include "screen/screen.h"

namespace forms {
namespace {

// Dates of the return must fall in the tax year or later.
constexpr int kTaxYear = 94;

constexpr const char* kSsnSpecialCodes[] = {"NRA",    "DECEDENT", "REFUSED",   "TAXEXEMPT", "EXEMPT",
                                            "UNABLE", "AMISH",    "MENNONITE", "SSA205(c)", "See Stmt"};

char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), to_upper);
  return s;
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string right_trimmed(const std::string& s) {
  size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The text a line holds: the characters of a text line, the one character of "B" and "Y".
std::string text_of(const screen::Field& f) {
  if (f.value_type() == kText) return std::string(f.value, f.value + f.length);
  return std::string(1, static_cast<char>(f.value[0]));
}

// Writes back only the bytes the value holds: a "B" or "Y" line keeps one character, however
// wide it is drawn.
void put_text_of(screen::Field& f, const std::string& t) {
  std::string padded = t;
  padded.resize(f.value_type() == kText ? f.length : 1, ' ');
  std::copy(padded.begin(), padded.end(), f.value);
}

// The text as a screen line of another type shows it: the characters on the screen.
std::string shown_text(FormsContext& p, const screen::Field& f) {
  int type = f.value_type();
  if (type == kText || type == kChar || type == kYesNo) return text_of(f);
  std::string t;
  for (int k = 0; k < f.length; ++k) t += static_cast<char>(screen::read_char(p, f.row, f.col + k));
  return t;
}

int refuse(FormsContext& p, screen::Msg message) {
  screen::show_message(p, message);
  return 0;
}

// Two characters of a date read as a decimal number (leading blanks skipped); -1 without digits.
int date_part(const std::string& t, size_t at) {
  int v = -1;
  for (size_t k = at; k < at + 2 && k < t.size(); ++k) {
    if (t[k] == ' ' && v < 0) continue;
    if (!is_digit(t[k])) break;
    v = (v < 0 ? 0 : v * 10) + (t[k] - '0');
  }
  return v;
}

// The days of a month of a two-digit year: 00 is 2000, the other years are those of the 1900s.
int days_in_month(int month, int year) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int full_year = year == 0 ? 2000 : 1900 + year;
  bool leap = (full_year % 4 == 0 && full_year % 100 != 0) || full_year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Month-day-year (or month-year) dates. A statement reference, a blank line and anything
// beginning with a letter are left alone. The year 00 stands for 2000.
bool date_ok(const std::string& text, bool with_day) {
  std::string t = text;
  t.resize(std::max<size_t>(t.size(), 8), ' ');
  if (t.compare(0, 8, "See Stmt") == 0 || trimmed(t).empty() || is_letter(t[0])) return true;
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  int month = date_part(t, 0);
  if (!with_day) return in(month, 1, 12) && in(date_part(t, 3), 0, 99);
  if (t[0] == ' ') return false;
  int day = date_part(t, 3), year = date_part(t, 6);
  return in(month, 1, 12) && in(year, 0, 99) && in(day, 1, days_in_month(month, year));
}

// "1-2" to "1-9": the last digit of the field string is the highest choice.
bool is_choice_range(const std::string& s, char highest) {
  return s.size() == 3 && s[0] == '1' && s[1] == '-' && s[2] >= '2' && s[2] <= highest;
}

bool ssn_ok(const std::string& t) {
  if (t.compare(0, 7, "APPLIED") == 0 || (t.size() >= 10 && t.compare(0, 10, std::string(10, ' ')) == 0))
    return true;
  std::string word = upper(right_trimmed(t));
  for (const char* code : kSsnSpecialCodes)
    if (word == upper(code)) return true;
  return std::all_of(t.begin(), t.end(), [](char c) { return c == ' ' || c == '-' || is_digit(c); });
}

// A drive or path of a screen field; a bare drive is completed to its root.
bool path_ok(FormsContext& p, screen::Field& f, std::string& path) {
  path = trimmed(text_of(f));
  if (path.empty()) return true;
  char drive = to_upper(path[0]);
  if (drive < 'A' || drive > 'Z') return false;
  if (path.size() > 3) {
    p.fs.reset_critical_error();
    return p.fs.is_directory(path);
  }
  path = std::string{drive, ':', '\\'};
  put_text_of(f, path);
  screen::set_attribute(p, f.is_bright() ? p.screen.attr.bright : p.screen.attr.field);
  screen::put_text(p, f.row, f.col, text_of(f));
  return true;
}

}  // namespace

// The line is one of the current form's, whose values are in place.
int check_line(FormsContext& p, int /*form*/, int line_index) {
  screen::Field& f = p.forms.current_set->fields[line_index];
  if (!f.field_string) return 1;
  const std::string& s = *f.field_string;
  bool joint = filing_status(p) == '2';
  uint8_t& c = f.value[0];

  if (s == "EE") {
    if (c == ' ') c = '1';
    if (c == '1') return 1;
    if (c == '2') return joint ? 1 : refuse(p, screen::Msg::kNotFilingJoint);
    return refuse(p, screen::Msg::kInvalidValue);
  }
  if (s == "YSJ") {
    c = static_cast<uint8_t>(to_upper(static_cast<char>(c)));
    if (c == ' ') c = joint ? '3' : '1';
    if (c == '1') return 1;
    if (c == '2' || c == '3') return joint ? 1 : refuse(p, screen::Msg::kNotFilingJoint);
    return refuse(p, screen::Msg::kInvalidValue);
  }
  if (s == "mm") return get_int16(f.value) < 13 ? 1 : refuse(p, screen::Msg::kInvalidValue);
  if (s == "dd") return get_int16(f.value) < 32 ? 1 : refuse(p, screen::Msg::kInvalidValue);
  if (s == "MDY" || s == "MY") return date_ok(text_of(f), s == "MDY") ? 1 : refuse(p, screen::Msg::kBadDate);
  if (s == "X") {
    // Computations count ticked boxes by their capital X.
    c = static_cast<uint8_t>(to_upper(static_cast<char>(c)));
    return c == 'X' || c == ' ' || c == '_' ? 1 : refuse(p, screen::Msg::kInvalidValue);
  }
  if (s == "SDX") {
    put_text_of(f, upper(text_of(f)));
    return c == 'S' || c == 'D' || c == 'X' || c == ' ' ? 1 : refuse(p, screen::Msg::kInvalidValue);
  }
  if (s == "SSN") return ssn_ok(text_of(f)) ? 1 : refuse(p, screen::Msg::kInvalidValue);
  if (s == "DT1" || s == "DT2") {
    std::string t = text_of(f);
    if (!date_ok(t, true)) return refuse(p, screen::Msg::kBadDate);
    int last_refused = s == "DT1" ? kTaxYear - 1 : kTaxYear;
    int year = date_part(t, 6);
    if (year >= 1 && year <= last_refused)
      return refuse(p, s == "DT1" ? screen::Msg::kDateFrom1994 : screen::Msg::kDateFrom1995);
    return 1;
  }
  if (is_choice_range(s, '7'))
    return c >= '1' && c <= static_cast<uint8_t>(s[2]) ? 1 : refuse(p, screen::Msg::kInvalidValue);
  if (s == "UP") put_text_of(f, upper(text_of(f)));
  return 1;
}

// Every screen takes the same checks; the screen number plays no part in them.
int check_screen_field(FormsContext& p, int line_index, int /*screen*/) {
  screen::Field& f = p.forms.current_set->fields[line_index];
  if (!f.field_string) return 1;
  const std::string& s = *f.field_string;
  uint8_t& c = f.value[0];

  if (s == "X") return c == 'X' || c == ' ' || c == '_' ? 1 : refuse(p, screen::Msg::kInvalidValue);
  if (s == "DIR" || s == "TO") {
    std::string path;
    if (!path_ok(p, f, path)) return refuse(p, screen::Msg::kInvalidDrivePath);
    if (s == "TO" && line_index > 0) {
      const screen::Field& from = p.forms.current_set->fields[line_index - 1];
      if (upper(path) == upper(trimmed(text_of(from)))) return refuse(p, screen::Msg::kSameToAndFromDrive);
    }
    return 1;
  }
  if (s == "1-2" || s == "1-3" || s == "1-4" || s == "1-9")
    return c >= '1' && c <= static_cast<uint8_t>(s[2]) ? 1 : refuse(p, screen::Msg::kInvalidValue);
  if (s == "AD") {
    c = static_cast<uint8_t>(to_upper(static_cast<char>(c)));
    return c == 'A' || c == 'D' ? 1 : refuse(p, screen::Msg::kInvalidValue);
  }
  if (s == "CLR") {
    std::string t = shown_text(p, f);
    t.resize(std::max<size_t>(t.size(), 2), ' ');
    int n = 0;
    for (int k = 0; k < 2; ++k) {
      if (is_digit(t[k]))
        n = n * 10 + (t[k] - '0');
      else if (t[k] != '_' && t[k] != ' ')
        return refuse(p, screen::Msg::kInvalidValue);
    }
    return n <= 15 ? 1 : refuse(p, screen::Msg::kInvalidValue);
  }
  return 1;
}

}  // namespace forms
