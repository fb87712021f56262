// Form 5, the 540-ES worksheet for 1995: the estimated tax from next year's expected figures (or
// this year's, on request), the required annual payment, and the four installments, with the
// part of this year's overpayment applied to next year taken from them in order.
#include <algorithm>

#include "calc/calc_context.h"
#include "calc/computations.h"
#include "calc/main_return_parts.h"
#include "calc/record_lines.h"
#include "calc/tax_rates.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace calc {
namespace {

namespace estimate_worksheet = forms::estimate_worksheet;
namespace form540 = forms::form540;
namespace form540a = forms::form540a;
namespace form540nr = forms::form540nr;

constexpr Amount kRequiredRate = 8000;
constexpr Amount kFarmerFishermanRate = 6667;
constexpr Amount kLeastBalance = 10000;
constexpr Amount kLeastBalanceSeparate = 5000;
constexpr int kInstallments = 4;
constexpr int kInstallmentLines = 3;  // installment, overpayment applied to it, amount due
// Credits that reduce next year's estimated tax.
constexpr int kEstimateCreditCodes[] = {170, 173, 163};

Amount at_least_zero(Amount v) { return std::max(v, Amount{0}); }

int installment_line(int k) { return estimate_worksheet::kFirstInstallment + kInstallmentLines * k; }

bool is_estimate_credit(int code) { return std::ranges::find(kEstimateCreditCodes, code) != std::end(kEstimateCreditCodes); }

// Form 540's credits that count against next year's tax: those of the codes above that
// Schedule P claims, or without it the first credit slot that holds one of them.
Amount form540_estimate_credits(const CalcContext& p, const Lines& m) {
  if (main_return::attached(p, forms::kScheduleP)) return amount_of(p.results.estimate_credits);
  for (int k = 0; k < form540::kCreditSlots; ++k) {
    int slot = form540::kFirstCreditSlot + form540::kCreditSlotLines * k;
    if (is_estimate_credit(m.count(slot + 1))) return m.amount(slot + 2);
  }
  return 0;
}

// Lines 1, 2a and 9 from this year's return.
void copy_this_year(const CalcContext& p, Lines& f, const Lines& m, const forms::MainFormLines& x) {
  f.set_amount(estimate_worksheet::kAgi, m.amount(x.agi));
  if (x.nonresident) f.set_amount(estimate_worksheet::kCaliforniaSourceAgi, m.amount(x.california_source_agi));
  Amount itemized = 0;
  if (x.itemized_remaining != forms::kNoLine)
    itemized = m.amount(x.itemized_remaining);
  else if (x.schedule_ca != 0 && main_return::attached(p, x.schedule_ca))
    itemized = amount_of(p.results.itemized_deductions);
  f.set_amount(estimate_worksheet::kItemizedDeductions, itemized);
  if (!f.guarded(estimate_worksheet::kCredits))
    f.set_amount(estimate_worksheet::kCredits, x.total_credits != forms::kNoLine ? m.amount(x.total_credits) : 0);
}

// Each installment is the rest of the year's balance spread over the installments left; the
// overpayment applied to next year is then taken from them in order.
void installments(Lines& f, Amount balance, Amount overpayment, char rounding) {
  Amount paid = 0;
  for (int k = 0; k < kInstallments; ++k) {
    int line = installment_line(k);
    if (f.guarded(line)) {
      paid += f.amount(line);
      continue;
    }
    Amount rest = at_least_zero(balance - paid);
    Amount installment = k + 1 < kInstallments ? divide_amount(rest, static_cast<int16_t>(kInstallments - k), rounding) : rest;
    f.set_amount(line, installment);
    paid += installment;
  }
  for (int k = 0; k < kInstallments; ++k) {
    int line = installment_line(k);
    Amount applied = std::clamp(overpayment, Amount{0}, at_least_zero(f.amount(line)));
    f.set_amount(line + 1, applied);
    f.set_amount(line + 2, f.amount(line) - applied);
    overpayment -= applied;
  }
}

}  // namespace

void compute_estimate_worksheet(CalcContext& p, int, int) {
  using namespace estimate_worksheet;
  Lines f = Lines::loaded(p);
  Lines m = Lines::main_form(p);
  const forms::MainFormLines& x = main_form_lines(p);
  const bool nonresident = x.nonresident;
  char status = m.ch(forms::filing_status_line(m.form()));
  char rounding = p.options.rounding();
  if (f.ch(kUseThisYear) == 'X') {
    f.set_ch(kUseThisYear, ' ');
    copy_this_year(p, f, m, x);
  }

  f.set_amount(kStandardDeduction, standard_deduction(status, ' ', 0));
  f.set_amount(kDeduction, std::max(f.amount(kItemizedDeductions), f.amount(kStandardDeduction)));
  f.set_amount(kTaxableIncome, at_least_zero(f.amount(kAgi) - f.amount(kDeduction)));
  Amount tax = tax_on(f.amount(kTaxableIncome), status, rounding);
  Amount ratio = nonresident ? ratio_of(f.amount(kCaliforniaSourceAgi), f.amount(kAgi)) : 0;
  if (nonresident) tax = apply_rate(tax, ratio, rounding);
  f.set_amount(kTax, tax);
  if (!f.guarded(kExemptionCredits)) {
    Amount credits = m.amount(x.exemption_credits);
    f.set_amount(kExemptionCredits, nonresident ? apply_rate(credits, ratio, rounding) : credits);
  }
  f.set_amount(kTaxLessExemptionCredits, at_least_zero(f.amount(kTax) - f.amount(kExemptionCredits)));
  f.set_amount(kTotalTax, f.amount(kTaxLessExemptionCredits) + f.amount(kOtherTaxes));

  if (!f.guarded(kCredits)) {
    Amount credits = 0;
    if (x.estimate_credits == forms::EstimateCredits::kCreditSlots) {
      credits = form540_estimate_credits(p, m);
    } else if (x.estimate_credits == forms::EstimateCredits::kProratedCredits) {
      Amount prorated = 0;
      for (int i = form540nr::kFirstProratedCredit; i <= form540nr::kLastProratedCredit; ++i) prorated += m.amount(i);
      credits = apply_rate(prorated, ratio, rounding);
    }
    f.set_amount(kCredits, credits);
  }
  f.set_amount(kNetTax, at_least_zero(f.amount(kTotalTax) - f.amount(kCredits)));
  f.set_amount(kEstimatedTax, f.amount(kNetTax) + f.amount(kMinimumTax));

  Amount rate = f.ch(kFarmerFisherman) == 'X' ? kFarmerFishermanRate : kRequiredRate;
  f.set_amount(kRequiredPayment, apply_rate(f.amount(kEstimatedTax), rate, rounding));
  if (!f.guarded(kLastYearTax)) f.set_amount(kLastYearTax, m.amount(x.payments.tax_after_credits));
  f.set_amount(kEstimate, std::min(f.amount(kRequiredPayment), f.amount(kLastYearTax)));

  Amount balance = at_least_zero(f.amount(kEstimate) - f.amount(kWithholding));
  Amount overpayment = m.amount(x.payments.applied_to_estimated_tax);
  f.set_amount(kBalance, balance);
  f.set_amount(kOverpaymentApplied, overpayment);
  f.set_amount(kBalanceDue, at_least_zero(balance - overpayment));
  Amount least = status == '3' ? kLeastBalanceSeparate : kLeastBalance;
  if (f.amount(kBalanceDue) < least) {
    for (int i = kFirstInstallment; i < kFirstInstallment + kInstallments * kInstallmentLines; ++i) f.set_amount(i, 0);
    return;
  }
  installments(f, balance, overpayment, rounding);
}

}  // namespace calc
