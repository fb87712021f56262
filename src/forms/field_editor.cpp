// The field editor: edits one line of the current form or screen in place, takes only the
// characters the line's type allows, fills in the separators of masked fields, completes codes
// from the code lists and turns the edited text back into the line's value.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "forms/computed_lines.h"
#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "forms/forms_context.h"
#include "screen/screen.h"

namespace forms {
namespace {

// In fields at least this wide Tab, Shift-Tab, Home and End move within the text (long
// descriptions), and typing at the start does not wipe the field.
constexpr int kWideField = 30;
constexpr int kWideStep = 5;

bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// A printable character other than the blank: ASCII, or one of the code page's upper half.
bool is_printable(int c) { return key::typed_byte(c) > ' '; }

uint8_t flags_of(const FormsContext& p, int i) { return p.forms.current_flags ? p.forms.current_flags[i] : 0; }

// Why a line the computation writes takes no typing, or null when it takes it: what is typed
// there would be replaced at the next recalculation.
const char* computed_line_refusal(const FormsContext& p, int i) {
  if (flags_of(p, i) & kOverrideBit) return nullptr;
  switch (computed_line(p.forms.current_form, i)) {
    case ComputedLine::kOverridable:
      return "Computed line. Press F9 to override.";
    case ComputedLine::kFromSupportingForm:
      return "Entry not permitted. Line is computed.";
    default:
      return nullptr;
  }
}

// Input masks: separators typed by hand are dropped and put in by the editor instead, once the
// field has begun with a digit.
struct Mask {
  const char* field_string;
  const char* typed_separators;
  char separator;
  int after_a;  // positions after which the separator goes in; -1 when there is only one
  int after_b;
};

constexpr Mask kMasks[] = {
    {"SSN", "-", '-', 2, 5},  {"MDY", "-/", '/', 1, 4}, {"DT1", "-/", '/', 1, 4}, {"DT2", "-/", '/', 1, 4},
    {"MY", "-/", '/', 1, -1}, {"PH", "-/", '-', 2, 6},  {"EID", "-", '-', 1, -1},
};

const Mask* mask_for(const screen::Field& f) {
  if (!f.field_string) return nullptr;
  for (const Mask& m : kMasks)
    if (*f.field_string == m.field_string) return &m;
  return nullptr;
}

const CodeGroup* code_group_for(const FormsContext& p, const screen::Field& f) {
  if (!f.field_string) return nullptr;
  for (const CodeGroup& g : p.forms.code_groups)
    if (g.tag == *f.field_string) return &g;
  return nullptr;
}

// The character a line of the type takes for a typed character, or 0 when it refuses it.
char accepted_char(int type, char c) {
  switch (type) {
    case kText:
    case kChar:
      return c;
    case kYesNo:
      c = to_upper(c);
      return c == 'Y' || c == 'N' || c == ' ' ? c : 0;
    case kMoney:
    case kMoneyZ:
    case kDollars:
      return is_digit(c) || c == '$' || c == '.' || c == '-' ? c : 0;
    case kPercent:
    case kHundredthsZ:
      return is_digit(c) || c == '.' ? c : 0;
    default:  // "I", "N": negative numbers cannot be typed there
      return is_digit(c) ? c : 0;
  }
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::string right_aligned(const std::string& s, int width) {
  return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

// The value of a number text: "-" or "(" anywhere makes it negative, a "." starts the
// decimals; in hundredths a value without decimals is scaled by 100 and one with a single
// decimal by 10. Empty when the value would not fit in limit.
std::optional<int32_t> number_value(const std::string& t, bool hundredths, int64_t limit) {
  bool negative = false, in_decimals = false;
  int decimals = 0;
  int64_t v = 0;
  for (char c : t) {
    if (c == '-' || c == '(') {
      negative = true;
    } else if (is_digit(c)) {
      v = v * 10 + (c - '0');
      if (in_decimals) ++decimals;
      if (v > limit) return std::nullopt;
    } else if (c == '.') {
      in_decimals = true;
    }
  }
  if (hundredths) v *= decimals == 0 ? 100 : decimals == 1 ? 10 : 1;
  if (v > limit) return std::nullopt;
  return static_cast<int32_t>(negative ? -v : v);
}

// Rounds a right-aligned text with two decimals to whole dollars, halves up, by carrying
// through its digits. A carry beyond the digits takes a leading blank; false when there is none.
bool round_text_to_dollars(std::string& t) {
  size_t point = t.find('.');
  bool up = t[point + 1] >= '5';
  t[point + 1] = t[point + 2] = '0';
  if (!up) return true;
  int j = static_cast<int>(point) - 1;
  while (j >= 0 && t[j] == '9') t[j--] = '0';
  if (j >= 0 && is_digit(t[j])) {
    ++t[j];
  } else if (j >= 0 && t[j] == ' ') {
    t[j] = '1';
  } else {
    // A sign or "$" stands before the digits: move it left into the leading blank.
    if (t[0] != ' ') return false;
    t.erase(0, 1);
    t.insert(static_cast<size_t>(j), 1, '1');
  }
  return true;
}

// The text of a hundredths line normalised to exactly two decimals, right-aligned; empty when it
// has no room for them.
std::optional<std::string> two_decimals(const std::string& buffer, int type, int width) {
  std::string t = trimmed(buffer);
  if (t.empty()) {
    if (type == kMoney || type == kPercent) return std::string(static_cast<size_t>(width), ' ');
    t.assign(1, '0');
  }
  size_t point = t.find('.');
  if (point == std::string::npos) {
    t += ".00";
  } else {
    size_t decimals = t.size() - point - 1;
    if (decimals < 2) t.append(2 - decimals, '0');
    t.resize(point + 3);
  }
  if (t.size() > static_cast<size_t>(width)) return std::nullopt;
  return right_aligned(t, width);
}

struct Editor {
  FormsContext& p;
  screen::Field& f;
  int width;
  std::string buf;
  int pos = 0;
  bool changed = false;

  void draw(uint8_t attr) {
    screen::set_attribute(p, attr);
    screen::put_char(p, f.row, f.col - 1, ' ');
    screen::put_text(p, f.row, f.col, buf);
    screen::put_char(p, f.row, f.col + width, ' ');
  }

  void blank_from(int from) { std::fill(buf.begin() + from, buf.end(), ' '); }

  // An editing key; false when the field has none of that name (the bell).
  bool edit(int key, int& result, bool& leave) {
    bool wide = width >= kWideField;
    switch (key) {
      case key::kBackspace:
        pos = std::max(0, pos - 1);
        buf[pos] = ' ';
        break;
      case key::kLeft:
        pos = std::max(0, pos - 1);
        break;
      case key::kRight:
        pos = std::min(width - 1, pos + 1);
        break;
      case key::kIns:
        p.forms.insert_mode = !p.forms.insert_mode;
        draw_insert_mode(p);
        break;
      case key::kDel:
        std::copy(buf.begin() + pos + 1, buf.end(), buf.begin() + pos);
        buf.back() = ' ';
        break;
      case key::kCtrlEnd:
        blank_from(pos);
        break;
      case key::kTab:
        if (!wide) return false;
        pos += kWideStep;
        if (pos >= width) leave = true, result = key;
        break;
      case key::kShiftTab:
        if (!wide) return false;
        pos -= kWideStep;
        if (pos < 0) leave = true, result = key;
        break;
      case key::kEnd:
        if (!wide) return false;
        pos = std::min(width - 1, static_cast<int>(buf.find_last_not_of(' ') + 1));
        break;
      case key::kHome:
        if (!wide) return false;
        pos = 0;
        break;
      default:
        return false;
    }
    changed = true;
    return true;
  }

  void apply_mask(const Mask& m, char c) {
    if (std::string(m.typed_separators).find(c) != std::string::npos) {
      buf[pos] = ' ';
      --pos;
    } else if ((pos == m.after_a || pos == m.after_b) && pos + 1 < width) {
      buf[++pos] = m.separator;
    }
  }

  void complete_code(const CodeGroup& g, char c) {
    size_t n = static_cast<size_t>(pos) + 1;
    for (const std::string& code : g.codes) {
      if (code.size() < n) continue;
      bool same = true;
      for (size_t k = 0; k < n && same; ++k) same = to_upper(code[k]) == to_upper(buf[k]);
      if (!same) continue;
      for (int k = 0; k < width; ++k) buf[k] = static_cast<size_t>(k) < code.size() ? code[k] : ' ';
      // Typing in lower case asks for the code in lower case after its capital.
      if (is_lower(c)) std::transform(buf.begin() + 1, buf.end(), buf.begin() + 1, to_lower);
      return;
    }
    blank_from(pos + 1);
  }

  // A typed character the line accepts; true when it ends the edit (auto-advance).
  bool type_char(char c, bool may_advance) {
    if (pos == 0 && width < kWideField) {
      blank_from(0);
      p.forms.insert_mode = false;
      draw_insert_mode(p);
    }
    if (p.forms.insert_mode) std::copy_backward(buf.begin() + pos, buf.end() - 1, buf.end());
    buf[pos] = c;
    changed = true;
    if (is_digit(buf[0]))
      if (const Mask* m = mask_for(f)) apply_mask(*m, c);
    if (const CodeGroup* g = code_group_for(p, f)) complete_code(*g, c);
    if (pos == width - 1 && may_advance && p.options.settings[kAutoAdvance] == 'Y') return true;
    pos = std::min(width - 1, pos + 1);
    return false;
  }

  void fill_overflow() { buf.assign(static_cast<size_t>(width), '*'); }

  // Puts the number text into the value, or the overflow fill and 0 when it does not fit.
  void store_number(bool hundredths, int64_t limit, bool two_bytes) {
    std::optional<int32_t> v = number_value(buf, hundredths, limit);
    if (!v) {
      fill_overflow();
      v = 0;
    }
    if (two_bytes)
      set_int16(f.value, static_cast<int16_t>(*v));
    else
      set_amount(f.value, *v);
  }

  // What leaving the field does with what was typed.
  void keep() {
    if (!changed) return;
    changed = false;
    p.session.saved = false;
    store();
  }

  void store() {
    constexpr int64_t kInt32 = std::numeric_limits<int32_t>::max();
    int type = f.value_type();
    switch (type) {
      case kText: {
        bool has_string = f.field_string.has_value();
        for (int k = width - 1; k >= 0; --k) {
          char c = buf[k];
          if (!(c == ' ' || c == '_' || (has_string && (c == '-' || c == '/')))) break;
          buf[k] = ' ';
        }
        std::copy(buf.begin(), buf.end(), f.value);
        f.value[width] = 0;
        return;
      }
      case kChar:
      case kYesNo:
        f.value[0] = static_cast<uint8_t>(buf[0]);
        return;
      case kInt16:
        for (int k = width - 1; k >= 0 && (buf[k] == '_' || buf[k] == ' '); --k) buf[k] = ' ';
        buf = right_aligned(trimmed(buf), width);
        store_number(false, std::numeric_limits<int16_t>::max(), true);
        return;
      case kWhole:
        buf = right_aligned(trimmed(buf), width);
        store_number(false, kInt32, false);
        return;
      case kDollars: {
        std::string t = trimmed(buf);
        if (!t.empty()) {
          size_t point = t.find('.');
          if (point == std::string::npos)
            t += '.';
          else
            t.resize(point + 1);
        }
        if (t.size() > static_cast<size_t>(width)) {
          fill_overflow();
          set_amount(f.value, 0);
          return;
        }
        buf = right_aligned(t, width);
        store_number(true, kInt32, false);
        return;
      }
      default: {  // "$", "%", "@", "Z"
        std::optional<std::string> t = two_decimals(buf, type, width);
        bool rounds = (type == kMoney || type == kMoneyZ) && p.options.rounding() == 'Y';
        if (t && rounds && !trimmed(*t).empty() && !round_text_to_dollars(*t)) t.reset();
        if (!t) {
          fill_overflow();
          set_amount(f.value, 0);
          return;
        }
        buf = *t;
        store_number(true, kInt32, false);
        return;
      }
    }
  }
};

}  // namespace

bool refuses_entry(FormsContext& p, int line_index) {
  if (flags_of(p, line_index) & kCopyIndexMask) {
    screen::show_message(p, screen::Msg::kSupportingFormPresent);
    return true;
  }
  if (const char* refusal = computed_line_refusal(p, line_index)) {
    screen::show_error(p, refusal);
    return true;
  }
  return false;
}

KeyClass classify_key(const FormsContext& p, int key_code, int line_index) {
  // A click elsewhere on the screen moves there: the caller finds the line.
  if (key::is_click(key_code)) return KeyClass::kLeave;
  if (screen::is_active_key(p, key_code)) return KeyClass::kHotKey;
  if (is_digit(key_code)) return KeyClass::kDigit;
  if (is_letter(key_code)) return KeyClass::kLetter;
  if (key_code == ' ') return KeyClass::kSpace;
  if (is_printable(key_code)) return KeyClass::kOtherPrintable;
  bool wide = p.forms.current_set->fields[line_index].length >= kWideField;
  switch (key_code) {
    case key::kTab:
    case key::kShiftTab:
    case key::kHome:
    case key::kEnd:
      return wide ? KeyClass::kEditing : KeyClass::kLeave;
    case key::kEnter:
    case key::kUp:
    case key::kDown:
      return KeyClass::kLeave;
    case key::kPgUp:
    case key::kPgDn:
      return p.forms.page_keys ? KeyClass::kLeave : KeyClass::kEditing;
    default:
      return KeyClass::kEditing;
  }
}

int edit_field(FormsContext& p, int line_index, bool may_advance) {
  screen::Field& f = p.forms.current_set->fields[line_index];
  Editor e{p, f, f.length, std::string(f.length, ' ')};
  for (int k = 0; k < e.width; ++k) e.buf[k] = static_cast<char>(screen::read_char(p, f.row, f.col + k));

  screen::show_cursor(p, false);
  // A request to end while the field is typed in (a hangup, a signal) keeps what is typed.
  struct TypedKeptOnEnd {
    FormsContext& p;
    std::function<void()> before;
    ~TypedKeptOnEnd() { p.screen.keep_field_entry = std::move(before); }
  } kept_on_end{p, std::exchange(p.screen.keep_field_entry, [&e] { e.keep(); })};
  int result = 0;
  for (;;) {
    if (e.width != 0) {
      e.draw(f.is_bright() ? p.screen.attr.bar : p.screen.attr.keylabel);
      screen::set_cursor(p, f.row, f.col + e.pos);
    }
    int key = screen::read_input(p);
    if (key == key::kWheelUp || key == key::kWheelDown) continue;
    KeyClass cls = classify_key(p, key, line_index);
    if (cls == KeyClass::kHotKey) {
      result = -key;
      break;
    }
    if (cls == KeyClass::kLeave) {
      result = key;
      break;
    }
    if (refuses_entry(p, line_index)) continue;
    if (e.width == 0) continue;
    if (cls == KeyClass::kEditing) {
      bool leave = false;
      if (!e.edit(key, result, leave)) p.console.bell();
      if (leave) break;
      continue;
    }
    char c = accepted_char(f.value_type(), static_cast<char>(key::typed_byte(key)));
    if (c == 0) {
      p.console.bell();
      continue;
    }
    if (e.type_char(c, may_advance)) {
      result = key::kTab;
      break;
    }
  }

  if (e.changed) {
    e.keep();
    // A text line is drawn as the page draws it: left blank (also by moving through it with
    // Tab), it shows its underscores and separators again.
    if (f.value_type() == kText) e.buf = line_picture(p, line_index);
  }
  if (e.width != 0) e.draw(f.is_bright() ? p.screen.attr.bright : p.screen.attr.field);
  screen::show_cursor(p, true);
  return result;
}

}  // namespace forms
