/*
 * Checks the calc functions that turn amounts, dates and filing statuses into figures, calling
 * each one directly with no form, session or saved return. Most tests walk a table of inputs and
 * expected results, so a new case is usually a new row. Money is in whole cents throughout, rates
 * and ratios are in ten-thousandths, and the rounding option is the character passed as the last
 * argument. The expected values pin exact cents, including truncation and single-precision
 * effects, so an arithmetically equivalent rewrite of a function can still fail here.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "calc/arithmetic.h"
#include "calc/tax_rates.h"

namespace {

using calc::Money;

// Both amounts are in cents. The option is a raw character: 'Y' asks for whole dollars, while 'N'
// and a blank both leave the cents alone.
struct RoundCase {
  Money in;
  char rounding;
  Money out;
};

// The sign must not change the size of the result: 12350 gives 12400 and -12350 gives -12400.
// Adding 50 and flooring would turn -12350 into -12300 and fail. Amounts under half a dollar
// vanish, so -1 gives 0.
TEST(RoundDollars, HalvesAwayFromZeroOnlyWithTheOptionOn) {
  const RoundCase cases[] = {
      {12345, 'N', 12345}, {-12350, 'N', -12350}, {12345, ' ', 12345},
      {12345, 'Y', 12300}, {12350, 'Y', 12400},   {-12350, 'Y', -12400},
      {250, 'Y', 300},     {-250, 'Y', -300},     {249, 'Y', 200},
      {-249, 'Y', -200},   {49, 'Y', 0},          {50, 'Y', 100},
      {0, 'Y', 0},         {12300, 'Y', 12300},   {-1, 'Y', 0},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports each failing row, and the
  // streamed input tells which row it was.
  for (const auto& c : cases)
    EXPECT_EQ(calc::round_dollars(c.in, c.rounding), c.out) << c.in << " " << c.rounding;
}

struct RateCase {
  Money amount;
  // In ten-thousandths: 850 is 8.5 %, 5000 is 50 % and 10000 returns the amount unchanged.
  int32_t rate;
  char rounding;
  Money out;
};

// The product is first brought to whole cents, half a cent going away from zero, and the dollar
// option then acts on that figure. For 100001 at 50 % the exact 50000.5 becomes 50001 cents, which
// 'Y' turns into 50000. The row for -3 fixes the negative side: -1.5 becomes -2, not -1.
TEST(ApplyRate, RoundsToTheCentThenToTheDollar) {
  const RateCase cases[] = {
      {100001, 5000, 'N', 50001},  // 50000.5 cents rounds up
      {100001, 5000, 'Y', 50000},
      {-3, 5000, 'N', -2},         // -1.5 rounds away from zero
      {3, 5000, 'N', 2},
      {1, 5000, 'N', 1},
      {-1, 5000, 'N', -1},
      {0, 5000, 'N', 0},
      {2000000, 8000, 'N', 1600000},     // 80 % of $20,000.00
      {4253600, 600, 'N', 255216},       // 6 % of $42,536.00 = $2,552.16
      {1234567, 850, 'N', 104938},       // 104938.195 cents
      {1234567, 850, 'Y', 104900},
      {12345, 10000, 'N', 12345},
      {75000, 250, 'N', 1875},           // 2.5 % of $750.00
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::apply_rate(c.amount, c.rate, c.rounding), c.out) << c.amount << " at " << c.rate;
}

// The half unit is added whatever the sign and the sum is then cut toward zero, so negative ratios
// do not mirror positive ones: -1/3 is -3333.33, plus 0.5 is -3332.83, giving -3332. A whole of 0
// yields 0 instead of a division by zero, and a ratio above 1 is not capped here: 15/10 gives
// 15000.
TEST(RatioOf, TenThousandthsWithHalfAUnitAddedAndZeroForNoWhole) {
  const struct {
    Money part, whole;
    int32_t out;
  } cases[] = {
      {1, 3, 3333},         {2, 3, 6667},         {5, 5, 10000},
      {15, 10, 15000},      {12345, 0, 0},        {0, 0, 0},
      {0, 5, 0},            {-1, 3, -3332},       {500000, 250000, 20000},
      {500001, 250000, 20000},  // a cent over two steps keeps two steps
      {500100, 250000, 20004},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::ratio_of(c.part, c.whole), c.out) << c.part << "/" << c.whole;
}

// Unlike apply_rate, the quotient loses its fraction toward zero: 11/3 = 3.67 gives 3 and -7/2 =
// -3.5 gives -3. The dollar option works on the quotient, so 25000/4 = 6250 becomes 6300.
TEST(DivideAmount, HalfACentAwayFromZeroThenTruncated) {
  const struct {
    Money amount;
    int16_t n;
    char rounding;
    Money out;
  } cases[] = {
      {10000, 4, 'N', 2500},  {10003, 4, 'N', 2500},  {10, 3, 'N', 3},
      {11, 3, 'N', 3},        {7, 2, 'N', 3},         {-10, 4, 'N', -2},
      {-7, 2, 'N', -3},       {0, 4, 'N', 0},         {1000, 3, 'N', 333},
      {1000, 3, 'Y', 300},    {25000, 4, 'Y', 6300},  // $62.50 becomes $63.00
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::divide_amount(c.amount, c.n, c.rounding), c.out) << c.amount << "/" << c.n;
}

// Day 1 is 01/01/20, which leaves 0 free to mean an unusable date: a month outside 1 to 12, a year
// before 20, or a blank or incomplete text. Years before 92 count 365 days each, so 12/31/91 is 72
// x 365 = 26280, and 02/29/92 is 26280 + 31 + 29 = 26340. Dashes as separators and a blank in
// place of the month's leading zero are accepted.
TEST(DayNumber, CountsFromTheYearTwentyWithNinetyTwoTheOnlyLeapYear) {
  const struct {
    std::string_view date;
    int16_t out;
  } cases[] = {
      {"04/15/94", 27116}, {"01/18/95", 27394}, {"12/31/94", 27376}, {"01/01/95", 27377},
      {"04/15/95", 27481}, {"01/01/20", 1},     {"02/29/92", 26340}, {"03/01/92", 26341},
      {"12/31/91", 26280}, {"01/01/92", 26281}, {"04-15-94", 27116}, {" 4/15/94", 27116},
      {"13/01/94", 0},     {"00/10/94", 0},     {"01/01/19", 0},     {"        ", 0},
      {"04/15", 0},        {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::day_number(c.date), c.out) << c.date;
}

// Callers can subtract day numbers to get a span in days, negative when the first date is the
// earlier one. February 28 and March 1 of 93 must be one day apart, since only 92 has a day
// between them.
TEST(DayNumber, DifferencesAcrossThePenaltyPeriods) {
  EXPECT_EQ(calc::day_number("04/15/94") - calc::day_number("01/18/95"), -278);
  EXPECT_EQ(calc::day_number("12/31/94") - calc::day_number("04/15/94"), 260);
  EXPECT_EQ(calc::day_number("04/15/95") - calc::day_number("01/01/95"), 104);
  EXPECT_EQ(calc::day_number("03/01/93") - calc::day_number("02/28/93"), 1);
}

// One row for tax_on, shared by the tax table and the rate schedules below; income and tax are in
// cents.
struct TaxCase {
  char status;
  Money income;
  char rounding;
  Money tax;
};

// Up to $50,000.00 the income moves to the middle of its $100.00 bracket but keeps the row of
// the actual income, and the tax is in whole dollars with either option. Worked examples:
//   single $17,661.99: row $11,192.00 at 4 %, bracket $17,700.00:
//     $176.62 + $6,508.00 x 4 % = $436.94 -> $437.00
//   single $17,662.00: row $17,662.00 at 6 %, same bracket: $435.42 + $38.00 x 6 % -> $438.00
//   single $24,519.00: row $24,519.00 at 8 %, bracket $24,500.00:
//     $846.84 - $19.00 x 8 % = $845.32 -> $845.00 (less than one cent below the threshold)
const TaxCase kTaxTable[] = {
    {'1', 0, 'N', 0},
    {'1', -5000, 'N', 0},
    {'1', 4999, 'N', 0},             // below $50.00
    {'1', 5000, 'N', 100},           // the tax on $100.00, $1.00 at 1 %
    {'1', 15099, 'N', 100},
    {'1', 15100, 'N', 200},          // next bracket: $200.00
    {'1', 472199, 'N', 4700},        // $4,700.00 at 1 %
    {'1', 472200, 'N', 4700},        // $47.22 - $22.00 x 2 % = $46.78
    {'1', 472201, 'N', 4700},
    {'1', 1119199, 'N', 17700},      // $47.22 + $6,478.00 x 2 % = $176.78
    {'1', 1119200, 'N', 17700},      // $176.62 + $8.00 x 4 % = $176.94
    {'1', 1119201, 'N', 17700},
    {'1', 1766199, 'N', 43700},
    {'1', 1766200, 'N', 43800},
    {'1', 1766201, 'N', 43800},
    {'1', 2451899, 'N', 84600},      // $435.42 + $6,838.00 x 6 % = $845.70
    {'1', 2451900, 'N', 84500},
    {'1', 2451901, 'N', 84500},
    {'1', 3098699, 'N', 136500},     // $846.84 + $6,481.00 x 8 % = $1,365.32
    {'1', 3098700, 'N', 136500},     // $1,364.28 + $13.00 x 9.3 % = $1,365.489
    {'1', 3098701, 'N', 136500},
    {'1', 4995099, 'N', 312300},     // bracket $49,900.00: $3,123.189
    {'1', 4995100, 'N', 313200},     // bracket $50,000.00
    {'1', 5000000, 'N', 313200},     // $1,364.28 + $19,013.00 x 9.3 % = $3,132.48 -> $3,132.00
    {'1', 5000000, 'Y', 313200},
    {'3', 5000000, 'N', 313200},     // married filing separately: the single schedule
    {'2', 944399, 'N', 9400},
    {'2', 944400, 'N', 9400},        // $94.44 - $44.00 x 2 % = $93.56
    {'2', 944401, 'N', 9400},
    {'2', 2238399, 'N', 35400},      // $94.44 + $12,956.00 x 2 % = $353.56
    {'2', 2238400, 'N', 35400},      // $353.24 + $16.00 x 4 % = $353.88
    {'2', 2238401, 'N', 35400},
    {'2', 3532399, 'N', 87000},      // $353.24 + $12,916.00 x 4 % = $869.88
    {'2', 3532400, 'N', 86900},      // $870.84 - $24.00 x 6 % = $869.40
    {'2', 3532401, 'N', 86900},
    {'2', 4903799, 'N', 169100},     // $870.84 + $13,676.00 x 6 % = $1,691.40
    {'2', 4903800, 'N', 169100},     // $1,693.68 - $38.00 x 8 % = $1,690.64
    {'2', 4903801, 'N', 169100},
    {'5', 4903800, 'N', 169100},     // qualifying widow(er): the joint schedule
    {'4', 944499, 'N', 9400},
    {'4', 944500, 'N', 9400},        // $94.45 - $45.00 x 2 % = $93.55
    {'4', 944501, 'N', 9400},
    {'4', 2238299, 'N', 35400},      // $94.45 + $12,955.00 x 2 % = $353.55
    {'4', 2238300, 'N', 35400},      // $353.21 + $17.00 x 4 % = $353.89
    {'4', 2238301, 'N', 35400},
    {'4', 2885199, 'N', 61400},      // $353.21 + $6,517.00 x 4 % = $613.89
    {'4', 2885200, 'N', 61500},      // $611.97 + $48.00 x 6 % = $614.85
    {'4', 2885201, 'N', 61500},
    {'4', 3570899, 'N', 102300},     // $611.97 + $6,848.00 x 6 % = $1,022.85
    {'4', 3570900, 'N', 102300},     // $1,023.39 - $9.00 x 8 % = $1,022.67
    {'4', 3570901, 'N', 102300},
    {'4', 4217899, 'N', 154300},     // $1,023.39 + $6,491.00 x 8 % = $1,542.67
    {'4', 4217900, 'N', 154300},     // $1,540.99 + $21.00 x 9.3 % = $1,542.943
    {'4', 4217901, 'N', 154300},
};

// Incomes cluster a cent below, at and a cent above each threshold, where a wrong comparison would
// pick the wrong row. Because the bracket's middle can lie below the row's threshold, the tax may
// drop as income rises: for status '1', $24,518.99 gives $846.00 and $24,519.00 gives $845.00.
// That dip is expected.
TEST(TaxOn, TaxTableUpToFiftyThousand) {
  for (const auto& c : kTaxTable)
    EXPECT_EQ(calc::tax_on(c.income, c.status, c.rounding), c.tax)
        << "status " << c.status << " income " << c.income << " option " << c.rounding;
}

// Above $50,000.00: base + excess x the single-precision rate, brought back to single precision
// and cut to cents; the rounding option decides about whole dollars.
//   single $50,000.01: $1,364.28 + $19,013.01 x 9.3 % = 313248.997 cents; single precision
//     makes it 313249 where double precision would truncate to 313248
//   single $107,463.99: 847664.007 cents -> $8,476.64
//   joint $61,973.99: $1,693.68 + $12,935.99 x 8 % = $2,728.5592 -> $2,728.55
//   joint $60,000.00: 257063.998 cents in double precision, exactly 257064 in single
const TaxCase kRateSchedules[] = {
    {'1', 5000001, 'N', 313249},
    {'1', 5000001, 'Y', 313200},
    {'3', 5000001, 'N', 313249},
    {'1', 6000000, 'N', 406248},      // $1,364.28 + $29,013.00 x 9.3 % = $4,062.489
    {'1', 6000000, 'Y', 406200},
    {'1', 10746399, 'N', 847664},
    {'1', 10746400, 'N', 847664},
    {'1', 10746401, 'N', 847664},
    {'1', 10746400, 'Y', 847700},
    {'1', 10746500, 'N', 847674},     // $8,476.64 + $1.00 x 10 %
    {'1', 21492899, 'N', 1922313},    // $8,476.64 + $107,464.99 x 10 % = $19,223.139
    {'1', 21492900, 'N', 1922314},
    {'1', 21492901, 'N', 1922314},
    {'1', 21493000, 'N', 1922325},    // + $1.00 x 11 %
    {'1', 21492900, 'Y', 1922300},
    {'2', 6000000, 'N', 257064},
    {'2', 6000000, 'Y', 257100},
    {'5', 6000000, 'N', 257064},
    {'2', 6197399, 'N', 272855},
    {'2', 6197400, 'N', 272856},
    {'2', 6197401, 'N', 272856},
    {'2', 6197400, 'Y', 272900},
    {'2', 21492799, 'N', 1695328},    // $2,728.56 + $152,953.99 x 9.3 % = $16,953.2811
    {'2', 21492800, 'N', 1695328},
    {'2', 21492900, 'N', 1695338},    // + $1.00 x 10 %
    {'2', 42985799, 'N', 3844628},    // $16,953.28 + $214,929.99 x 10 % = $38,446.279
    {'2', 42985800, 'N', 3844628},
    {'2', 42985900, 'N', 3844639},    // + $1.00 x 11 %
    {'2', 42985800, 'Y', 3844600},
    {'4', 5000001, 'N', 226834},      // $1,540.99 + $7,821.01 x 9.3 % = $2,268.3439
    {'4', 14627399, 'N', 1122182},    // $1,540.99 + $104,094.99 x 9.3 % = $11,221.824
    {'4', 14627400, 'N', 1122183},
    {'4', 14627401, 'N', 1122183},
    {'4', 14627500, 'N', 1122193},    // + $1.00 x 10 %
    {'4', 14627400, 'Y', 1122200},
    {'4', 29254999, 'N', 2584943},    // $11,221.83 + $146,275.99 x 10 % = $25,849.429
    {'4', 29255000, 'N', 2584943},
    {'4', 29255100, 'N', 2584954},    // + $1.00 x 11 %
    {'4', 29255000, 'Y', 2584900},
};

// Past $50,000.00 the actual income is taxed and the cents stay unless the option is 'Y':
// $60,000.00 for status '1' gives $4,062.48, or $4,062.00 with it.
TEST(TaxOn, RateSchedulesAboveFiftyThousand) {
  for (const auto& c : kRateSchedules)
    EXPECT_EQ(calc::tax_on(c.income, c.status, c.rounding), c.tax)
        << "status " << c.status << " income " << c.income << " option " << c.rounding;
}

// For a dependent the deduction is the earned income, raised to at least $600.00 and capped at the
// status's normal figure: $450.00 earned gives $600.00, and $3,000.00 gives $2,431.00 for status
// '1' but $3,000.00 for status '2'. Without the mark earned income has no effect, and the mark
// must be a capital 'X'.
TEST(StandardDeduction, ByFilingStatusAndForADependent) {
  const struct {
    char status, dependent;
    Money earned, deduction;
  } cases[] = {
      {'1', ' ', 0, 243100},      {'3', ' ', 0, 243100},      {'2', ' ', 0, 486200},
      {'4', ' ', 0, 486200},      {'5', ' ', 0, 486200},      {'1', ' ', 45000, 243100},
      {'1', 'X', 45000, 60000},   {'1', 'X', 0, 60000},       {'1', 'X', 60000, 60000},
      {'1', 'X', 100000, 100000}, {'1', 'X', 300000, 243100}, {'2', 'X', 300000, 300000},
      {'2', 'X', 500000, 486200}, {'1', 'x', 45000, 243100},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::standard_deduction(c.status, c.dependent, c.earned), c.deduction)
        << c.status << " '" << c.dependent << "' " << c.earned;
}

// The statuses do not pair up the same way in each figure: '3' shares the threshold of '1' but has
// a smaller minimum tax exemption, and '4' shares the exemption of '1' but has a higher threshold.
// The exemption here is the full amount, before the reduction for high income that the Schedule P
// tests expect.
TEST(FilingStatusFigures, ExemptionsThresholdsAndMinimumTaxExemption) {
  const struct {
    char status;
    int16_t personal;
    Money threshold, exemption;
  } cases[] = {
      {'1', 1, 10746400, 3000000}, {'2', 2, 21492900, 4000000}, {'3', 1, 10746400, 2000000},
      {'4', 1, 16119600, 3000000}, {'5', 2, 21492900, 4000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc::personal_exemption_count(c.status), c.personal) << c.status;
    EXPECT_EQ(calc::agi_threshold(c.status), c.threshold) << c.status;
    EXPECT_EQ(calc::minimum_tax_exemption(c.status), c.exemption) << c.status;
  }
  // Three exemptions at $65.00 each, in cents.
  EXPECT_EQ(calc::exemption_credits(3), 19500);
}

}  // namespace
