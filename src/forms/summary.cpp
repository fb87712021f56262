#include <array>
#include <span>

#include "forms/form_loop.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "program.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace forms {
namespace {

constexpr int kSummaryScreen = 9;
constexpr int kSummaryFields = 11;

// The main-form lines shown, by return type: income, deductions, taxable income, tax, exemption
// credits, tax after credits; then what every return shows: total tax, total payments, overpaid,
// refund and amount owed after contributions (kept in the same places by every main form).
struct SummaryLines {
  int form;  // whose layout the line indexes belong to
  std::array<int, kSummaryFields> lines;
};

constexpr SummaryLines k540{1, {43, 44, 45, 53, 57, 79, 84, 88, 89, 108, 109}};
constexpr SummaryLines k540A{2, {45, 50, 51, 52, 53, 54, 54, 57, 58, 77, 78}};

const SummaryLines& summary_lines(int return_type) { return return_type == 2 ? k540A : k540; }

}  // namespace

void summary_screen(Program& p) {
  screen::switch_screen_file(p, "CASCRN3.S94");
  int return_type = p.forms.copies[0].form;
  const SummaryLines& s = summary_lines(return_type);
  std::span<const LineBinding> layout = fixed_binding(s.form);
  auto& fields = p.screen.screen_set.fields;
  int begin = page_first_line(p, 0, kSummaryScreen), end = page_end_line(p, 0, kSummaryScreen);
  for (int i = 0; i < kSummaryFields && begin + i < end; ++i) {
    int line = s.lines[i];
    fields[begin + i].value =
        line < static_cast<int>(layout.size()) ? p.forms.main_record.data() + layout[line].offset : nullptr;
  }
  screen::clear_keys(p);
  screen::set_key(p, 10, 4);
  screen::draw_key_bar(p);
  select_tables(p, 0);
  draw_page(p, 0, kSummaryScreen, true);
  screen::read_key(p);
  for (int i = begin; i < end; ++i) fields[i].value = nullptr;
  screen::switch_screen_file(p, "CASCRN1.S94");
}

}  // namespace forms
