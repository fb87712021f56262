// Attached statements and name lines: statements packed on pages under the heading, a long one
// running over at 55 lines with its caption repeated, the empty statement, copies in a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/print_fixture.h"

using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;
constexpr const char* kHeading = "(1994)  Other Supporting Detail";

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A statement on a line of Form 540 with rows of descriptions and amounts.
void statement(PrintFixture& r, int line, const std::string& name, int rows) {
  r.add(forms::kStatementForm, 0, line);
  r.text(2, name);
  for (int i = 0, m = 3; i < rows; ++i, m += 2) {
    if (m == 33 || m == 66) m += 3;
    r.text(m, "Row " + std::to_string(i + 1));
    r.amount(m + 1, 100 * (i + 1));
  }
  r.main_form();
}

TEST(PrintStatements, NameLinesJoinTheSpousesFirstNamesBeforeASharedLastName) {
  struct Case {
    const char *spouse_last, *line, *spouse;
  } cases[] = {{"SMITH", "JOHN & MARY SMITH", "MARY SMITH"},
               {"JONES", "JOHN SMITH & MARY JONES", "MARY JONES"},
               {"", "JOHN & MARY SMITH", "MARY SMITH"}};
  for (const Case& c : cases) {
    PrintFixture r;
    r.text(form540::kFirstName, "JOHN");
    r.text(form540::kLastName, "SMITH");
    r.text(form540::kSpouseFirstName, "MARY");
    r.text(form540::kSpouseLastName, c.spouse_last);
    print::PrintContext pc = r.context();
    print::build_name_lines(pc);
    EXPECT_EQ(r.p().print.job.name_line, c.line);
    EXPECT_EQ(r.p().print.job.taxpayer_name, "JOHN SMITH");
    EXPECT_EQ(r.p().print.job.spouse_name, c.spouse);
  }
}

TEST(PrintStatements, TwoShortStatementsShareAPageAndTheSecondFollowsAnEmptyLine) {
  PrintFixture r;
  r.text(form540::kFirstName, "JOHN");
  r.text(form540::kLastName, "SMITH");
  r.text(form540::kSsn, "123-45-6789");
  statement(r, form540::kStateWages, "WAGES DETAIL", 2);
  statement(r, form540::kFederalAgi, "AGI DETAIL", 1);
  std::string out = r.print();
  auto pages = testing_support::pages_of(out);
  auto with_heading = std::find_if(pages.begin(), pages.end(), [](const auto& page) {
    return std::find(page.begin(), page.end(), kHeading) != page.end();
  });
  ASSERT_NE(with_heading, pages.end()) << out;
  const std::vector<std::string>& page = *with_heading;
  EXPECT_EQ(count(out, kHeading), 1u);
  // Three empty lines, the heading, an empty line, the name line with the number, an empty
  // line and "=".
  ASSERT_GE(page.size(), 8u);
  EXPECT_EQ(page[3], kHeading);
  EXPECT_EQ(page[5], "     JOHN SMITH                                                 123-45-6789");
  EXPECT_EQ(page[6], "");
  EXPECT_EQ(page[7], std::string(80, '='));
  auto second = std::find(page.begin(), page.end(), "AGI DETAIL");
  ASSERT_NE(second, page.end());
  EXPECT_EQ(*(second - 1), "");
  EXPECT_EQ(*(second - 2), "");
  EXPECT_EQ(*(second - 3), std::string(80, '='));
  auto row = std::find_if(page.begin(), page.end(), [](const std::string& l) { return l.starts_with("     Row 2"); });
  ASSERT_NE(row, page.end());
  EXPECT_EQ(row->substr(46), "         2.00");
  auto total = std::find_if(second, page.end(), [](const std::string& l) { return l.starts_with("     TOTAL"); });
  ASSERT_NE(total, page.end());
}

TEST(PrintStatements, ALongStatementRunsOverAt55LinesWithHeadingAndCaptionRepeated) {
  PrintFixture r;
  statement(r, form540::kStateWages, "LONG DETAIL", 45);
  std::string out = r.print();
  EXPECT_EQ(count(out, kHeading), 2u);
  EXPECT_EQ(count(out, "LONG DETAIL"), 2u);
  auto pages = testing_support::pages_of(out);
  for (const auto& page : pages) {
    if (std::find(page.begin(), page.end(), kHeading) == page.end()) continue;
    EXPECT_LE(page.size(), 57u);  // runs over once a page passes 55 lines
  }
  for (int i = 1; i <= 45; ++i) EXPECT_EQ(count(out, "     Row " + std::to_string(i) + " "), 1u) << i;
}

TEST(PrintStatements, AnEmptyStatementPrintsItsCaptionTotalAndRuleOnly) {
  PrintFixture r;
  statement(r, form540::kStateWages, "EMPTY DETAIL", 0);
  auto lines = testing_support::lines_of(r.print());
  auto caption = std::find(lines.begin(), lines.end(), "EMPTY DETAIL");
  ASSERT_NE(caption, lines.end());
  ASSERT_LT(caption + 5, lines.end());
  EXPECT_EQ(caption[2], "");
  EXPECT_TRUE(caption[3].starts_with("     TOTAL")) << caption[3];
  EXPECT_EQ(caption[4], "");
  EXPECT_EQ(caption[5], std::string(80, '='));
}

TEST(PrintStatements, CopiesPerFormPrintEveryStatementThreeTimesInARow) {
  PrintFixture r;
  statement(r, form540::kStateWages, "WAGES DETAIL", 1);
  r.setting(print::kCopies, '3');
  r.setting(print::kCopiesPerForm, 'Y');
  std::string out = r.print();
  EXPECT_EQ(count(out, "WAGES DETAIL"), 3u);
  EXPECT_EQ(count(out, kHeading), 3u);
}

}  // namespace
