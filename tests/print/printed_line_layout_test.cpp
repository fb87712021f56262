// The printed layout of a few lines: every numbered line of Form 540 shows its number in the
// number column and no caption runs into it, a check mark stands a blank after its caption, the
// 540NR marks and captions keep out of the amount column, a statement's total ends where its
// amounts end, the preparer's address line prints no lone comma, and Schedule CA (540NR)
// prints its residency part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "support/print_fixture.h"

using testing_support::lines_of;
using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;

const std::string* line_starting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines)
    if (l.starts_with(start)) return &l;
  return nullptr;
}

TEST(PrintedLineLayout, Form540LinesShowTheirNumbersInTheNumberColumnAndMarksStandApart) {
  PrintFixture r(1);
  r.character(form540::kSchedulePBox, 'X');
  r.character(form540::kUsePreparerConfiguration, 'Y');
  std::vector<std::string> lines = lines_of(r.print());
  // Line n's number ends where line n + 1's does, and its caption leaves a blank before it.
  struct Case {
    const char *line, *number, *next, *next_number;
  } cases[] = {{"   7  ", "  7", "   8  ", "  8"}, {"  17  ", " 17 |", "  18  ", " 18 |"}, {"  47  ", " 47 |", "  48  ", " 48 |"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string* line = line_starting(lines, c.line);
    const std::string* next = line_starting(lines, c.next);
    ASSERT_TRUE(line && next);
    size_t at = line->find(c.number, 6), next_at = next->find(c.next_number, 6);
    ASSERT_NE(at, std::string::npos) << *line;
    EXPECT_EQ(at + std::string(c.number).size(), next_at + std::string(c.next_number).size()) << *line << "\n" << *next;
  }
  const std::string* line21 = line_starting(lines, "  21  ");
  ASSERT_TRUE(line21);
  EXPECT_NE(line21->find(" P X "), std::string::npos) << *line21;
  // No preparer is set up: the address line holds its caption alone.
  const std::string* address = line_starting(lines, "  Address");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->find(','), std::string::npos) << *address;
}

TEST(PrintedLineLayout, Form540nrMarksAndCaptionsKeepOutOfTheAmountColumn) {
  PrintFixture r(4);
  r.character(forms::form540nr::kFtb3803Box, 'X');
  r.character(forms::form540nr::kSchedulePBox, 'X');
  std::vector<std::string> lines = lines_of(r.print());
  const std::string* tax = line_starting(lines, "  22  ");
  ASSERT_TRUE(tax);
  const size_t amounts = tax->find('|');
  for (const char* mark : {"FTB 3803 X", "Schedule P X"}) {
    SCOPED_TRACE(mark);
    const std::string* line = nullptr;
    for (const std::string& l : lines)
      if (l.find(mark) != std::string::npos) line = &l;
    ASSERT_TRUE(line);
    EXPECT_LT(line->find_last_not_of(' '), amounts) << *line;
  }
}

// Each statement row's amount and the total end in one column.
TEST(PrintedLineLayout, AStatementsTotalEndsWhereItsAmountsEnd) {
  PrintFixture r(1);
  r.add(forms::kStatementForm, 0, form540::kWithholding);
  r.text(2, "WITHHOLDING");
  r.text(3, "First employer");
  r.amount(4, 123456);
  r.amount(1, 123456);
  r.main_form();
  std::vector<std::string> lines = lines_of(r.print());
  const std::string *row = nullptr, *total = nullptr;
  for (const std::string& l : lines) {
    if (l.find("First employer") != std::string::npos) row = &l;
    if (l.starts_with("     TOTAL")) total = &l;
  }
  ASSERT_TRUE(row && total);
  EXPECT_NE(total->find("1,234.56"), std::string::npos) << *total;
  EXPECT_EQ(total->size(), row->size()) << *row << "\n" << *total;
}

// The residency information of Schedule CA (540NR) prints, each value under its column.
TEST(PrintedLineLayout, ScheduleCa540nrPrintsTheResidencyInformation) {
  PrintFixture r(4);
  r.add(forms::kScheduleCaNr, 0, forms::form540nr::kStateWages);
  r.text(forms::schedule_ca_nr::kYourDomicile, "NV");
  r.text(forms::schedule_ca_nr::kYourArrival, "07-01-94");
  r.text(forms::schedule_ca_nr::kYourPriorState, "OR");
  r.text(forms::schedule_ca_nr::kSpouseDeparture, "03-15-94");
  r.text(forms::schedule_ca_nr::kSpouseNewState, "AZ");
  r.main_form();
  std::vector<std::string> lines = lines_of(r.print());
  struct Case {
    const char *caption, *value;
    size_t column;
  } cases[] = {{"State of residence (domicile)", "NV", 49},     {"Became a California resident", "07-01-94", 49},
               {"State of prior residence", "OR", 49},          {"Became a nonresident", "03-15-94", 63},
               {"New state of residence", "AZ", 63}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const std::string* line = nullptr;
    for (const std::string& l : lines)
      if (l.find(c.caption) != std::string::npos) line = &l;
    ASSERT_TRUE(line);
    EXPECT_EQ(line->compare(c.column, std::string(c.value).size(), c.value), 0) << *line;
  }
}

}  // namespace
