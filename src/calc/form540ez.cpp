// Form 540EZ: whether the return may be filed on it, then the standard deduction, the tax, the
// exemption credits, withholding and the refund or amount owed after contributions. It has no
// attached forms that compute.
#include <algorithm>

#include "calc/main_return.h"
#include "calc/main_return_parts.h"
#include "calc/tax_rates.h"
#include "forms/layouts/other_forms.h"
#include "calc/calc_context.h"

namespace calc {

namespace {

using namespace forms::form540ez;
using namespace main_return;

constexpr Amount kMinimumDependentDeduction = 60000;

constexpr PaymentLines kPayments{kFilingStatus,       kTaxAfterCredits,   kTotalPayments,
                                 kOverpaid,           -1,                 kOverpaid,
                                 kAmountOwed,         kFirstContribution, kLastContribution,
                                 -1,                  -1,                 -1,
                                 -1,                  false,              kTotalContributions,
                                 kRefundAfterContributions, kOwedAfterContributions};

// "Y" to all nine questions: eligible; an "N" to any: not; otherwise not known yet.
const char* eligibility(const Lines& m) {
  bool all_yes = true;
  for (int i = kFirstEligibilityAnswer; i < kFirstEligibilityAnswer + kEligibilityAnswers; ++i) {
    if (m.ch(i) == 'N') return kNotEligibleText;
    all_yes = all_yes && m.ch(i) == 'Y';
  }
  return all_yes ? kEligibleText : "";
}

}  // namespace

void compute_540ez(CalcContext& p, int, int) {
  Lines m = Lines::main_form(p);
  m.set_text(kEligibilityResult, eligibility(m));
  char status = m.ch(kFilingStatus);

  // Each filer someone else can claim as a dependent loses the personal exemption.
  int personal = personal_exemption_count(status);
  if (m.ch(kDependentBox) == 'X') --personal;
  if (status == '2' && m.ch(kSpouseDependentBox) == 'X') --personal;
  personal = std::max(personal, 0);
  m.set_count(kPersonalCount, static_cast<int16_t>(personal));
  p.results.total_exemptions = static_cast<int16_t>(personal);
  p.results.agi_threshold = held_amount(p, agi_threshold(status));

  bool dependent = m.ch(kDependentBox) == 'X';
  Amount basic = standard_deduction(status, ' ', 0);
  Amount earned = m.amount(kDependentEarnedIncome);
  m.set_amount(kMinimumDeduction, dependent ? kMinimumDependentDeduction : 0);
  m.set_amount(kLargerOfEarnedIncomeAndMinimum, dependent ? std::max(earned, kMinimumDependentDeduction) : 0);
  m.set_amount(kBasicStandardDeduction, dependent ? basic : 0);
  Amount standard = standard_deduction(status, m.ch(kDependentBox), earned);
  m.set_amount(kDependentStandardDeduction, dependent ? standard : 0);
  p.results.standard_deduction = held_amount(p, standard);
  if (!m.guarded(kStandardDeduction)) m.set_amount(kStandardDeduction, standard);

  m.set_amount(kTaxableIncome, std::max(m.amount(kFederalAgi) - m.amount(kStandardDeduction), Amount{0}));
  m.set_amount(kTax, tax_on(m.amount(kTaxableIncome), status, p.options.rounding()));
  m.set_amount(kExemptionCredits, exemption_credits(personal));
  m.set_amount(kTaxAfterCredits, std::max(m.amount(kTax) - m.amount(kExemptionCredits), Amount{0}));
  m.set_amount(kTotalPayments, m.amount(kWithholding));
  settle_payments(m, kPayments);

  fill_preparer(p, m, kUsePreparerConfiguration);
}

}  // namespace calc
