// The audit report of returns built in memory: every check of the report in its order with the
// item texts it names, the one line of a return with nothing to report, and the Schedule D-1
// date cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "help/audit_report.h"
#include "help/help_limits.h"
#include "help/message_file.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

const char kEol = static_cast<char>(help::kEndOfLine);

// The report of the return as it stands, as the report file holds it.
std::string report_of(ReturnFixture& r) {
  // tmpfile opens in binary mode, so the bytes come back untranslated, and the file disappears
  // when closed. The rewind is needed because writing leaves the position at the end.
  FILE* f = std::tmpfile();
  EXPECT_TRUE(help::write_audit_report(r.p(), f));
  std::rewind(f);
  std::string bytes;
  // c is an int so that a byte of 0xFF isn't taken for EOF.
  for (int c; (c = std::fgetc(f)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(f);
  return bytes;
}

using Findings = std::vector<std::pair<std::string, std::string>>;

// What the report holds for these findings: each code's explanation, its item, a blank line.
std::string expected(ReturnFixture& r, const Findings& findings) {
  // Built with the program's own copy_message from the same message file. Comparing with it
  // therefore proves which codes and items are reported and in what order, but not the wording of
  // the explanations.
  std::string out;
  for (const auto& [code, item] : findings) help::copy_message(r.p(), out, code, item);
  return out;
}

// The main form's identification and address filled in, a single filer.
template <class N>
void identify(ReturnFixture& r) {
  // N is the line layout of the main form, and it must match the form the fixture was made with,
  // because the values are set by line number.
  calc::Lines m = calc::Lines::main_form(r.p());
  m.set_text(N::kSsn, "123-45-6789");
  m.set_text(N::kAddress, "12 Elm Street");
  m.set_text(N::kCity, "Fresno");
  m.set_text(N::kState, "CA");
  m.set_text(N::kZip, "93701");
  // A layout without a kFilingStatus line skips this step. The test has to stand inside a
  // template, where a missing name makes the requires-expression false instead of stopping the
  // build.
  if constexpr (requires { N::kFilingStatus; }) m.set_ch(N::kFilingStatus, '1');
}

// A copy of a supporting form on the main form, its values in place to be filled in.
calc::Lines add_form(ReturnFixture& r, int form) {
  // Opening the new copy makes it the loaded one, which the returned Lines then refer to. Callers
  // here fill one form before they add the next.
  int a = forms::add_copy(r.p(), form, 0, 0);
  EXPECT_GT(a, 0) << form;
  r.open_copy(a);
  return calc::Lines::loaded(r.p());
}

// Relies on the layout keeping a sale's description, date acquired and date sold on three
// consecutive lines.
void sale(calc::Lines& d1, int description, const char* text, const char* acquired, const char* sold) {
  d1.set_text(description, text);
  d1.set_text(description + 1, acquired);
  d1.set_text(description + 2, sold);
}

constexpr int kSecondSale = forms::schedule_d1::kFirstSaleDescription + 8;
constexpr int kSecondOrdinarySale = forms::schedule_d1::kFirstOrdinaryDescription + 8;

// A Form 540A return with everything wrong that a Form 540A can have wrong.
void every_540a_finding(ReturnFixture& r) {
  using N = forms::form540a::Names;
  calc::Lines m = calc::Lines::main_form(r.p());
  // The city alone leaves the address incomplete, and the taxpayer's number isn't set at all:
  // these give 005 and 014.
  m.set_text(N::kCity, "Fresno");
  m.set_text(N::kSpouseFirstName, "ANN");
  m.set_text(N::kSpouseSsn, "987-65-4321");
  m.set_ch(N::kFilingStatus, '4');
  m.set_text(N::kSeparateSpouseName, "ANN SMITH");
  // An amount for a fund without its name, which gives 008.
  m.set_amount(N::kSecondFundAmount, 500);
  calc::Lines d1 = add_form(r, forms::kScheduleD1);
  // Month 13 can't be read as a date, which gives CAD1-1.
  sale(d1, forms::schedule_d1::kFirstSaleDescription, "Lathe", "13/01/93", "02/01/94");
  // Sold in March 1994 but acquired in June 1994: the sale comes before the purchase, CAD1-2.
  sale(d1, kSecondSale, "Old truck", "06/30/94", "03/15/94");
  // The dates are in order, but the sale falls in 1995, outside the tax year: CAD1-5.
  sale(d1, forms::schedule_d1::kFirstOrdinaryDescription, "Drill press", "01/10/93", "02/01/95");
  // A sale without a description is passed over, even with an unreadable date, so the expected
  // findings have nothing for this one.
  sale(d1, kSecondOrdinarySale, "", "13/13/13", "");
  calc::Lines p = add_form(r, forms::kScheduleP);
  // The first write-in credit whole, the second with its name but no code.
  p.set_text(forms::schedule_p::kFirstWriteInName, "SOLAR");
  p.set_count(forms::schedule_p::kFirstWriteInName + 1, 996);
  // A write-in credit's name stands six lines after the previous credit's name, with its code on
  // the line after the name. Of the two credits just this one is reported, as a single CAP-1.
  p.set_text(forms::schedule_p::kFirstWriteInName + 6, "WATER");
  add_form(r, forms::kFtb3800).set_amount(forms::ftb3800::kParentTax, 100000);
  calc::Lines penalty = add_form(r, forms::kForm5805);
  penalty.set_amount(forms::form5805::kCurrentTax, 100000);
  // Payments with amounts but no dates to read: one left blank, one mistyped.
  penalty.set_amount(forms::form5805::kFirstInstallmentPayment + 2, 10000);
  penalty.set_amount(forms::form5805::kFourthInstallmentPayment, 5000);
  penalty.set_text(forms::form5805::kFourthInstallmentDate, "13/45/94");
  calc::Lines ws = add_form(r, forms::kMinimumTaxWorksheet);
  ws.set_amount(forms::minimum_tax_worksheet::kRegularTax, 15000);
  ws.set_amount(forms::minimum_tax_worksheet::kTentativeMinimumTax, 595000);
  // Regular tax less tentative minimum tax: 15000 - 595000 = -580000. The three amounts agree with
  // one another, and the remainder is negative.
  ws.set_amount(forms::minimum_tax_worksheet::kRemainder, -580000);
}

// The findings must be listed in the order the report gives them, since the whole text is
// compared. A code may come twice with different items, as 5805-2 does, and an empty item means
// the explanation stands alone.
struct CraftedReturn {
  const char* name;
  int main_form;
  std::function<void(ReturnFixture&)> craft;
  Findings findings;
};

// Between them these returns must produce each code listed in the test below. A code added to that
// list needs a return here that brings it out.
const CraftedReturn kCrafted[] = {
    {"540A, everything wrong",
     forms::kForm540a,
     every_540a_finding,
     {{"014", ""},
      {"005", ""},
      {"001", ""},
      {"003", ""},
      {"012", ""},
      {"006", ""},
      {"008", ""},
      {"CAD1-1", "Lathe"},
      {"CAD1-2", "Old truck"},
      {"CAD1-5", "Drill press"},
      {"CAP-1", ""},
      {"CA3800-1", ""},
      {"5805-1", ""},
      {"5805-2", "Second installment payment"},
      {"5805-2", "Fourth installment payment"},
      {"CAWS10-1", ""},
      {"CAWS10-2", ""}}},
    {"540, joint without the spouse",
     forms::kForm540,
     [](ReturnFixture& r) {
       identify<forms::form540::Names>(r);
       // Replaces the status 1 that identify set. With no spouse's name or number entered, both
       // 002 and 004 are due.
       calc::Lines::main_form(r.p()).set_ch(forms::form540::kFilingStatus, '2');
     },
     {{"002", ""}, {"004", ""}}},
    {"540NR, widow(er) without year or dependents",
     forms::kForm540nr,
     [](ReturnFixture& r) {
       identify<forms::form540nr::Names>(r);
       calc::Lines::main_form(r.p()).set_ch(forms::form540nr::kFilingStatus, '5');
     },
     {{"007", ""}, {"011", ""}}},
    {"540, separate without the spouse's name",
     forms::kForm540,
     [](ReturnFixture& r) {
       identify<forms::form540::Names>(r);
       calc::Lines m = calc::Lines::main_form(r.p());
       m.set_ch(forms::form540::kFilingStatus, '3');
       // With the number filled in, the missing name is the one thing left to report.
       m.set_text(forms::form540::kSpouseSsn, "987-65-4321");
     },
     {{"015", ""}}},
    {"540, a held-over-a-year sale after three months",
     forms::kForm540,
     [](ReturnFixture& r) {
       identify<forms::form540::Names>(r);
       calc::Lines d1 = add_form(r, forms::kScheduleD1);
       // March 15 to June 30, 1994 is under four months, while the line is in Part I, for property
       // held more than a year.
       sale(d1, forms::schedule_d1::kFirstSaleDescription, "Forklift", "03/15/94", "06/30/94");
     },
     {{"CAD1-4", "Forklift"}}},
    {"540EZ, a question unanswered",
     forms::kForm540ez,
     [](ReturnFixture& r) {
       identify<forms::form540ez::Names>(r);
       calc::Lines m = calc::Lines::main_form(r.p());
       // Nine answers, with the fifth (i == 4) left blank: one gap is enough for 016.
       for (int i = 0; i < 9; ++i) m.set_ch(forms::form540ez::kFirstEligibilityAnswer + i, i == 4 ? ' ' : 'Y');
     },
     {{"016", ""}}},
};

TEST(AuditReport, CraftedReturnsFindEveryCheckInItsOrderWithItsItem) {
  // Collects the codes over all the crafted returns, for the comparison after the loop.
  std::set<std::string> found;
  for (const CraftedReturn& c : kCrafted) {
    SCOPED_TRACE(c.name);
    ReturnFixture r(c.main_form);
    c.craft(r);
    std::string report = report_of(r);
    EXPECT_EQ(report, expected(r, c.findings));
    // The report must also be shorter than the help viewer's text capacity, or it would be cut on
    // the screen.
    EXPECT_LT(report.size(), help::kTextCapacity);
    for (const auto& [code, item] : c.findings) {
      found.insert(code);
      // Checks the item's form independently of copy_message: a line of its own, indented two
      // spaces, in parentheses.
      if (!item.empty()) EXPECT_NE(report.find(kEol + std::string("  (") + item + ")" + kEol), std::string::npos);
    }
  }
  // Compared for equality, so the test fails both when a code here has no crafted return and when
  // a crafted return uses a code not listed here.
  const std::set<std::string> every = {"016",    "014",    "005",    "001",      "002",    "003",
                                       "004",    "007",    "011",    "012",      "015",    "006",
                                       "008",    "CAD1-1", "CAD1-2", "CAD1-4",   "CAD1-5", "CAP-1",
                                       "CA3800-1", "5805-1", "5805-2", "CAWS10-1", "CAWS10-2"};
  EXPECT_EQ(found, every);
}

TEST(AuditReport, ACompleteConsistentReturnHasNothingToReport) {
  for (int main_form : {forms::kForm540, forms::kForm540a, forms::kForm540nr}) {
    SCOPED_TRACE(main_form);
    ReturnFixture r(main_form);
    // The layout is a template argument and has to be known at compile time, so the form number
    // picks one of three calls.
    if (main_form == forms::kForm540) identify<forms::form540::Names>(r);
    if (main_form == forms::kForm540a) identify<forms::form540a::Names>(r);
    if (main_form == forms::kForm540nr) identify<forms::form540nr::Names>(r);
    EXPECT_EQ(report_of(r), "NOTHING TO REPORT" + std::string(1, kEol));
  }
}

TEST(AuditReport, AContributionNeedsBothItsNameAndItsAmount) {
  // The finding depends on exactly one of the two being filled: both blank or both present gives
  // nothing, a name alone or an amount alone gives 008.
  const struct {
    const char* name;
    int32_t amount;
    bool found;
  } kCases[] = {{"", 0, false}, {"GREEN PARTY", 0, true}, {"", 1000, true}, {"GREEN PARTY", 1000, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name + std::to_string(c.amount));
    ReturnFixture r(forms::kForm540);
    identify<forms::form540::Names>(r);
    calc::Lines m = calc::Lines::main_form(r.p());
    m.set_text(forms::form540::kFirstFundName, c.name);
    m.set_amount(forms::form540::kFirstFundAmount, c.amount);
    EXPECT_EQ(report_of(r), c.found ? expected(r, {{"008", ""}}) : "NOTHING TO REPORT" + std::string(1, kEol));
  }
}

// The sales of Schedule D-1: two in Part I, for property held more than a year, two in Part II.
TEST(AuditReport, ScheduleD1SalesByTheirDates) {
  const struct {
    int description;
    const char* text;
    const char* acquired;
    const char* sold;
    const char* code;  // null: nothing to report
  } kCases[] = {
      {forms::schedule_d1::kFirstSaleDescription, "Forklift", "03/15/94", "06/30/94", "CAD1-4"},
      {kSecondSale, "Forklift", "01/10/93", "02/01/95", "CAD1-5"},
      {forms::schedule_d1::kFirstSaleDescription, "Forklift", "01/10/93", "02/01/94", nullptr},
      {forms::schedule_d1::kFirstSaleDescription, "", "13/45/99", "", nullptr},
      {forms::schedule_d1::kFirstSaleDescription, "Forklift", "VARIOUS", "12/31/94", "CAD1-4"},
      {forms::schedule_d1::kFirstSaleDescription, "Forklift", "VARIOUS", "", "CAD1-1"},
      {forms::schedule_d1::kFirstSaleDescription, "Forklift", "", "06/30/94", "CAD1-1"},
      {kSecondSale, "Forklift", "06/30/94", "06/29/94", "CAD1-2"},
      // Part II is where property held a year or less belongs.
      {forms::schedule_d1::kFirstOrdinaryDescription, "Forklift", "03/15/94", "06/30/94", nullptr},
      {kSecondOrdinarySale, "Forklift", "03/15/93", "06/30/93", "CAD1-5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.description) + " " + c.acquired + " " + c.sold);
    ReturnFixture r(forms::kForm540);
    identify<forms::form540::Names>(r);
    calc::Lines d1 = add_form(r, forms::kScheduleD1);
    sale(d1, c.description, c.text, c.acquired, c.sold);
    EXPECT_EQ(report_of(r), c.code ? expected(r, {{c.code, c.text}}) : "NOTHING TO REPORT" + std::string(1, kEol));
  }
}

// The properties of the Schedule D-1 attachments are sales of either holding period.
TEST(AuditReport, ScheduleD1AttachmentsByTheirDates) {
  const struct {
    const char* text;
    const char* acquired;
    const char* sold;
    const char* code;  // null: nothing to report
  } kCases[] = {
      {"Warehouse", "01/10/93", "02/01/94", nullptr},
      {"Warehouse", "03/15/94", "06/30/94", nullptr},
      {"Warehouse", "13/45/93", "02/01/94", "CAD1-1"},
      {"Warehouse", "06/30/94", "06/29/94", "CAD1-2"},
      {"Warehouse", "01/10/93", "02/01/95", "CAD1-5"},
      {"", "13/45/99", "", nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.acquired + " " + c.sold);
    ReturnFixture r(forms::kForm540);
    identify<forms::form540::Names>(r);
    // add_form isn't used because the attachments below need this copy's number as their parent.
    int d1 = forms::add_copy(r.p(), forms::kScheduleD1, 0, 0);
    ASSERT_GT(d1, 0);
    r.open_copy(d1);
    // A blank attachment first: every copy is read, not the current one only.
    for (int k = 0; k < 2; ++k) {
      int a = forms::add_copy(r.p(), forms::kD1Attachment, d1, forms::schedule_d1::kAttachments);
      ASSERT_GT(a, 0);
      r.open_copy(a);
    }
    calc::load_copy(r.p(), forms::copy_of(r.p(), forms::kD1Attachment, 2));
    calc::Lines property = calc::Lines::loaded(r.p());
    sale(property, forms::d1_attachment::kDescription, c.text, c.acquired, c.sold);
    // Makes the blank first attachment the loaded copy again. A report that looked at the loaded
    // values alone would find nothing to say about the second one.
    calc::load_copy(r.p(), forms::copy_of(r.p(), forms::kD1Attachment, 1));
    std::string report = report_of(r);
    EXPECT_EQ(report, c.code ? expected(r, {{c.code, c.text}}) : "NOTHING TO REPORT" + std::string(1, kEol));
    // The dates read as every other date of the program.
    if (c.code && std::string_view(c.code) == "CAD1-1") EXPECT_NE(report.find("Enter both dates as MM-DD-YY"), std::string::npos);
  }
}

TEST(AuditReport, WithoutTheMessageFileEachFindingSaysSo) {
  ReturnFixture r(forms::kForm540);
  r.session.remove_file("CA94.MSG");
  // With the status set and nothing else, two findings remain. Each is replaced by the bare notice
  // line, with no item and no blank line after it.
  calc::Lines::main_form(r.p()).set_ch(forms::form540::kFilingStatus, '1');
  const std::string notice = std::string(help::kNoMessageFile) + kEol;
  EXPECT_EQ(report_of(r), notice + notice);  // 014 and 005
}

}  // namespace
