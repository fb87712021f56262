// Whole returns typed into the program on the headless console: after the last line is left,
// line 24 shows the total tax and the refund or amount owed, and the computed lines hold them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

struct Entry {
  int line;
  std::string text;
};

struct ReturnCase {
  const char* what;
  char menu_key;  // the return submenu's key of the main form
  int form;
  std::vector<Entry> entries;
  const char* status_line;  // row 24 from column 4
  int total_tax_line;
  calc::Money total_tax;
};

const ReturnCase kReturns[] = {
    {"Form 540 at the top of the tax table",
     '1', 1,
     {{forms::f540::kFilingStatus, "1"},
      {forms::f540::kFederalAgi, "52431"},
      {forms::f540::kWithholding, "4000"}},
     "TAX =         3067.00  OVERPAID =     933.00",
     forms::f540::kTotalTax, 306700},
    {"Form 540 with a contribution larger than the refund shows the overpayment",
     '1', 1,
     {{forms::f540::kFilingStatus, "1"},
      {forms::f540::kFederalAgi, "52431"},
      {forms::f540::kWithholding, "3150"},
      {forms::f540::kFirstContribution + 1, "100"}},
     "TAX =         3067.00  OVERPAID =      83.00",
     forms::f540::kTotalTax, 306700},
    {"Form 540A married filing jointly",
     'A', 2,
     {{forms::f540a::kFilingStatus, "2"},
      {forms::f540a::kFederalAgi, "30000"},
      {forms::f540a::kWithholding, "200"}},
     "TAX =          332.00  AMOUNT OWED =     132.00",
     forms::f540a::kTaxAfterCredits, 33200},
    {"Form 540EZ single",
     'Z', 3,
     {{forms::f540ez::kFilingStatus, "1"},
      {forms::f540ez::kFederalAgi, "20000"},
      {forms::f540ez::kWithholding, "500"}},
     "TAX =          368.00  OVERPAID =     132.00",
     forms::f540ez::kTaxAfterCredits, 36800},
    {"Form 540NR without a California ratio",
     'N', 4,
     {{forms::f540nr::kFilingStatus, "1"},
      {forms::f540nr::kFederalAgi, "52431"},
      {forms::f540nr::kWithholding, "100"}},
     "TAX =            0.00  OVERPAID =     100.00",
     forms::f540nr::kTotalTax, 0},
};

TEST(MainReturnSession, TypedReturnsShowTheirTaxOnLine24) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.what);
    Session s;
    s.start();
    s.press({'1', c.menu_key});
    ASSERT_EQ(s.program().forms.copies[0].form, c.form) << s.dump();
    for (const Entry& e : c.entries) {
      s.press(s.keys_to_line(c.form, e.line));
      s.type(e.text);
      s.press({key::kTab});
    }
    std::string expected = c.status_line;
    EXPECT_EQ(s.text(24, 4, 3 + static_cast<int>(expected.size())), expected) << s.dump();
    EXPECT_EQ(calc::Lines::main_form(s.program()).amount(c.total_tax_line), c.total_tax);
    s.finish();
  }
}

TEST(MainReturnSession, Form540ComputedLinesAfterTyping) {
  Session s;
  s.start();
  s.press({'1', '1'});
  for (const Entry& e : std::vector<Entry>{{forms::f540::kFilingStatus, "2"},
                                           {forms::f540::kYourSeniorBox, "X"},
                                           {forms::f540::kFirstDependentName, "KIM"},
                                           {forms::f540::kFederalAgi, "80000.01"},
                                           {forms::f540::kSubtractions, "1000"}}) {
    s.press(s.keys_to_line(1, e.line));
    s.type(e.text);
    s.press({key::kTab});
  }
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_EQ(m.count(forms::f540::kPersonalCount), 2);
  EXPECT_EQ(m.count(forms::f540::kSeniorCount), 1);
  EXPECT_EQ(m.count(forms::f540::kDependentsCount), 1);
  EXPECT_EQ(m.text(forms::f540::kTotalExemptionsText).substr(0, 2), " 4");
  EXPECT_EQ(m.amount(forms::f540::kCaliforniaAgi), 7900001);
  EXPECT_EQ(m.amount(forms::f540::kDeduction), 486200);
  EXPECT_EQ(m.amount(forms::f540::kTaxableIncome), 7413801);
  EXPECT_EQ(m.ch(forms::f540::kRateScheduleBox), 'X');
  EXPECT_EQ(m.amount(forms::f540::kExemptionCredits), 4 * 6500);
  EXPECT_EQ(m.amount(forms::f540::kTax) - 4 * 6500, m.amount(forms::f540::kTotalTax));
  EXPECT_EQ(m.amount(forms::f540::kAmountOwed), m.amount(forms::f540::kTotalTax));
  s.finish();
}

}  // namespace
