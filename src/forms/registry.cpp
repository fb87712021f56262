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
constexpr int k540Overridable[] = {f540::kDeduction};
constexpr int k540FromSupportingForm[] = {f540::kExemptionCredits, f540::kFurtherCredits};
constexpr int k540aOverridable[] = {f540a::kStandardDeduction};
constexpr int k540aFromSupportingForm[] = {f540a::kExemptionCredits};
constexpr int k540ezOverridable[] = {f540ez::kStandardDeduction};
constexpr int k540nrOverridable[] = {f540nr::kDeduction, f540nr::kProratedTax};
constexpr int k540nrFromSupportingForm[] = {f540nr::kExemptionCredits, f540nr::kFurtherCredits};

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
constexpr WorksheetLines k540Worksheets = worksheet_lines<f540::Names>();
constexpr WorksheetLines k540nrWorksheets = worksheet_lines<f540nr::Names>();

constexpr MainFormLines k540Lines{
    .name = "540",
    .filing_status = f540::kFilingStatus,
    .summary = {f540::kFederalAgi, f540::kCaliforniaAgi, f540::kDeduction, f540::kTaxableIncome, f540::kTax,
                f540::kExemptionCredits, f540::kTotalTax, f540::kTotalPayments, f540::kOverpaid,
                f540::kRefundAfterContributions, f540::kOwedAfterContributions},
    .overridable = k540Overridable,
    .from_supporting_form = k540FromSupportingForm,
    .schedule_ca = kScheduleCa,
    .identity = identity_lines<f540::Names>(),
    .dependents = dependent_lines<f540::Names>(),
    .payments = payment_lines<f540::Names>(f540::kExcessSdi),
    .agi = f540::kCaliforniaAgi,
    .california_source_agi = f540::kCaliforniaAgi,
    .exemption_credits = f540::kExemptionCredits,
    .total_credits = f540::kTotalCredits,
    .estimate_credits = EstimateCredits::kCreditSlots,
    .tax_with_additional_taxes = f540::kTaxWithAdditionalTaxes,
    .schedule_s_credit = f540::kScheduleSCredit,
    .state_wages = f540::kStateWages,
    .worksheets = &k540Worksheets};
constexpr MainFormLines k540aLines{
    .name = "540A",
    .filing_status = f540a::kFilingStatus,
    .summary = {f540a::kFederalAgi, f540a::kAgi, f540a::kDeduction, f540a::kTaxableIncome, f540a::kTax,
                f540a::kExemptionCredits, f540a::kTaxAfterCredits, f540a::kTotalPayments, f540a::kOverpaid,
                f540a::kRefundAfterContributions, f540a::kOwedAfterContributions},
    .overridable = k540aOverridable,
    .from_supporting_form = k540aFromSupportingForm,
    .identity = identity_lines<f540a::Names>(),
    .dependents = dependent_lines<f540a::Names>(),
    .payments = payment_lines<f540a::Names>(kNoLine),
    .agi = f540a::kAgi,
    .exemption_credits = f540a::kExemptionCredits,
    .itemized_remaining = f540a::kItemizedRemaining,
    .gain_adjustment = f540a::kFirstAdjustment + 3};
// Form 540EZ has the identification and the address only (no spouse checks, no contributions),
// and the import fills none of its dependents' lines.
constexpr MainFormLines k540ezLines{
    .name = "540EZ",
    .filing_status = f540ez::kFilingStatus,
    .summary = {f540ez::kFederalAgi, f540ez::kFederalAgi, f540ez::kStandardDeduction, f540ez::kTaxableIncome,
                f540ez::kTax, f540ez::kExemptionCredits, f540ez::kTaxAfterCredits, f540ez::kTotalPayments,
                f540ez::kOverpaid, f540ez::kRefundAfterContributions, f540ez::kOwedAfterContributions},
    .overridable = k540ezOverridable,
    .from_supporting_form = {},
    .last_filing_status = '2',
    .identity = {.ssn = f540ez::kSsn, .address = f540ez::kAddress, .city = f540ez::kCity, .state = f540ez::kState,
                 .zip = f540ez::kZip, .first_eligibility_answer = f540ez::kFirstEligibilityAnswer},
    .payments = {.tax_after_credits = f540ez::kTaxAfterCredits, .withholding = f540ez::kWithholding,
                 .excess_sdi = kNoLine, .estimated_payments = kNoLine, .amount_owed = f540ez::kAmountOwed,
                 .penalty = kNoLine, .applied_to_estimated_tax = kNoLine},
    .exemption_credits = f540ez::kExemptionCredits};
constexpr MainFormLines k540nrLines{
    .name = "540NR",
    .filing_status = f540nr::kFilingStatus,
    .summary = {f540nr::kFederalAgi, f540nr::kCaliforniaAgi, f540nr::kDeduction, f540nr::kTaxableIncome,
                f540nr::kTax, f540nr::kExemptionCredits, f540nr::kTotalTax, f540nr::kTotalPayments,
                f540nr::kOverpaid, f540nr::kRefundAfterContributions, f540nr::kOwedAfterContributions},
    .overridable = k540nrOverridable,
    .from_supporting_form = k540nrFromSupportingForm,
    .nonresident = true,
    .schedule_ca = kScheduleCaNr,
    .identity = identity_lines<f540nr::Names>(),
    .dependents = dependent_lines<f540nr::Names>(),
    .payments = payment_lines<f540nr::Names>(f540nr::kExcessSdi),
    .agi = f540nr::kCaliforniaAgi,
    .california_source_agi = f540nr::kCaliforniaSourceAgi,
    .exemption_credits = f540nr::kExemptionCredits,
    .estimate_credits = EstimateCredits::kProratedCredits,
    .tax_with_additional_taxes = f540nr::kTaxWithAdditionalTaxes,
    .schedule_s_credit = f540nr::kScheduleSCredit,
    .state_wages = f540nr::kStateWages,
    .worksheets = &k540nrWorksheets};

// A Schedule D-1 attachment is named by its property's description.
static_assert(f18::kBinding[f18::kDescription].offset == 20);

// Form 5805's balance paid with the return and its dates paid. (Its withholding per installment
// and its first required installment are the user's when the answers above them say so.)
constexpr int k5805Overridable[] = {f13::kBalancePaid, f13::kShortDatePaid, f13::kFirstDatePaid,
                                    f13::kFirstDatePaid + 1, f13::kFirstDatePaid + 2, f13::kFirstDatePaid + 3};

// The copies of these forms are named by the text that their record starts with.
constexpr CopyName kNamedByFirstText{CopyName::kText, 0};

constexpr std::array<FormInfo, kFormNumbers> make_rows() {
  std::array<FormInfo, kFormNumbers> r{};
  r[kForm540] = {.data_size = f540::kDataSize, .main_form = true, .binding = f540::kBinding, .main_lines = &k540Lines,
                 .print = {.place = 2}};
  r[kForm540a] = {.data_size = f540a::kDataSize, .main_form = true, .binding = f540a::kBinding, .main_lines = &k540aLines,
                  .lays_over = kForm540, .print = {.place = 3}};
  r[kForm540ez] = {.data_size = f540ez::kDataSize, .main_form = true, .binding = f540ez::kBinding, .main_lines = &k540ezLines,
                   .lays_over = kForm540, .print = {.place = 5}};
  r[kForm540nr] = {.data_size = f540nr::kDataSize, .main_form = true, .binding = f540nr::kBinding, .main_lines = &k540nrLines,
                   .lays_over = kForm540, .print = {.place = 4}};
  r[kEstimateWorksheet] = {.data_size = f05::kDataSize, .binding = f05::kBinding,
                           .print = {.place = 25, .after_statements = true, .as_form = true, .voucher_page = '3'}};
  r[kNotesWorksheet] = {.data_size = f06::kDataSize, .print = {.place = 6}};
  r[kFilingWorksheet] = {.data_size = f07::kDataSize, .print = {.place = 16}};
  r[kCredit194Worksheet] = {.data_size = f08::kDataSize, .binding = f08::kBinding, .print = {.place = 17}};
  r[kFtb3800] = {.data_size = f09::kDataSize, .binding = f09::kBinding, .print = {.place = 18}};
  r[kFtb3803] = {.data_size = f10::kDataSize, .binding = f10::kBinding, .copy_name = kNamedByFirstText,
                 .copy_per_federal_copy = true, .print = {.place = 19}};
  r[kEarlyDistribution] = {.data_size = f11::kDataSize, .binding = f11::kBinding,
                           .copy_name = {CopyName::kOwner, 0},
                           .copy_per_federal_copy = true, .print = {.place = 20}};
  r[kDepreciationAdjustment] = {.data_size = f12::kDataSize, .binding = f12::kBinding,
                                .copy_name = kNamedByFirstText,
                                .results = CopyResults::kDepreciationAdjustment, .print = {.place = 21}};
  r[kForm5805] = {.data_size = f13::kDataSize, .binding = f13::kBinding, .overridable = k5805Overridable,
                  .print = {.place = 1}};
  r[kScheduleCa] = {.data_size = f14::kDataSize, .binding = f14::kBinding, .print = {.place = 7}};
  r[kScheduleCaNr] = {.data_size = f15::kDataSize, .binding = f15::kBinding, .print = {.place = 8}};
  r[kGainAdjustment] = {.data_size = f16::kDataSize, .binding = f16::kBinding, .print = {.place = 9}};
  r[kScheduleD1] = {.data_size = f17::kDataSize, .binding = f17::kBinding, .print = {.place = 10}};
  r[kD1Attachment] = {.data_size = f18::kDataSize, .binding = f18::kBinding, .copy_name = {CopyName::kText, 20},
                      .results = CopyResults::kD1Attachment, .print = {.place = 11}};
  r[kScheduleP] = {.data_size = f19::kDataSize, .binding = f19::kBinding, .print = {.place = 12}};
  r[kSchedulePNr] = {.data_size = f20::kDataSize, .binding = f20::kBinding, .print = {.place = 13}};
  r[kAmtWorksheetNr] = {.data_size = f21::kDataSize, .binding = f21::kBinding,
                        .print = {.place = 14, .prints_with = kSchedulePNr}};
  r[kScheduleS] = {.data_size = f22::kDataSize, .binding = f22::kBinding, .print = {.place = 15}};
  r[kBasisDifferences] = {.data_size = f23::kDataSize, .binding = f23::kBinding, .copy_name = kNamedByFirstText,
                          .results = CopyResults::kBasisDifferences, .print = {.place = 22}};
  r[kDepreciationAsset] = {.data_size = f24::kDataSize, .binding = f24::kBinding,
                           .copy_name = kNamedByFirstText,
                           .results = CopyResults::kAssetDepreciation,
                           .print = {.place = 23, .in_depreciation_statement = true}};
  r[kDependentsStatement] = {.data_size = f25::kDataSize, .binding = f25::kBinding, .print = {.place = 24}};
  r[kEstimatedPaymentsForm] = {.data_size = f26::kDataSize, .binding = f26::kBinding,
                               .print = {.place = 26, .after_statements = true}};
  r[kExcessSdiForm] = {.data_size = f27::kDataSize, .binding = f27::kBinding,
                       .print = {.place = 27, .after_statements = true}};
  r[kStatementForm] = {.data_size = f28::kDataSize, .binding = f28::kBinding,
                       .copy_name = {CopyName::kText, f28::kNameOffset}, .statement = true};
  r[kItemizedLimitation] = {.data_size = f29::kDataSize, .binding = f29::kBinding, .attached_by_computation = true,
                            .print = {.place = 28, .after_statements = true}};
  r[kClientInformationForm] = {.data_size = f30::kDataSize, .print = {.place = 31, .after_statements = true}};
  r[kScreeningWorksheet] = {.data_size = f31::kDataSize, .binding = f31::kBinding, .with_new_return = true,
                            .print = {.place = 29, .after_statements = true}};
  r[kMinimumTaxWorksheet] = {.data_size = f32::kDataSize, .binding = f32::kBinding, .attached_by_computation = true,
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
