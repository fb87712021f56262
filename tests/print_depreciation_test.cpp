// The depreciation statement: the assets in two tables of twenty numbered rows, and a print
// file that prints it through its named item, after which the assets do not print as forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/print_fixture.h"

using testing_support::CraftedForm;
using testing_support::PrintFixture;

namespace {

namespace f540 = forms::f540;

// A depreciation adjustment worksheet whose print file asks for the statement.
CraftedForm adjustment_worksheet() {
  return {forms::kDepreciationAdjustment, "page 1\nfield 3 5 $ 12 line=0\n", "CADEPA",
          "print 12\npage 1\n|ADJUSTMENT {0}\n|{*CAWS3}\n"};
}

void add_assets(PrintFixture& r, int n) {
  for (int i = 1; i <= n; ++i) {
    ASSERT_GT(r.add(forms::kDepreciationAsset, 0, f540::kOtherTax), 0);
    r.text(0, "Asset " + std::to_string(i));
    r.text(1, "01/15/94");
    r.amount(2, 100000 * i);
    r.text(5, "SL");
    forms::set_int16(forms::line(r.p(), 6).value, 5);
    r.amount(8, 20000 * i);
  }
  r.main_form();
}

TEST(DepreciationStatement, ThreeAssetsFillTheFirstRowsOfTwentyInEachTable) {
  PrintFixture r(1, {testing_support::crafted_asset_form()});
  r.text(f540::kFirstName, "JOHN");
  r.text(f540::kLastName, "SMITH");
  r.text(f540::kSsn, "123-45-6789");
  add_assets(r, 3);
  print::PrintContext c = r.context();
  print::build_name_lines(c);
  ASSERT_TRUE(print::open_print_output(c, "C:\\OUT.LDT"));
  print::print_depreciation_statement(c);
  print::close_print_output(c);
  auto lines = testing_support::lines_of(r.fx.file("OUT.LDT"));
  ASSERT_EQ(lines.size(), 9u + 20 + 6 + 20);
  EXPECT_EQ(lines[1], "(1994)  Statement of California Depreciation");
  EXPECT_EQ(lines[2], "Page  1");
  EXPECT_EQ(lines[4], "JOHN SMITH" + std::string(51, ' ') + "SSN:123-45-6789");
  EXPECT_EQ(lines[5], std::string(78, '-'));
  EXPECT_EQ(lines[9], " 1. | Asset 1             | 01/15/94 |   1,000.00|           |");
  EXPECT_EQ(lines[11], " 3. | Asset 3             | 01/15/94 |   3,000.00|           |");
  EXPECT_EQ(lines[12], " 4. |                     |          |           |           |");
  EXPECT_EQ(lines[28], "20. |                     |          |           |           |");
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[30], std::string(78, '-'));
  EXPECT_EQ(lines[35], " 1. | Asset 1             |SL      |  5   |     200.00|     |       |");
  EXPECT_EQ(lines[54], "20. |                     |        |      |           |     |       |");
  EXPECT_TRUE(r.p().print.job.field_text.empty());
}

TEST(DepreciationStatement, ThroughItsNamedItemTheAssetsNoLongerPrintAsForms) {
  {
    PrintFixture r(1, {testing_support::crafted_asset_form()});
    add_assets(r, 2);
    std::string out = r.print();
    EXPECT_NE(out.find("ASSET Asset 1"), std::string::npos);
    EXPECT_EQ(out.find("Statement of California Depreciation"), std::string::npos);
  }
  {
    PrintFixture r(1, {testing_support::crafted_asset_form(), adjustment_worksheet()});
    r.add(forms::kDepreciationAdjustment, 0, f540::kOtherTax);
    r.amount(0, 12300);
    add_assets(r, 2);
    std::string out = r.print();
    EXPECT_NE(out.find("Statement of California Depreciation"), std::string::npos);
    EXPECT_NE(out.find(" 2. | Asset 2 "), std::string::npos);
    EXPECT_EQ(out.find("ASSET Asset 1"), std::string::npos);
  }
}

}  // namespace
