// The tax on early distributions: 2.5 % of what no exception covers, the first exception's
// number, the main form's sum over the copies, and an empty copy going unless the user is on
// the form.
#include <gtest/gtest.h>

#include <vector>

#include "calc/computations.h"
#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "support/worksheet_return.h"

using testing_support::WorksheetReturn;

namespace {

namespace early_distribution = forms::early_distribution;
namespace form540 = forms::form540;

struct Exception {
  int number;  // 1 to 7
  calc::Money amount;
};

struct Case {
  calc::Money distribution;
  std::vector<Exception> exceptions;
  char rounding;
  const char* code;
  calc::Money taxable, tax;
};

TEST(EarlyDistribution, TaxOnWhatNoExceptionCovers) {
  const Case cases[] = {
      {1000000, {}, 'N', "  ", 1000000, 25000},
      {1000000, {{3, 200000}, {5, 100000}}, 'N', "03", 700000, 17500},
      {500000, {{7, 1000}}, 'N', "07", 499000, 12475},
      {123456, {}, 'N', "  ", 123456, 3086},
      {123456, {}, 'Y', "  ", 123456, 3100},
      // Exceptions beyond the distribution: nothing to tax, and no tax taken off the others.
      {100000, {{1, 150000}}, 'N', "01", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("distribution " + std::to_string(c.distribution) + " rounding " + c.rounding);
    WorksheetReturn r;
    r.p().options.settings[forms::kRounding] = c.rounding;
    int copy = r.attach(forms::kEarlyDistribution);
    r.set(copy, early_distribution::kDistribution, c.distribution);
    for (const Exception& e : c.exceptions) r.set(copy, early_distribution::kFirstException + e.number - 1, e.amount);
    calc::load_copy(r.p(), copy);
    calc::compute_form(r.p(), copy, copy);
    EXPECT_EQ(r.text(copy, early_distribution::kExceptionCode), c.code);
    EXPECT_EQ(r.amount(copy, early_distribution::kTaxableAmount), c.taxable);
    EXPECT_EQ(r.amount(copy, early_distribution::kTax), c.tax);
    EXPECT_EQ(r.p().results.early_distribution_tax[0], c.tax);
  }
}

TEST(EarlyDistribution, TheMainFormAddsTheTaxOfEveryCopy) {
  for (int main_form : {forms::kForm540, forms::kForm540nr}) {
    SCOPED_TRACE("main form " + std::to_string(main_form));
    WorksheetReturn r(main_form);
    int line = main_form == forms::kForm540 ? form540::kEarlyDistributionTax : forms::form540nr::kEarlyDistributionTax;
    int first = r.attach(forms::kEarlyDistribution);
    r.set(first, early_distribution::kDistribution, 1000000);
    int second = r.attach(forms::kEarlyDistribution);
    r.set(second, early_distribution::kDistribution, 200000);
    r.recalc();
    EXPECT_EQ(r.main().amount(line), 25000 + 5000);
  }
}

// Copies 1 and 2 are empty, copy 3 is not: the main form's computation, the user on it, takes
// the empty ones away one after the other, and the other copy, now copy 1, keeps its tax.
TEST(EarlyDistribution, EmptyCopiesGoWhenTheUserIsNotOnTheForm) {
  WorksheetReturn r;
  Program& p = r.p();
  int first = r.attach(forms::kEarlyDistribution);
  r.attach(forms::kEarlyDistribution);
  int third = r.attach(forms::kEarlyDistribution);
  r.set(third, early_distribution::kDistribution, 400000);
  calc::recalc_from(p, 0);
  ASSERT_EQ(p.form_table[forms::kEarlyDistribution].copies_in_use, 1);
  int left = forms::copy_of(p, forms::kEarlyDistribution, 1);
  EXPECT_EQ(left, first);
  EXPECT_EQ(r.amount(left, early_distribution::kDistribution), 400000);
  EXPECT_EQ(r.main().amount(form540::kEarlyDistributionTax), 10000);
  EXPECT_EQ(p.forms.last_copy, testing_support::kNewReturnCopies + 1);
  EXPECT_EQ(p.forms.line_flags[forms::kForm540][form540::kEarlyDistributionTax] & forms::kCopyIndexMask, left);
}

// A copy with exceptions entered but no distribution yet is not empty: it stays.
TEST(EarlyDistribution, ACopyWithOnlyExceptionsStays) {
  WorksheetReturn r;
  int copy = r.attach(forms::kEarlyDistribution);
  r.set(copy, early_distribution::kFirstException + 2, 50000);
  calc::recalc_from(r.p(), 0);
  EXPECT_EQ(r.p().form_table[forms::kEarlyDistribution].copies_in_use, 1);
  EXPECT_EQ(r.main().amount(form540::kEarlyDistributionTax), 0);
}

TEST(EarlyDistribution, EmptyCopiesStayWhileTheUserIsOnTheFormOrBelowIt) {
  WorksheetReturn r;
  Program& p = r.p();
  int empty = r.attach(forms::kEarlyDistribution);
  int other = r.attach(forms::kEarlyDistribution);
  r.set(other, early_distribution::kDistribution, 100000);
  calc::recalc_from(p, other);
  EXPECT_EQ(p.form_table[forms::kEarlyDistribution].copies_in_use, 2);
  // A statement on a line of the other copy: the user works on it.
  calc::load_copy(p, other);
  int statement = forms::add_copy(p, forms::kStatementForm, other, early_distribution::kFirstException);
  r.fx.open_copy(statement);
  calc::recalc_from(p, statement);
  EXPECT_EQ(p.form_table[forms::kEarlyDistribution].copies_in_use, 2);
  EXPECT_EQ(p.forms.copies[empty].form, forms::kEarlyDistribution);
  calc::recalc_from(p, 0);
  EXPECT_EQ(p.form_table[forms::kEarlyDistribution].copies_in_use, 1);
}

}  // namespace
