// The print layer's texts and bytes: the comma rule, ratios, the setup string, driver files read
// into the string pool, and the bytes the data compiler makes of a print source.
#include <gtest/gtest.h>

#include <string>

#include "forms/layouts/main_forms.h"
#include "print/print.h"
#include "support/print_fixture.h"
#include "tools/compiler.h"

namespace {

TEST(PrintFormats, CommaRuleKeepsThePointInItsColumn) {
  EXPECT_EQ(print::comma_rule("   1234.56", false), "   1,234.56");
  EXPECT_EQ(print::comma_rule("    123.45", false), "     123.45");
  EXPECT_EQ(print::comma_rule("   1234.00", true), "   1,234.");
  EXPECT_EQ(print::comma_rule("  -1234.56", false), "  -1,234.56");
  // A million or more: the second comma takes a blank, the point stays in its column.
  EXPECT_EQ(print::comma_rule("  1234567.89", false), " 1,234,567.89");
  EXPECT_EQ(print::comma_rule(" -2147483.64", false), "-2,147,483.64");
  EXPECT_EQ(print::comma_rule("-21474836.47", false), "-21,474,836.47");
}

// A zero that prints as 0.00 ends in the column where the line's other amounts end, so that it
// stays in its box on the form, with and without rounding.
TEST(PrintFormats, AZeroShownAsZeroEndsWhereTheLinesAmountsEnd) {
  for (char rounding : {'N', 'Y'}) {
    SCOPED_TRACE(rounding);
    testing_support::PrintFixture f;
    f.p().options.settings[forms::kRounding] = rounding;
    print::PrintContext c = f.context();
    f.amount(forms::form540::kTotalTax, 123456);
    const std::string amount = print::format_field(c, forms::form540::kTotalTax);
    f.amount(forms::form540::kTotalTax, 0);
    const std::string zero = print::format_field(c, forms::form540::kTotalTax);
    EXPECT_EQ(zero.size(), amount.size()) << "[" << zero << "] [" << amount << "]";
    EXPECT_EQ(zero.find('.'), amount.find('.')) << "[" << zero << "] [" << amount << "]";
  }
}

TEST(PrintFormats, RatiosWithTwoAndFourDecimals) {
  EXPECT_EQ(print::ratio_text(12345, 2), "  1.23");
  EXPECT_EQ(print::ratio_text(500, 2), ".05   ");
  EXPECT_EQ(print::ratio_text(12345, 4), "1.2345");
  EXPECT_EQ(print::ratio_text(5000, 4), " .5000");
  EXPECT_EQ(print::ratio_text(0, 2), "");
}

TEST(PrintFormats, SetupStringBytes) {
  struct Case {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"\\27 E", std::string("\x1b" "E\r")},
      {"\\27\\64", std::string("\x1b@\r")},
      {"\\27E", std::string("#\r")},  // (27 x 10 + 69 - 48) modulo 256 = 35
      {"                                        ", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(print::parse_setup_string(c.text), c.bytes) << c.text;
}

TEST(PrintDrivers, StringsTakeSixBytesOrMoreOfThePoolAndTheLaterLineWins) {
  print::Driver d;
  print::read_driver_text(d, "A=\"\"\nB reset=\"1234567\"\nC=\"x\"\nC second=\"yz\"\nD=\"never\"");
  EXPECT_EQ(d.start[0], 0);
  EXPECT_EQ(d.start[1], 6);   // A="" still takes six bytes
  EXPECT_EQ(d.start[2], 20);  // seven bytes and one 0 take eight; the first C six more
  EXPECT_EQ(d.pool_used, 26);
  EXPECT_EQ(d.start[3], -1);  // a last line without its line feed is not read
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d.pool[20])), "yz");
}

TEST(PrintDrivers, TheDriverSourceSpellsOutTheBytes) {
  compiler::Diagnostics problems;
  auto text = compiler::compile_driver_file({"t.drv.txt", "A Normal = ESC \"P\" 18\n"}, problems);
  ASSERT_TRUE(text) << (problems.empty() ? "" : problems[0].format());
  EXPECT_EQ(*text, "A Normal=\"\x1bP\x12\"\r\n");
  EXPECT_FALSE(compiler::compile_driver_file({"t.drv.txt", "A Bad = 0\n"}, problems));
}

TEST(PrintFiles, ASourceCompilesToTheDraftAndDataSections) {
  compiler::Source form{"f.frm", "form 27 name=excess_sdi_form size=8\npage 1\nfield 3 5 $ 12 name=Amount\nfield 4 5 B 1\n"};
  compiler::Source source{"f.p94.txt", "print 27\npage 1\n|Total the amount {Amount}  {X:1=X}\n"};
  compiler::Diagnostics problems;
  auto bytes = compiler::compile_print_file(source, {form}, problems);
  ASSERT_TRUE(bytes) << (problems.empty() ? "" : problems[0].format());
  // "Total" is dictionary word 30 (after 175), "the" 147, "amount" 171; values and check marks
  // move to their columns.
  const compiler::Bytes expected{'/', '/', '1', 228, '1', 175, 30, ' ', 147, ' ', 171,
                                 223, 18, 225, 0, 223, 28, 226, 1, 'X', 'X', 221, 240,
                                 '/', '/', '2', 228, '1', 223, 18, 225, 0, 223, 28, 226, 1, 'X', 'X', 221, 240};
  EXPECT_EQ(*bytes, expected);
  EXPECT_FALSE(compiler::compile_print_file({"f.p94.txt", "print 27\npage 1\n|{Missing}\n"}, {form}, problems));
}

}  // namespace
