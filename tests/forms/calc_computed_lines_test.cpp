// The lines of the main forms that the cursor stops on but the computation writes: exactly the
// lines whose typed amount a recalculation replaces, and those that F9 may override carry the
// "C" that F9 looks for.
#include <gtest/gtest.h>

#include "forms/computed_lines.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/navigation.h"
#include "screen/screen.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

bool is_amount(int type) { return type == forms::kMoney || type == forms::kMoneyZ; }

// Withholding large enough for an overpayment, so that the amount applied to next year's
// estimated tax, which may not exceed it, keeps what is typed.
int withholding_line(int form) {
  const int lines[] = {forms::form540::kWithholding, forms::form540a::kWithholding, forms::form540ez::kWithholding,
                       forms::form540nr::kWithholding};
  return lines[form - 1];
}

TEST(ComputedLines, AreTheEnterableLinesWhoseTypedAmountTheComputationReplaces) {
  for (int form = 1; form <= 4; ++form) {
    ReturnFixture fx(form);
    Program& p = fx.p();
    int lines = forms::line_count(p);
    for (int i = 0; i < lines; ++i) {
      forms::load_form(p, form);
      const screen::Field& f = forms::line(p, i);
      forms::ComputedLine kind = forms::computed_line(form, i);
      if (f.is_protected() || !is_amount(f.value_type())) {
        EXPECT_EQ(kind, forms::ComputedLine::kEntered) << "form " << form << " line " << i;
        continue;
      }
      if (i != withholding_line(form)) calc::Lines::main_form(p).set_amount(withholding_line(form), 10000000);
      forms::set_amount(f.value, 1234);
      calc::recalc_all(p);
      forms::load_form(p, form);
      bool replaced = forms::get_amount(forms::line(p, i).value) != 1234;
      EXPECT_EQ(replaced, kind != forms::ComputedLine::kEntered) << "form " << form << " line " << i;
      forms::set_amount(forms::line(p, i).value, 0);
      calc::recalc_all(p);
    }
  }
}

TEST(ComputedLines, OverridableLinesShowTheMarkF9LooksForAndTheOthersHaveASupportingForm) {
  for (int form = 1; form <= 4; ++form) {
    ReturnFixture fx(form);
    Program& p = fx.p();
    forms::load_form(p, form);
    forms::Pages pages = forms::pages_of(p, form);
    for (int i = 0; i < forms::line_count(p); ++i) {
      forms::ComputedLine kind = forms::computed_line(form, i);
      if (kind == forms::ComputedLine::kEntered) continue;
      const screen::Field& f = forms::line(p, i);
      if (kind == forms::ComputedLine::kFromSupportingForm) {
        EXPECT_NE(f.extra, 0) << "form " << form << " line " << i;
        continue;
      }
      forms::draw_page(p, form, forms::page_of(p, pages, i), true);
      EXPECT_EQ(screen::read_char(p, f.row, f.col - 3), 'C') << "form " << form << " line " << i;
    }
  }
}

}  // namespace
