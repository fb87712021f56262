// Form 540EZ, Form 540NR and the dependents statement: where their lines live in the record, and
// the built definitions of those forms and of the small forms that feed the main form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/form_table.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "support/bare_program.h"

namespace {

using forms::LineBinding;
namespace form540 = forms::form540;
namespace ez = forms::form540ez;
namespace nr = forms::form540nr;

// One past the last byte of a line's value, so a line covers the half-open range from offset to
// end_of. The size comes from the type and width together, not from the width alone.
int end_of(const LineBinding& b) { return b.offset + forms::stored_size(b.type, b.width); }

// The places that code reading "the main form" relies on, whichever main form the return has.
TEST(OtherFormLayout, MainFormLinesShareTheirForm540Places) {
  // line indexes the binding of the given form and f540_line the binding of form 1; the two
  // numbers differ in general, and only the offsets behind them have to agree.
  struct Case {
    int form, line, f540_line;
  };
  const Case cases[] = {
      {3, ez::kSsn, form540::kSsn},
      {3, ez::kSpouseFirstName, form540::kSpouseFirstName},
      {3, ez::kZip, form540::kZip},
      {3, ez::kFilingStatus, form540::kFilingStatus},
      {3, ez::kDependentBox, form540::kDependentBox},
      {3, ez::kDependentEarnedIncome, form540::kDependentEarnedIncome},
      {3, ez::kTax, form540::kTax},
      {3, ez::kExemptionCredits, form540::kTotalCredits},
      {3, ez::kTaxAfterCredits, form540::kTotalTax},
      {3, ez::kWithholding, form540::kWithholding},
      {3, ez::kTotalPayments, form540::kTotalPayments},
      {3, ez::kOverpaid, form540::kOverpaid},
      {3, ez::kOwedAfterContributions, form540::kOwedAfterContributions},
      {3, ez::kLastPreparerText, form540::kLastPreparerText},
      {4, nr::kZip, form540::kZip},
      {4, nr::kFilingStatus, form540::kFilingStatus},
      {4, nr::kDependentsCount, form540::kDependentsCount},
      {4, nr::kTotalExemptionsText, form540::kTotalExemptionsText},
      {4, nr::kTaxableIncome, form540::kTaxableIncome},
      {4, nr::kTax, form540::kTax},
      {4, nr::kAdditionalTax, form540::kFirstAdditionalTax},
      {4, nr::kScheduleSCredit, form540::kScheduleSCredit},
      {4, nr::kTotalCredits, form540::kTotalCredits},
      {4, nr::kTaxAfterCredits, form540::kTaxAfterCredits},
      {4, nr::kTotalTax, form540::kTotalTax},
      {4, nr::kEstimatedPayments, form540::kEstimatedPayments},
      {4, nr::kExcessSdi, form540::kExcessSdi},
      {4, nr::kOverpaid, form540::kOverpaid},
      {4, nr::kOwedAfterContributions, form540::kOwedAfterContributions},
      {4, nr::kPenalty, form540::kPenalty},
      {4, nr::kLastPreparerText, form540::kLastPreparerText},
  };
  // Form 1 is the reference that forms 3 and 4 are measured against.
  auto f540_lines = forms::fixed_binding(1);
  // Only the starts are compared here. That a shared place also has the same size is checked by
  // the next test.
  for (const Case& c : cases)
    EXPECT_EQ(forms::fixed_binding(c.form)[c.line].offset, f540_lines[c.f540_line].offset)
        << "form " << c.form << " line " << c.line;
}

// A line either takes the place of a Form 540 line of the same size or stays clear of all of
// them, so that blanking or reading the main form never mixes two lines. The one exception is
// Form 540NR's ZIP code, a character wider, which takes the byte of Form 540's federal return
// box, a line Form 540NR does not have.
TEST(OtherFormLayout, LinesTakeAForm540PlaceOrAPlaceOfTheirOwn) {
  // The check is one-sided: it walks the lines of forms 3 and 4, so a Form 540 place that neither
  // of them uses goes unnoticed.
  auto f540_lines = forms::fixed_binding(1);
  for (int form : {3, 4}) {
    auto lines = forms::fixed_binding(form);
    for (size_t i = 0; i < lines.size(); ++i) {
      // Collects each Form 540 line that shares at least one byte with this line. Ranges that only
      // meet do not count: bytes 10 to 13 end at 14, and a line starting at 14 fails the strict
      // comparison.
      std::vector<int> touched;
      for (size_t k = 0; k < f540_lines.size(); ++k)
        if (lines[i].offset < end_of(f540_lines[k]) && f540_lines[k].offset < end_of(lines[i]))
          touched.push_back(static_cast<int>(k));
      SCOPED_TRACE("form " + std::to_string(form) + " line " + std::to_string(i));
      // The wide ZIP code has to touch exactly these two lines, in ascending line order because k
      // counts upwards. Without the continue it would fail the single-line assertion below.
      if (form == 4 && static_cast<int>(i) == nr::kZip) {
        EXPECT_EQ(touched, (std::vector<int>{form540::kZip, form540::kNoFederalReturnBox}));
        continue;
      }
      // Clear of every Form 540 line, so this is a place of its own and there is nothing to
      // compare.
      if (touched.empty()) continue;
      // Two or more entries would mean that writing this one line changes several Form 540 lines.
      ASSERT_EQ(touched.size(), 1u);
      EXPECT_EQ(lines[i].offset, f540_lines[touched[0]].offset);
      // Equal starts are not enough. If this line were shorter, the tail of the Form 540 line
      // would keep old bytes; if longer, it would spill past the place it takes.
      EXPECT_EQ(end_of(lines[i]), end_of(f540_lines[touched[0]]));
    }
  }
}

// Sorts line numbers by offset and compares neighbours only. That is enough: when each line ends
// no later than the next one starts, no two lines further apart can overlap either.
TEST(OtherFormLayout, LinesOfOneFormNeitherOverlapNorLeaveTheRecord) {
  for (int form : {3, 4, 25}) {
    auto lines = forms::fixed_binding(form);
    // An empty binding would pass all the loops below without checking anything.
    ASSERT_FALSE(lines.empty());
    std::vector<int> order(lines.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return lines[a].offset < lines[b].offset; });
    // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list. Equality is allowed, as lines may follow each other without a gap.
    for (size_t k = 0; k + 1 < order.size(); ++k)
      EXPECT_LE(end_of(lines[order[k]]), lines[order[k + 1]].offset)
          << "form " << form << " lines " << order[k] << " and " << order[k + 1];
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(end_of(lines[i]), forms::form_data_size(form)) << "form " << form << " line " << i;
      // Values of two bytes or more must start on an even offset. Type 'A' is exempt, since the
      // 21-byte names of form 25 start at 21 * k and so at odd offsets such as 21 and 63.
      if (forms::stored_size(lines[i].type, lines[i].width) >= 2 && lines[i].type != 'A') {
        EXPECT_EQ(lines[i].offset % 2, 0) << "form " << form << " line " << i;
      }
    }
  }
  // The fifteen names take 15 * 21 = 315 bytes of this, which leaves 180 for the other lines of
  // the statement.
  EXPECT_EQ(forms::form_data_size(25), 495);
}

// The dependents count reads the fifteen names as one list of 21-byte texts from the start.
TEST(OtherFormLayout, DependentNamesAreOneList) {
  auto lines = forms::fixed_binding(25);
  // Fatal, because the loop below indexes the binding with name_line(k) and must not run past its
  // end.
  ASSERT_EQ(static_cast<int>(lines.size()), forms::dependents_statement::kLines);
  for (int k = 0; k < forms::dependents_statement::kDependents; ++k) {
    // The step is the width of 20 plus one more byte, so the third name, k = 2, starts at 42. Any
    // other line placed between two names would break the list.
    EXPECT_EQ(lines[forms::dependents_statement::name_line(k)].offset, 21 * k);
    EXPECT_EQ(lines[forms::dependents_statement::name_line(k)].width, 20);
  }
}

// The built definitions, read as the program reads them.
class OtherFormDefinitions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drive has to be mapped before the form list is read. A failed assertion in SetUp keeps
    // the test body from running, so no test works on an empty form table.
    bp->fs.map_drive('C', CA94_PROGRAM_DIR);
    ASSERT_EQ(forms::read_form_list(*bp), 1);
  }
  // Returns a reference into the program's one form set, so the next load replaces what it refers
  // to; use the result before loading another form. The check is an EXPECT because an ASSERT
  // cannot be used in a function that returns a value.
  const std::vector<screen::Field>& load(int form) {
    EXPECT_EQ(forms::load_form(*bp, form), 1) << "form " << form;
    return bp->forms.form_set.fields;
  }
  // Loads the form first, so that the items searched belong to the same form as the line. A line
  // at column 40 needs an item "C" on its own row at column 37.
  bool marked_c(int form, int line) {
    const screen::Field& f = load(form)[line];
    const auto& items = bp->forms.form_set.items;
    return std::any_of(items.begin(), items.end(), [&](const screen::Item& it) {
      return it.row() == f.row && it.col == f.col - 3 && it.text == "C";
    });
  }
  testing_support::BareProgram bp;
};

// Every line's value is bound inside its form's record, for the sequential forms too.
TEST_F(OtherFormDefinitions, EveryLineIsBoundInsideItsRecord) {
  struct Case {
    int form, lines, pages;
  };
  const Case cases[] = {{3, ez::kLines, 5},          {4, nr::kLines, 8},
                        {25, forms::dependents_statement::kLines, 1}, {26, forms::estimated_payments_form::kLines, 1},
                        {27, forms::excess_sdi_form::kLines, 1}, {28, forms::statement_form::kLines, 3},
                        {32, forms::minimum_tax_worksheet::kLines, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form));
    const auto& fields = load(c.form);
    ASSERT_EQ(static_cast<int>(fields.size()), c.lines);
    EXPECT_EQ(bp->form_table[c.form].last_page, c.pages);
    // Forms up to 4 keep their values in the main record, the others in the working area.
    // Comparing against the wrong buffer would make the bounds below meaningless.
    const uint8_t* record = c.form <= 4 ? bp->forms.main_record.data() : bp->forms.working_area.data();
    for (size_t i = 0; i < fields.size(); ++i) {
      const screen::Field& f = fields[i];
      int type = f.value_type();
      // Bytes taken by the value: text (type 0) needs its length plus one, so ten characters take
      // 11; types 1 and 2 take one byte, type 3 two, and the rest four.
      int size = type == 0 ? f.length + 1 : type <= 2 ? 1 : type == 3 ? 2 : 4;
      EXPECT_GE(f.value, record) << "line " << i;
      // The end may equal the end of the record, as it is one past the last byte.
      EXPECT_LE(f.value + size, record + forms::form_data_size(c.form)) << "line " << i;
      EXPECT_TRUE(f.row >= 2 && f.row <= 23) << "line " << i;
    }
  }
}

// F6 opens the forms that the cross-reference table hangs on these lines; the cursor must be
// able to stop on them.
TEST_F(OtherFormDefinitions, SupportingFormsHangOnTheirLines) {
  struct Case {
    int form, line, support;
  };
  const Case cases[] = {
      {3, ez::kClientInformation, 30},  {3, ez::kFilingWorksheet, 7},
      {3, ez::kNotesWorksheet, 6},      {4, nr::kClientInformation, 30},
      {4, nr::kDependentsCount, 25},    {4, nr::kSubtractions, 15},
      {4, nr::kAdditions, 15},          {4, nr::kFtb3800Tax, 9},
      {4, nr::kFtb3803Tax, 10},         {4, nr::kExemptionCredits, 31},
      {4, nr::kScheduleSCredit, 22},    {4, nr::kCredit194, 8},
      {4, nr::kFurtherCredits, 20},     {4, nr::kSchedulePTax, 20},
      {4, nr::kEarlyDistributionTax, 11}, {4, nr::kEstimatedPayments, 26},
      {4, nr::kExcessSdi, 27},          {4, nr::kPenalty, 13},
      {4, nr::kEstimatedTaxWorksheet, 5}, {4, nr::kFilingWorksheet, 7},
      {4, nr::kNotesWorksheet, 6},
  };
  // Loads the form anew for each case, so f is always read before the next load replaces the
  // fields.
  for (const Case& c : cases) {
    const screen::Field& f = load(c.form)[c.line];
    EXPECT_EQ(f.extra, c.support) << "form " << c.form << " line " << c.line;
    EXPECT_FALSE(f.is_protected()) << "form " << c.form << " line " << c.line;
  }
  // Goes beyond the table above and takes each line that has a supporting form. The range
  // expression runs load once per form, so the fields stay in place during the inner loop.
  for (int form : {3, 4, 25, 26, 27, 28, 32})
    for (const screen::Field& f : load(form))
      if (f.extra != 0) {
        EXPECT_FALSE(f.is_protected()) << "form " << form << " row " << int(f.row);
        // A line without a check string counts as empty here; "SSN" and "1-5" just fit the limit
        // of three characters.
        EXPECT_LE(f.field_string.value_or("").size(), 3u) << "form " << form << " row " << int(f.row);
      }
}

TEST_F(OtherFormDefinitions, LinesCarryTheirChecksAndProtection) {
  struct Case {
    int form, line;
    const char* field_string;  // nullptr: none
    bool is_protected;
  };
  const Case cases[] = {
      {3, ez::kFirstEligibilityAnswer, nullptr, false},
      {3, ez::kEligibilityResult, nullptr, true},
      {3, ez::kSsn, "SSN", false},
      {3, ez::kState, "ST", false},
      {3, ez::kFilingStatus, "1-5", false},
      {3, ez::kDependentBox, "X", false},
      {3, ez::kTaxableIncome, nullptr, true},
      {3, ez::kTaxAfterCredits, nullptr, true},
      {4, nr::kSpouseSsn, "SSN", false},
      {4, nr::kFilingStatus, "1-5", false},
      {4, nr::kYourBlindBox, "X", false},
      {4, nr::kCaliforniaRatio, nullptr, true},
      {4, nr::kTotalTax, nullptr, true},
      {4, nr::kOwedAfterContributions, nullptr, true},
      {26, forms::estimated_payments_form::kTotal, nullptr, true},
      {27, forms::excess_sdi_form::kYourMaximum, nullptr, true},
      {28, forms::statement_form::kTitle, nullptr, true},
      {28, forms::statement_form::kTotal, nullptr, true},
      {28, forms::statement_form::kName, nullptr, false},
  };
  for (const Case& c : cases) {
    const screen::Field& f = load(c.form)[c.line];
    SCOPED_TRACE("form " + std::to_string(c.form) + " line " + std::to_string(c.line));
    // Both sides turn a missing string into "(none)", so a line with no check string differs from
    // one whose string is empty.
    EXPECT_EQ(f.field_string.value_or("(none)"), c.field_string ? c.field_string : "(none)");
    EXPECT_EQ(f.is_protected(), c.is_protected);
  }
  const screen::Field& result = load(3)[ez::kEligibilityResult];
  // Both messages are 39 characters long, so a shorter line could not hold either of them whole.
  EXPECT_GE(result.length, std::string("* You ARE eligible to file Form 540EZ *").size());
  EXPECT_GE(result.length, std::string("You ARE NOT eligible to file Form 540EZ").size());
}

// A "C" three columns left of each line that the computations leave alone once overridden; the
// cursor stops there so that F9 can reach it.
TEST_F(OtherFormDefinitions, OverridableLinesCarryTheirMark) {
  struct Case {
    int form, line;
  };
  const Case cases[] = {{3, ez::kStandardDeduction}, {3, ez::kFirstContribution},
                        {4, nr::kDeduction},         {4, nr::kProratedTax},
                        {4, nr::kFirstContribution}};
  for (const Case& c : cases) {
    // Two conditions per line: the mark must be printed beside it, and the line itself must not be
    // protected, or the cursor would skip it.
    EXPECT_TRUE(marked_c(c.form, c.line)) << "form " << c.form << " line " << c.line;
    EXPECT_FALSE(load(c.form)[c.line].is_protected()) << "form " << c.form << " line " << c.line;
  }
}

// Each page of the statement repeats its title, total and name lines before its 15 rows.
TEST_F(OtherFormDefinitions, StatementPagesHoldFifteenRowsEach) {
  load(28);
  for (int page = 1; page <= 3; ++page) {
    int first = forms::page_first_line(*bp, 28, page);
    EXPECT_EQ(first, forms::statement_form::kLinesPerPage * (page - 1));
    EXPECT_EQ(forms::page_end_line(*bp, 28, page), first + forms::statement_form::kLinesPerPage);
  }
  const auto& fields = load(28);
  // row counts through all the pages. Row 17 is the third row of page 2, and 17 % 15 = 2 gives the
  // row of page 1 that must share its screen position.
  for (int row = 0; row < forms::statement_form::kRows; ++row) {
    const screen::Field& d = fields[forms::statement_form::description_line(row)];
    const screen::Field& a = fields[forms::statement_form::amount_line(row)];
    EXPECT_EQ(d.row, a.row) << "row " << row;
    EXPECT_EQ(d.row, fields[forms::statement_form::description_line(row % forms::statement_form::kRowsPerPage)].row);
  }
}

}  // namespace
