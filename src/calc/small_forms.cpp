// The small forms that only feed the main form: the dependents statement, the estimated tax
// payments, the excess SDI worksheet and Form 540A's minimum tax worksheet. Each runs on its
// loaded copy and writes its result into the main form's line, whichever main form it is.
#include <algorithm>
#include <tuple>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "calc/tax_rates.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "program.h"

namespace calc {

namespace {

using namespace main_return;

constexpr Amount kSdiMaximum = 41297;
constexpr Amount kMinimumTaxRate = 850;
constexpr int kNoLine = -1;

struct DependentLines {
  int count, first_name, first_relationship, second_name, second_relationship;
};

DependentLines dependent_lines(int main_form) {
  using namespace forms;
  switch (main_form) {
    case kForm540:
      return {f540::kDependentsCount, f540::kFirstDependentName, f540::kFirstDependentRelationship,
              f540::kSecondDependentName, f540::kSecondDependentRelationship};
    case kForm540a:
      return {f540a::kDependentsCount, f540a::kFirstDependentName, f540a::kFirstDependentRelationship,
              f540a::kSecondDependentName, f540a::kSecondDependentRelationship};
    case kForm540nr:
      return {f540nr::kDependentsCount, f540nr::kFirstDependentName, f540nr::kFirstDependentRelationship,
              f540nr::kSecondDependentName, f540nr::kSecondDependentRelationship};
    default:
      return {kNoLine, kNoLine, kNoLine, kNoLine, kNoLine};
  }
}

int estimated_payments_line(int main_form) {
  switch (main_form) {
    case kForm540: return forms::f540::kEstimatedPayments;
    case kForm540a: return forms::f540a::kEstimatedPayments;
    case kForm540nr: return forms::f540nr::kEstimatedPayments;
    default: return kNoLine;
  }
}

int excess_sdi_line(int main_form) {
  switch (main_form) {
    case kForm540: return forms::f540::kExcessSdi;
    case kForm540nr: return forms::f540nr::kExcessSdi;
    default: return kNoLine;
  }
}

}  // namespace

void count_dependents(Program& p) {
  Lines statement = Lines::loaded(p);
  int named = 0;
  for (int k = 0; k < forms::f25::kDependents; ++k)
    named += !statement.blank(forms::f25::name_line(k), forms::f25::kNameWidth);
  Lines m = Lines::main_form(p);
  DependentLines x = dependent_lines(m.form());
  if (x.count == kNoLine) return;
  m.set_count(x.count, static_cast<int16_t>(named));
  for (int i : {x.first_name, x.first_relationship, x.second_name, x.second_relationship}) m.set_text(i, "");
  m.set_text(x.first_name, "See Statement");
}

void total_estimated_payments(Program& p) {
  using namespace forms::f26;
  Lines f = Lines::loaded(p);
  Amount total = 0;
  for (int i = kAmountA; i < kFirstInstallment + kInstallments; ++i) {
    p.results.estimated_payments[static_cast<size_t>(i)] = held_amount(p, f.amount(i));
    total += f.amount(i);
  }
  f.set_amount(kTotal, total);
  Lines m = Lines::main_form(p);
  int line = estimated_payments_line(m.form());
  if (line != kNoLine) m.set_amount(line, total);
}

void excess_sdi(Program& p) {
  using namespace forms::f27;
  Lines f = Lines::loaded(p);
  Amount maximum = round_dollars(kSdiMaximum, p.frame.options.rounding());
  Amount total = 0;
  for (auto [withheld, most, excess] : {std::tuple{kYourWithheld, kYourMaximum, kYourExcess},
                                        std::tuple{kSpouseWithheld, kSpouseMaximum, kSpouseExcess}}) {
    f.set_amount(most, maximum);
    f.set_amount(excess, std::max(f.amount(withheld) - maximum, Amount{0}));
    total += f.amount(excess);
  }
  f.set_amount(kTotal, total);
  Lines m = Lines::main_form(p);
  int line = excess_sdi_line(m.form());
  if (line != kNoLine) m.set_amount(line, total);
}

void minimum_tax_540a(Program& p) {
  using namespace forms::f32;
  Lines f = Lines::loaded(p);
  Lines m = Lines::main_form(p);
  if (m.form() != kForm540a) return;
  Amount income = m.amount(forms::f540a::kAgi);
  Amount exemption = minimum_tax_exemption(m.ch(forms::f540a::kFilingStatus));
  f.set_amount(kIncome, income);
  f.set_amount(kExemption, exemption);
  f.set_amount(kIncomeLessExemption, income - exemption);
  Amount full_credits = exemption_credits(p.results.total_exemptions);
  Amount credits = 0;
  if (income - exemption < 0) {
    for (int i : {kRegularTax, kTentativeMinimumTax, kDifference, kCredits, kRemainder}) f.set_amount(i, 0);
    credits = full_credits;
  } else {
    f.set_amount(kRegularTax, m.amount(forms::f540a::kTax));
    f.set_amount(kTentativeMinimumTax, apply_rate(income - exemption, kMinimumTaxRate, p.frame.options.rounding()));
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
  m.set_amount(forms::f540a::kExemptionCredits, credits);
}

}  // namespace calc
