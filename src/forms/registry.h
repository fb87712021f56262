// The form registry: one row per form number, everything the program knows about a form that
// its definitions and the form list do not say. Code asks the registry instead of testing form
// numbers; adding a form is its source (data/forms/), its row in the form list, its row here,
// its print and laser sources and, when it computes, its computation with its row in calc's
// computation table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "forms/layouts.h"
#include "forms/limits.h"

namespace forms {

struct FormsContext;

// The form numbers that code names.
constexpr int kForm540 = 1;
constexpr int kForm540a = 2;
constexpr int kForm540ez = 3;
constexpr int kForm540nr = 4;
constexpr int kEstimateWorksheet = 5;
constexpr int kNotesWorksheet = 6;
constexpr int kFilingWorksheet = 7;
constexpr int kCredit194Worksheet = 8;
constexpr int kFtb3800 = 9;
constexpr int kFtb3803 = 10;
constexpr int kEarlyDistribution = 11;
constexpr int kDepreciationAdjustment = 12;
constexpr int kForm5805 = 13;
constexpr int kScheduleCa = 14;
constexpr int kScheduleCaNr = 15;
constexpr int kGainAdjustment = 16;
constexpr int kScheduleD1 = 17;
constexpr int kD1Attachment = 18;
constexpr int kScheduleP = 19;
constexpr int kSchedulePNr = 20;
constexpr int kAmtWorksheetNr = 21;
constexpr int kScheduleS = 22;
constexpr int kBasisDifferences = 23;
constexpr int kDepreciationAsset = 24;
constexpr int kDependentsStatement = 25;
constexpr int kEstimatedPaymentsForm = 26;
constexpr int kExcessSdiForm = 27;
constexpr int kStatementForm = 28;
constexpr int kItemizedLimitation = 29;
constexpr int kClientInformationForm = 30;
constexpr int kScreeningWorksheet = 31;
constexpr int kMinimumTaxWorksheet = 32;

// How a copy of a multi-copy form is named from its own values when the user leaves it.
struct CopyName {
  enum Rule : uint8_t {
    kKeep,   // the name stays
    kText,   // the 20 bytes from `offset` of the copy's record
    kOwner,  // "YOURS " or "SPOUSE" when the first byte of the record is "1" or "2"
  };
  Rule rule = kKeep;
  uint16_t offset = 0;
};

// The per-copy result tables of the cross-form results (calc/results.h) that a form's copies
// own and that outlive a recalculation: when a copy goes, the later copies' entries move down
// with their copy numbers. Tables that every recalculation fills again are not named.
enum class CopyResults : uint8_t {
  kNone,
  kDepreciationAdjustment,  // the six Schedule CA results
  kD1Attachment,            // subtraction, addition
  kBasisDifferences,        // first over second, second over first
  kAssetDepreciation,       // early, later, amortization
};

// A role's line on a main form that has no such line.
constexpr int kNoLine = -1;

// The main-form lines that the worksheets hanging on Form 540 and Form 540NR read and write:
// the exemption credit screening worksheet, the credit 194 worksheet and FTB 3800.
struct WorksheetLines {
  int filing_status, federal_agi, california_agi, taxable_income;
  int ftb3800_tax, tax, additional_taxes;
  int counted_credits_box, phase_out_box, schedule_p_box, exemption_credits;
  int credit_194;
};

// Who the taxpayer is: the lines the audit report checks.
struct IdentityLines {
  int ssn, address, city, state, zip;
  int spouse_first_name = kNoLine, spouse_ssn = kNoLine, separate_spouse_name = kNoLine;
  int qualifying_person = kNoLine, year_spouse_died = kNoLine, dependents_count = kNoLine;
  std::array<int, 2> fund_names = {kNoLine, kNoLine}, fund_amounts = {kNoLine, kNoLine};
  // Form 540EZ: the first of the questions that say whether the return may use the form.
  int first_eligibility_answer = kNoLine;
};

// The dependents' lines of the main form that the import fills.
struct DependentLines {
  int box = kNoLine, earned_income = kNoLine;
  int first_name = kNoLine, first_relationship = kNoLine, second_name = kNoLine, second_relationship = kNoLine;
};

// The tax after credits and the payments, as Form 5805 and the 540-ES worksheet read them.
struct PaymentLines {
  int tax_after_credits, withholding, excess_sdi, estimated_payments, amount_owed, penalty;
  int applied_to_estimated_tax;
};

// Which of this year's credits the 540-ES worksheet counts against next year's tax.
enum class EstimateCredits : uint8_t {
  kNone,
  kCreditSlots,     // the estimate credits that Schedule P claims, or the first credit slot's
  kProratedCredits  // the credits Form 540NR prorates, by the California ratio
};

// The lines that code reads on whichever main form the return has, by what they hold; kNoLine
// where the form has no such line.
constexpr int kSummaryLines = 11;
struct MainFormLines {
  // The form's name in the command line's summaries.
  const char* name;
  int filing_status;
  // The tax summary: federal income, California adjusted gross income (income on Form 540EZ),
  // deductions, taxable income, tax, exemption credits; then total tax, total payments,
  // overpaid, refund and amount owed after contributions.
  std::array<int, kSummaryLines> summary;
  // The lines the cursor stops on although the computation writes them: computed unless F9 has
  // marked them overridden, and computed from the supporting form F6 opens on them.
  std::span<const int> overridable;
  std::span<const int> from_supporting_form;

  // Form 540NR: a part-year resident's or nonresident's return, whose tax, credits and estimate
  // are prorated by the California ratio and which takes the nonresident credit list.
  bool nonresident = false;
  // The highest filing status of a form that offers fewer than the five; 0 for all five.
  char last_filing_status = 0;
  // The Schedule CA whose itemized deductions the return takes; 0 for none.
  int schedule_ca = 0;

  IdentityLines identity;
  DependentLines dependents = {};
  PaymentLines payments = {};
  // The adjusted gross income that next year's estimate starts from, and the part of it from
  // California sources (all of it for a resident).
  int agi = kNoLine, california_source_agi = kNoLine;
  int exemption_credits = kNoLine;
  // Form 540A: the itemized deductions typed on the form.
  int itemized_remaining = kNoLine;
  // Form 540: the total of this year's credits, which the estimate takes as its credits.
  int total_credits = kNoLine;
  EstimateCredits estimate_credits = EstimateCredits::kNone;
  // The tax with the additional taxes and the credit for tax paid to another state, as
  // Schedule S reads and writes them.
  int tax_with_additional_taxes = kNoLine, schedule_s_credit = kNoLine;
  // What the import fills: the state wages; on Form 540A both federal gain totals on one of its
  // adjustment lines. Form 540 takes every employer's wages, Form 540NR the California wages only.
  int state_wages = kNoLine, gain_adjustment = kNoLine;
  // The worksheets' lines, on the main forms they hang on.
  const WorksheetLines* worksheets = nullptr;
};

// How a form prints where it differs from the others (print/ reads these).
struct PrintRules {
  // Where the form comes when a whole return prints: the forms print by their places, 0 for the
  // statement, which prints among the attached statements only.
  uint8_t place = 0;
  // A worksheet printed after the attached statements, which the print settings may leave out
  // of the return.
  bool after_statements = false;
  // The form whose print file also prints this form, on the pages of that form's first copy:
  // this form prints from that file, and by itself only when that copy has not printed. 0 for a
  // form with a print file of its own.
  int prints_with = 0;
  // The form's copies print as the depreciation statement's rows, and by themselves only until
  // the statement has printed.
  bool in_depreciation_statement = false;
  // A worksheet of the forms list that prints as a form: in the alternate print mode, and also
  // when the worksheets are left out of the return (the 540-ES worksheet, which holds the
  // vouchers).
  bool as_form = false;
  // The vouchers' page: it starts with the printer's A and K controls on any printer, and in
  // Laser mode its columns stand two to the right of the other pages'; 0 for none.
  char voucher_page = 0;
};

struct FormInfo {
  uint16_t data_size = 0;  // bytes of a copy's value record
  // Forms 540, 540A, 540EZ and 540NR: the return's one main form, in the main-form record.
  bool main_form = false;
  // Where each line's value lives in the record; empty: one line after the other.
  std::span<const LineBinding> binding = {};
  CopyName copy_name = {};
  CopyResults results = CopyResults::kNone;
  const MainFormLines* main_lines = nullptr;  // main forms only
  // A new return starts with one copy of the form when the form can hang on its main form.
  bool with_new_return = false;
  // A supporting form's lines that the cursor stops on but the computation always writes,
  // unless F9 has marked them overridden.
  std::span<const int> overridable = {};
  // The form whose record this main form lays its lines over (its own lines in Form 540's
  // places), and which is blanked first; 0 for a form with a record of its own.
  int lays_over = 0;
  // The import makes one copy of the form for each federal copy it reads, and takes the copies
  // of an earlier import away before it begins.
  bool copy_per_federal_copy = false;
  // Its parent's computation attaches it by itself: a copy of it is no work of the preparer's.
  bool attached_by_computation = false;
  // The statement: rows of text and amounts under the line that it hangs on and that titles it,
  // with the statement editor's commands and a running total. Each line opens its one copy, a
  // copy left empty goes, its total posts into a parent statement unrounded, and it prints only
  // among the attached statements, never as a blank form.
  bool statement = false;
  PrintRules print = {};
};

// The rows, by form number (registry.cpp), and the empty row of a number outside 0 to 33.
extern const std::array<FormInfo, kFormNumbers> kFormRows;
extern const FormInfo kNoForm;

inline const FormInfo& form_info(int form) {
  return form >= 0 && form < kFormNumbers ? kFormRows[static_cast<size_t>(form)] : kNoForm;
}

inline bool is_main_form(int form) { return form_info(form).main_form; }
inline bool is_statement(int form) { return form_info(form).statement; }
inline const MainFormLines& main_form_lines(int main_form) { return *form_info(main_form).main_lines; }
// A form that hangs on the main form or on another supporting form: every form of the form list
// but the main forms.
inline bool is_supporting_form(int form) { return form > 0 && form <= kLastForm && !is_main_form(form); }

// The size of the working area that every form other than the main forms is loaded into: the
// largest of their data sizes.
int working_area_size();

}  // namespace forms
