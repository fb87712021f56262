// The computation table: one row per form that computes, by form number.
#include "calc/computations.h"

#include <array>

#include "forms/registry.h"

namespace calc {
namespace {

constexpr std::array<Computation, forms::kFormNumbers> make_table() {
  std::array<Computation, forms::kFormNumbers> t{};
  t[forms::kForm540] = compute_540;
  t[forms::kForm540a] = compute_540a;
  t[forms::kForm540ez] = compute_540ez;
  t[forms::kForm540nr] = compute_540nr;
  t[forms::kScheduleCaNr] = compute_schedule_ca_nr;
  t[forms::kAmtWorksheetNr] = compute_amt_worksheet_nr;
  t[forms::kCredit194Worksheet] = compute_credit_194;
  t[forms::kFtb3800] = compute_ftb3800;
  t[forms::kFtb3803] = compute_ftb3803;
  t[forms::kDependentsStatement] = count_dependents;
  t[forms::kEstimatedPaymentsForm] = total_estimated_payments;
  t[forms::kExcessSdiForm] = excess_sdi;
  t[forms::kStatementForm] = post_statement_total;
  t[forms::kScreeningWorksheet] = screen_exemption_credit;
  t[forms::kMinimumTaxWorksheet] = minimum_tax_540a;
  t[forms::kScheduleP] = compute_schedule_p;
  t[forms::kSchedulePNr] = compute_schedule_p_nr;
  t[forms::kScheduleS] = compute_schedule_s;
  t[forms::kScheduleCa] = compute_schedule_ca;
  t[forms::kGainAdjustment] = compute_gain_adjustment;
  t[forms::kScheduleD1] = compute_schedule_d1;
  t[forms::kD1Attachment] = compute_d1_attachment;
  t[forms::kBasisDifferences] = compute_basis_differences;
  t[forms::kItemizedLimitation] = compute_itemized_limit;
  t[forms::kForm5805] = compute_5805;
  t[forms::kEstimateWorksheet] = compute_estimate_worksheet;
  t[forms::kEarlyDistribution] = compute_early_distribution;
  t[forms::kDepreciationAdjustment] = compute_depreciation_adjustment;
  t[forms::kDepreciationAsset] = compute_asset;
  return t;
}

constexpr std::array<Computation, forms::kFormNumbers> kTable = make_table();

}  // namespace

Computation computation(int form) {
  return form >= 0 && form < forms::kFormNumbers ? kTable[static_cast<size_t>(form)] : nullptr;
}

}  // namespace calc
