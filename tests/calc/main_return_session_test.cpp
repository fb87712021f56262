// Whole returns typed into the program on the headless console: after the last line is left,
// line 24 shows the total tax and the refund or amount owed, and the computed lines hold them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// The text is typed as the user would type it, in dollars, while calc::Money counts cents: "52431"
// typed here is 5243100 when read back from the line.
struct Entry {
  int line;
  std::string text;
};

// One whole return: the form it opens, the keystrokes that fill it, and the two places where the
// result must agree, the status text on row 24 and the stored line.
struct ReturnCase {
  const char* what;
  char menu_key;  // the return submenu's key of the main form
  int form;
  std::vector<Entry> entries;
  const char* status_line;  // row 24 from column 4
  // The line differs by form: the 540 and 540NR cases read kTotalTax, the 540A and 540EZ cases
  // read kTaxAfterCredits.
  int total_tax_line;
  calc::Money total_tax;
};

const ReturnCase kReturns[] = {
    {"Form 540 at the top of the tax table",
     '1', 1,
     {{forms::form540::kFilingStatus, "1"},
      {forms::form540::kFederalAgi, "52431"},
      {forms::form540::kWithholding, "4000"}},
     "TAX =         3067.00  OVERPAID =     933.00",
     forms::form540::kTotalTax, 306700},
    {"Form 540 with a contribution larger than the refund shows the overpayment",
     '1', 1,
     {{forms::form540::kFilingStatus, "1"},
      {forms::form540::kFederalAgi, "52431"},
      {forms::form540::kWithholding, "3150"},
      {forms::form540::kFirstContribution + 1, "100"}},
     "TAX =         3067.00  OVERPAID =      83.00",
     forms::form540::kTotalTax, 306700},
    {"Form 540A married filing jointly",
     'A', 2,
     {{forms::form540a::kFilingStatus, "2"},
      {forms::form540a::kFederalAgi, "30000"},
      {forms::form540a::kWithholding, "200"}},
     "TAX =          332.00  AMOUNT OWED =     132.00",
     forms::form540a::kTaxAfterCredits, 33200},
    {"Form 540EZ single",
     'Z', 3,
     {{forms::form540ez::kFilingStatus, "1"},
      {forms::form540ez::kFederalAgi, "20000"},
      {forms::form540ez::kWithholding, "500"}},
     "TAX =          368.00  OVERPAID =     132.00",
     forms::form540ez::kTaxAfterCredits, 36800},
    {"Form 540NR without a California ratio",
     'N', 4,
     {{forms::form540nr::kFilingStatus, "1"},
      {forms::form540nr::kFederalAgi, "52431"},
      {forms::form540nr::kWithholding, "100"}},
     "TAX =            0.00  OVERPAID =     100.00",
     forms::form540nr::kTotalTax, 0},
};

TEST(MainReturnSession, TypedReturnsShowTheirTaxOnLine24) {
  for (const ReturnCase& c : kReturns) {
    SCOPED_TRACE(c.what);
    Session s;
    s.start();
    s.press({'1', c.menu_key});
    // Copy 0 is the main form. The keys below are worked out for c.form, so with another form open
    // they would land on unrelated lines; the assertion stops the test before that.
    ASSERT_EQ(s.program().forms.copies[0].form, c.form) << s.dump();
    for (const Entry& e : c.entries) {
      s.press(s.keys_to_line(c.form, e.line));
      s.type(e.text);
      // Leaving the line is what hands the typed text to the program, so the last entry needs its
      // Tab too before row 24 is read.
      s.press({key::kTab});
    }
    std::string expected = c.status_line;
    // The last column is inclusive, hence 3 + size: a text of 10 characters starting in column 4
    // ends in column 13.
    EXPECT_EQ(s.text(24, 4, 3 + static_cast<int>(expected.size())), expected) << s.dump();
    EXPECT_EQ(calc::Lines::main_form(s.program()).amount(c.total_tax_line), c.total_tax);
    s.finish();
  }
}

// Traces one return through the 540: 80,000.01 - 1,000.00 = 79,000.01, less the joint deduction of
// 4,862.00 is 74,138.01. That is above 50,000.00, so the rate schedule box is ticked. Two
// personal, one senior and one dependent exemption make four credits of 65.00.
TEST(MainReturnSession, Form540ComputedLinesAfterTyping) {
  Session s;
  s.start();
  s.press({'1', '1'});
  for (const Entry& e : std::vector<Entry>{{forms::form540::kFilingStatus, "2"},
                                           {forms::form540::kYourSeniorBox, "X"},
                                           {forms::form540::kFirstDependentName, "KIM"},
                                           {forms::form540::kFederalAgi, "80000.01"},
                                           {forms::form540::kSubtractions, "1000"}}) {
    s.press(s.keys_to_line(1, e.line));
    s.type(e.text);
    s.press({key::kTab});
  }
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_EQ(m.count(forms::form540::kPersonalCount), 2);
  EXPECT_EQ(m.count(forms::form540::kSeniorCount), 1);
  EXPECT_EQ(m.count(forms::form540::kDependentsCount), 1);
  EXPECT_EQ(m.text(forms::form540::kTotalExemptionsText).substr(0, 2), " 4");
  EXPECT_EQ(m.amount(forms::form540::kCaliforniaAgi), 7900001);
  EXPECT_EQ(m.amount(forms::form540::kDeduction), 486200);
  EXPECT_EQ(m.amount(forms::form540::kTaxableIncome), 7413801);
  EXPECT_EQ(m.ch(forms::form540::kRateScheduleBox), 'X');
  EXPECT_EQ(m.amount(forms::form540::kExemptionCredits), 4 * 6500);
  // No other credit or tax was entered, so the exemption credits are the whole difference between
  // the tax and the total tax.
  EXPECT_EQ(m.amount(forms::form540::kTax) - 4 * 6500, m.amount(forms::form540::kTotalTax));
  // Nothing was withheld or prepaid, so the whole total tax is owed.
  EXPECT_EQ(m.amount(forms::form540::kAmountOwed), m.amount(forms::form540::kTotalTax));
  s.finish();
}

}  // namespace

// Typed returns: boxes ticked in lower case, sums too large
// for their lines, impossible dates, typing into computed lines, and the worksheet a
// computation attaches by itself.

namespace {

constexpr int kForm540 = 1;
constexpr int kForm540a = 2;
constexpr int kStatementForm = 28;
constexpr int kMinimumTaxWorksheet = 32;

constexpr const char* kOverflowMessage = "Computed amount exceeds Velkor limits";

// Takes a session that has not been started; each test that uses this helper ends the session
// itself with finish().
void new_return(Session& s, char menu_key) {
  s.start();
  s.press({'1', menu_key});
}

// Entries are typed in the order given, each one left with Tab before the next is reached. The
// form number must be that of the form on the screen, because the keys to a line depend on it.
void enter(Session& s, int form, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) {
    s.press(s.keys_to_line(form, e.line));
    s.type(e.text);
    s.press({key::kTab});
  }
}

// What the screen shows at a line of the form on the screen.
std::string shown(const Session& s, int form, int line, int width) {
  // The width becomes an inclusive last column: 12 characters from column 60 are columns 60 to 71.
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col, col + width - 1);
}

// Reads the single character three columns left of the line's field. The tests below expect "O"
// there for an overridden line and "*" for one that has a worksheet attached.
std::string mark_of(const Session& s, int form, int line) {
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col - 3, col - 3);
}

TEST(MainReturnSession, LowerCaseXTicksABoxLikeUpperCase) {
  using namespace forms::form540a;
  std::string tax_line[2];
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k == 0 ? "X" : "x");
    Session s;
    new_return(s, 'A');
    enter(s, kForm540a, {{kYourSeniorBox, k == 0 ? "X" : "x"}, {kDependentBox, k == 0 ? "X" : "x"},
                         {kFederalAgi, "40000"}});
    calc::Lines m = calc::Lines::main_form(s.program());
    EXPECT_EQ(m.ch(kYourSeniorBox), 'X');
    EXPECT_EQ(m.ch(kDependentBox), 'X');
    s.press({key::kAlt1 + 1});
    EXPECT_EQ(shown(s, kForm540a, kYourSeniorBox, 1), "X") << s.dump();
    tax_line[k] = s.text(24, 1, 50);
    s.finish();
  }
  // The upper case run supplies the expected text, so the test needs no tax figure of its own and
  // still fails if the lower case x changes the result.
  EXPECT_EQ(tax_line[1], tax_line[0]);
}

TEST(MainReturnSession, LowerCaseXInTheSeniorBoxGivesTheSeniorExemption) {
  using namespace forms::form540a;
  Session s;
  new_return(s, 'A');
  enter(s, kForm540a, {{kYourSeniorBox, "x"}, {kFederalAgi, "25000"}});
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_EQ(m.count(kSeniorCount), 1);
  // Two exemptions of 65.00: the senior one and the personal one.
  EXPECT_EQ(m.amount(kExemptionCredits), 13000);
  s.finish();
}

TEST(MainReturnSession, AnAgiTooLargeForItsLineShowsStarsAndAMessage) {
  using namespace forms::form540;
  Session s;
  new_return(s, '1');
  enter(s, kForm540, {{kFederalAgi, "20000000"}, {kAdditions, "5000000"}});
  EXPECT_EQ(shown(s, kForm540, kCaliforniaAgi, 12), std::string(12, '*')) << s.dump();
  EXPECT_EQ(shown(s, kForm540, kTaxableIncome, 12), std::string(12, '*')) << s.dump();
  EXPECT_EQ(s.text(24, 3, 2 + static_cast<int>(std::string(kOverflowMessage).size())), kOverflowMessage) << s.dump();
  // Nothing computed from the sum passes for a number.
  calc::Lines m = calc::Lines::main_form(s.program());
  // The limit is the largest signed 32-bit number, and Money can hold more. A tax of about a tenth
  // of this income would fit below the limit again, so the overflow has to be carried on from line
  // to line to show up here.
  EXPECT_GT(m.amount(kTotalTax), 2147483647LL);
  EXPECT_GT(m.amount(kAmountOwed), 2147483647LL);
  s.finish();
}

TEST(MainReturnSession, StatementRowsTooLargeForTheTotalShowStarsOnBothLines) {
  using namespace forms::form540;
  Session s;
  new_return(s, '1');
  s.press(s.keys_to_line(kForm540, kFederalAgi));
  // F6 on a line opens a statement for it, whose total becomes the line's amount.
  s.press({key::kF6});
  s.press(s.keys_to_line(kStatementForm, 3));
  // Descriptions and amounts alternate, with Enter moving to the next field. One amount of
  // 21,474,836.47 is exactly the limit in cents, so the second one pushes the total over it.
  for (const char* row : {"A", "21474836.47", "B", "21474836.47", "C", "10.00"}) {
    s.type(row);
    s.press({key::kEnter});
  }
  EXPECT_EQ(shown(s, kStatementForm, 1, 10), std::string(10, '*')) << s.dump();
  s.press({key::kEsc});
  EXPECT_EQ(shown(s, kForm540, kFederalAgi, 12), std::string(12, '*')) << s.dump();
  EXPECT_EQ(s.text(24, 3, 2 + static_cast<int>(std::string(kOverflowMessage).size())), kOverflowMessage) << s.dump();
  s.finish();
}

// 15,000,000.00 takes 11 characters: one too many for the statement's total of 10, but it fits the
// 12 of the Form 540 line and lies below the cent limit. Stars here concern the display only, and
// the parent must receive the real amount.
TEST(MainReturnSession, AStatementTotalWiderThanItsLineKeepsItsValueForTheParent) {
  using namespace forms::form540;
  Session s;
  new_return(s, '1');
  s.press(s.keys_to_line(kForm540, kFederalAgi));
  s.press({key::kF6});
  s.press(s.keys_to_line(kStatementForm, 3));
  for (const char* row : {"A", "9000000", "B", "6000000"}) {
    s.type(row);
    s.press({key::kEnter});
  }
  EXPECT_EQ(shown(s, kStatementForm, 1, 10), std::string(10, '*')) << s.dump();
  EXPECT_EQ(s.text(24, 3, 2 + static_cast<int>(std::string(kOverflowMessage).size())), kOverflowMessage) << s.dump();
  s.press({key::kEsc});
  EXPECT_EQ(shown(s, kForm540, kFederalAgi, 12), " 15000000.00") << s.dump();
  s.finish();
}

TEST(MainReturnSession, ADayThatItsMonthDoesNotHaveIsRefused) {
  using namespace forms::form540;
  Session s;
  new_return(s, '1');
  s.press(s.keys_to_line(kForm540, 5));  // your birth date
  // Month 02 and day 31 are each in range alone; only the length of February rules the date out.
  s.type("023194");
  s.press({key::kTab});
  EXPECT_EQ(s.text(24, 3, 47), "Bad date format. Enter as MM-DD-YY (04/15/94)") << s.dump();
  // The cursor stays on the line: a good date there is taken.
  s.type("022894");
  s.press({key::kTab});
  EXPECT_EQ(calc::Lines::main_form(s.program()).text(5), "02/28/94");
  s.finish();
}

// First half: the keys are refused and the computed 2,431.00 survives leaving the line. Second
// half: after F9 the same keys are accepted, and the recalculation keeps 5,000.00.
TEST(MainReturnSession, TypingIntoAComputedLineIsRefusedUntilF9) {
  using namespace forms::form540;
  Session s;
  new_return(s, '1');
  enter(s, kForm540, {{kFederalAgi, "30000"}});
  s.press(s.keys_to_line(kForm540, kDeduction));
  s.type("5000");
  EXPECT_EQ(s.text(24, 3, 38), "Computed line. Press F9 to override.") << s.dump();
  EXPECT_EQ(shown(s, kForm540, kDeduction, 12), "     2431.00") << s.dump();
  s.press({key::kTab});
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_EQ(m.amount(kDeduction), 243100);

  s.press(s.keys_to_line(kForm540, kDeduction));
  s.press({key::kF9});
  EXPECT_EQ(mark_of(s, kForm540, kDeduction), "O") << s.dump();
  s.type("5000");
  s.press({key::kTab});
  // m was taken before the override and still reads the new amount, because Lines looks into the
  // record itself and does not hold a copy.
  EXPECT_EQ(m.amount(kDeduction), 500000);
  EXPECT_EQ(shown(s, kForm540, kDeduction, 12), "     5000.00") << s.dump();
  s.finish();
}

TEST(MainReturnSession, TheWorksheetAttachedByTheComputationIsTaggedWithItsLine) {
  using namespace forms::form540a;
  Session s;
  new_return(s, 'A');
  enter(s, kForm540a, {{kFederalAgi, "50000"}});
  Program& p = s.program();
  int worksheet = forms::copy_of(p, kMinimumTaxWorksheet, 1);
  // The result is an index into the copy table. Index 0 belongs to the main form, so an attached
  // worksheet must have a larger one.
  ASSERT_GT(worksheet, 0) << s.dump();
  EXPECT_EQ(std::string(p.forms.copies[worksheet].line_tag.data()), "18");
  s.press({key::kAlt1 + 2});
  EXPECT_EQ(mark_of(s, kForm540a, kExemptionCredits), "*") << s.dump();
  s.finish();
}

}  // namespace
