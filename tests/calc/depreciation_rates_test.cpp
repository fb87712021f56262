// The depreciation rates of methods 1 to 5 against the published MACRS percentage tables
// (IRS Publication 946, Rev. Proc. 87-57) for 1994: an asset placed in service in 1994 is in its
// first recovery year, one placed in 1987 in its eighth. The rate is held in hundredths of a
// percent, so it must be the published percentage to the nearest hundredth (either neighbour
// when the published figure is halfway, as 3.175 is).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/depreciation_rates.h"

using calc::DepreciationMethod;

namespace {

struct PublishedTable {
  const char* name;
  DepreciationMethod method;
  const char* period;
  int month;  // placed in service, for the mid-month tables
  std::vector<double> percent;  // recovery years 1, 2, ...
};

const PublishedTable kPublished[] = {
    // Table A-1: 200 % declining balance, half-year convention.
    {"3-year 200DB HY", DepreciationMethod::kDeclining200HalfYear, "3", 1, {33.33, 44.45, 14.81, 7.41}},
    {"5-year 200DB HY", DepreciationMethod::kDeclining200HalfYear, "5", 1, {20.00, 32.00, 19.20, 11.52, 11.52, 5.76}},
    {"7-year 200DB HY", DepreciationMethod::kDeclining200HalfYear, "7", 1,
     {14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46}},
    {"10-year 200DB HY", DepreciationMethod::kDeclining200HalfYear, "10", 1,
     {10.00, 18.00, 14.40, 11.52, 9.22, 7.37, 6.55, 6.55}},
    // Table A-1 (15 and 20 years) and Table A-14: 150 % declining balance, half-year convention.
    {"3-year 150DB HY", DepreciationMethod::kDeclining150HalfYear, "3", 1, {25.00, 37.50, 25.00, 12.50}},
    {"5-year 150DB HY", DepreciationMethod::kDeclining150HalfYear, "5", 1, {15.00, 25.50, 17.85, 16.66, 16.66, 8.33}},
    {"7-year 150DB HY", DepreciationMethod::kDeclining150HalfYear, "7", 1,
     {10.71, 19.13, 15.03, 12.25, 12.25, 12.25, 12.25, 6.13}},
    {"10-year 150DB HY", DepreciationMethod::kDeclining150HalfYear, "10", 1,
     {7.50, 13.88, 11.79, 10.02, 8.74, 8.74, 8.74, 8.74}},
    {"15-year 150DB HY", DepreciationMethod::kDeclining150HalfYear, "15", 1,
     {5.00, 9.50, 8.55, 7.70, 6.93, 6.23, 5.90, 5.90}},
    {"20-year 150DB HY", DepreciationMethod::kDeclining150HalfYear, "20", 1,
     {3.750, 7.219, 6.677, 6.177, 5.713, 5.285, 4.888, 4.522}},
    // Table A-8: straight line, half-year convention.
    {"3-year S/L HY", DepreciationMethod::kStraightLineHalfYear, "3", 1, {16.67, 33.33, 33.33, 16.67}},
    {"5-year S/L HY", DepreciationMethod::kStraightLineHalfYear, "5", 1, {10.00, 20.00, 20.00, 20.00, 20.00, 10.00}},
    {"7-year S/L HY", DepreciationMethod::kStraightLineHalfYear, "7", 1,
     {7.14, 14.29, 14.29, 14.28, 14.29, 14.28, 14.29, 7.14}},
    {"10-year S/L HY", DepreciationMethod::kStraightLineHalfYear, "10", 1,
     {5.00, 10.00, 10.00, 10.00, 10.00, 10.00, 10.00, 10.00}},
    {"15-year S/L HY", DepreciationMethod::kStraightLineHalfYear, "15", 1,
     {3.33, 6.67, 6.67, 6.67, 6.67, 6.67, 6.67, 6.66}},
    {"20-year S/L HY", DepreciationMethod::kStraightLineHalfYear, "20", 1,
     {2.50, 5.00, 5.00, 5.00, 5.00, 5.00, 5.00, 5.00}},
    // Straight line without a convention: the same share every year.
    {"5-year S/L", DepreciationMethod::kStraightLine, "5", 1, {20.00, 20.00, 20.00, 20.00, 20.00, 0.00}},
    {"10-year S/L", DepreciationMethod::kStraightLine, "10", 1,
     {10.00, 10.00, 10.00, 10.00, 10.00, 10.00, 10.00, 10.00}},
    {"39-year S/L", DepreciationMethod::kStraightLine, "39", 1, {2.564, 2.564, 2.564, 2.564, 2.564}},
    // Table A-6: residential rental property, 27.5 years, mid-month convention.
    {"27.5-year MM January", DepreciationMethod::kStraightLineMidMonth, "27.5", 1,
     {3.485, 3.636, 3.636, 3.636, 3.636, 3.636, 3.636, 3.636}},
    {"27.5-year MM February", DepreciationMethod::kStraightLineMidMonth, "27.5", 2, {3.182, 3.636, 3.636}},
    {"27.5-year MM June", DepreciationMethod::kStraightLineMidMonth, "27.5", 6, {1.970, 3.636, 3.636}},
    {"27.5-year MM July", DepreciationMethod::kStraightLineMidMonth, "27.5", 7, {1.667, 3.636, 3.636}},
    {"27.5-year MM October", DepreciationMethod::kStraightLineMidMonth, "27.5", 10, {0.758, 3.636, 3.636}},
    {"27.5-year MM December", DepreciationMethod::kStraightLineMidMonth, "27.5", 12,
     {0.152, 3.636, 3.636, 3.636, 3.636, 3.636, 3.636, 3.636}},
    // Table A-7: nonresidential real property, 31.5 years, mid-month convention.
    {"31.5-year MM January", DepreciationMethod::kStraightLineMidMonth, "31.5", 1,
     {3.042, 3.175, 3.175, 3.175, 3.175, 3.175, 3.175}},
    {"31.5-year MM March", DepreciationMethod::kStraightLineMidMonth, "31.5", 3, {2.513, 3.175, 3.175}},
    {"31.5-year MM August", DepreciationMethod::kStraightLineMidMonth, "31.5", 8, {1.190, 3.175, 3.175}},
    {"31.5-year MM December", DepreciationMethod::kStraightLineMidMonth, "31.5", 12, {0.132, 3.175, 3.175}},
    // Table A-7a: nonresidential real property, 39 years, mid-month convention.
    {"39-year MM January", DepreciationMethod::kStraightLineMidMonth, "39", 1, {2.461, 2.564}},
    {"39-year MM February", DepreciationMethod::kStraightLineMidMonth, "39", 2, {2.247, 2.564}},
    {"39-year MM May", DepreciationMethod::kStraightLineMidMonth, "39", 5, {1.605, 2.564}},
    {"39-year MM October", DepreciationMethod::kStraightLineMidMonth, "39", 10, {0.535, 2.564}},
    {"39-year MM December", DepreciationMethod::kStraightLineMidMonth, "39", 12, {0.107, 2.564}},
};

// The percentage in hundredths of a percent, the nearest hundredth; both when it is halfway.
std::vector<long> nearest_hundredths(double percent) {
  double h = percent * 100.0;
  long below = static_cast<long>(std::floor(h + 1e-9));
  double above_by = h - below;
  if (std::fabs(above_by - 0.5) < 1e-6) return {below, below + 1};
  return {static_cast<long>(std::lround(h))};
}

TEST(DepreciationRates, MethodsOneToFiveFollowThePublishedTablesFor1994) {
  for (const PublishedTable& t : kPublished) {
    for (size_t k = 0; k < t.percent.size(); ++k) {
      int year_placed = 94 - static_cast<int>(k);
      SCOPED_TRACE(std::string(t.name) + ", recovery year " + std::to_string(k + 1));
      calc::Amount rate = calc::depreciation_rate(t.method, calc::recovery_period(t.period), {t.month, year_placed}, 94);
      std::vector<long> expected = nearest_hundredths(t.percent[k]);
      EXPECT_NE(std::find(expected.begin(), expected.end(), rate), expected.end())
          << "rate " << rate << ", published " << t.percent[k];
    }
  }
}

TEST(DepreciationRates, NoRateBeforeServiceOrAfterRecovery) {
  auto period = calc::recovery_period;
  EXPECT_EQ(calc::depreciation_rate(DepreciationMethod::kDeclining200HalfYear, period("5"), {6, 95}, 94), 0);
  EXPECT_EQ(calc::depreciation_rate(DepreciationMethod::kDeclining200HalfYear, period("5"), {6, 88}, 94), 0);
  EXPECT_EQ(calc::depreciation_rate(DepreciationMethod::kDeclining200HalfYear, period(""), {6, 94}, 94), 0);
  EXPECT_EQ(calc::depreciation_rate(DepreciationMethod::kStraightLineMidMonth, period("27.5"), {13, 94}, 94), 0);
}

TEST(DepreciationRates, PlainDecliningBalanceIsItsFactorOverThePeriod) {
  struct Case {
    DepreciationMethod method;
    const char* period;
    calc::Amount rate;
  };
  const Case cases[] = {
      {DepreciationMethod::kDeclining125, "5", 2500},   {DepreciationMethod::kDeclining125, "10", 1250},
      {DepreciationMethod::kDeclining150, "5", 3000},   {DepreciationMethod::kDeclining150, "27.5", 545},
      {DepreciationMethod::kDeclining125, "0", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::depreciation_rate(c.method, calc::recovery_period(c.period), {1, 90}, 94), c.rate) << c.period;
}

TEST(DepreciationRates, TextsReadAsPeriodsAndDates) {
  EXPECT_EQ(calc::recovery_period("27.5"), 2750);
  EXPECT_EQ(calc::recovery_period(" 7  "), 700);
  EXPECT_EQ(calc::recovery_period("31.50"), 3150);
  EXPECT_EQ(calc::recovery_period("abc"), 0);
  calc::InService d = calc::in_service("06/15/90");
  EXPECT_EQ(d.month, 6);
  EXPECT_EQ(d.year, 90);
  EXPECT_EQ(calc::in_service("3/1/1988").year, 88);
  EXPECT_EQ(calc::in_service("        ").year, 0);
  EXPECT_EQ(calc::depreciation_method(0), DepreciationMethod::kStraightLine);
  EXPECT_EQ(calc::depreciation_method(9), DepreciationMethod::kStraightLine);
  EXPECT_EQ(calc::method_text(DepreciationMethod::kStraightLineMidMonth), "S/L MM");
}

}  // namespace
