// The steps Schedule P (540) and Schedule P (540NR) share: the alternative minimum taxable
// income, the tentative minimum tax, the minimum tax with the limit it puts on the exemption
// credits, and the credits taken in order against the tax, which fill the main form's credit
// slots or its line of further credits and give its alternative minimum tax. Each schedule names
// its own lines and its main form's for them; Schedule P (540NR) sets prorated figures against
// each other where Schedule P (540) sets the whole ones.
#pragma once

#include <vector>

#include "calc/arithmetic.h"
#include "calc/record_lines.h"

namespace calc {
struct CalcContext;
}  // namespace calc

namespace calc::schedule_p {

// The lines of the main form that Schedule P reads and writes.
struct MainLines {
  int california_agi, deduction, taxable_income;
  int counted_credits_box, phase_out_box, schedule_p_box, exemption_credits;
  int tax_with_additional_taxes, schedule_s_credit, credit_194;
  int first_slot, further_credits, schedule_p_tax;
};
template <class N>
constexpr MainLines main_lines() {
  return {N::kCaliforniaAgi,           N::kDeduction,       N::kTaxableIncome,  N::kCountedCreditsBox,
          N::kPhaseOutBox,             N::kSchedulePBox,    N::kExemptionCredits, N::kTaxWithAdditionalTaxes,
          N::kScheduleSCredit,         N::kCredit194,       N::kFirstCreditSlot,  N::kFurtherCredits,
          N::kSchedulePTax};
}

// The lines both schedules have.
struct ScheduleLines {
  int standard_deduction, first_itemized, last_itemized, tax_refund, last_adjustment;
  int first_other, last_other, other_adjustments, total_adjustments;
  int taxable_income, nol_deduction, itemized_limitation, combined_income;
  int atnol_deduction, atnol_limit, atnol_allowed, amti;
  int exemption, amti_less_exemption, tentative_minimum_tax, regular_tax, minimum_tax;
  int regular_over_minimum, exemption_credits;
  int tax_before_credits, minimum_tax_for_credits, excess_tax;
  int first_credit_row, first_write_in_name, second_group_first_row, third_group_first_row;
  int minimum_tax_after_credits;
};
template <class N>
constexpr ScheduleLines schedule_lines() {
  return {N::kStandardDeduction, N::kFirstItemizedAdjustment, N::kLastItemizedAdjustment, N::kTaxRefund,
          N::kLastAdjustment,    N::kFirstOtherAdjustment,    N::kLastOtherAdjustment,    N::kOtherAdjustments,
          N::kTotalAdjustments,  N::kTaxableIncome,           N::kNolDeduction,           N::kItemizedLimitation,
          N::kCombinedIncome,    N::kAtnolDeduction,          N::kAtnolLimit,             N::kAtnolAllowed,
          N::kAmti,              N::kExemption,               N::kAmtiLessExemption,      N::kTentativeMinimumTax,
          N::kRegularTax,        N::kMinimumTax,              N::kRegularOverMinimum,     N::kExemptionCredits,
          N::kTaxBeforeCredits,  N::kMinimumTaxForCredits,    N::kExcessTax,              N::kFirstCreditRow,
          N::kFirstWriteInName,  N::kSecondGroupFirstRow,     N::kThirdGroupFirstRow,     N::kMinimumTaxAfterCredits};
}

// A credit row: its code, the lines of the preparer's name and code on a write-in row (-1 on the
// others), then amount, used, tax balance and carryover one after the other.
struct CreditRow {
  int code;
  int name_line = -1, code_line = -1;
  int amount = 0;
  int used() const { return amount + 1; }
  int balance() const { return amount + 2; }
  int carryover() const { return amount + 3; }
};
// The rows of the first group: every credit of the main form's list but the other state tax
// credit, in list order.
std::vector<CreditRow> first_group(int main_form, const ScheduleLines& x);
// The rows that may take the tax below the tentative minimum tax, the other state tax credit
// last; then the two solar energy rows that reduce the minimum tax itself.
std::vector<CreditRow> second_group(const ScheduleLines& x);
std::vector<CreditRow> third_group(const ScheduleLines& x);

// Lines 1 to 20 (the alternative minimum taxable income), on the schedule's loaded copy.
// Schedule CA, computed again by the caller, says whether the standard deduction was taken.
void minimum_taxable_income(CalcContext& p, Lines& f, const ScheduleLines& x, const MainLines& mx, int schedule_ca);

// The exemption (phased out above its start) and the tentative minimum tax on what is left.
void tentative_minimum_tax(CalcContext& p, Lines& f, const ScheduleLines& x);

// The alternative minimum tax of regular_tax against minimum_tax (both as the schedule sets them
// against each other) and the exemption credits within the tax above the minimum tax, also on
// the main form's exemption credits line (Schedule P's box ticked).
void minimum_tax_and_exemption_credits(CalcContext& p, Lines& f, const ScheduleLines& x, const MainLines& mx,
                                       Amount regular_tax, Amount minimum_tax);

// Form 540NR's own prorated credits: lines of the main form whose prorated amounts the first
// rows of the first group take, and which the main form counts itself.
struct ProratedCredits {
  int first_main_line = -1;
  int count = 0;
  Amount ratio = 0;
};

// The credits in their order against the tax, Schedule S computed for its row, then the main
// form's credit slots or its further credits line, and its alternative minimum tax.
// minimum_tax: the tentative minimum tax as the schedule set it against the regular tax.
void take_credits(CalcContext& p, int copy_index, int user_copy, const ScheduleLines& x, const MainLines& mx,
                  Amount minimum_tax, const ProratedCredits& prorated);

}  // namespace calc::schedule_p
