#include "forms/registry.h"

#include <algorithm>

#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/layouts/schedule_ca.h"

namespace forms {
namespace {

// The deductions and Form 540NR's prorated tax are the guarded lines the computations fill;
// the credits lines take their amounts from Schedule P, the exemption credit screening
// worksheet (which new Form 540 and 540NR returns carry) or the minimum tax worksheet, or 0 (or the
// exemption credits) without one.
constexpr int k540Overridable[] = {form540::kDeduction};
constexpr int k540FromSupportingForm[] = {form540::kExemptionCredits, form540::kFurtherCredits};
constexpr int k540aOverridable[] = {form540a::kStandardDeduction};
constexpr int k540aFromSupportingForm[] = {form540a::kExemptionCredits};
constexpr int k540ezOverridable[] = {form540ez::kStandardDeduction};
constexpr int k540nrOverridable[] = {form540nr::kDeduction, form540nr::kProratedTax};
constexpr int k540nrFromSupportingForm[] = {form540nr::kExemptionCredits, form540nr::kFurtherCredits};

template <class N>
constexpr IdentityLines identity_lines() {
  return {.ssn = N::kSsn, .address = N::kAddress, .city = N::kCity, .state = N::kState, .zip = N::kZip,
          .spouse_first_name = N::kSpouseFirstName, .spouse_ssn = N::kSpouseSsn,
          .separate_spouse_name = N::kSeparateSpouseName, .qualifying_person = N::kQualifyingPerson,
          .year_spouse_died = N::kYearSpouseDied, .dependents_count = N::kDependentsCount,
          .fund_names = {N::kFirstFundName, N::kSecondFundName},
          .fund_amounts = {N::kFirstFundAmount, N::kSecondFundAmount}};
}

template <class N>
constexpr DependentLines dependent_lines() {
  return {N::kDependentBox,        N::kDependentEarnedIncome,      N::kFirstDependentName,
          N::kFirstDependentRelationship, N::kSecondDependentName, N::kSecondDependentRelationship};
}

template <class N>
constexpr PaymentLines payment_lines(int excess_sdi) {
  return {N::kTaxAfterCredits, N::kWithholding, excess_sdi, N::kEstimatedPayments, N::kAmountOwed, N::kPenalty,
          N::kAppliedToEstimatedTax};
}

template <class N>
constexpr WorksheetLines worksheet_lines() {
  return {N::kFilingStatus,       N::kFederalAgi,  N::kCaliforniaAgi,   N::kTaxableIncome,
          N::kFtb3800Tax,         N::kTax,         N::kAdditionalTaxes, N::kCountedCreditsBox,
          N::kPhaseOutBox,        N::kSchedulePBox, N::kExemptionCredits, N::kCredit194};
}
constexpr WorksheetLines k540Worksheets = worksheet_lines<form540::Names>();
constexpr WorksheetLines k540nrWorksheets = worksheet_lines<form540nr::Names>();

constexpr MainFormLines k540Lines{
    .name = "540",
    .filing_status = form540::kFilingStatus,
    .summary = {form540::kFederalAgi, form540::kCaliforniaAgi, form540::kDeduction, form540::kTaxableIncome, form540::kTax,
                form540::kExemptionCredits, form540::kTotalTax, form540::kTotalPayments, form540::kOverpaid,
                form540::kRefundAfterContributions, form540::kOwedAfterContributions},
    .overridable = k540Overridable,
    .from_supporting_form = k540FromSupportingForm,
    .schedule_ca = kScheduleCa,
    .identity = identity_lines<form540::Names>(),
    .dependents = dependent_lines<form540::Names>(),
    .payments = payment_lines<form540::Names>(form540::kExcessSdi),
    .agi = form540::kCaliforniaAgi,
    .california_source_agi = form540::kCaliforniaAgi,
    .exemption_credits = form540::kExemptionCredits,
    .total_credits = form540::kTotalCredits,
    .estimate_credits = EstimateCredits::kCreditSlots,
    .tax_with_additional_taxes = form540::kTaxWithAdditionalTaxes,
    .schedule_s_credit = form540::kScheduleSCredit,
    .state_wages = form540::kStateWages,
    .worksheets = &k540Worksheets};
constexpr MainFormLines k540aLines{
    .name = "540A",
    .filing_status = form540a::kFilingStatus,
    .summary = {form540a::kFederalAgi, form540a::kAgi, form540a::kDeduction, form540a::kTaxableIncome, form540a::kTax,
                form540a::kExemptionCredits, form540a::kTaxAfterCredits, form540a::kTotalPayments, form540a::kOverpaid,
                form540a::kRefundAfterContributions, form540a::kOwedAfterContributions},
    .overridable = k540aOverridable,
    .from_supporting_form = k540aFromSupportingForm,
    .identity = identity_lines<form540a::Names>(),
    .dependents = dependent_lines<form540a::Names>(),
    .payments = payment_lines<form540a::Names>(kNoLine),
    .agi = form540a::kAgi,
    .exemption_credits = form540a::kExemptionCredits,
    .itemized_remaining = form540a::kItemizedRemaining,
    .gain_adjustment = form540a::kFirstAdjustment + 3};
// Form 540EZ has the identification and the address only (no spouse checks, no contributions),
// and the import fills none of its dependents' lines.
constexpr MainFormLines k540ezLines{
    .name = "540EZ",
    .filing_status = form540ez::kFilingStatus,
    .summary = {form540ez::kFederalAgi, form540ez::kFederalAgi, form540ez::kStandardDeduction, form540ez::kTaxableIncome,
                form540ez::kTax, form540ez::kExemptionCredits, form540ez::kTaxAfterCredits, form540ez::kTotalPayments,
                form540ez::kOverpaid, form540ez::kRefundAfterContributions, form540ez::kOwedAfterContributions},
    .overridable = k540ezOverridable,
    .from_supporting_form = {},
    .last_filing_status = '2',
    .identity = {.ssn = form540ez::kSsn, .address = form540ez::kAddress, .city = form540ez::kCity, .state = form540ez::kState,
                 .zip = form540ez::kZip, .first_eligibility_answer = form540ez::kFirstEligibilityAnswer},
    .payments = {.tax_after_credits = form540ez::kTaxAfterCredits, .withholding = form540ez::kWithholding,
                 .excess_sdi = kNoLine, .estimated_payments = kNoLine, .amount_owed = form540ez::kAmountOwed,
                 .penalty = kNoLine, .applied_to_estimated_tax = kNoLine},
    .exemption_credits = form540ez::kExemptionCredits};
constexpr MainFormLines k540nrLines{
    .name = "540NR",
    .filing_status = form540nr::kFilingStatus,
    .summary = {form540nr::kFederalAgi, form540nr::kCaliforniaAgi, form540nr::kDeduction, form540nr::kTaxableIncome,
                form540nr::kTax, form540nr::kExemptionCredits, form540nr::kTotalTax, form540nr::kTotalPayments,
                form540nr::kOverpaid, form540nr::kRefundAfterContributions, form540nr::kOwedAfterContributions},
    .overridable = k540nrOverridable,
    .from_supporting_form = k540nrFromSupportingForm,
    .nonresident = true,
    .schedule_ca = kScheduleCaNr,
    .identity = identity_lines<form540nr::Names>(),
    .dependents = dependent_lines<form540nr::Names>(),
    .payments = payment_lines<form540nr::Names>(form540nr::kExcessSdi),
    .agi = form540nr::kCaliforniaAgi,
    .california_source_agi = form540nr::kCaliforniaSourceAgi,
    .exemption_credits = form540nr::kExemptionCredits,
    .estimate_credits = EstimateCredits::kProratedCredits,
    .tax_with_additional_taxes = form540nr::kTaxWithAdditionalTaxes,
    .schedule_s_credit = form540nr::kScheduleSCredit,
    .state_wages = form540nr::kStateWages,
    .worksheets = &k540nrWorksheets};

// A Schedule D-1 attachment is named by its property's description.
static_assert(d1_attachment::kBinding[d1_attachment::kDescription].offset == 20);

// Form 5805's balance paid with the return and its dates paid. (Its withholding per installment
// and its first required installment are the user's when the answers above them say so.)
constexpr int k5805Overridable[] = {form5805::kBalancePaid, form5805::kShortDatePaid, form5805::kFirstDatePaid,
                                    form5805::kFirstDatePaid + 1, form5805::kFirstDatePaid + 2, form5805::kFirstDatePaid + 3};

// The copies of these forms are named by the text that their record starts with.
constexpr CopyName kNamedByFirstText{CopyName::kText, 0};

constexpr std::array<FormInfo, kFormNumbers> make_rows() {
  std::array<FormInfo, kFormNumbers> r{};
  r[kForm540] = {.data_size = form540::kDataSize, .main_form = true, .binding = form540::kBinding, .main_lines = &k540Lines,
                 .print = {.place = 2}};
  r[kForm540a] = {.data_size = form540a::kDataSize, .main_form = true, .binding = form540a::kBinding, .main_lines = &k540aLines,
                  .lays_over = kForm540, .print = {.place = 3}};
  r[kForm540ez] = {.data_size = form540ez::kDataSize, .main_form = true, .binding = form540ez::kBinding, .main_lines = &k540ezLines,
                   .lays_over = kForm540, .print = {.place = 5}};
  r[kForm540nr] = {.data_size = form540nr::kDataSize, .main_form = true, .binding = form540nr::kBinding, .main_lines = &k540nrLines,
                   .lays_over = kForm540, .print = {.place = 4}};
  r[kEstimateWorksheet] = {.data_size = estimate_worksheet::kDataSize, .binding = estimate_worksheet::kBinding,
                           .print = {.place = 25, .after_statements = true, .as_form = true, .voucher_page = '3'}};
  r[kNotesWorksheet] = {.data_size = notes_worksheet::kDataSize, .print = {.place = 6}};
  r[kFilingWorksheet] = {.data_size = filing_worksheet::kDataSize, .print = {.place = 16}};
  r[kCredit194Worksheet] = {.data_size = credit194_worksheet::kDataSize, .binding = credit194_worksheet::kBinding, .print = {.place = 17}};
  r[kFtb3800] = {.data_size = ftb3800::kDataSize, .binding = ftb3800::kBinding, .print = {.place = 18}};
  r[kFtb3803] = {.data_size = ftb3803::kDataSize, .binding = ftb3803::kBinding, .copy_name = kNamedByFirstText,
                 .copy_per_federal_copy = true, .print = {.place = 19}};
  r[kEarlyDistribution] = {.data_size = early_distribution::kDataSize, .binding = early_distribution::kBinding,
                           .copy_name = {CopyName::kOwner, 0},
                           .copy_per_federal_copy = true, .print = {.place = 20}};
  r[kDepreciationAdjustment] = {.data_size = depreciation_adjustment::kDataSize, .binding = depreciation_adjustment::kBinding,
                                .copy_name = kNamedByFirstText,
                                .results = CopyResults::kDepreciationAdjustment, .print = {.place = 21}};
  r[kForm5805] = {.data_size = form5805::kDataSize, .binding = form5805::kBinding, .overridable = k5805Overridable,
                  .print = {.place = 1}};
  r[kScheduleCa] = {.data_size = schedule_ca::kDataSize, .binding = schedule_ca::kBinding, .print = {.place = 7}};
  r[kScheduleCaNr] = {.data_size = schedule_ca_nr::kDataSize, .binding = schedule_ca_nr::kBinding, .print = {.place = 8}};
  r[kGainAdjustment] = {.data_size = gain_adjustment::kDataSize, .binding = gain_adjustment::kBinding, .print = {.place = 9}};
  r[kScheduleD1] = {.data_size = schedule_d1::kDataSize, .binding = schedule_d1::kBinding, .print = {.place = 10}};
  r[kD1Attachment] = {.data_size = d1_attachment::kDataSize, .binding = d1_attachment::kBinding, .copy_name = {CopyName::kText, 20},
                      .results = CopyResults::kD1Attachment, .print = {.place = 11}};
  r[kScheduleP] = {.data_size = schedule_p::kDataSize, .binding = schedule_p::kBinding, .print = {.place = 12}};
  r[kSchedulePNr] = {.data_size = schedule_p_nr::kDataSize, .binding = schedule_p_nr::kBinding, .print = {.place = 13}};
  r[kAmtWorksheetNr] = {.data_size = amt_worksheet_nr::kDataSize, .binding = amt_worksheet_nr::kBinding,
                        .print = {.place = 14, .prints_with = kSchedulePNr}};
  r[kScheduleS] = {.data_size = schedule_s::kDataSize, .binding = schedule_s::kBinding, .print = {.place = 15}};
  r[kBasisDifferences] = {.data_size = basis_differences::kDataSize, .binding = basis_differences::kBinding, .copy_name = kNamedByFirstText,
                          .results = CopyResults::kBasisDifferences, .print = {.place = 22}};
  r[kDepreciationAsset] = {.data_size = depreciation_asset::kDataSize, .binding = depreciation_asset::kBinding,
                           .copy_name = kNamedByFirstText,
                           .results = CopyResults::kAssetDepreciation,
                           .print = {.place = 23, .in_depreciation_statement = true}};
  r[kDependentsStatement] = {.data_size = dependents_statement::kDataSize, .binding = dependents_statement::kBinding, .print = {.place = 24}};
  r[kEstimatedPaymentsForm] = {.data_size = estimated_payments_form::kDataSize, .binding = estimated_payments_form::kBinding,
                               .print = {.place = 26, .after_statements = true}};
  r[kExcessSdiForm] = {.data_size = excess_sdi_form::kDataSize, .binding = excess_sdi_form::kBinding,
                       .print = {.place = 27, .after_statements = true}};
  r[kStatementForm] = {.data_size = statement_form::kDataSize, .binding = statement_form::kBinding,
                       .copy_name = {CopyName::kText, statement_form::kNameOffset}, .statement = true};
  r[kItemizedLimitation] = {.data_size = itemized_limitation::kDataSize, .binding = itemized_limitation::kBinding, .attached_by_computation = true,
                            .print = {.place = 28, .after_statements = true}};
  r[kClientInformationForm] = {.data_size = client_information_form::kDataSize, .print = {.place = 31, .after_statements = true}};
  r[kScreeningWorksheet] = {.data_size = screening_worksheet::kDataSize, .binding = screening_worksheet::kBinding, .with_new_return = true,
                            .print = {.place = 29, .after_statements = true}};
  r[kMinimumTaxWorksheet] = {.data_size = minimum_tax_worksheet::kDataSize, .binding = minimum_tax_worksheet::kBinding, .attached_by_computation = true,
                             .print = {.place = 30, .after_statements = true}};
  return r;
}

}  // namespace

constexpr std::array<FormInfo, kFormNumbers> kFormRows = make_rows();

// The data compiler, which cannot read this table, knows the main forms by their numbers.
constexpr bool main_forms_lead() {
  for (int f = 0; f < kFormNumbers; ++f)
    if (kFormRows[f].main_form != (f > 0 && f < kFirstSupportingForm)) return false;
  return true;
}
static_assert(main_forms_lead());
constexpr FormInfo kNoForm{};

int working_area_size() {
  int largest = 0;
  for (const FormInfo& f : kFormRows)
    if (!f.main_form) largest = std::max<int>(largest, f.data_size);
  return largest;
}

std::span<const LineBinding> fixed_binding(int form) { return form_info(form).binding; }

}  // namespace forms
