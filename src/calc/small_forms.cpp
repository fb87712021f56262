// The small forms that only feed the main form: the dependents statement, the estimated tax
// payments, the excess SDI worksheet and Form 540A's minimum tax worksheet. Each runs on its
// loaded copy and writes its result into the main form's line, whichever main form it is: the
// line that opens it.
#include <algorithm>
#include <tuple>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "calc/tax_rates.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {

namespace {

using namespace main_return;

constexpr Amount kSdiMaximum = 41297;
constexpr Amount kMinimumTaxRate = 850;
constexpr int kNoLine = -1;

// A small form's result goes into the main-form line that its copy hangs on, kNoLine on a main
// form without one.
int result_line(const CalcContext& p, int form) {
  forms::Attachment at = forms::find_attachment(p, form);
  return at.parent_form != 0 ? at.parent_line : kNoLine;
}

// The form's total, on its own total line and in its main-form line.
void post_total(CalcContext& p, Lines& f, int total_line, int form, Amount total) {
  f.set_amount(total_line, total);
  int line = result_line(p, form);
  if (line != kNoLine) Lines::main_form(p).set_amount(line, total);
}

}  // namespace

void count_dependents(CalcContext& p, int, int) {
  Lines statement = Lines::loaded(p);
  int named = 0;
  for (int k = 0; k < forms::dependents_statement::kDependents; ++k)
    named += !statement.blank(forms::dependents_statement::name_line(k), forms::dependents_statement::kNameWidth);
  Lines m = Lines::main_form(p);
  int count = result_line(p, forms::kDependentsStatement);
  if (count == kNoLine) return;
  // The names and relationships of the first two dependents follow the count.
  m.set_count(count, static_cast<int16_t>(named));
  for (int i = count + 1; i <= count + 4; ++i) m.set_text(i, "");
  m.set_text(count + 1, "See Statement");
}

void total_estimated_payments(CalcContext& p, int, int) {
  using namespace forms::estimated_payments_form;
  Lines f = Lines::loaded(p);
  Amount total = 0;
  for (int i = kAmountA; i < kFirstInstallment + kInstallments; ++i) {
    p.results.estimated_payments[static_cast<size_t>(i)] = held_amount(p, f.amount(i));
    total += f.amount(i);
  }
  post_total(p, f, kTotal, forms::kEstimatedPaymentsForm, total);
}

void excess_sdi(CalcContext& p, int, int) {
  using namespace forms::excess_sdi_form;
  Lines f = Lines::loaded(p);
  Amount maximum = round_dollars(kSdiMaximum, p.options.rounding());
  Amount total = 0;
  for (auto [withheld, most, excess] : {std::tuple{kYourWithheld, kYourMaximum, kYourExcess},
                                        std::tuple{kSpouseWithheld, kSpouseMaximum, kSpouseExcess}}) {
    f.set_amount(most, maximum);
    f.set_amount(excess, std::max(f.amount(withheld) - maximum, Amount{0}));
    total += f.amount(excess);
  }
  post_total(p, f, kTotal, forms::kExcessSdiForm, total);
}

void minimum_tax_540a(CalcContext& p, int, int) {
  using namespace forms::minimum_tax_worksheet;
  Lines f = Lines::loaded(p);
  Lines m = Lines::main_form(p);
  if (!forms::belongs_to(forms::kMinimumTaxWorksheet, m.form())) return;
  Amount income = m.amount(forms::form540a::kAgi);
  Amount exemption = minimum_tax_exemption(m.ch(forms::form540a::kFilingStatus));
  f.set_amount(kIncome, income);
  f.set_amount(kExemption, exemption);
  f.set_amount(kIncomeLessExemption, income - exemption);
  Amount full_credits = exemption_credits(p.results.total_exemptions);
  Amount credits = 0;
  if (income - exemption < 0) {
    for (int i : {kRegularTax, kTentativeMinimumTax, kDifference, kCredits, kRemainder}) f.set_amount(i, 0);
    credits = full_credits;
  } else {
    f.set_amount(kRegularTax, m.amount(forms::form540a::kTax));
    f.set_amount(kTentativeMinimumTax, apply_rate(income - exemption, kMinimumTaxRate, p.options.rounding()));
    Amount difference = f.amount(kRegularTax) - f.amount(kTentativeMinimumTax);
    f.set_amount(kDifference, difference);
    if (difference < 0) {
      f.set_amount(kCredits, 0);
      f.set_amount(kRemainder, 0);
    } else {
      f.set_amount(kCredits, full_credits);
      f.set_amount(kRemainder, difference - full_credits);
      credits = f.amount(kRemainder) >= 0 ? full_credits : 0;
    }
  }
  m.set_amount(forms::form540a::kExemptionCredits, credits);
}

}  // namespace calc
