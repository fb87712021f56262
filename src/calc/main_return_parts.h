// The pieces the main forms' computations share: running attached forms, the exemption counts,
// the credit slots, payments with refund, amount owed and contributions, and the preparer lines.
// Each main form names its own line indexes for them.
#pragma once

#include "calc/arithmetic.h"
#include "calc/record_lines.h"
#include "calc/results.h"

namespace calc {
struct CalcContext;
}  // namespace calc

namespace calc::main_return {

bool attached(const CalcContext& p, int form);
// Loads the copy and runs its computation; user_copy is the copy the user is working on.
void compute_copy(CalcContext& p, int copy_index, int user_copy);
// The same for the first copy of a form, when it has one.
void compute_attached(CalcContext& p, int form, int user_copy);
// Every copy of a form in chain order; a copy that deletes itself does not stop the walk.
void compute_every_copy(CalcContext& p, int form, int user_copy);
// Entries 1 to (copies of form) of a per-copy result table.
Amount sum_of_copies(const CalcContext& p, int form, const CopyTable& table);

struct ExemptionLines {
  int filing_status, your_senior, your_blind, spouse_senior, spouse_blind, dependent_box;
  int personal, blind, senior, dependents;
  int first_name, first_relationship, second_name, second_relationship, total_text;
};
// The lines of a main form that names them as Form 540 does (N: its generated Names).
template <class N>
constexpr ExemptionLines exemption_lines() {
  return {N::kFilingStatus,       N::kYourSeniorBox,       N::kYourBlindBox,
          N::kSpouseSeniorBox,    N::kSpouseBlindBox,      N::kDependentBox,
          N::kPersonalCount,      N::kBlindCount,          N::kSeniorCount,
          N::kDependentsCount,    N::kFirstDependentName,  N::kFirstDependentRelationship,
          N::kSecondDependentName, N::kSecondDependentRelationship, N::kTotalExemptionsText};
}
// Sets the counts, the total exemptions in the cross-form results and as text on the form,
// and the cross-form threshold (the AGI threshold, or Form 540A's minimum tax exemption).
void exemption_counts(CalcContext& p, Lines& m, const ExemptionLines& x, Amount threshold, int user_copy);
// The total as the form shows it: two characters, right-aligned.
void set_total_exemptions_text(Lines& m, int line, int total);

// Form 540's and Form 540NR's way from the federal adjusted gross income to the taxable income.
struct IncomeLines {
  int schedule_ca;  // form number of the return's Schedule CA
  int federal_agi, subtractions, agi_less_subtractions, additions, california_agi;
  int dependent_box, dependent_earned_income, deduction, taxable_income;
};
template <class N>
constexpr IncomeLines income_lines(int schedule_ca) {
  return {schedule_ca,  N::kFederalAgi,   N::kSubtractions,           N::kAgiLessSubtractions, N::kAdditions,
          N::kCaliforniaAgi, N::kDependentBox, N::kDependentEarnedIncome, N::kDeduction,           N::kTaxableIncome};
}
// Schedule CA's subtractions and additions, the standard deduction (also in the cross-form
// results), the deduction unless overridden (the larger of the standard deduction and, with the
// schedule attached, its itemized deductions) and the taxable income.
void income_to_taxable_income(CalcContext& p, Lines& m, const IncomeLines& x, char filing_status, int user_copy);

struct TaxLines {
  int taxable_income, tax_on_income, ftb3800_tax, ftb3803_tax;
  int tax_table_box, rate_schedule_box, ftb3800_box, ftb3803_box, tax;
};
template <class N>
constexpr TaxLines tax_lines() {
  return {N::kTaxableIncome, N::kTaxOnIncome, N::kFtb3800Tax,  N::kFtb3803Tax, N::kTaxTableBox,
          N::kRateScheduleBox, N::kFtb3800Box, N::kFtb3803Box, N::kTax};
}
// The tax on the taxable income, FTB 3800 and FTB 3803 and the boxes of the tax line.
void tax_line(CalcContext& p, Lines& m, const TaxLines& x, int user_copy);

struct CreditLines {
  int schedule_p;         // form number of the return's Schedule P
  int schedule_s_credit;  // working lines the two credits arrive on
  int credit_194;
  int first_slot;         // name, code, amount, three times
  int further_credits;    // line 31 or its Form 540NR place
};
template <class N>
constexpr CreditLines credit_lines(int schedule_p) {
  return {schedule_p, N::kScheduleSCredit, N::kCredit194, N::kFirstCreditSlot, N::kFurtherCredits};
}
// The screening worksheet, which may ask for Schedule P and attach it; then Schedule P.
void exemption_credit_forms(CalcContext& p, const CreditLines& x, int user_copy);
// Schedule S and the code 194 credit into the slots, or Schedule P's slots, then the slot names.
void credit_slots(CalcContext& p, Lines& m, const CreditLines& x, int user_copy);
Amount slot_amounts(const Lines& m, const CreditLines& x);

struct PaymentLines {
  int filing_status;
  int total_tax, total_payments;
  int overpaid, applied;  // applied: -1 on a form without it
  int refund, amount_owed;
  int first_contribution, last_contribution;
  int first_fund_name, first_fund_amount, second_fund_name, second_fund_amount;  // -1: none
  bool capital_fund_names;
  int total_contributions, refund_after_contributions, owed_after_contributions;
};
// total_tax: the line of the return's total tax.
template <class N>
constexpr PaymentLines payment_lines(int total_tax, bool capital_fund_names) {
  return {N::kFilingStatus,     total_tax,           N::kTotalPayments,
          N::kOverpaid,         N::kAppliedToEstimatedTax, N::kRefund,
          N::kAmountOwed,       N::kFirstContribution, N::kLastContribution,
          N::kFirstFundName,    N::kFirstFundAmount,   N::kSecondFundName,
          N::kSecondFundAmount, capital_fund_names,    N::kTotalContributions,
          N::kRefundAfterContributions, N::kOwedAfterContributions};
}
// Overpaid or owed, then the contributions taken from the refund or added to what is owed.
void settle_payments(Lines& m, const PaymentLines& x);

// Form 540's and Form 540NR's total tax and total payments.
struct TotalLines {
  int early_distribution_tax, other_tax, other_taxes, tax_after_credits, schedule_p_tax, total_tax;
  int withholding, estimated_payments, excess_sdi, total_payments;
  int penalty_box, penalty, use_preparer_configuration;
};

// The lines of Form 540 and of Form 540NR, which follows it line for line, that the steps they
// share name.
struct FullReturnLines {
  ExemptionLines exemptions;
  IncomeLines income;
  TaxLines tax;
  CreditLines credits;
  int exemption_credits, tax_less_exemption_credits;
  TotalLines totals;
  PaymentLines payments;
};
template <class N>
constexpr FullReturnLines full_return_lines(int schedule_ca, int schedule_p, bool capital_fund_names) {
  return {exemption_lines<N>(),
          income_lines<N>(schedule_ca),
          tax_lines<N>(),
          credit_lines<N>(schedule_p),
          N::kExemptionCredits,
          N::kTaxLessExemptionCredits,
          {N::kEarlyDistributionTax, N::kOtherTax, N::kOtherTaxes, N::kTaxAfterCredits, N::kSchedulePTax,
           N::kTotalTax, N::kWithholding, N::kEstimatedPayments, N::kExcessSdi, N::kTotalPayments,
           N::kPenaltyBox, N::kPenalty, N::kUsePreparerConfiguration},
          payment_lines<N>(N::kTotalTax, capital_fund_names)};
}
// From the filing status through the exemptions, the income, the deduction and the tax to the
// tax less the exemption credits.
void tax_less_exemption_credits(CalcContext& p, Lines& m, const FullReturnLines& x, int user_copy);
// From the tax after credits on: the early distribution tax of every copy of its form and the
// other taxes into the total tax, the estimated payments and the excess SDI from their forms
// into the total payments, then the refund or amount owed, the penalty, the estimates and the
// preparer lines.
void total_tax_through_preparer(CalcContext& p, Lines& m, const FullReturnLines& x, int user_copy);

// Form 5805's penalty with its box, then the estimated tax worksheet.
void penalty_and_estimates(CalcContext& p, Lines& m, int penalty_box, int penalty, int user_copy);

// The preparer lines from the configuration, unless the return says not to use it. The code
// letter and the nine texts follow the use-configuration answer.
void fill_preparer(CalcContext& p, Lines& m, int use_configuration);

// The main form loaded again after other copies were.
void reload_main_form(CalcContext& p);

}  // namespace calc::main_return
