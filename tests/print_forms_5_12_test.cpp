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

namespace f540 = forms::f540;
using Page = std::vector<std::string>;
using Pages = std::vector<Page>;

// A value of the copy (line >= 0) or a named item (line -1) and where it prints: on the row
// `below` rows under the nth row that holds the caption (nth 0: nowhere), right of the caption.
// text is what prints when it is not the value itself (a named item, a check mark).
struct Mark {
  int line;
  std::string caption;
  char character = 'X';  // the value of a one-character line
  int below = 0;
  int nth = 1;
  std::string text = "";
};

struct FormCase {
  int form;
  int main_line;  // the main-form line the copy hangs on
  std::vector<Mark> marks;
};

// John and Mary Smith, filing jointly.
void fill_main_form(PrintFixture& r) {
  r.text(f540::kFirstName, "JOHN");
  r.text(f540::kLastName, "SMITH");
  r.text(f540::kSsn, "123-45-6789");
  r.text(f540::kSpouseFirstName, "MARY");
  r.text(f540::kSpouseLastName, "SMITH");
  r.text(f540::kSpouseSsn, "987-65-4321");
  r.text(f540::kAddress, "12 OAK ST APT 5");
  r.text(f540::kCity, "FRESNO");
  r.text(f540::kState, "CA");
  r.text(f540::kZip, "93701");
  r.character(f540::kFilingStatus, '2');
}

std::string two_digits(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

// Puts the k-th value of its type on the line of the loaded copy; returns its printed text.
// Amounts are 1,234.00 + k dollars and k cents, so no two are alike.
std::string put_value(PrintFixture& r, const Mark& m, int k) {
  screen::Field& f = forms::line(r.p(), m.line);
  switch (f.value_type()) {
    case forms::kMoney:
    case forms::kMoneyZ: {
      int dollars = 1234 + k;
      r.amount(m.line, dollars * 100 + k);
      return "1," + std::to_string(dollars % 1000) + "." + two_digits(k);
    }
    case forms::kPercent:
      r.amount(m.line, 4200 + k);
      return "42." + two_digits(k);
    case forms::kInt16:
      forms::set_int16(f.value, static_cast<int16_t>(10 + k));
      return std::to_string(10 + k);
    case forms::kChar:
      r.character(m.line, m.character);
      return std::string(1, m.character);
    default: {
      std::string t = f.length <= 4 ? std::to_string(10 + k) : "TEXT" + std::to_string(10 + k);
      r.text(m.line, t);
      return t;
    }
  }
}

// Prints one copy in the mode given (Draft "1", Data "2"), as the job prints a form copy.
Pages print_copy(PrintFixture& r, int form, int copy, char mode) {
  r.main_form();
  print::PrintContext c = r.context();
  print::build_name_lines(c);
  EXPECT_TRUE(print::open_print_output(c, "C:\\OUT.LDT"));
  print::set_form_mode_flag(c, form);
  c.s.job.form_mode_flag = 'N';
  r.setting(print::kAlternateMode, mode);
  EXPECT_NE(print::print_form_copy(c, copy), print::kStopped);
  print::close_print_output(c);
  return testing_support::pages_of(r.fx.file("OUT.LDT"));
}

struct Place {
  size_t page = 0, row = 0, column = std::string::npos;
};

// The row of the mark's caption and the column of its text on the row it prints on.
Place find_place(const Pages& pages, const Mark& m, const std::string& text) {
  int seen = 0;
  for (size_t p = 0; p < pages.size(); ++p)
    for (size_t i = 0; i < pages[p].size(); ++i) {
      size_t at = pages[p][i].find(m.caption);
      if (at == std::string::npos || ++seen != m.nth) continue;
      if (i + m.below >= pages[p].size()) return {};
      size_t from = m.below == 0 ? at + m.caption.size() : 0;
      return {p, i + m.below, pages[p][i + m.below].find(text, from)};
    }
  return {};
}

const std::vector<FormCase>& form_cases() {
  static const std::vector<FormCase> cases = {
      {forms::kEstimateWorksheet,
       f540::kEstimatedTaxWorksheet,
       {{1, "Farmer or fisherman"},
        {2, "  1 California adjusted gross income"},
        {3, "California-source part of line 1"},
        {4, " 2a Itemized deductions"},
        {5, "  b Standard deduction"},
        {6, "  c Larger of line 2a or line 2b"},
        {7, "  3 Subtract line 2c from line 1"},
        {8, "  4 Tax on the amount on line 3"},
        {9, "  5 Exemption credits"},
        {10, "  6 Subtract line 5 from line 4"},
        {11, "  7 Tax on accumulation distributions"},
        {12, "  8 Add lines 6 and 7"},
        {13, "  9 Credits (credit codes"},
        {14, " 10 Subtract line 9 from line 8"},
        {15, " 11 Alternative minimum tax"},
        {16, " 12 Total estimated tax"},
        {17, "13a Line 12 times 80%"},
        {18, "  b Tax shown on your 1994 return"},
        {19, "  c Required annual payment"},
        {20, " 14 California income tax to be withheld"},
        {21, " 15 Subtract line 14 from line 13c"},
        {22, " 16 1994 overpayment applied"},
        {23, " 17 Balance."},
        {24, "1 Due April 15, 1995"},
        {25, "1 Due April 15, 1995"},
        {26, "1 Due April 15, 1995"},
        {27, "2 Due June 15, 1995"},
        {28, "2 Due June 15, 1995"},
        {29, "2 Due June 15, 1995"},
        {30, "3 Due Sept. 15, 1995"},
        {31, "3 Due Sept. 15, 1995"},
        {32, "3 Due Sept. 15, 1995"},
        {33, "4 Due Jan. 16, 1996"},
        {34, "4 Due Jan. 16, 1996"},
        {35, "4 Due Jan. 16, 1996"},
        // The vouchers: each with the installment due, the names, numbers and address.
        {26, "Voucher 1", 'X', 8},
        {29, "Voucher 2", 'X', 8},
        {32, "Voucher 3", 'X', 8},
        {35, "Voucher 4", 'X', 8},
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
       f540::kNotesWorksheet,
       {{20, "NOTES WORKSHEET"}, {0, "NOTES WORKSHEET", 'X', 2}, {1, "NOTES WORKSHEET", 'X', 3},
        {10, "NOTES WORKSHEET", 'X', 12}, {19, "NOTES WORKSHEET", 'X', 21}}},
      {forms::kFilingWorksheet,
       f540::kFilingWorksheet,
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
       f540::kCredit194,
       {{0, "Code from the instructions", '3'},
        {1, "  1 Spouse's vanpool costs"},
        {2, "  2 Line 1 times 40%"},
        {3, "  3 Limit for the code"},
        {4, "  4 Smaller of line 2 or line 3"},
        {5, "  5 Your vanpool costs"},
        {6, "  6 Line 5 times 40%"},
        {7, "  7 Limit for the code"},
        {8, "  8 Smaller of line 6 or line 7"},
        {9, "  9 Carryover of credit 194"},
        {10, " 10 Credit 194. Add lines 4, 8 and 9"},
        {11, " 11 Credit 194 used this year"},
        {12, " 12 Carryover to 1995"}}},
      {forms::kFtb3800,
       f540::kFtb3800Tax,
       {{-1, "Child's name as shown on return", 'X', 0, 1, "JOHN & MARY SMITH"},
        {-1, "Child's social security number", 'X', 0, 1, "123-45-6789"},
        {0, "Parent's name"},
        {1, "Parent's social security number"},
        {2, "3 Married filing separate", '3', 0, 1, "X"},
        {3, "  1 Child's investment income"},
        {4, "  2 Base amount"},
        {5, "  3 Subtract line 2 from line 1"},
        {6, "  4 Child's taxable income"},
        {7, "  5 Net investment income."},
        {8, "  6 Parent's taxable income"},
        {9, "  7 Net investment income of the other children"},
        {10, "  8 Add lines 5, 6 and 7"},
        {11, "  9 Tax on line 8"},
        {12, " 10 Parent's tax"},
        {13, " 11 Subtract line 10 from line 9"},
        {14, "12a Add lines 5 and 7"},
        {15, "  b Divide line 5 by line 12a"},
        {16, " 13 Multiply line 11 by line 12b"},
        {17, " 14 Subtract line 5 from line 4"},
        {18, " 15 Tax on line 14"},
        {19, " 16 Add lines 13 and 15"},
        {20, " 17 Tax on line 4"},
        {21, " 18 Child's tax."}}},
      {forms::kFtb3803,
       f540::kFtb3803Tax,
       {{-1, "Parent's name(s) as shown on return", 'X', 0, 1, "JOHN & MARY SMITH"},
        {-1, "Parent's social security number", 'X', 0, 1, "123-45-6789"},
        {0, "Child's name"},
        {1, "Child's social security number"},
        {2, "  1 Child's interest and dividends"},
        {3, "  2 Interest on U.S. obligations"},
        {4, "  3 Smaller of line 1 or line 2"},
        {5, "  4 Subtract line 3 from line 1"},
        {6, "  5 Interest on bonds of other states"},
        {7, "  6 Add line 5 to line 1"},
        {8, "  7 Base amount"},
        {9, "  8 Subtract line 7 from line 6"},
        {10, "  9 Subtract $500 from line 6"},
        {11, " 10 Tax. 1% of line 9"}}},
      {forms::kEarlyDistribution,
       f540::kEarlyDistributionTax,
       {{0, "Whose plan", '2', 0, 0},  // names the owner; not printed itself
        {-1, "Name as shown on return", 'X', 0, 1, "MARY SMITH"},
        {-1, "Social security number", 'X', 0, 1, "987-65-4321"},
        {1, "Exception number from the instructions"},
        {2, "  1 Early distributions included in income"},
        {3, "01 Separation from service"},
        {4, "02 Annuity payments for life"},
        {5, "03 Death"},
        {6, "04 Disability"},
        {7, "05 Medical expenses"},
        {8, "06 Qualified domestic relations order"},
        {9, "07 Other exceptions"},
        {10, "Total of the exceptions"},
        {11, "  3 Amount subject to additional tax"},
        {12, "  4 Tax due."}}},
      {forms::kDepreciationAdjustment,
       f540::kOtherTax,
       {{-1, "Name(s) as shown on return", 'X', 0, 1, "JOHN & MARY SMITH"},
        {-1, "Social security number", 'X', 0, 1, "123-45-6789"},
        {0, "Business name"},
        {1, "Income reported on federal Schedule (C, E or F)", 'E'},
        {2, "Employer identification number"},
        {3, "  1 Assets on the attached depreciation statement"},
        {4, "  a before 1987"},
        {5, "  b after 1986"},
        {6, "  3 Total California depreciation"},
        {7, "  4 Federal depreciation"},
        {8, "  5 Line 3 more than line 4"},
        {9, "  6 Line 4 more than line 3"},
        {10, "  7 California amortization"},
        {11, "  8 Federal amortization"},
        {12, "  9 Line 7 more than line 8"},
        {13, " 10 Line 8 more than line 7"},
        {14, "Line 12  Business income"},
        {15, "Line 12  Business income"},
        {16, "Line 17  Rents, royalties"},
        {17, "Line 17  Rents, royalties"},
        {18, "Line 18  Farm income"},
        {19, "Line 18  Farm income"},
        // The depreciation statement follows on a page of its own.
        {-1, "(1994)  Statement of California Depreciation", 'X', 3, 1, "JOHN & MARY SMITH"}}},
  };
  return cases;
}

TEST(PrintForms5To12, DraftPrintsEveryValueAtItsLineAndDataTheSamePlacesWithoutTheFormsTexts) {
  for (const FormCase& fc : form_cases()) {
    SCOPED_TRACE("form " + std::to_string(fc.form));
    PrintFixture r;
    fill_main_form(r);
    int copy = r.add(fc.form, 0, fc.main_line);
    ASSERT_GT(copy, 0);
    std::vector<std::string> texts;
    std::map<int, std::string> values;  // a line that prints twice keeps its first value
    for (size_t k = 0; k < fc.marks.size(); ++k) {
      const Mark& m = fc.marks[k];
      if (m.line >= 0 && !values.contains(m.line)) values[m.line] = put_value(r, m, static_cast<int>(k) + 1);
      texts.push_back(m.text.empty() ? values[m.line] : m.text);
    }
    const Pages draft = print_copy(r, fc.form, copy, '1');
    const Pages data = print_copy(r, fc.form, copy, '2');
    EXPECT_EQ(r.fx.session.text(24).find("Print file"), std::string::npos);
    ASSERT_EQ(draft.size(), data.size());
    for (size_t k = 0; k < fc.marks.size(); ++k) {
      const Mark& m = fc.marks[k];
      if (m.nth == 0) continue;
      SCOPED_TRACE("line " + std::to_string(m.line) + " " + m.caption + " " + texts[k]);
      Place at = find_place(draft, m, texts[k]);
      ASSERT_NE(at.column, std::string::npos);
      ASSERT_LT(at.row, data[at.page].size());
      EXPECT_EQ(data[at.page][at.row].substr(at.column, texts[k].size()), texts[k]);
    }
    // Data prints nothing of its own: what it holds, Draft holds at the same place.
    for (size_t p = 0; p < data.size(); ++p) {
      ASSERT_EQ(draft[p].size(), data[p].size()) << "page " << p;
      for (size_t i = 0; i < data[p].size(); ++i)
        for (size_t col = 0; col < data[p][i].size(); ++col)
          if (data[p][i][col] != ' ') {
            ASSERT_LT(col, draft[p][i].size());
            EXPECT_EQ(data[p][i][col], draft[p][i][col]) << "page " << p << " row " << i << ": " << data[p][i];
          }
    }
    for (const Mark& m : fc.marks) {
      if (m.caption.find("Statement of California Depreciation") != std::string::npos) continue;
      for (const Page& page : data)
        for (const std::string& row : page) EXPECT_EQ(row.find(m.caption), std::string::npos) << row;
    }
  }
}

}  // namespace
