#include <algorithm>

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "forms/forms_context.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace forms {
namespace {

// The copies-list frame, whose blank text lines stay blank.
constexpr int kCopiesFrameScreen = 12;


// Where "INS" stands while insert mode is on.
constexpr int kInsRow = 24;
constexpr int kInsCol = 65;

std::string right_aligned(const std::string& s, int width) {
  if (static_cast<int>(s.size()) > width) return std::string(width, '*');
  return std::string(width - s.size(), ' ') + s;
}

// 123456 -> "1234.56", 5 -> ".05", -5 -> "-.05", right-aligned in width; stars when too wide.
// Drawn for every amount on every redraw.
std::string hundredths_text(int64_t v, int width) {
  bool negative = v < 0;
  uint64_t a = negative ? static_cast<uint64_t>(-v) : static_cast<uint64_t>(v);
  char buf[32];
  char* end = buf + sizeof buf;
  char* s = end;
  *--s = static_cast<char>('0' + a % 10);
  *--s = static_cast<char>('0' + a / 10 % 10);
  *--s = '.';
  for (uint64_t whole = a / 100; whole != 0; whole /= 10) *--s = static_cast<char>('0' + whole % 10);
  if (negative) *--s = '-';
  int length = static_cast<int>(end - s);
  if (length > width) return std::string(width, '*');
  std::string aligned(width, ' ');
  std::copy(s, end, aligned.end() - length);
  return aligned;
}

std::string whole_text(int64_t v) { return std::to_string(v); }

// A number right-aligned in two columns, or wider when it needs more.
std::string in_two_columns(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

// Separator positions of masked text lines.
const char* separators_for(const std::optional<std::string>& fs, int& a, int& b) {
  a = b = -1;
  if (!fs) return nullptr;
  if (*fs == "SSN") { a = 3; b = 6; return "-"; }
  if (*fs == "MDY" || *fs == "DT1" || *fs == "DT2") { a = 2; b = 5; return "/"; }
  if (*fs == "MY") { a = 2; return "/"; }
  if (*fs == "PH") { a = 3; b = 7; return "-"; }
  if (*fs == "EID") { a = 2; return "-"; }
  return nullptr;
}

// A main-form amount by its Form 540 line: the other main forms keep the total tax, the amount
// overpaid and the amount owed in the same places.
int32_t amount_at(const FormsContext& p, int line_index) {
  auto layout = fixed_binding(kForm540);
  if (line_index >= static_cast<int>(layout.size())) return 0;
  return get_amount(p.forms.main_record.data() + layout[line_index].offset);
}

// The lines of the copies-list frame, whose blank text lines stay blank: none while a form is
// current. Found once per page drawn.
struct CopiesFrameLines {
  explicit CopiesFrameLines(const FormsContext& p) {
    if (p.forms.current_form != 0 || p.screen.screen_file != "CASCRN1.S94") return;
    begin = page_first_line(p, 0, kCopiesFrameScreen);
    end = page_end_line(p, 0, kCopiesFrameScreen);
  }
  bool has(int i) const { return i >= begin && i < end; }
  int begin = 0;
  int end = 0;
};

}  // namespace

std::string money_picture(int32_t value, int width, bool zero_as_0_00) {
  if (value == kOverflowedAmount) return std::string(width, '*');
  if (value == 0) {
    std::string s(width, ' ');
    if (zero_as_0_00 && width >= 4) s.replace(width - 4, 4, "0.00");
    return s;
  }
  return hundredths_text(value, width);
}

std::string field_picture(const screen::Field& f, bool blank_texts_stay_blank) {
  int w = f.length;
  const uint8_t* v = f.value;
  if (!v) return std::string(w, ' ');
  switch (f.value_type()) {
    case kText: {
      std::string s(reinterpret_cast<const char*>(v), w);
      for (char& c : s)
        if (c == 0) c = ' ';
      if (!s.empty() && s[0] == ' ' && !blank_texts_stay_blank) {
        for (int i = w - 1; i >= 0 && s[i] == ' '; --i) s[i] = '_';
        int a, b;
        if (const char* sep = separators_for(f.field_string, a, b)) {
          if (a >= 0 && a < w) s[a] = sep[0];
          if (b >= 0 && b < w) s[b] = sep[0];
        }
      }
      return s;
    }
    case kChar:
    case kYesNo:
      return std::string(1, v[0] == 0 ? ' ' : static_cast<char>(v[0]));
    case kInt16: {
      int16_t n = get_int16(v);
      return n == 0 ? std::string(w, '_') : right_aligned(whole_text(n), w);
    }
    case kWhole: {
      int32_t n = get_amount(v);
      if (n == kOverflowedAmount) return std::string(w, '*');
      return n == 0 ? std::string(w, ' ') : right_aligned(whole_text(n), w);
    }
    case kMoney:
    case kPercent:
      return money_picture(get_amount(v), w, false);
    case kMoneyZ:
    case kHundredthsZ:
      return money_picture(get_amount(v), w, true);
    case kDollars: {
      int32_t n = get_amount(v);
      if (n == kOverflowedAmount) return std::string(w, '*');
      return n == 0 ? std::string(w, ' ') : right_aligned(whole_text(n / 100) + ".", w);
    }
    default:
      return std::string(w, ' ');
  }
}

std::string line_picture(const FormsContext& p, int i) {
  return field_picture(p.forms.current_set->fields[i], CopiesFrameLines(p).has(i));
}

void draw_texts(FormsContext& p, int form, int page) {
  const screen::DefinitionSet& set = form == 0 ? p.screen.screen_set : p.forms.form_set;
  screen::draw_items(p, set, global_page(p, form, page), page == 1);
}

void draw_page(FormsContext& p, int form, int page, bool with_texts) {
  if (with_texts) draw_texts(p, form, page);
  int begin = page_first_line(p, form, page), end = page_end_line(p, form, page);
  auto& fields = p.forms.current_set->fields;
  CopiesFrameLines copies_frame(p);
  for (int i = begin; i < end && i < static_cast<int>(fields.size()); ++i) {
    screen::Field& f = fields[i];
    uint8_t flags = p.forms.current_flags ? p.forms.current_flags[i] : 0;
    if (flags != 0) {
      screen::set_attribute(p, p.screen.attr.title);
      if (flags & kOverrideBit) {
        screen::put_char(p, f.row, f.col - 3, 'O');
      } else {
        screen::put_char(p, f.row, f.col - 3, '*');
        tag_copy(p.forms.copies[flags & kCopyIndexMask], line_field_string(p, i));
      }
    }
    screen::set_attribute(p, f.is_bright() ? p.screen.attr.bright : p.screen.attr.field);
    std::string pic = field_picture(f, copies_frame.has(i));
    if (f.value_type() == kChar || f.value_type() == kYesNo) screen::put_char(p, f.row, f.col, static_cast<uint8_t>(pic[0]));
    else screen::put_text(p, f.row, f.col, pic);
  }
}

void draw_screen_page(FormsContext& p, int s) {
  FormEngine& e = p.forms;
  int form = e.current_form;
  screen::DefinitionSet* set = e.current_set;
  uint8_t* record = e.current_record;
  uint8_t* flags = e.current_flags;
  int size = e.current_size;
  e.current_form = 0;
  e.current_set = &p.screen.screen_set;
  e.current_record = nullptr;
  e.current_flags = e.line_flags[0].data();
  draw_page(p, 0, s, true);
  e.current_form = form;
  e.current_set = set;
  e.current_record = record;
  e.current_flags = flags;
  e.current_size = size;
}

void draw_form_frame(FormsContext& p, int form, int page) {
  const std::string& title = p.form_table[form].title;
  screen::set_attribute(p, p.screen.attr.title);
  int col = (80 - static_cast<int>(title.size())) / 2;
  screen::put_text(p, 1, col < 1 ? 1 : col, title);
  screen::put_text(p, 1, 55, "[");
  screen::put_text(p, 1, 56, p.session.return_file_name);
  screen::put_text(p, 1, 64, "]");
  screen::set_attribute(p, p.screen.attr.keynum);
  screen::put_text(p, 24, 69, "PG ");
  screen::put_text(p, 24, 72, in_two_columns(page));
  screen::put_text(p, 24, 74, " of ");
  screen::put_text(p, 24, 78, in_two_columns(p.form_table[form].last_page));
}

void draw_tax_summary(FormsContext& p) {
  // The page counter from column 69 stays.
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 24, 1, 24, 68);
  screen::set_attribute(p, p.screen.attr.message);
  screen::put_text(p, 24, 4, "TAX = ");
  screen::put_text(p, 24, 15, money_picture(amount_at(p, form540::kTotalTax), 10, true));
  int32_t overpaid = amount_at(p, form540::kOverpaid);
  if (overpaid > 0) {
    screen::put_text(p, 24, 25, "  OVERPAID = ");
    screen::put_text(p, 24, 38, money_picture(overpaid, 10, true));
  } else {
    screen::put_text(p, 24, 25, "  AMOUNT OWED = ");
    screen::put_text(p, 24, 41, money_picture(amount_at(p, form540::kOwedAfterContributions), 10, true));
  }
}

void draw_insert_mode(FormsContext& p) {
  uint8_t attr = p.screen.current;
  screen::set_attribute(p, p.forms.insert_mode ? p.screen.attr.keynum : p.screen.attr.msgline);
  screen::put_text(p, kInsRow, kInsCol, p.forms.insert_mode ? "INS" : "   ");
  screen::set_attribute(p, attr);
}

}  // namespace forms
