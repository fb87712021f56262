// Form 540EZ's place for each of its lines in the main-form record. Every line that Form 540 also
// has keeps Form 540's place: the names and address, the filing status, the dependent box and
// earned income, the deduction and taxable income, the tax (Form 540 line 20), the exemption
// credits (where Form 540A keeps its own), the total tax, the payments and everything after
// them. The eligibility questions and the dependent's standard deduction worksheet follow the
// last of Form 540's lines.
#include <algorithm>
#include <array>

#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"

namespace forms {
namespace {

constexpr int kOwn = -1;

// The Form 540 line whose place each Form 540EZ line takes, or kOwn.
constexpr std::array<int, f540ez::kLines> form540_counterparts() {
  std::array<int, f540ez::kLines> to{};
  to.fill(kOwn);
  for (int i = f540ez::kFirstName; i <= f540ez::kZip; ++i) to[i] = i - f540ez::kFirstName;
  to[f540ez::kNameChangedBox] = f540::kNameChangedBox;
  to[f540ez::kClientInformation] = f540::kClientInformation;
  to[f540ez::kFilingStatus] = f540::kFilingStatus;
  to[f540ez::kDependentBox] = f540::kDependentBox;
  to[f540ez::kPersonalCount] = f540::kPersonalCount;
  to[f540ez::kDependentEarnedIncome] = f540::kDependentEarnedIncome;
  to[f540ez::kFederalAgi] = f540::kFederalAgi;
  to[f540ez::kStandardDeduction] = f540::kDeduction;
  to[f540ez::kTaxableIncome] = f540::kTaxableIncome;
  to[f540ez::kTax] = f540::kTax;
  to[f540ez::kExemptionCredits] = f540::kTotalCredits;
  to[f540ez::kTaxAfterCredits] = f540::kTotalTax;
  to[f540ez::kWithholding] = f540::kWithholding;
  to[f540ez::kTotalPayments] = f540::kTotalPayments;
  to[f540ez::kOverpaid] = f540::kOverpaid;
  to[f540ez::kAmountOwed] = f540::kAmountOwed;
  for (int i = f540ez::kFirstContribution; i <= f540ez::kLastContribution; ++i)
    to[i] = f540::kFirstContribution + (i - f540ez::kFirstContribution);
  to[f540ez::kTotalContributions] = f540::kTotalContributions;
  to[f540ez::kRefundAfterContributions] = f540::kRefundAfterContributions;
  to[f540ez::kOwedAfterContributions] = f540::kOwedAfterContributions;
  to[f540ez::kAmountPaid] = f540::kAmountPaid;
  to[f540ez::kFormsNotMailedBox] = f540::kFormsNotMailedBox;
  to[f540ez::kFilingWorksheet] = f540::kFilingWorksheet;
  to[f540ez::kNotesWorksheet] = f540::kNotesWorksheet;
  to[f540ez::kUsePreparerConfiguration] = f540::kUsePreparerConfiguration;
  to[f540ez::kPreparerCode] = f540::kPreparerCode;
  for (int i = f540ez::kFirstPreparerText; i <= f540ez::kLastPreparerText; ++i)
    to[i] = f540::kFirstPreparerText + (i - f540ez::kFirstPreparerText);
  return to;
}

constexpr auto kCounterparts = form540_counterparts();

// Type and width of the lines that Form 540 lacks.
LineBinding own_line(int i) {
  if (i < f540ez::kFirstEligibilityAnswer + f540ez::kEligibilityAnswers) return {'Y', 1, 0};
  switch (i) {
    case f540ez::kEligibilityResult: return {'A', f540ez::kEligibilityResultWidth, 0};
    case f540ez::kSpouseDependentBox: return {'B', 1, 0};
    default: return {'$', 12, 0};
  }
}

std::array<LineBinding, f540ez::kLines> lay_out() {
  std::span<const LineBinding> form540 = form540_binding();
  int end = 0;
  for (const LineBinding& b : form540) end = std::max(end, b.offset + stored_size(b.type, b.width));
  std::array<LineBinding, f540ez::kLines> b{};
  for (int i = 0; i < f540ez::kLines; ++i) {
    int to = kCounterparts[i];
    if (to != kOwn) {
      b[i] = form540[to];
      continue;
    }
    b[i] = own_line(i);
    if (b[i].type != 'A' && b[i].type != 'B' && b[i].type != 'Y') end = (end + 1) & ~1;
    b[i].offset = static_cast<uint16_t>(end);
    end += stored_size(b[i].type, b[i].width);
  }
  return b;
}

}  // namespace

std::span<const LineBinding> form540ez_binding() {
  static const std::array<LineBinding, f540ez::kLines> binding = lay_out();
  return binding;
}

}  // namespace forms
