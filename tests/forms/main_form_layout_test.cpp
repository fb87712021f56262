// The main forms' record layouts and their definitions in the built CA94.S94: the places that
// the tax summary, the computations and the return files rely on, and the lines that F6 and the
// override marks work on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/form_table.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "support/bare_program.h"

namespace {

using forms::LineBinding;

// The offset just past the line's value, so a four-byte value at 444 ends at 448. It goes by the
// stored size, which can differ from the width on screen.
int end_of(const LineBinding& b) { return b.offset + forms::stored_size(b.type, b.width); }

TEST(MainFormLayout, Form540KeepsItsLinesWhereTheRecordPutsThem) {
  struct Case {
    int line;
    int offset;
  };
  // The offsets are written out as numbers so that a line added, removed or resized earlier in the
  // layout shows up here. Such a change would move the lines behind it away from where other code
  // looks for them.
  const Case cases[] = {
      {forms::form540::kFilingStatus, 273},   {forms::form540::kTotalExemptionsText, 392},
      {forms::form540::kTax, 444},            {forms::form540::kTotalCredits, 556},
      {forms::form540::kTotalTax, 580},       {forms::form540::kOverpaid, 600},
      {forms::form540::kOwedAfterContributions, 696}, {forms::form540::kLastPreparerText, 868},
  };
  auto f540 = forms::fixed_binding(1);
  // The sizes are asserted before the loop, because the line constants index the layout without a
  // bounds check.
  ASSERT_EQ(static_cast<int>(f540.size()), forms::form540::kLines);
  for (const Case& c : cases) EXPECT_EQ(f540[c.line].offset, c.offset) << "line " << c.line;
}

TEST(MainFormLayout, Form540ALinesShareTheirForm540Places) {
  struct Case {
    int f540a_line;
    int f540_line;
  };
  // Pairs may differ in name and still use the same bytes: the 540A's kExemptionCredits sits where
  // the 540 keeps kTotalCredits, and its kTaxAfterCredits where the 540 keeps kTotalTax. Code that
  // reads the record by place then finds the matching figure for either form.
  const Case cases[] = {
      {forms::form540a::kZip, forms::form540::kZip},
      {forms::form540a::kFilingStatus, forms::form540::kFilingStatus},
      {forms::form540a::kDependentBox, forms::form540::kDependentBox},
      {forms::form540a::kDependentEarnedIncome, forms::form540::kDependentEarnedIncome},
      {forms::form540a::kTotalExemptionsText, forms::form540::kTotalExemptionsText},
      {forms::form540a::kTax, forms::form540::kTax},
      {forms::form540a::kExemptionCredits, forms::form540::kTotalCredits},
      {forms::form540a::kTaxAfterCredits, forms::form540::kTotalTax},
      {forms::form540a::kWithholding, forms::form540::kWithholding},
      {forms::form540a::kTotalPayments, forms::form540::kTotalPayments},
      {forms::form540a::kOverpaid, forms::form540::kOverpaid},
      {forms::form540a::kOwedAfterContributions, forms::form540::kOwedAfterContributions},
      {forms::form540a::kSecondFundName, forms::form540::kSecondFundName},
      {forms::form540a::kPenalty, forms::form540::kPenalty},
      {forms::form540a::kNotesWorksheet, forms::form540::kNotesWorksheet},
      {forms::form540a::kLastPreparerText, forms::form540::kLastPreparerText},
  };
  auto f540 = forms::fixed_binding(1);
  auto f540a = forms::fixed_binding(2);
  ASSERT_EQ(static_cast<int>(f540a.size()), forms::form540a::kLines);
  // Up to kState both forms have the same line numbers as well as the same offsets. For the lines
  // after it the pairs above name each form's own number.
  for (int i = 0; i <= forms::form540::kState; ++i) EXPECT_EQ(f540a[i].offset, f540[i].offset) << i;
  for (const Case& c : cases)
    EXPECT_EQ(f540a[c.f540a_line].offset, f540[c.f540_line].offset) << "540A line " << c.f540a_line;
}

TEST(MainFormLayout, LinesOfOneFormNeitherOverlapNorLeaveTheRecordNorSitOddly) {
  for (int form : {1, 2}) {
    auto lines = forms::fixed_binding(form);
    std::vector<int> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Line numbers need not follow the order of the offsets, so the indexes are sorted by offset
    // first. Then it is enough to compare neighbours: if each line ends at or before the next
    // one's start, no two overlap. Gaps are allowed.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return lines[a].offset < lines[b].offset; });
    for (size_t k = 0; k + 1 < order.size(); ++k)
      EXPECT_LE(end_of(lines[order[k]]), lines[order[k + 1]].offset)
          << "form " << form << " lines " << order[k] << " and " << order[k + 1];
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(end_of(lines[i]), forms::kMainFormRecordBytes) << "form " << form << " line " << i;
      // Values of two bytes or more must start on an even offset, except those of type 'A', which
      // may start anywhere.
      if (forms::stored_size(lines[i].type, lines[i].width) >= 2 && lines[i].type != 'A')
        EXPECT_EQ(lines[i].offset % 2, 0) << "form " << form << " line " << i;
    }
    // Both forms report the whole record as their size, not just the bytes their lines use.
    EXPECT_EQ(forms::form_data_size(form), forms::kMainFormRecordBytes);
  }
}

// The built definitions of both main forms, read as the program reads them.
class MainFormDefinitions : public ::testing::Test {
 protected:
  // Each test gets its own program with C: mapped to the built program directory. If the form list
  // can't be read, the fatal failure here keeps the test body from running.
  void SetUp() override {
    bp->fs.map_drive('C', CA94_PROGRAM_DIR);
    ASSERT_EQ(forms::read_form_list(*bp), 1);
  }
  testing_support::BareProgram bp;
};

TEST_F(MainFormDefinitions, LinesSitOnTheirPagesWithTheirSupportingForms) {
  struct Case {
    int form, line;
    int row, col;
    int support;
    const char* field_string;  // nullptr: none
    bool is_protected;
  };
  // The support column is 0 for a line that opens no other form. The 540's kDependentsCount, for
  // example, opens form 25, and its kTaxableIncome opens none and is protected.
  const Case cases[] = {
      {1, forms::form540::kSsn, 4, 22, 0, "SSN", false},
      {1, forms::form540::kFilingStatus, 17, 60, 0, "1-5", false},
      {1, forms::form540::kDependentsCount, 10, 75, 25, "10", false},
      {1, forms::form540::kStateWages, 15, 65, 28, "12", false},
      {1, forms::form540::kSubtractions, 17, 65, 14, "14", false},
      {1, forms::form540::kAdditions, 19, 65, 14, "16", false},
      {1, forms::form540::kDeduction, 21, 65, 0, nullptr, false},
      {1, forms::form540::kTaxableIncome, 22, 65, 0, nullptr, true},
      {1, forms::form540::kExemptionCredits, 7, 65, 31, "21", false},
      {1, forms::form540::kSchedulePTax, 3, 65, 19, "35", false},
      {1, forms::form540::kTotalTax, 7, 65, 0, nullptr, true},
      {1, forms::form540::kEstimatedPayments, 11, 65, 26, "39", false},
      {1, forms::form540::kPenalty, 19, 65, 13, "63", false},
      {1, forms::form540::kNotesWorksheet, 5, 65, 6, nullptr, false},
      {2, forms::form540a::kFilingStatus, 17, 60, 0, "1-5", false},
      {2, forms::form540a::kClientInformation, 14, 60, 30, nullptr, false},
      {2, forms::form540a::kStandardDeduction, 4, 65, 0, nullptr, false},
      {2, forms::form540a::kExemptionCredits, 11, 65, 32, "18", false},
      {2, forms::form540a::kTaxAfterCredits, 12, 65, 0, nullptr, true},
      {2, forms::form540a::kPenalty, 18, 65, 13, "37", false},
      {2, forms::form540a::kEstimatedTaxWorksheet, 3, 65, 5, nullptr, false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(forms::load_form(*bp, c.form), 1);
    const auto& fields = bp->forms.form_set.fields;
    // The definition and the fixed layout must have the same number of lines, since one line
    // number is used to index both. A line present in only one of them would pair the later fields
    // with the wrong values.
    ASSERT_EQ(fields.size(), forms::fixed_binding(c.form).size());
    const screen::Field& f = fields[c.line];
    SCOPED_TRACE("form " + std::to_string(c.form) + " line " + std::to_string(c.line));
    EXPECT_EQ(f.row, c.row);
    EXPECT_EQ(f.col, c.col);
    EXPECT_EQ(f.extra, c.support);
    // A missing field string is turned into "(none)" on both sides, so that the two compare as
    // text and a null pointer is never read.
    EXPECT_EQ(f.field_string.value_or("(none)"), c.field_string ? c.field_string : "(none)");
    EXPECT_EQ(f.is_protected(), c.is_protected);
  }
}

// A "C" three columns left of each line that the computations leave alone once overridden.
TEST_F(MainFormDefinitions, OverridableLinesCarryTheirMark) {
  struct Case {
    int form, line;
  };
  const Case cases[] = {{1, forms::form540::kDeduction},
                        {1, forms::form540::kFirstContribution},
                        {2, forms::form540a::kStandardDeduction},
                        {2, forms::form540a::kFirstContribution}};
  for (const Case& c : cases) {
    ASSERT_EQ(forms::load_form(*bp, c.form), 1);
    // Taken after load_form, because loading the next case's form replaces the contents of
    // form_set.
    const screen::Field& f = bp->forms.form_set.fields[c.line];
    const auto& items = bp->forms.form_set.items;
    // The mark is a text item of its own, not part of the field, so it is looked up by position.
    // The 540's deduction line at row 21, column 65 needs an item that is exactly "C" at row 21,
    // column 62.
    bool marked = std::any_of(items.begin(), items.end(), [&](const screen::Item& it) {
      return it.row() == f.row && it.col == f.col - 3 && it.text == "C";
    });
    EXPECT_TRUE(marked) << "form " << c.form << " line " << c.line;
  }
}

}  // namespace
