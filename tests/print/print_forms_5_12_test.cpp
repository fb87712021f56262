// The print files of the estimate, notes, filing and credit 194 worksheets, FTB 3800, FTB 3803,
// the early distribution worksheet and the depreciation adjustment worksheet: every value at
// its line's place in Draft, the same places without the form's texts in Data, the headings'
// names and numbers, and the pages left out that hold no value.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/print_fixture.h"

using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;
namespace estimate_worksheet = forms::estimate_worksheet;
namespace credit194_worksheet = forms::credit194_worksheet;
namespace ftb3800 = forms::ftb3800;
namespace ftb3803 = forms::ftb3803;
namespace early_distribution = forms::early_distribution;
namespace depreciation_adjustment = forms::depreciation_adjustment;
using Page = std::vector<std::string>;
using Pages = std::vector<Page>;

// A value of the copy (line >= 0) or a named item (line -1) and where it prints: on the row
// `below` rows under the nth row that holds the caption (nth 0: nowhere), right of the caption.
// text is what prints when it is not the value itself (a named item, a check mark).
struct Mark {
  // An index as forms::line takes it, in the copy's own numbering. A line of 0 or more gets a
  // value from put_value. With -1 nothing is stored in the copy, and what must print comes from
  // the main form or from a heading, so the mark has to bring its own text.
  int line;
  std::string caption;
  // put_value stores this for lines of type kChar and ignores it for the other types. It is also
  // the expected text unless the mark gives another one: the filing status mark of FTB 3800 stores
  // a 3 and expects an X beside the caption for 3.
  char character = 'X';  // the value of a one-character line
  // Zero means the caption's own row, to the right of the caption. With a greater number the whole
  // lower row is searched from its first column, because the caption does not stand there. A
  // voucher's amount has 8: with "Voucher 1" on row 10 it is looked for on row 18 of the same
  // page.
  int below = 0;
  // Counts rows that hold the caption, through the pages in order; a row holding it twice counts
  // once. Zero is for a line that must have a value but has no place of its own on the paper, and
  // the test then skips the search.
  int nth = 1;
  std::string text = "";
};

struct FormCase {
  int form;
  int main_line;  // the main-form line the copy hangs on
  // The position in this list decides the value: the mark at index k gets the value number k + 1.
  // Inserting a mark shifts the values of the marks behind it, which does no harm because the
  // expected texts are taken from put_value and not written in the table.
  std::vector<Mark> marks;
};

// John and Mary Smith, filing jointly.
void fill_main_form(PrintFixture& r) {
  // The cases rely on these values. Marks with line -1 expect the joint names and the first number
  // in the headings, the early distribution case expects the spouse's name and number, and the
  // vouchers expect the address split into street and apartment. A change here needs the same
  // change in those texts.
  r.text(form540::kFirstName, "JOHN");
  r.text(form540::kLastName, "SMITH");
  r.text(form540::kSsn, "123-45-6789");
  r.text(form540::kSpouseFirstName, "MARY");
  r.text(form540::kSpouseLastName, "SMITH");
  r.text(form540::kSpouseSsn, "987-65-4321");
  r.text(form540::kAddress, "12 OAK ST APT 5");
  r.text(form540::kCity, "FRESNO");
  r.text(form540::kState, "CA");
  r.text(form540::kZip, "93701");
  r.character(form540::kFilingStatus, '2');
}

// Holds for 0 to 99: 7 gives "07" and 26 gives "26". The list of marks of a form must therefore
// stay below a hundred, since the mark's number is used as the cents.
std::string two_digits(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }

// Puts the k-th value of its type on the line of the loaded copy; returns its printed text.
// Amounts are 1,234.00 + k dollars and k cents, so no two are alike.
std::string put_value(PrintFixture& r, const Mark& m, int k) {
  // The field is looked up in the copy that is loaded now, so the new copy must still be the
  // loaded one when the marks are filled. The switch goes by the field's own type; the table of
  // marks does not have to state it.
  screen::Field& f = forms::line(r.p(), m.line);
  switch (f.value_type()) {
    case forms::kMoney:
    case forms::kMoneyZ: {
      // For k = 26 the dollars are 1260 and the stored amount is 126026 cents, which prints as
      // "1,260.26". The part after the comma needs no leading zeros because it starts at 235 and
      // grows. The cents alone would already tell two marks of one row apart.
      int dollars = 1234 + k;
      r.amount(m.line, dollars * 100 + k);
      return "1," + std::to_string(dollars % 1000) + "." + two_digits(k);
    }
    case forms::kPercent:
      // Percentages are held in hundredths: k = 12 stores 4212 and is expected as "42.12".
      r.amount(m.line, 4200 + k);
      return "42." + two_digits(k);
    case forms::kInt16:
      forms::set_int16(f.value, static_cast<int16_t>(10 + k));
      return std::to_string(10 + k);
    case forms::kChar:
      r.character(m.line, m.character);
      return std::string(1, m.character);
    default: {
      // A field of up to four characters gets just the number, such as "11", because "TEXT11"
      // needs six places and would not come back whole from the print file.
      std::string t = f.length <= 4 ? std::to_string(10 + k) : "TEXT" + std::to_string(10 + k);
      r.text(m.line, t);
      return t;
    }
  }
}

// Prints one copy in the mode given (Draft "1", Data "2"), as the job prints a form copy.
Pages print_copy(PrintFixture& r, int form, int copy, char mode) {
  // The main form is made current before the context is built and the name lines are made,
  // whatever copy the caller was filling. The copy to print is named by its number further down,
  // so it does not have to be the loaded one here.
  r.main_form();
  print::PrintContext c = r.context();
  print::build_name_lines(c);
  // EXPECT is used here and below because this function returns a value: the ASSERT macros of
  // GoogleTest return without one and compile only in functions returning void.
  EXPECT_TRUE(print::open_print_output(c, "C:\\OUT.LDT"));
  print::set_form_mode_flag(c, form);
  // Written after set_form_mode_flag so that 'N' is the value in force when the copy prints,
  // whatever that call put there. The mode the caller asks for goes in through the alternate mode
  // setting, and the Draft and Data runs differ in nothing else.
  c.s.job.form_mode_flag = 'N';
  r.setting(print::kAlternateMode, mode);
  EXPECT_NE(print::print_form_copy(c, copy), print::kStopped);
  // The output is closed before the file is read. Both modes print to the same file name, so the
  // pages are split into strings of their own here, and the Draft pages stay valid when the Data
  // run prints.
  print::close_print_output(c);
  return testing_support::pages_of(r.fx.file("OUT.LDT"));
}

// A column of npos means the text was not found, and this is what callers must test first. The
// page and row are then either both zero without meaning, or those of a caption that was found
// while the text beside it was not.
struct Place {
  size_t page = 0, row = 0, column = std::string::npos;
};

// The row of the mark's caption and the column of its text on the row it prints on.
Place find_place(const Pages& pages, const Mark& m, const std::string& text) {
  // Goes on counting from page to page and is not reset. The increment stands behind the || below,
  // so rows without the caption do not raise it.
  int seen = 0;
  for (size_t p = 0; p < pages.size(); ++p)
    for (size_t i = 0; i < pages[p].size(); ++i) {
      size_t at = pages[p][i].find(m.caption);
      if (at == std::string::npos || ++seen != m.nth) continue;
      // A place below the end of the page counts as not found; the search does not run on into the
      // next page.
      if (i + m.below >= pages[p].size()) return {};
      // Starting behind the caption keeps a short value from being found inside the caption
      // itself. The schedule letter E, for example, also stands in "(C, E or F)".
      size_t from = m.below == 0 ? at + m.caption.size() : 0;
      // Gives the first match on the row. Rows with several values, such as an installment with
      // its amount, the part applied and the part due, work because put_value gives them different
      // amounts.
      return {p, i + m.below, pages[p][i + m.below].find(text, from)};
    }
  return {};
}

// The date beside the heading, then twenty lines of notes, one a row under it.
std::vector<Mark> notes_marks() {
  std::vector<Mark> marks{{20, "NOTES WORKSHEET"}};
  for (int i = 0; i < 20; ++i) marks.push_back({i, "NOTES WORKSHEET", 'X', 2 + i});
  return marks;
}

// The list is built on the first call and kept, so the reference stays good for the whole run. The
// estimate's installment lines lie in groups of three per due date, hence the steps of 3, 6 and 9
// from the first one. The due amounts are listed twice, once for the worksheet row and once for
// the voucher. The owner '2' in the early distribution case is what makes the heading show the
// spouse instead of the joint names.
const std::vector<FormCase>& form_cases() {
  static const std::vector<FormCase> cases = {
      {forms::kEstimateWorksheet,
       form540::kEstimatedTaxWorksheet,
       {{estimate_worksheet::kFarmerFisherman, "Farmer or fisherman"},
        {estimate_worksheet::kAgi, "  1 California adjusted gross income"},
        {estimate_worksheet::kCaliforniaSourceAgi, "California-source part of line 1"},
        {estimate_worksheet::kItemizedDeductions, " 2a Itemized deductions"},
        {estimate_worksheet::kStandardDeduction, "  b Standard deduction"},
        {estimate_worksheet::kDeduction, "  c Larger of line 2a or line 2b"},
        {estimate_worksheet::kTaxableIncome, "  3 Subtract line 2c from line 1"},
        {estimate_worksheet::kTax, "  4 Tax on the amount on line 3"},
        {estimate_worksheet::kExemptionCredits, "  5 Exemption credits"},
        {estimate_worksheet::kTaxLessExemptionCredits, "  6 Subtract line 5 from line 4"},
        {estimate_worksheet::kOtherTaxes, "  7 Tax on accumulation distributions"},
        {estimate_worksheet::kTotalTax, "  8 Add lines 6 and 7"},
        {estimate_worksheet::kCredits, "  9 Credits (credit codes"},
        {estimate_worksheet::kNetTax, " 10 Subtract line 9 from line 8"},
        {estimate_worksheet::kMinimumTax, " 11 Alternative minimum tax"},
        {estimate_worksheet::kEstimatedTax, " 12 Total estimated tax"},
        {estimate_worksheet::kRequiredPayment, "13a Line 12 times 80%"},
        {estimate_worksheet::kLastYearTax, "  b Tax shown on your 1994 return"},
        {estimate_worksheet::kEstimate, "  c Required annual payment"},
        {estimate_worksheet::kWithholding, " 14 California income tax to be withheld"},
        {estimate_worksheet::kBalance, " 15 Subtract line 14 from line 13c"},
        {estimate_worksheet::kOverpaymentApplied, " 16 1994 overpayment applied"},
        {estimate_worksheet::kBalanceDue, " 17 Balance."},
        {estimate_worksheet::kFirstInstallment, "1 Due April 15, 1995"},
        {estimate_worksheet::kFirstApplied, "1 Due April 15, 1995"},
        {estimate_worksheet::kFirstDue, "1 Due April 15, 1995"},
        {estimate_worksheet::kFirstInstallment + 3, "2 Due June 15, 1995"},
        {estimate_worksheet::kFirstApplied + 3, "2 Due June 15, 1995"},
        {estimate_worksheet::kFirstDue + 3, "2 Due June 15, 1995"},
        {estimate_worksheet::kFirstInstallment + 6, "3 Due Sept. 15, 1995"},
        {estimate_worksheet::kFirstApplied + 6, "3 Due Sept. 15, 1995"},
        {estimate_worksheet::kFirstDue + 6, "3 Due Sept. 15, 1995"},
        {estimate_worksheet::kLastInstallment, "4 Due Jan. 16, 1996"},
        {estimate_worksheet::kFirstApplied + 9, "4 Due Jan. 16, 1996"},
        {estimate_worksheet::kFirstDue + 9, "4 Due Jan. 16, 1996"},
        // The vouchers: each with the installment due, the names, numbers and address.
        {estimate_worksheet::kFirstDue, "Voucher 1", 'X', 8},
        {estimate_worksheet::kFirstDue + 3, "Voucher 2", 'X', 8},
        {estimate_worksheet::kFirstDue + 6, "Voucher 3", 'X', 8},
        {estimate_worksheet::kFirstDue + 9, "Voucher 4", 'X', 8},
        {-1, "Voucher 1", 'X', 2, 1, "JOHN            SMITH"},
        {-1, "Voucher 1", 'X', 2, 1, "123-45-6789"},
        {-1, "Voucher 1", 'X', 4, 1, "MARY            SMITH"},
        {-1, "Voucher 1", 'X', 4, 1, "987-65-4321"},
        {-1, "Voucher 1", 'X', 6, 1, "12 OAK ST"},
        {-1, "Voucher 1", 'X', 6, 1, "APT   5"},
        {-1, "Voucher 1", 'X', 8, 1, "FRESNO             CA  93701"},
        {-1, "Voucher 4", 'X', 2, 1, "JOHN            SMITH"},
        {-1, "Voucher 4", 'X', 8, 1, "FRESNO             CA  93701"}}},
      {forms::kNotesWorksheet,
       form540::kNotesWorksheet,
       notes_marks()},
      {forms::kFilingWorksheet,
       form540::kFilingWorksheet,
       {{0, "The return is signed and dated (by both spouses on a joint return)"},
        {1, "The social security numbers agree with the cards"},
        {2, "The filing status and the exemptions are checked"},
        {3, "Copy 2 of every Form W-2, W-2G and 1099 with tax withheld is attached"},
        {4, "Schedule CA and the other schedules and forms are attached"},
        {5, "The supporting statements are attached"},
        {6, "A copy of the federal return is attached where it is asked for"},
        {7, "The check is payable to the Franchise Tax Board"},
        {8, "The social security number and the form are written on the check"},
        {9, "Form 5805 is attached when a penalty is shown"},
        {10, "The 1995 estimated tax vouchers are given to the client"},
        {11, "The client has a copy of the return for the records"},
        {12, "The return goes in the envelope with the label from the booklet"},
        {13, "The postage is enough for the return and its attachments"},
        {14, "The return is mailed by the due date"},
        {15, "Date the return was mailed"}}},
      {forms::kCredit194Worksheet,
       form540::kCredit194,
       {{credit194_worksheet::kCode, "Code from the instructions", '3'},
        {credit194_worksheet::kFirstAmount, "  1 Spouse's vanpool costs"},
        {credit194_worksheet::kFirstAtRate, "  2 Line 1 times 40%"},
        {credit194_worksheet::kFirstLimit, "  3 Limit for the code"},
        {credit194_worksheet::kFirstCredit, "  4 Smaller of line 2 or line 3"},
        {credit194_worksheet::kSecondAmount, "  5 Your vanpool costs"},
        {credit194_worksheet::kSecondAtRate, "  6 Line 5 times 40%"},
        {credit194_worksheet::kSecondLimit, "  7 Limit for the code"},
        {credit194_worksheet::kSecondCredit, "  8 Smaller of line 6 or line 7"},
        {credit194_worksheet::kEarlierCarryover, "  9 Carryover of credit 194"},
        {credit194_worksheet::kCredit, " 10 Credit 194. Add lines 4, 8 and 9"},
        {credit194_worksheet::kAmountUsed, " 11 Credit 194 used this year"},
        {credit194_worksheet::kCarryover, " 12 Carryover to 1995"}}},
      {forms::kFtb3800,
       form540::kFtb3800Tax,
       {{-1, "Child's name as shown on return", 'X', 0, 1, "JOHN & MARY SMITH"},
        {-1, "Child's social security number", 'X', 0, 1, "123-45-6789"},
        {ftb3800::kParentName, "Parent's name"},
        {ftb3800::kParentSsn, "Parent's social security number"},
        {ftb3800::kParentFilingStatus, "3 Married filing separate", '3', 0, 1, "X"},
        {ftb3800::kChildAge, "Child's age at the end of 1994"},
        {ftb3800::kInvestmentIncome, "  1 Child's investment income"},
        {ftb3800::kBase, "  2 Base amount"},
        {ftb3800::kExcess, "  3 Subtract line 2 from line 1"},
        {ftb3800::kChildTaxableIncome, "  4 Child's taxable income"},
        {ftb3800::kNetInvestmentIncome, "  5 Net investment income."},
        {ftb3800::kParentTaxableIncome, "  6 Parent's taxable income"},
        {ftb3800::kOtherChildren, "  7 Net investment income of the other children"},
        {ftb3800::kParentIncome, "  8 Add lines 5, 6 and 7"},
        {ftb3800::kTaxOnParentIncome, "  9 Tax on line 8"},
        {ftb3800::kParentTax, " 10 Parent's tax"},
        {ftb3800::kShare, " 11 Subtract line 10 from line 9"},
        {ftb3800::kAllChildren, "12a Add lines 5 and 7"},
        {ftb3800::kChildRatio, "  b Divide line 5 by line 12a"},
        {ftb3800::kChildShare, " 13 Multiply line 11 by line 12b"},
        {ftb3800::kRestOfIncome, " 14 Subtract line 5 from line 4"},
        {ftb3800::kTaxOnRest, " 15 Tax on line 14"},
        {ftb3800::kTaxSum, " 16 Add lines 13 and 15"},
        {ftb3800::kTaxOnWhole, " 17 Tax on line 4"},
        {ftb3800::kChildTax, " 18 Child's tax."}}},
      {forms::kFtb3803,
       form540::kFtb3803Tax,
       {{-1, "Parent's name(s) as shown on return", 'X', 0, 1, "JOHN & MARY SMITH"},
        {-1, "Parent's social security number", 'X', 0, 1, "123-45-6789"},
        {ftb3803::kChildName, "Child's name"},
        {ftb3803::kChildSsn, "Child's social security number"},
        {ftb3803::kChildBirthDate, "Child's date of birth"},
        {ftb3803::kIncome, "  1 Child's interest and dividends"},
        {ftb3803::kFederalInterest, "  2 Interest on U.S. obligations"},
        {ftb3803::kOtherStatesInterest, "  3 Interest on bonds of other states"},
        {ftb3803::kCapitalGainDistributions, "Capital gain distributions included in line 1"},
        {ftb3803::kLimited, "  4 Smaller of line 1 or line 2"},
        {ftb3803::kDifference, "  5 Subtract line 4 from line 1"},
        {ftb3803::kAdjusted, "  6 Add line 3 to line 1"},
        {ftb3803::kBase, "  7 Base amount"},
        {ftb3803::kExcessOverBase, "  8 Subtract line 7 from line 6"},
        {ftb3803::kOverHalfBase, "  9 Subtract $500 from line 6"},
        {ftb3803::kTax, " 10 Tax. 1% of line 9"}}},
      {forms::kEarlyDistribution,
       form540::kEarlyDistributionTax,
       {{early_distribution::kOwner, "Whose plan", '2', 0, 0},  // names the owner; not printed itself
        {-1, "Name as shown on return", 'X', 0, 1, "MARY SMITH"},
        {-1, "Social security number", 'X', 0, 1, "987-65-4321"},
        {early_distribution::kExceptionCode, "Exception number from the instructions"},
        {early_distribution::kDistribution, "  1 Early distributions included in income"},
        {early_distribution::kFirstException, "01 Separation from service"},
        {4, "02 Annuity payments for life"},
        {5, "03 Death"},
        {6, "04 Disability"},
        {7, "05 Medical expenses"},
        {8, "06 Qualified domestic relations order"},
        {early_distribution::kLastException, "07 Other exceptions"},
        {early_distribution::kExceptionsTotal, "Total of the exceptions"},
        {early_distribution::kTaxableAmount, "  3 Amount subject to additional tax"},
        {early_distribution::kTax, "  4 Tax due."}}},
      {forms::kDepreciationAdjustment,
       form540::kOtherTax,
       {{-1, "Name(s) as shown on return", 'X', 0, 1, "JOHN & MARY SMITH"},
        {-1, "Social security number", 'X', 0, 1, "123-45-6789"},
        {depreciation_adjustment::kBusiness, "Business name"},
        {depreciation_adjustment::kSchedule, "Income reported on federal Schedule (C, E or F)", 'E'},
        {depreciation_adjustment::kEin, "Employer identification number"},
        {depreciation_adjustment::kAssets, "  1 Assets on the attached depreciation statement"},
        {depreciation_adjustment::kEarlierDepreciation, "  a before 1987"},
        {depreciation_adjustment::kLaterDepreciation, "  b after 1986"},
        {depreciation_adjustment::kCaliforniaDepreciation, "  3 Total California depreciation"},
        {depreciation_adjustment::kFederalDepreciation, "  4 Federal depreciation"},
        {depreciation_adjustment::kDepreciationSubtraction, "  5 Line 3 more than line 4"},
        {depreciation_adjustment::kDepreciationAddition, "  6 Line 4 more than line 3"},
        {depreciation_adjustment::kCaliforniaAmortization, "  7 California amortization"},
        {depreciation_adjustment::kFederalAmortization, "  8 Federal amortization"},
        {depreciation_adjustment::kAmortizationSubtraction, "  9 Line 7 more than line 8"},
        {depreciation_adjustment::kAmortizationAddition, " 10 Line 8 more than line 7"},
        {depreciation_adjustment::kBusinessSubtraction, "Line 12  Business income"},
        {depreciation_adjustment::kBusinessAddition, "Line 12  Business income"},
        {depreciation_adjustment::kRentsSubtraction, "Line 17  Rents, royalties"},
        {depreciation_adjustment::kRentsAddition, "Line 17  Rents, royalties"},
        {depreciation_adjustment::kOtherSubtraction, "Line 18  Farm income"},
        {depreciation_adjustment::kOtherAddition, "Line 18  Farm income"},
        // The depreciation statement follows on a page of its own.
        {-1, "(1994)  Statement of California Depreciation", 'X', 3, 1, "JOHN & MARY SMITH"}}},
  };
  return cases;
}

TEST(PrintForms5To12, DraftPrintsEveryValueAtItsLineAndDataTheSamePlacesWithoutTheFormsTexts) {
  for (const FormCase& fc : form_cases()) {
    SCOPED_TRACE("form " + std::to_string(fc.form));
    // A fresh return for each form, so that copies and settings of one case do not reach the next.
    // A failed ASSERT ends the whole test, though, and the forms after it are then not tried.
    PrintFixture r;
    fill_main_form(r);
    int copy = r.add(fc.form, 0, fc.main_line);
    ASSERT_GT(copy, 0);
    std::vector<std::string> texts;
    // The amount due on April 15 is mark 26 and gets "1,260.26". When the voucher's mark names the
    // same line again, it must not store a second value, or the text already expected for the
    // worksheet row would no longer be what prints.
    std::map<int, std::string> values;  // a line that prints twice keeps its first value
    for (size_t k = 0; k < fc.marks.size(); ++k) {
      const Mark& m = fc.marks[k];
      if (m.line >= 0 && !values.contains(m.line)) values[m.line] = put_value(r, m, static_cast<int>(k) + 1);
      // A mark with line -1 must have a text. Without one the expected text would be empty, and an
      // empty string is found on any row, so the mark would check nothing.
      texts.push_back(m.text.empty() ? values[m.line] : m.text);
    }
    const Pages draft = print_copy(r, fc.form, copy, '1');
    const Pages data = print_copy(r, fc.form, copy, '2');
    EXPECT_EQ(r.fx.session.text(24).find("Print file"), std::string::npos);
    // The page found in Draft is used as an index into Data below, so unequal page counts have to
    // stop the test here.
    ASSERT_EQ(draft.size(), data.size());
    for (size_t k = 0; k < fc.marks.size(); ++k) {
      const Mark& m = fc.marks[k];
      // With nth 0 find_place can match no row, since its count is at least 1 when it compares.
      // The value was still stored above and shows its effect through the other marks.
      if (m.nth == 0) continue;
      SCOPED_TRACE("line " + std::to_string(m.line) + " " + m.caption + " " + texts[k]);
      Place at = find_place(draft, m, texts[k]);
      // Both checks must stop the test: a column of npos would make substr throw, and a row beyond
      // the Data page would be read out of range.
      ASSERT_NE(at.column, std::string::npos);
      ASSERT_LT(at.row, data[at.page].size());
      EXPECT_EQ(data[at.page][at.row].substr(at.column, texts[k].size()), texts[k]);
    }
    // Data prints nothing of its own: what it holds, Draft holds at the same place.
    for (size_t p = 0; p < data.size(); ++p) {
      ASSERT_EQ(draft[p].size(), data[p].size()) << "page " << p;
      // The comparison runs one way. Draft may hold more, namely the captions, so blanks in Data
      // are passed over, while a character printed in Data must stand at the same row and column
      // in Draft. A Data row may also be the shorter one, as its own length bounds the loop.
      for (size_t i = 0; i < data[p].size(); ++i)
        for (size_t col = 0; col < data[p][i].size(); ++col)
          if (data[p][i][col] != ' ') {
            ASSERT_LT(col, draft[p][i].size());
            EXPECT_EQ(data[p][i][col], draft[p][i][col]) << "page " << p << " row " << i << ": " << data[p][i];
          }
    }
    // Here the captions are searched for on all Data pages, also those of marks with nth 0. The
    // heading of the depreciation statement is exempt and may appear in Data as well.
    for (const Mark& m : fc.marks) {
      if (m.caption.find("Statement of California Depreciation") != std::string::npos) continue;
      for (const Page& page : data)
        for (const std::string& row : page) EXPECT_EQ(row.find(m.caption), std::string::npos) << row;
    }
  }
}

// A page whose values are all empty is left out unless blank pages print: the estimate
// worksheet's second page and vouchers, the depreciation statement of a business without
// assets, a worksheet with nothing on it.
TEST(PrintForms5To12, PagesWithoutValuesAreLeftOutUnlessBlankPagesPrint) {
  struct Case {
    int form, main_line, line;  // line -1: the copy stays empty
    // The first list is expected with blank pages off, the second with them on. Pages whose first
    // line does not begin with the year and two spaces, such as the vouchers and the depreciation
    // statement, appear as "-".
    std::vector<std::string> printed, all;  // each page's first line, "-" for a page without one
  };
  const std::string es = "1994  540-ES Worksheet  1995 estimated tax worksheet";
  const std::string depr = "1994  Bus. Depr. Adj. Wks  Depreciation adjustment (one per business)";
  const std::string notes = "1994  Notes Worksheet  Notes kept with the return";
  const std::string filing = "1994  Filing Worksheet  Filing and mailing reminders";
  const std::string pad(80, ' ');
  auto head = [&](const std::string& title, int page) {
    // Fills the title with blanks to 73 characters and adds the page number there. The estimate
    // title has 52 characters and gets 21 blanks. A title must not be longer than 73, because the
    // subtraction is unsigned and would wrap round to a huge count.
    return title + pad.substr(0, 73 - title.size()) + "Page " + std::to_string(page);
  };
  // The value's line decides which pages print. The adjusted gross income stands on the estimate's
  // first page alone. The first amount due stands on the second page and again on Voucher 1, so
  // that case expects two pages and leaves out the first.
  const Case cases[] = {
      {forms::kEstimateWorksheet, form540::kEstimatedTaxWorksheet, estimate_worksheet::kAgi, {head(es, 1)},
       {head(es, 1), head(es, 2), "-"}},
      {forms::kEstimateWorksheet, form540::kEstimatedTaxWorksheet, estimate_worksheet::kFirstDue, {head(es, 2), "-"},
       {head(es, 1), head(es, 2), "-"}},
      {forms::kDepreciationAdjustment, form540::kOtherTax, depreciation_adjustment::kFederalDepreciation, {head(depr, 1)},
       {head(depr, 1), head(depr, 2), "-"}},
      {forms::kNotesWorksheet, form540::kNotesWorksheet, -1, {}, {head(notes, 1)}},
      {forms::kFilingWorksheet, form540::kFilingWorksheet, -1, {}, {head(filing, 1)}},
  };
  for (const Case& c : cases) {
    for (char blank_pages : {'N', 'Y'}) {
      SCOPED_TRACE("form " + std::to_string(c.form) + " line " + std::to_string(c.line) + " " + blank_pages);
      PrintFixture r;
      // The names and address are filled in even for copies that stay empty. They do not make a
      // page count as used: the vouchers would carry them, yet they are left out when just the
      // income line has a value.
      fill_main_form(r);
      int copy = r.add(c.form, 0, c.main_line);
      ASSERT_GT(copy, 0);
      if (c.line >= 0) r.amount(c.line, 100000);
      r.setting(print::kBlankPages, blank_pages);
      std::vector<std::string> heads;
      // Pages without a row give no entry, and this is tested before the first row is read.
      for (const Page& page : print_copy(r, c.form, copy, '1'))
        if (!page.empty()) heads.push_back(page[0].starts_with("1994  ") ? page[0] : "-");
      EXPECT_EQ(heads, blank_pages == 'N' ? c.printed : c.all);
    }
  }
}

// A whole return with every one of these forms prints each of them in the print order, the
// worksheets among the forms and the estimate worksheet after the statements.
TEST(PrintForms5To12, AWholeReturnPrintsEveryFormInThePrintOrder) {
  PrintFixture r;
  fill_main_form(r);
  struct Copy {
    // The chosen amount lines stand on the first page of their forms, so a form with several pages
    // still gives one title in the list below.
    int form, main_line, amount_line;  // -1: an X on the first line instead
  };
  const Copy copies[] = {{forms::kEstimateWorksheet, form540::kEstimatedTaxWorksheet, estimate_worksheet::kAgi},
                         {forms::kNotesWorksheet, form540::kNotesWorksheet, -1},
                         {forms::kFilingWorksheet, form540::kFilingWorksheet, -1},
                         {forms::kCredit194Worksheet, form540::kCredit194, credit194_worksheet::kFirstAmount},
                         {forms::kFtb3800, form540::kFtb3800Tax, ftb3800::kInvestmentIncome},
                         {forms::kFtb3803, form540::kFtb3803Tax, ftb3803::kIncome},
                         {forms::kEarlyDistribution, form540::kEarlyDistributionTax, early_distribution::kDistribution},
                         {forms::kDepreciationAdjustment, form540::kOtherTax, depreciation_adjustment::kFederalDepreciation}};
  // The value is written straight after the copy is added because amount and character take a line
  // number and no copy; they act on the copy that is loaded at that moment.
  for (const Copy& c : copies) {
    ASSERT_GT(r.add(c.form, 0, c.main_line), 0);
    if (c.amount_line >= 0) r.amount(c.amount_line, 100000);
    else r.character(0, 'X');
  }
  // The worksheets behind the statements are not what this return is about.
  r.setting(print::kPrintWorksheets, 'N');
  std::string out = r.print();
  EXPECT_EQ(r.fx.session.text(24).find("Print file"), std::string::npos) << r.fx.session.text(24);
  // Heads that match neither pattern are ignored. For the others the name is cut out from
  // character 6, behind the year and two blanks, up to the next double blank: "1994  540-ES
  // Worksheet  1995 ..." gives 16 characters, "540-ES Worksheet".
  std::vector<std::string> titles;
  for (const std::string& h : testing_support::page_heads(out))
    if (h.starts_with("FORM 540 ")) titles.push_back("Form 540");
    else if (h.starts_with("1994  ")) titles.push_back(h.substr(6, h.find("  ", 6) - 6));
  // The three leading entries are the pages of the main form. The estimate was added first and
  // comes out last, which shows that the order of printing does not follow the order in which the
  // copies were made.
  EXPECT_EQ(titles, (std::vector<std::string>{"Form 540", "Form 540", "Form 540", "Notes Worksheet", "Filing Worksheet",
                                              "Credit 194 Wks", "FTB 3800", "FTB 3803", "Early Distrib. Wks",
                                              "Bus. Depr. Adj. Wks", "540-ES Worksheet"}));
}

}  // namespace
