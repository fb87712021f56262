// The print job: a whole return, selected form copies or blank forms, in the print order, with
// copies and passes, the attached statements at their marker.
#include <algorithm>
#include <utility>

#include "forms/copy_lists.h"
#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "forms/registry.h"
#include "platform/keys.h"
#include "print/print.h"
#include "screen/screen.h"

namespace print {
namespace {

constexpr int kStatementsMarker = 254;
constexpr int kLastPass = 9;

int copies_setting(const PrintContext& c) {
  char b = c.setting(kCopies);
  return b >= '1' && b <= '9' ? b - '0' : 1;
}

int signed_number(const std::string& text) {
  std::string t = text.substr(0, text.find_last_not_of(' ') + 1);
  t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
  int sign = 1;
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) sign = t[i++] == '-' ? -1 : 1;
  int v = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
  return sign * v;
}

// The copy marks of the print list: a digit, or a plain mark for one copy.
char list_character(uint8_t mark) {
  if (mark >= '0' && mark <= '9') return static_cast<char>(mark);
  return mark == forms::kCheckMark ? '1' : ' ';
}

// A form printed with another form's first copy or within the depreciation statement does not
// print again by itself.
bool form_prints(PrintContext& c, int form) {
  Job& j = c.s.job;
  const forms::PrintRules& rules = forms::form_info(form).print;
  if (rules.prints_with != 0) {
    int first = forms::copy_of(c.p, rules.prints_with, 1);
    return !(c.p.form_table[rules.prints_with].copies_in_use > 0 && first > 0 && j.printed[first]);
  }
  return !(rules.in_depreciation_statement && j.depreciation_printed);
}

void start_job(PrintContext& c) {
  Job& j = c.s.job;
  j.horizontal_adjust = signed_number(c.p.options.horizontal_adjust);
  j.vertical_adjust = signed_number(c.p.options.vertical_adjust);
  j.kind = c.setting(kPrintKind);
}

}  // namespace

const std::vector<int>& print_order() {
  static const std::vector<int> kOrder = [] {
    auto place = [](int f) {
      const forms::PrintRules& r = forms::form_info(f).print;
      return std::pair(r.after_statements, r.place);
    };
    std::vector<int> order;
    for (int f = 1; f <= forms::kLastForm; ++f)
      if (forms::form_info(f).print.place != 0) order.push_back(f);
    std::ranges::sort(order, {}, place);
    order.insert(std::ranges::find_if(order, [&](int f) { return place(f).first; }), kStatementsMarker);
    return order;
  }();
  return kOrder;
}

int print_return(PrintContext& c, const std::string& print_file_path) {
  Job& j = c.s.job;
  start_job(c);
  const int b = copies_setting(c);
  const bool per_form = c.setting(kCopiesPerForm) == 'Y';
  const int passes = j.kind == '2' ? kLastPass : per_form ? 1 : b;
  screen::clear_status(c.p);
  j.print_list.fill(' ');
  if (j.kind == '2') {
    if (forms::copies_list(c.p, forms::kPrintCopiesScreen) != key::kEnter) return kStopped;
    std::vector<int> listed = forms::copies_in_list(c.p);
    for (size_t i = 0; i < listed.size(); ++i) j.print_list[listed[i]] = list_character(c.p.forms.copy_marks[i]);
  } else if (j.kind == '1') {
    for (int a : forms::copies_in_list(c.p)) j.print_list[a] = static_cast<char>('0' + b);
  }
  if (!open_print_output(c, print_file_path)) return kStopped;
  int result = 1;
  for (int pass = 0; pass < passes && result != kStopped; ++pass) {
    j.printed.fill(false);
    j.depreciation_printed = false;
    build_name_lines(c);
    const int m = j.kind == '2' ? 1 : per_form ? b : 1;
    for (int f : print_order()) {
      if (f == kStatementsMarker) {
        j.active_section = j.form_mode = j.section_mode = '1';
        for (int k = 0; k < (per_form ? b : 1); ++k) print_statements(c);
        continue;
      }
      const forms::PrintRules& rules = forms::form_info(f).print;
      if (rules.after_statements && !rules.as_form && c.setting(kPrintWorksheets) == 'N' && j.kind == '1') continue;
      for (int i = 1; i <= c.p.form_table[f].copies_in_use; ++i) {
        int a = forms::copy_of(c.p, f, i);
        if (a < 0 || c.p.forms.copies[a].form != f || j.print_list[a] <= '0' || j.print_list[a] > '9' || j.printed[a]) continue;
        j.underline = false;
        --j.print_list[a];
        for (int k = 0; k < m && result != kStopped; ++k) {
          set_form_mode_flag(c, f);
          if (form_prints(c, f)) result = print_form_copy(c, a);
        }
        if (result == kStopped) break;
        j.printed[a] = true;
      }
      if (result == kStopped) break;
    }
  }
  return result;
}

void print_blank_forms(PrintContext& c, const std::string& print_file_path) {
  Job& j = c.s.job;
  start_job(c);
  open_print_output(c, print_file_path);
  forms::PickList list;
  list.digit_marks = true;
  forms::place_list(list, {4, 2, 22, 66, 6, 16, 5, {8, 30, 0, 0}});
  forms::PickEntry heading;
  heading.heading = true;
  heading.texts[0] = "------ Forms and Schedules -------------------";
  list.entries.push_back(heading);
  std::vector<int> rows{0};
  for (int f = 1; f <= forms::kLastForm; ++f) {
    const forms::FormEntry& e = c.p.form_table[f];
    if (e.definition_offset == 0 || e.section_flag == 'Y' || forms::is_statement(f)) continue;
    forms::PickEntry row;
    row.texts[0] = e.title;
    row.texts[1] = e.list_text;
    list.entries.push_back(row);
    rows.push_back(f);
  }
  list.current = 1;
  int chosen = forms::pick_list(c.p, list);
  if (chosen != forms::kPickCancelled) {
    j.blank_form = true;
    for (size_t r = 1; r < rows.size(); ++r) {
      char copies = list_character(list.entries[r].mark);
      if (copies <= '0' || copies > '9') continue;
      set_form_mode_flag(c, rows[r]);
      for (int k = 0; k < copies - '0'; ++k)
        if (print_form_copy(c, rows[r]) == kStopped) break;
    }
    j.blank_form = false;
  }
  c.p.options.print_settings[kPrintKind] = '1';
  close_print_output(c);
}

}  // namespace print
