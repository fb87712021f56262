// The print job on a return built in memory: the print order, the worksheets left out, the
// statement form printed only as attached statements, and copies in a row or in passes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/print_fixture.h"

using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;

// A value that only one page of the return prints, and the page it names (the statements'
// heading first: its name line holds the taxpayer's name too).
const std::vector<std::pair<std::string, std::string>> kPageMarks = {
    {"Other Supporting Detail", "statements"}, {"JOHN", "540-1"}, {"3,333.33", "540-2"}, {"44.00", "540-3"},
    {"ANNA", "dependents"}, {"5,555.00", "form 5"}, {"1,111.00", "payments"}, {"2,222.00", "sdi"}};

// Which page printed, page by page, by the values on it.
std::vector<std::string> printed_pages(const std::string& out) {
  std::vector<std::string> tags;
  for (const auto& page : testing_support::pages_of(out)) {
    std::string text;
    for (const std::string& l : page) text += l + "\n";
    for (const auto& [mark, tag] : kPageMarks)
      if (text.find(mark) != std::string::npos) {
        tags.push_back(tag);
        break;
      }
  }
  return tags;
}

// Form 540 with a value on each page, the dependents statement, a statement on line 12, the
// estimate worksheet (form 5), the estimated payments and the excess SDI worksheet.
struct WholeReturn {
  WholeReturn() {
    r.text(form540::kFirstName, "JOHN");
    r.amount(form540::kWithholding, 333333);
    r.amount(form540::kFirstContribution, 4400);
    r.add(forms::kDependentsStatement, 0, form540::kDependentsCount);
    r.text(0, "ANNA");
    r.add(forms::kStatementForm, 0, form540::kStateWages);
    r.text(3, "Interest, First Bank");
    r.amount(4, 4200);
    r.add(forms::kEstimateWorksheet, 0, form540::kEstimatedTaxWorksheet);
    r.amount(forms::estimate_worksheet::kAgi, 555500);
    r.add(forms::kEstimatedPaymentsForm, 0, form540::kEstimatedPayments);
    r.amount(0, 111100);
    r.add(forms::kExcessSdiForm, 0, form540::kExcessSdi);
    r.amount(0, 222200);
  }
  PrintFixture r;
};

TEST(PrintJob, AWholeReturnPrintsInThePrintOrderWithTheStatementsAtTheirMarker) {
  WholeReturn w;
  std::string out = w.r.print();
  EXPECT_EQ(printed_pages(out), (std::vector<std::string>{"540-1", "540-2", "540-3", "dependents", "statements",
                                                          "form 5", "payments", "sdi"}));
  // The statement form has no print file of its own: nothing asked for one.
  EXPECT_EQ(w.r.fx.session.text(24).find("Print file"), std::string::npos);
  EXPECT_NE(out.find("Interest, First Bank"), std::string::npos);
}

TEST(PrintJob, WithoutWorksheetsTheFormsBehindTheMarkerAreLeftOutButForm5) {
  WholeReturn w;
  w.r.setting(print::kPrintWorksheets, 'N');
  std::string out = w.r.print();
  EXPECT_EQ(printed_pages(out), (std::vector<std::string>{"540-1", "540-2", "540-3", "dependents", "form 5"}));
  EXPECT_EQ(out.find("Interest, First Bank"), std::string::npos);
}

TEST(PrintJob, CopiesPerFormPrintEachCopyInARowOtherwiseTheReturnInPasses) {
  {
    WholeReturn w;
    w.r.setting(print::kCopies, '2');
    w.r.setting(print::kCopiesPerForm, 'Y');
    EXPECT_EQ(printed_pages(w.r.print()),
              (std::vector<std::string>{"540-1", "540-2", "540-3", "540-1", "540-2", "540-3", "dependents",
                                        "dependents", "statements", "statements", "form 5", "form 5", "payments",
                                        "payments", "sdi", "sdi"}));
  }
  {
    WholeReturn w;
    w.r.setting(print::kCopies, '2');
    w.r.setting(print::kCopiesPerForm, 'N');
    std::vector<std::string> once{"540-1", "540-2", "540-3", "dependents", "statements", "form 5", "payments", "sdi"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(printed_pages(w.r.print()), twice);
  }
}

}  // namespace
