#include <array>
#include <span>

#include "forms/form_loop.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "program.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace forms {
namespace {

constexpr int kSummaryScreen = 9;
constexpr int kSummaryFields = 11;

// The main-form lines shown, by return type: federal income, California adjusted gross income
// (income for Form 540EZ), deductions, taxable income, tax, exemption credits; then total tax,
// total payments, overpaid, refund and amount owed after contributions.
struct SummaryLines {
  int form;  // whose layout the line indexes belong to
  std::array<int, kSummaryFields> lines;
};

constexpr SummaryLines k540{1,
                            {f540::kFederalAgi, f540::kCaliforniaAgi, f540::kDeduction, f540::kTaxableIncome,
                             f540::kTax, f540::kExemptionCredits, f540::kTotalTax, f540::kTotalPayments,
                             f540::kOverpaid, f540::kRefundAfterContributions, f540::kOwedAfterContributions}};
constexpr SummaryLines k540A{2,
                             {f540a::kFederalAgi, f540a::kAgi, f540a::kDeduction, f540a::kTaxableIncome,
                              f540a::kTax, f540a::kExemptionCredits, f540a::kTaxAfterCredits,
                              f540a::kTotalPayments, f540a::kOverpaid, f540a::kRefundAfterContributions,
                              f540a::kOwedAfterContributions}};
constexpr SummaryLines k540EZ{3,
                              {f540ez::kFederalAgi, f540ez::kFederalAgi, f540ez::kStandardDeduction,
                               f540ez::kTaxableIncome, f540ez::kTax, f540ez::kExemptionCredits,
                               f540ez::kTaxAfterCredits, f540ez::kTotalPayments, f540ez::kOverpaid,
                               f540ez::kRefundAfterContributions, f540ez::kOwedAfterContributions}};
constexpr SummaryLines k540NR{4,
                              {f540nr::kFederalAgi, f540nr::kCaliforniaAgi, f540nr::kDeduction,
                               f540nr::kTaxableIncome, f540nr::kTax, f540nr::kExemptionCredits,
                               f540nr::kTotalTax, f540nr::kTotalPayments, f540nr::kOverpaid,
                               f540nr::kRefundAfterContributions, f540nr::kOwedAfterContributions}};

const SummaryLines& summary_lines(int return_type) {
  switch (return_type) {
    case 2: return k540A;
    case 3: return k540EZ;
    case 4: return k540NR;
    default: return k540;
  }
}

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
