// The depreciation statement: the assets in two tables of twenty numbered rows, and the
// depreciation adjustment worksheet that prints it through its named item, after which the
// assets do not print as forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/print_fixture.h"

using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;

namespace depreciation_adjustment = forms::depreciation_adjustment;
namespace depreciation_asset = forms::depreciation_asset;

// An asset printed as a form of its own.
testing_support::CraftedPrintFile asset_print_file() {
  // The capital ASSET caption stands only in this source, so "ASSET Asset 1" in the output shows
  // that an asset printed as a form, while "Asset 1" alone may also come from a statement row.
  return {"CAASST", "print 24\npage 1\n|ASSET {Description}                    {Cost}\n"};
}

void add_assets(PrintFixture& r, int n) {
  for (int i = 1; i <= n; ++i) {
    // A failed assertion here leaves only this helper, and the calling test goes on with fewer
    // assets.
    ASSERT_GT(r.add(forms::kDepreciationAsset, 0, form540::kOtherTax), 0);
    r.text(depreciation_asset::kDescription, "Asset " + std::to_string(i));
    r.text(depreciation_asset::kInService, "01/15/94");
    // Amounts are in cents: asset 3 costs 300000, which the statement shows as 3,000.00.
    r.amount(depreciation_asset::kCost, 100000 * i);
    r.text(depreciation_asset::kMethodText, "SL");
    r.text(depreciation_asset::kRecoveryPeriod, "5");
    r.amount(depreciation_asset::kDepreciation, 20000 * i);
  }
  r.main_form();
}

TEST(DepreciationStatement, ThreeAssetsFillTheFirstRowsOfTwentyInEachTable) {
  PrintFixture r;
  r.text(form540::kFirstName, "JOHN");
  r.text(form540::kLastName, "SMITH");
  r.text(form540::kSsn, "123-45-6789");
  add_assets(r, 3);
  print::PrintContext c = r.context();
  // The statement is printed directly rather than through a whole return, so the name lines are
  // built here, after the name and number are entered; the fifth line printed is checked for them.
  print::build_name_lines(c);
  ASSERT_TRUE(print::open_print_output(c, "C:\\OUT.LDT"));
  print::print_depreciation_statement(c);
  print::close_print_output(c);
  auto lines = testing_support::lines_of(r.fx.file("OUT.LDT"));
  // Nine lines of heading, twenty rows, six lines between the tables, twenty rows: 55 in all. It
  // must hold before the indexes below, up to 54, are read.
  ASSERT_EQ(lines.size(), 9u + 20 + 6 + 20);
  EXPECT_EQ(lines[1], "(1994)  Statement of California Depreciation");
  EXPECT_EQ(lines[2], "Page  1");
  EXPECT_EQ(lines[4], "JOHN SMITH" + std::string(51, ' ') + "SSN:123-45-6789");
  EXPECT_EQ(lines[5], std::string(78, '-'));
  // Row n of the first table is at index 8 + n, so row 20 is at 28; rows without an asset keep
  // their number and bars.
  EXPECT_EQ(lines[9], " 1. | Asset 1             | 01/15/94 |   1,000.00|           |");
  EXPECT_EQ(lines[11], " 3. | Asset 3             | 01/15/94 |   3,000.00|           |");
  EXPECT_EQ(lines[12], " 4. |                     |          |           |           |");
  EXPECT_EQ(lines[28], "20. |                     |          |           |           |");
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[30], std::string(78, '-'));
  // Row n of the second table is at index 34 + n; 20000 cents of depreciation show as 200.00.
  EXPECT_EQ(lines[35], " 1. | Asset 1             |SL      | 5    |     200.00|     |       |");
  EXPECT_EQ(lines[54], "20. |                     |        |      |           |     |       |");
  EXPECT_TRUE(r.p().print.job.field_text.empty());
}

TEST(DepreciationStatement, ThroughItsNamedItemTheAssetsNoLongerPrintAsForms) {
  {
    PrintFixture r(1, {asset_print_file()});
    add_assets(r, 2);
    std::string out = r.print();
    EXPECT_NE(out.find("ASSET Asset 1"), std::string::npos);
    EXPECT_EQ(out.find("Statement of California Depreciation"), std::string::npos);
  }
  {
    PrintFixture r(1, {asset_print_file()});
    r.add(forms::kDepreciationAdjustment, 0, form540::kOtherTax);
    r.amount(depreciation_adjustment::kFederalDepreciation, 12300);
    // The line belongs to the loaded form, so the count is set before add_assets loads other
    // copies; it matches the two assets added next.
    forms::set_int16(forms::line(r.p(), depreciation_adjustment::kAssets).value, 2);
    add_assets(r, 2);
    std::string out = r.print();
    EXPECT_NE(out.find("Statement of California Depreciation"), std::string::npos);
    EXPECT_NE(out.find(" 2. | Asset 2 "), std::string::npos);
    EXPECT_EQ(out.find("ASSET Asset 1"), std::string::npos);
  }
}

}  // namespace
