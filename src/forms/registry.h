// The form registry: one row per form number, everything the program knows about a form that
// its definitions and the form list do not say. Code asks the registry instead of testing form
// numbers; adding a form is its source (data/forms/), its row in the form list, its row here
// and, when it computes, its computation with its row in calc's computation table.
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

// The lines that code reads on whichever main form the return has.
constexpr int kSummaryLines = 11;
struct MainFormLines {
  int filing_status;
  // The tax summary: federal income, California adjusted gross income (income on Form 540EZ),
  // deductions, taxable income, tax, exemption credits; then total tax, total payments,
  // overpaid, refund and amount owed after contributions.
  std::array<int, kSummaryLines> summary;
  // The lines the cursor stops on although the computation writes them: computed unless F9 has
  // marked them overridden, and computed from the supporting form F6 opens on them.
  std::span<const int> overridable;
  std::span<const int> from_supporting_form;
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
};

// The rows, by form number (registry.cpp), and the empty row of a number outside 0 to 33.
extern const std::array<FormInfo, kFormNumbers> kFormRows;
extern const FormInfo kNoForm;

inline const FormInfo& form_info(int form) {
  return form >= 0 && form < kFormNumbers ? kFormRows[static_cast<size_t>(form)] : kNoForm;
}

inline bool is_main_form(int form) { return form_info(form).main_form; }
// A form that hangs on the main form or on another supporting form: every form of the form list
// but the main forms.
inline bool is_supporting_form(int form) { return form > 0 && form <= kLastForm && !is_main_form(form); }

// The size of the working area that every form other than the main forms is loaded into: the
// largest of their data sizes.
int working_area_size();

}  // namespace forms
