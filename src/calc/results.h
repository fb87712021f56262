// The cross-form results: the one record in which a form's computation leaves values that the
// computations of other forms read. It lives as long as the program, is cleared to zero bytes
// when a return is started or loaded, and travels in the return file as a 1022-byte block.
//
// The block is the record's image: each member at the offset noted beside it, integers
// little-endian, every byte not covered by a member zero. The offsets are pinned below, so the
// return files stay readable whatever the compiler does with the struct.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "calc/arithmetic.h"
#include "forms/registry.h"

namespace calc {

constexpr std::size_t kResultsBlockSize = 1022;

// Entries of the per-copy result tables: entry n - 1 belongs to copy number n.
constexpr int kCopyEntries = 10;   // FTB 3803, early distribution, depreciation adjustment,
                                   // Schedule D-1 attachment, basis difference schedule
constexpr int kAssetEntries = 20;  // depreciation asset

using CopyTable = std::array<Money, kCopyEntries>;
using AssetTable = std::array<Money, kAssetEntries>;

// A dated payment of the underpayment penalty's regular method.
struct DatedPayment {
  Money amount = 0;                   // +0
  int16_t day = 0;                    // +4  day_number of date
  std::array<char, 10> date{};        // +6  "MM/DD/YY" and a zero byte
  bool operator==(const DatedPayment&) const = default;
};

struct CrossFormResults {
  // Set with the exemption counts: the AGI threshold of the filing status (Form 540A keeps its
  // minimum tax exemption here instead), the number of exemptions, the standard deduction.
  Money agi_threshold = 0;                         // 0
  Money standard_deduction = 0;                    // 4
  // Schedule CA (540) or (540NR), whichever the return has.
  Money itemized_deductions = 0;                   // 8    allowed: main form's deduction line
  Money total_itemized_deductions = 0;             // 12   before the limitation
  std::array<Money, 2> excluded_itemized{};        // 16   kept out of the limitation
  std::array<Money, 3> schedule_p_adjustments{};   // 24   Schedule CA lines 59, 61, 62
  // Itemized deductions limitation worksheet.
  Money itemized_limit_allowed = 0;                // 36
  Money itemized_limit_reduction = 0;              // 40
  // Capital gain and loss adjustment schedule and Schedule D-1, into Schedule CA.
  Money gain_subtraction = 0;                      // 44
  Money gain_addition = 0;                         // 48
  Money d1_subtraction = 0;                        // 52
  Money d1_addition = 0;                           // 56
  // Form 540NR: Schedule CA (540NR)'s amount for the AMT worksheet, and the worksheet's
  // California-source minimum taxable income for Schedule P (540NR).
  Money amt_worksheet_amount = 0;                  // 60
  Money ca_source_min_taxable_income = 0;          // 64
  // Exemption credit screening worksheet and Schedule P.
  Money minimum_tax_exemption = 0;                 // 68
  Money phase_out_start = 0;                       // 72
  Money reduced_exemption_credit = 0;              // 76   0 unless the phase-out ran
  Money other_credits_total = 0;                   // 80   credits other than code 187
  Money estimate_credits = 0;                      // 84   codes 170, 173, 163 on Schedule P
  // Estimated tax payments: amount A, amount B, the four installments.
  std::array<Money, 6> estimated_payments{};       // 88
  int16_t total_exemptions = 0;                    // 112
  char schedule_p_request = 0;                     // 114  'Y' / 'N'
  // Form 5805's payments in date order, rebuilt on every run: the first nine here, the tenth
  // (the place the fourth estimated installment added to the list) at 980.
  std::array<DatedPayment, 9> dated_payments{};    // 116
  // Per-copy result tables.
  CopyTable ftb3803_tax{};                         // 260
  CopyTable early_distribution_tax{};              // 300
  std::array<CopyTable, 6> depreciation_adjustment{};  // 340  the six Schedule CA results
  CopyTable basis_first_over_second{};             // 580
  CopyTable basis_second_over_first{};             // 620
  std::array<CopyTable, 2> d1_attachment{};        // 660  subtraction, addition
  AssetTable asset_depreciation_early{};           // 740  placed in service 1986 or earlier
  AssetTable asset_depreciation_later{};           // 820
  AssetTable asset_amortization{};                 // 900
  DatedPayment tenth_dated_payment{};              // 980
                                                   // 996 to 1021 zero

  bool operator==(const CrossFormResults&) const = default;

  // The tables of form `form` lose the entry of copy_number: the entries of the later copies
  // move down one place, as their copies are renumbered, and the last entry becomes 0. Only the
  // forms whose results outlive a recalculation own tables to move (their registry rows say
  // which).
  void drop_copy_entry(int form, int copy_number);

  std::array<uint8_t, kResultsBlockSize> to_block() const;
  static CrossFormResults from_block(std::span<const uint8_t, kResultsBlockSize> block);
};

static_assert(sizeof(DatedPayment) == 16);
static_assert(offsetof(DatedPayment, amount) == 0);
static_assert(offsetof(DatedPayment, day) == 4);
static_assert(offsetof(DatedPayment, date) == 6);

static_assert(sizeof(CrossFormResults) <= kResultsBlockSize);
static_assert(offsetof(CrossFormResults, agi_threshold) == 0);
static_assert(offsetof(CrossFormResults, standard_deduction) == 4);
static_assert(offsetof(CrossFormResults, itemized_deductions) == 8);
static_assert(offsetof(CrossFormResults, total_itemized_deductions) == 12);
static_assert(offsetof(CrossFormResults, excluded_itemized) == 16);
static_assert(offsetof(CrossFormResults, schedule_p_adjustments) == 24);
static_assert(offsetof(CrossFormResults, itemized_limit_allowed) == 36);
static_assert(offsetof(CrossFormResults, itemized_limit_reduction) == 40);
static_assert(offsetof(CrossFormResults, gain_subtraction) == 44);
static_assert(offsetof(CrossFormResults, gain_addition) == 48);
static_assert(offsetof(CrossFormResults, d1_subtraction) == 52);
static_assert(offsetof(CrossFormResults, d1_addition) == 56);
static_assert(offsetof(CrossFormResults, amt_worksheet_amount) == 60);
static_assert(offsetof(CrossFormResults, ca_source_min_taxable_income) == 64);
static_assert(offsetof(CrossFormResults, minimum_tax_exemption) == 68);
static_assert(offsetof(CrossFormResults, phase_out_start) == 72);
static_assert(offsetof(CrossFormResults, reduced_exemption_credit) == 76);
static_assert(offsetof(CrossFormResults, other_credits_total) == 80);
static_assert(offsetof(CrossFormResults, estimate_credits) == 84);
static_assert(offsetof(CrossFormResults, estimated_payments) == 88);
static_assert(offsetof(CrossFormResults, total_exemptions) == 112);
static_assert(offsetof(CrossFormResults, schedule_p_request) == 114);
static_assert(offsetof(CrossFormResults, dated_payments) == 116);
static_assert(offsetof(CrossFormResults, ftb3803_tax) == 260);
static_assert(offsetof(CrossFormResults, early_distribution_tax) == 300);
static_assert(offsetof(CrossFormResults, depreciation_adjustment) == 340);
static_assert(offsetof(CrossFormResults, basis_first_over_second) == 580);
static_assert(offsetof(CrossFormResults, basis_second_over_first) == 620);
static_assert(offsetof(CrossFormResults, d1_attachment) == 660);
static_assert(offsetof(CrossFormResults, asset_depreciation_early) == 740);
static_assert(offsetof(CrossFormResults, asset_depreciation_later) == 820);
static_assert(offsetof(CrossFormResults, asset_amortization) == 900);
static_assert(offsetof(CrossFormResults, tenth_dated_payment) == 980);
static_assert(sizeof(CrossFormResults) == 996);

namespace results_block {

// Each member is written at its offset in the record, so the block is the record's image on a
// little-endian machine and the same bytes on any other.
inline void put(uint8_t* b, Money v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
}
inline void put(uint8_t* b, int16_t v) {
  uint16_t u = static_cast<uint16_t>(v);
  b[0] = static_cast<uint8_t>(u);
  b[1] = static_cast<uint8_t>(u >> 8);
}
inline void put(uint8_t* b, char v) { b[0] = static_cast<uint8_t>(v); }
inline void put(uint8_t* b, const DatedPayment& v) {
  put(b + offsetof(DatedPayment, amount), v.amount);
  put(b + offsetof(DatedPayment, day), v.day);
  for (std::size_t i = 0; i < v.date.size(); ++i) put(b + offsetof(DatedPayment, date) + i, v.date[i]);
}
template <class T, std::size_t N>
void put(uint8_t* b, const std::array<T, N>& a) {
  for (std::size_t i = 0; i < N; ++i) put(b + i * sizeof(T), a[i]);
}

inline void get(const uint8_t* b, Money& v) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[i]) << (8 * i);
  v = static_cast<Money>(u);
}
inline void get(const uint8_t* b, int16_t& v) {
  v = static_cast<int16_t>(static_cast<uint16_t>(b[0] | (b[1] << 8)));
}
inline void get(const uint8_t* b, char& v) { v = static_cast<char>(b[0]); }
inline void get(const uint8_t* b, DatedPayment& v) {
  get(b + offsetof(DatedPayment, amount), v.amount);
  get(b + offsetof(DatedPayment, day), v.day);
  for (std::size_t i = 0; i < v.date.size(); ++i) get(b + offsetof(DatedPayment, date) + i, v.date[i]);
}
template <class T, std::size_t N>
void get(const uint8_t* b, std::array<T, N>& a) {
  for (std::size_t i = 0; i < N; ++i) get(b + i * sizeof(T), a[i]);
}

// Calls f(offset, member) for every member, in layout order.
template <class R, class F>
void for_each_member(R& r, F&& f) {
#define CA94_RESULTS_MEMBER(m) f(offsetof(CrossFormResults, m), r.m)
  CA94_RESULTS_MEMBER(agi_threshold);
  CA94_RESULTS_MEMBER(standard_deduction);
  CA94_RESULTS_MEMBER(itemized_deductions);
  CA94_RESULTS_MEMBER(total_itemized_deductions);
  CA94_RESULTS_MEMBER(excluded_itemized);
  CA94_RESULTS_MEMBER(schedule_p_adjustments);
  CA94_RESULTS_MEMBER(itemized_limit_allowed);
  CA94_RESULTS_MEMBER(itemized_limit_reduction);
  CA94_RESULTS_MEMBER(gain_subtraction);
  CA94_RESULTS_MEMBER(gain_addition);
  CA94_RESULTS_MEMBER(d1_subtraction);
  CA94_RESULTS_MEMBER(d1_addition);
  CA94_RESULTS_MEMBER(amt_worksheet_amount);
  CA94_RESULTS_MEMBER(ca_source_min_taxable_income);
  CA94_RESULTS_MEMBER(minimum_tax_exemption);
  CA94_RESULTS_MEMBER(phase_out_start);
  CA94_RESULTS_MEMBER(reduced_exemption_credit);
  CA94_RESULTS_MEMBER(other_credits_total);
  CA94_RESULTS_MEMBER(estimate_credits);
  CA94_RESULTS_MEMBER(estimated_payments);
  CA94_RESULTS_MEMBER(total_exemptions);
  CA94_RESULTS_MEMBER(schedule_p_request);
  CA94_RESULTS_MEMBER(dated_payments);
  CA94_RESULTS_MEMBER(ftb3803_tax);
  CA94_RESULTS_MEMBER(early_distribution_tax);
  CA94_RESULTS_MEMBER(depreciation_adjustment);
  CA94_RESULTS_MEMBER(basis_first_over_second);
  CA94_RESULTS_MEMBER(basis_second_over_first);
  CA94_RESULTS_MEMBER(d1_attachment);
  CA94_RESULTS_MEMBER(asset_depreciation_early);
  CA94_RESULTS_MEMBER(asset_depreciation_later);
  CA94_RESULTS_MEMBER(asset_amortization);
  CA94_RESULTS_MEMBER(tenth_dated_payment);
#undef CA94_RESULTS_MEMBER
}

template <std::size_t N>
void drop_entry(std::array<Money, N>& table, int copy_number) {
  if (copy_number < 1 || copy_number > static_cast<int>(N)) return;
  for (std::size_t k = static_cast<std::size_t>(copy_number); k < N; ++k) table[k - 1] = table[k];
  table[N - 1] = 0;
}

}  // namespace results_block

inline void CrossFormResults::drop_copy_entry(int form, int copy_number) {
  using results_block::drop_entry;
  switch (forms::form_info(form).results) {
    case forms::CopyResults::kDepreciationAdjustment:
      for (CopyTable& t : depreciation_adjustment) drop_entry(t, copy_number);
      break;
    case forms::CopyResults::kD1Attachment:
      for (CopyTable& t : d1_attachment) drop_entry(t, copy_number);
      break;
    case forms::CopyResults::kBasisDifferences:
      drop_entry(basis_first_over_second, copy_number);
      drop_entry(basis_second_over_first, copy_number);
      break;
    case forms::CopyResults::kAssetDepreciation:
      drop_entry(asset_depreciation_early, copy_number);
      drop_entry(asset_depreciation_later, copy_number);
      drop_entry(asset_amortization, copy_number);
      break;
    case forms::CopyResults::kNone:
      break;
  }
}

// The entries of each table of the kind: a form owning them has at most that many copies.
constexpr int copy_entries(forms::CopyResults tables) {
  return tables == forms::CopyResults::kAssetDepreciation ? kAssetEntries : kCopyEntries;
}

inline std::array<uint8_t, kResultsBlockSize> CrossFormResults::to_block() const {
  std::array<uint8_t, kResultsBlockSize> block{};
  results_block::for_each_member(*this, [&](std::size_t offset, const auto& m) {
    results_block::put(block.data() + offset, m);
  });
  return block;
}

inline CrossFormResults CrossFormResults::from_block(std::span<const uint8_t, kResultsBlockSize> block) {
  CrossFormResults r;
  results_block::for_each_member(r, [&](std::size_t offset, auto& m) {
    results_block::get(block.data() + offset, m);
  });
  return r;
}

}  // namespace calc
