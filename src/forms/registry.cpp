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

constexpr MainFormLines k540Lines{
    f540::kFilingStatus,
    {f540::kFederalAgi, f540::kCaliforniaAgi, f540::kDeduction, f540::kTaxableIncome, f540::kTax,
     f540::kExemptionCredits, f540::kTotalTax, f540::kTotalPayments, f540::kOverpaid,
     f540::kRefundAfterContributions, f540::kOwedAfterContributions},
    k540Overridable, k540FromSupportingForm};
constexpr MainFormLines k540aLines{
    f540a::kFilingStatus,
    {f540a::kFederalAgi, f540a::kAgi, f540a::kDeduction, f540a::kTaxableIncome, f540a::kTax,
     f540a::kExemptionCredits, f540a::kTaxAfterCredits, f540a::kTotalPayments, f540a::kOverpaid,
     f540a::kRefundAfterContributions, f540a::kOwedAfterContributions},
    k540aOverridable, k540aFromSupportingForm};
constexpr MainFormLines k540ezLines{
    f540ez::kFilingStatus,
    {f540ez::kFederalAgi, f540ez::kFederalAgi, f540ez::kStandardDeduction, f540ez::kTaxableIncome,
     f540ez::kTax, f540ez::kExemptionCredits, f540ez::kTaxAfterCredits, f540ez::kTotalPayments,
     f540ez::kOverpaid, f540ez::kRefundAfterContributions, f540ez::kOwedAfterContributions},
    k540ezOverridable, {}};
constexpr MainFormLines k540nrLines{
    f540nr::kFilingStatus,
    {f540nr::kFederalAgi, f540nr::kCaliforniaAgi, f540nr::kDeduction, f540nr::kTaxableIncome,
     f540nr::kTax, f540nr::kExemptionCredits, f540nr::kTotalTax, f540nr::kTotalPayments,
     f540nr::kOverpaid, f540nr::kRefundAfterContributions, f540nr::kOwedAfterContributions},
    k540nrOverridable, k540nrFromSupportingForm};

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
  r[kForm540] = {.data_size = f540::kDataSize, .main_form = true, .binding = f540::kBinding, .main_lines = &k540Lines};
  r[kForm540a] = {.data_size = f540a::kDataSize, .main_form = true, .binding = f540a::kBinding, .main_lines = &k540aLines};
  r[kForm540ez] = {.data_size = f540ez::kDataSize, .main_form = true, .binding = f540ez::kBinding, .main_lines = &k540ezLines};
  r[kForm540nr] = {.data_size = f540nr::kDataSize, .main_form = true, .binding = f540nr::kBinding, .main_lines = &k540nrLines};
  r[kEstimateWorksheet] = {.data_size = f05::kDataSize, .binding = f05::kBinding};
  r[kNotesWorksheet] = {.data_size = f06::kDataSize};
  r[kFilingWorksheet] = {.data_size = f07::kDataSize};
  r[kCredit194Worksheet] = {.data_size = f08::kDataSize, .binding = f08::kBinding};
  r[kFtb3800] = {.data_size = f09::kDataSize, .binding = f09::kBinding};
  r[kFtb3803] = {.data_size = f10::kDataSize, .binding = f10::kBinding, .copy_name = kNamedByFirstText};
  r[kEarlyDistribution] = {.data_size = f11::kDataSize, .binding = f11::kBinding,
                           .copy_name = {CopyName::kOwner, 0}};
  r[kDepreciationAdjustment] = {.data_size = f12::kDataSize, .binding = f12::kBinding,
                                .copy_name = kNamedByFirstText,
                                .results = CopyResults::kDepreciationAdjustment};
  r[kForm5805] = {.data_size = f13::kDataSize, .binding = f13::kBinding, .overridable = k5805Overridable};
  r[kScheduleCa] = {.data_size = f14::kDataSize, .binding = f14::kBinding};
  r[kScheduleCaNr] = {.data_size = f15::kDataSize, .binding = f15::kBinding};
  r[kGainAdjustment] = {.data_size = f16::kDataSize, .binding = f16::kBinding};
  r[kScheduleD1] = {.data_size = f17::kDataSize, .binding = f17::kBinding};
  r[kD1Attachment] = {.data_size = f18::kDataSize, .binding = f18::kBinding, .copy_name = {CopyName::kText, 20},
                      .results = CopyResults::kD1Attachment};
  r[kScheduleP] = {.data_size = f19::kDataSize, .binding = f19::kBinding};
  r[kSchedulePNr] = {.data_size = f20::kDataSize, .binding = f20::kBinding};
  r[kAmtWorksheetNr] = {.data_size = f21::kDataSize, .binding = f21::kBinding};
  r[kScheduleS] = {.data_size = f22::kDataSize, .binding = f22::kBinding};
  r[kBasisDifferences] = {.data_size = f23::kDataSize, .binding = f23::kBinding, .copy_name = kNamedByFirstText,
                          .results = CopyResults::kBasisDifferences};
  r[kDepreciationAsset] = {.data_size = f24::kDataSize, .binding = f24::kBinding,
                           .copy_name = kNamedByFirstText,
                           .results = CopyResults::kAssetDepreciation};
  r[kDependentsStatement] = {.data_size = f25::kDataSize, .binding = f25::kBinding};
  r[kEstimatedPaymentsForm] = {.data_size = f26::kDataSize, .binding = f26::kBinding};
  r[kExcessSdiForm] = {.data_size = f27::kDataSize, .binding = f27::kBinding};
  r[kStatementForm] = {.data_size = f28::kDataSize, .binding = f28::kBinding,
                       .copy_name = {CopyName::kText, f28::kNameOffset}};
  r[kItemizedLimitation] = {.data_size = f29::kDataSize, .binding = f29::kBinding};
  r[kClientInformationForm] = {.data_size = f30::kDataSize};
  r[kScreeningWorksheet] = {.data_size = f31::kDataSize, .binding = f31::kBinding, .with_new_return = true};
  r[kMinimumTaxWorksheet] = {.data_size = f32::kDataSize, .binding = f32::kBinding};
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
