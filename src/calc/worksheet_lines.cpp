#include "calc/worksheet_lines.h"

#include "forms/layouts/main_forms.h"
#include "forms/registry.h"

namespace calc {
namespace {

template <class N>
constexpr WorksheetLines lines_of() {
  return {N::kFilingStatus,       N::kFederalAgi,  N::kCaliforniaAgi,   N::kTaxableIncome,
          N::kFtb3800Tax,         N::kTax,         N::kAdditionalTaxes, N::kCountedCreditsBox,
          N::kPhaseOutBox,        N::kSchedulePBox, N::kExemptionCredits, N::kCredit194};
}

constexpr WorksheetLines k540 = lines_of<forms::f540::Names>();
constexpr WorksheetLines k540nr = lines_of<forms::f540nr::Names>();

}  // namespace

const WorksheetLines* worksheet_lines(int main_form) {
  if (main_form == forms::kForm540) return &k540;
  if (main_form == forms::kForm540nr) return &k540nr;
  return nullptr;
}

}  // namespace calc
