// The depreciation rate of an asset for one recovery year, by method: the MACRS percentage
// tables (declining balance switching to straight line with the half-year convention, straight
// line with the mid-month or half-year convention or none), worked out the way the published
// tables are, and the plain declining-balance rates. Rates are hundredths of a percent.
#pragma once

#include <string_view>

#include "calc/arithmetic.h"

namespace calc {

enum class DepreciationMethod {
  kDeclining150HalfYear = 1,
  kDeclining200HalfYear = 2,
  kStraightLineMidMonth = 3,
  kStraightLineHalfYear = 4,
  kStraightLine = 5,
  kDeclining125 = 6,
  kDeclining150 = 7,
  kAmortization = 8,
};

// The method a number names; any number outside 1 to 8 names straight line.
DepreciationMethod depreciation_method(int number);

// "150DBHY", "S/L MM" ...; empty for amortization.
std::string_view method_text(DepreciationMethod method);

// A recovery period typed as text ("5", "27.5", "31.5") in hundredths of a year; 0 when the
// text holds no number.
Amount recovery_period(std::string_view text);

// When an asset was placed in service, from a "MM/DD/YY" text: the month is its first number,
// the year (two digits) its last.
struct InService {
  int month = 0;
  int year = 0;
};
InService in_service(std::string_view date);

// The rate for the tax year's recovery year of an asset placed in service then (1 for the year
// placed in service), for methods 1 to 7; 0 before the asset is in service or after it is
// fully recovered, and for a period of 0.
Amount depreciation_rate(DepreciationMethod method, Amount period, InService placed, int tax_year);

}  // namespace calc
