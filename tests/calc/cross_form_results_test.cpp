/*
 * Pins down how the results record is laid out as a fixed-size byte block, how it comes back from
 * that block, and how the per-copy tables close up when a copy goes. The tests that need data
 * start from filled(), whose running counter makes a misplaced amount show up. The layout test
 * reads the block through read16 and read32, which build numbers from single bytes, so its answer
 * does not depend on the byte order of the machine. The deletion test compares against an
 * untouched copy of the record.
 */
#include "calc/results.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

using calc::CrossFormResults;
using calc::kResultsBlockSize;

using Block = std::array<uint8_t, kResultsBlockSize>;

// The top byte is widened to unsigned before its shift, because 0x80 or more shifted by 24 would
// not fit a signed int. The final cast then brings negative amounts back.
int32_t read32(const Block& b, std::size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}
// Narrowing to 16 bits restores the sign: bytes FD FF make 65533, which becomes -3.
int16_t read16(const Block& b, std::size_t at) { return static_cast<int16_t>(b[at] | b[at + 1] << 8); }

// Every member holds a value of its own, so a member written to the wrong place shows.
CrossFormResults filled() {
  CrossFormResults r;
  int32_t v = 1000;
  // Adds before it returns, so the first value is 2013, the next 3026, and so on in steps of 1013.
  auto next = [&v] { return v += 1013; };
  r.agi_threshold = 10746400;
  r.standard_deduction = 243100;
  r.itemized_deductions = next();
  r.total_itemized_deductions = next();
  for (auto& x : r.excluded_itemized) x = next();
  // Negative values check that the sign survives: the three entries are -6065, -7078 and -8091.
  for (auto& x : r.schedule_p_adjustments) x = -next();
  r.itemized_limit_allowed = next();
  r.itemized_limit_reduction = next();
  r.gain_subtraction = next();
  r.gain_addition = next();
  r.d1_subtraction = next();
  r.d1_addition = next();
  r.amt_worksheet_amount = next();
  r.ca_source_min_taxable_income = next();
  r.minimum_tax_exemption = 3000000;
  r.phase_out_start = 11200000;
  r.reduced_exemption_credit = 15900;
  r.other_credits_total = next();
  r.estimate_credits = next();
  for (auto& x : r.estimated_payments) x = next();
  r.total_exemptions = -3;
  r.schedule_p_request = 'Y';
  for (auto& p : r.dated_payments) {
    p.amount = next();
    p.day = 27116;
    // Nine bytes are the eight characters and their terminating zero.
    std::memcpy(p.date.data(), "04/15/94", 9);
  }
  for (auto& x : r.ftb3803_tax) x = next();
  for (auto& x : r.early_distribution_tax) x = next();
  for (auto& t : r.depreciation_adjustment)
    for (auto& x : t) x = next();
  for (auto& x : r.basis_first_over_second) x = next();
  for (auto& x : r.basis_second_over_first) x = next();
  for (auto& t : r.d1_attachment)
    for (auto& x : t) x = next();
  for (auto& x : r.asset_depreciation_early) x = next();
  for (auto& x : r.asset_depreciation_later) x = next();
  for (auto& x : r.asset_amortization) x = -next();
  r.tenth_dated_payment.amount = next();
  r.tenth_dated_payment.day = 27394;
  std::memcpy(r.tenth_dated_payment.date.data(), "01/18/95", 9);
  return r;
}

TEST(CrossFormResults, MembersSitAtTheirOffsetsLittleEndian) {
  CrossFormResults r = filled();
  Block b = r.to_block();
  // Picks the ends of several tables as well as their starts, so a wrong entry count shows. In a
  // two-level table the second index runs through ten amounts of 4 bytes:
  // depreciation_adjustment[5][9] is at 340 + 5 * 40 + 9 * 4 = 576.
  const struct {
    std::size_t offset;
    int32_t value;
  } amounts[] = {
      {0, r.agi_threshold},
      {4, r.standard_deduction},
      {8, r.itemized_deductions},
      {12, r.total_itemized_deductions},
      {16, r.excluded_itemized[0]},
      {20, r.excluded_itemized[1]},
      {24, r.schedule_p_adjustments[0]},
      {32, r.schedule_p_adjustments[2]},
      {36, r.itemized_limit_allowed},
      {40, r.itemized_limit_reduction},
      {44, r.gain_subtraction},
      {48, r.gain_addition},
      {52, r.d1_subtraction},
      {56, r.d1_addition},
      {60, r.amt_worksheet_amount},
      {64, r.ca_source_min_taxable_income},
      {68, r.minimum_tax_exemption},
      {72, r.phase_out_start},
      {76, r.reduced_exemption_credit},
      {80, r.other_credits_total},
      {84, r.estimate_credits},
      {88, r.estimated_payments[0]},
      {108, r.estimated_payments[5]},
      {116, r.dated_payments[0].amount},
      {116 + 8 * 16, r.dated_payments[8].amount},
      {260, r.ftb3803_tax[0]},
      {296, r.ftb3803_tax[9]},
      {300, r.early_distribution_tax[0]},
      {340, r.depreciation_adjustment[0][0]},
      {340 + 40 + 4, r.depreciation_adjustment[1][1]},
      {576, r.depreciation_adjustment[5][9]},
      {580, r.basis_first_over_second[0]},
      {620, r.basis_second_over_first[0]},
      {660, r.d1_attachment[0][0]},
      {700, r.d1_attachment[1][0]},
      {740, r.asset_depreciation_early[0]},
      {820, r.asset_depreciation_later[0]},
      {900, r.asset_amortization[0]},
      {976, r.asset_amortization[19]},
      {980, r.tenth_dated_payment.amount},
  };
  for (const auto& a : amounts) EXPECT_EQ(read32(b, a.offset), a.value) << "offset " << a.offset;
  // The count takes two bytes and the letter one; the zero at 115 fills up to the payments at 116.
  EXPECT_EQ(read16(b, 112), -3);
  EXPECT_EQ(b[114], 'Y');
  EXPECT_EQ(b[115], 0);
  EXPECT_EQ(read16(b, 116 + 4), 27116);
  // Ten bytes are compared, so the byte after the terminator must be zero too.
  EXPECT_EQ(std::memcmp(&b[116 + 6], "04/15/94\0\0", 10), 0);
  EXPECT_EQ(std::memcmp(&b[116 + 8 * 16 + 6], "04/15/94\0\0", 10), 0);
  EXPECT_EQ(read16(b, 980 + 4), 27394);
  EXPECT_EQ(std::memcmp(&b[980 + 6], "01/18/95\0\0", 10), 0);
  EXPECT_EQ(b[0], 0x20);  // 10746400 = 0x00A3FA20, low byte first
  EXPECT_EQ(b[1], 0xFA);
  EXPECT_EQ(b[2], 0xA3);
  EXPECT_EQ(b[3], 0x00);
  for (std::size_t i = sizeof(CrossFormResults); i < kResultsBlockSize; ++i) EXPECT_EQ(b[i], 0) << i;
}

TEST(CrossFormResults, ClearedRecordIsAllZeroBytes) {
  Block b = CrossFormResults{}.to_block();
  for (uint8_t byte : b) ASSERT_EQ(byte, 0);
}

TEST(CrossFormResults, RoundTripThroughTheBlock) {
  CrossFormResults r = filled();
  Block b = r.to_block();
  EXPECT_EQ(CrossFormResults::from_block(b), r);
  // Bytes past the record are not part of it: a block with something there reads the same.
  b[kResultsBlockSize - 1] = 0xEE;
  // Reading drops the stray 0xEE, so writing the record again gives zero there.
  CrossFormResults back = CrossFormResults::from_block(b);
  EXPECT_EQ(back, r);
  EXPECT_EQ(back.to_block()[kResultsBlockSize - 1], 0);
}

TEST(CrossFormResults, DroppingACopyMovesTheLaterEntriesOfItsFormDown) {
  CrossFormResults r = filled();
  const CrossFormResults before = r;
  // Copy numbers start at 1, so copy 2 is index 1: index 0 stays, index 2 moves to 1, and the
  // freed last index 19 becomes zero.
  r.drop_copy_entry(24, 2);
  EXPECT_EQ(r.asset_depreciation_early[0], before.asset_depreciation_early[0]);
  EXPECT_EQ(r.asset_depreciation_early[1], before.asset_depreciation_early[2]);
  EXPECT_EQ(r.asset_amortization[18], before.asset_amortization[19]);
  EXPECT_EQ(r.asset_depreciation_later[19], 0);
  EXPECT_EQ(r.basis_first_over_second, before.basis_first_over_second);

  r = before;
  r.drop_copy_entry(12, 1);
  for (std::size_t t = 0; t < 6; ++t) {
    EXPECT_EQ(r.depreciation_adjustment[t][0], before.depreciation_adjustment[t][1]);
    EXPECT_EQ(r.depreciation_adjustment[t][9], 0);
  }

  r = before;
  // The last copy has nothing behind it to move down, so its entry is just cleared.
  r.drop_copy_entry(23, 10);
  EXPECT_EQ(r.basis_second_over_first[8], before.basis_second_over_first[8]);
  EXPECT_EQ(r.basis_second_over_first[9], 0);
  r.drop_copy_entry(18, 3);
  EXPECT_EQ(r.d1_attachment[1][2], before.d1_attachment[1][3]);

  // FTB 3803 and early-distribution results are recomputed on every pass and stay put, as do
  // tables asked about a copy number they have no entry for.
  r = before;
  r.drop_copy_entry(10, 1);
  r.drop_copy_entry(11, 1);
  // Copy 11 is past the ten entries of form 12, and copy 0 is before the first of form 24.
  r.drop_copy_entry(12, 11);
  r.drop_copy_entry(24, 0);
  EXPECT_EQ(r, before);
}

}  // namespace
