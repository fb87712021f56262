// The statement form's computation with the rounding option: a statement on a line of the main
// form posts its total in whole dollars when the option is on, a statement on a row of another
// statement posts its total to the cent.
#include <gtest/gtest.h>

#include <cstring>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/statement.h"
#include "forms/registry.h"
#include "support/return_fixture.h"

namespace {

namespace statement_form = forms::statement_form;

// Fills a row of a statement copy: a description and an amount.
void fill_row(testing_support::ReturnFixture& r, int copy_index, int row, int32_t amount) {
  r.open_copy(copy_index);
  auto& lines = r.p().forms.current_set->fields;
  std::memcpy(lines[statement_form::description_line(row)].value, "Item", 4);
  forms::set_amount(lines[statement_form::amount_line(row)].value, amount);
}

int32_t amount_of(testing_support::ReturnFixture& r, int copy_index, int line) {
  r.open_copy(copy_index);
  return forms::get_amount(r.p().forms.current_set->fields[line].value);
}

int32_t main_amount(testing_support::ReturnFixture& r, int line) {
  return forms::get_amount(r.p().forms.main_record.data() + forms::fixed_binding(forms::kForm540)[line].offset);
}

TEST(StatementTotal, RoundedToDollarsOnTheMainFormOnlyWithTheRoundingOption) {
  struct Case {
    char rounding;
    int32_t on_main_form;
  };
  for (Case c : {Case{'N', 11105}, Case{'Y', 11100}}) {
    SCOPED_TRACE(std::string("rounding ") + c.rounding);
    testing_support::ReturnFixture r;
    Program& p = r.p();
    p.options.settings[forms::kRounding] = c.rounding;
    int outer = forms::add_copy(p, forms::kStatementForm, 0, forms::form540::kStateWages);
    ASSERT_GT(outer, 0);
    int inner = forms::add_copy(p, forms::kStatementForm, outer, statement_form::amount_line(0));
    ASSERT_GT(inner, 0);
    fill_row(r, inner, 0, 1045);
    fill_row(r, outer, 1, 10060);
    calc::recalc_all(p);
    EXPECT_EQ(amount_of(r, inner, statement_form::kTotal), 1045);
    EXPECT_EQ(amount_of(r, outer, statement_form::amount_line(0)), 1045);  // to the cent on a statement
    EXPECT_EQ(amount_of(r, outer, statement_form::kTotal), c.on_main_form);
    EXPECT_EQ(main_amount(r, forms::form540::kStateWages), c.on_main_form);
  }
}

}  // namespace
