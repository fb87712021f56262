// What the federal import makes of the supporting forms: Schedule CA's federal column and the
// itemized deductions, a Schedule CA that is no longer needed, FTB 3803 and early-distribution
// copies per federal copy with their names, FTB 3800, Schedule P and the screening worksheet.
#include <gtest/gtest.h>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "frame/frame.h"
#include "import/import.h"
#include "platform/keys.h"
#include "support/federal_file_writer.h"
#include "support/new_return.h"

using calc::Lines;
using calc::Money;
using testing_support::FederalFileWriter;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace ftb3800 = forms::ftb3800;
namespace ftb3803 = forms::ftb3803;
namespace early_distribution = forms::early_distribution;
namespace schedule_ca = forms::schedule_ca;
namespace schedule_p = forms::schedule_p;
namespace screening_worksheet = forms::screening_worksheet;

struct Return : testing_support::NewReturn {
  using NewReturn::NewReturn;
  screen::Result import(const FederalFileWriter& w) {
    // Each import writes over the file of the one before; the program finds it under the drive C
    // path below.
    s.write_file("FED.R94", w.contents());
    return import::import_federal_file(p, "C:\\FED.R94");
  }
  // Copies of a form count from 1; copy_of turns form and number into the index that the program's
  // list of copies uses.
  Lines copy(int form, int k = 1) { return open(forms::copy_of(p, form, k)); }
  std::string name(int form, int k) {
    std::string n(p.forms.copies[forms::copy_of(p, form, k)].name.data());
    // Trailing blanks go. For a name of blanks only, npos + 1 is 0 and the result is empty.
    return n.substr(0, n.find_last_not_of(' ') + 1);
  }
  Lines main() { return m(); }
};

TEST(ImportForms, ItemizedDeductionsBringScheduleCaWithTheFederalColumn) {
  Return r(forms::kForm540);
  FederalFileWriter w;
  // Amounts are in cents: 15000000 is $150,000.00. Fields 106 and 107 come back below as wages and
  // interest; of federal form 3, field 63 comes back as the itemized deductions, 9 as the state
  // income taxes and 5 as the excluded medical expenses.
  w.copy(1).ch(23, '1').money(155, 15000000).money(106, 14000000).money(107, 500000);
  w.copy(3).money(63, 2500000).money(9, 400000).money(5, 100000);
  ASSERT_TRUE(r.import(w).ok());
  ASSERT_EQ(r.copies(forms::kScheduleCa), 1);
  Lines ca = r.copy(forms::kScheduleCa);
  EXPECT_EQ(ca.amount(schedule_ca::kWages), 14000000);
  EXPECT_EQ(ca.amount(schedule_ca::kInterest), 500000);
  EXPECT_EQ(ca.amount(schedule_ca::kFederalItemized), 2500000);
  EXPECT_EQ(ca.amount(schedule_ca::kStateIncomeTaxes), 400000);
  EXPECT_EQ(ca.amount(schedule_ca::kExcludedMedical), 100000);
  // Federal $25,000 less $4,000 of state tax, limited above the threshold, on line 18.
  EXPECT_EQ(r.main().amount(form540::kDeduction), ca.amount(schedule_ca::kItemizedAllowed));
  EXPECT_EQ(r.copies(forms::kItemizedLimitation), 1);
  // $25,000.00 less $4,000.00 is $21,000.00; only a smaller amount shows that the limitation was
  // applied and its worksheet not merely added.
  EXPECT_LT(ca.amount(schedule_ca::kItemizedAllowed), 2100000);
}

TEST(ImportForms, AScheduleCaWithoutCaliforniaDifferencesGoesUnlessThePreparerFilledIt) {
  // The first file needs a Schedule CA for its itemized deductions; the second has wages only and
  // gives no reason for one. Each block below starts from a return of its own, so the second
  // import meets an untouched schedule in one and an entry by hand in the other.
  FederalFileWriter itemized;
  itemized.copy(3).money(63, 900000);
  FederalFileWriter wages_only;
  wages_only.copy(1).money(106, 4000000);
  {
    Return r(forms::kForm540);
    ASSERT_TRUE(r.import(itemized).ok());
    ASSERT_EQ(r.copies(forms::kScheduleCa), 1);
    ASSERT_TRUE(r.import(wages_only).ok());
    EXPECT_EQ(r.copies(forms::kScheduleCa), 0);
  }
  {
    Return r(forms::kForm540);
    ASSERT_TRUE(r.import(itemized).ok());
    // $1,200.00 in the subtraction column, which neither file supplies. It keeps the schedule,
    // while the federal wages are still filled from the second file.
    r.copy(forms::kScheduleCa).set_amount(schedule_ca::kWagesSubtraction, 120000);
    ASSERT_TRUE(r.import(wages_only).ok());
    ASSERT_EQ(r.copies(forms::kScheduleCa), 1);
    EXPECT_EQ(r.copy(forms::kScheduleCa).amount(schedule_ca::kWagesSubtraction), 120000);
    EXPECT_EQ(r.copy(forms::kScheduleCa).amount(schedule_ca::kWages), 4000000);
  }
}

TEST(ImportForms, EachFederalCopyFillsItsOwnFtb3803AndEarlyDistributionCopy) {
  Return r(forms::kForm540);
  FederalFileWriter w;
  const char* children[] = {"AMY", "BEN", "CAL"};
  // Each federal copy has its own name and amount, $750.00 times k, so a copy filled from the
  // wrong one shows up.
  for (int k = 1; k <= 3; ++k)
    w.copy(36, k).text(0, children[k - 1]).text(1, "555-00-000" + std::to_string(k)).money(4, 75000 * k);
  // The 2 in field 0 marks the distribution as the spouse's, and the California copy takes its
  // name from that.
  w.copy(29, 1).ch(0, '2').money(1, 1000000);
  ASSERT_TRUE(r.import(w).ok());
  ASSERT_EQ(r.copies(forms::kFtb3803), 3);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(r.name(forms::kFtb3803, k), children[k - 1]);
    EXPECT_EQ(r.copy(forms::kFtb3803, k).amount(ftb3803::kIncome), 75000 * k);
  }
  // $750.00, $1,500.00 and $2,250.00: $2.50 and $5.00 twice.
  EXPECT_EQ(r.main().amount(form540::kFtb3803Tax), 250 + 500 + 500);
  ASSERT_EQ(r.copies(forms::kEarlyDistribution), 1);
  EXPECT_EQ(r.name(forms::kEarlyDistribution, 1), "SPOUSE");
  EXPECT_EQ(r.copy(forms::kEarlyDistribution).amount(early_distribution::kDistribution), 1000000);
  // $250.00 is 2.5 percent of the $10,000.00 distribution.
  EXPECT_EQ(r.main().amount(form540::kEarlyDistributionTax), 25000);
  // A second import starts again from the federal file: still three and one.
  ASSERT_TRUE(r.import(w).ok());
  EXPECT_EQ(r.copies(forms::kFtb3803), 3);
  EXPECT_EQ(r.copies(forms::kEarlyDistribution), 1);
}

TEST(ImportForms, Ftb3800ScheduleP) {
  Return r(forms::kForm540);
  FederalFileWriter w;
  w.copy(1).money(116, 300000);  // a minimum tax item
  // Itemized deductions above the standard deduction keep Schedule P's itemized lines.
  w.copy(3).money(12, 20000).money(13, 5000).money(63, 1500000);
  w.copy(35).text(0, "JOHN SMITH").text(1, "555-12-3456").ch(2, '2').money(3, 400000);
  w.copy(30).money(1, 70000).money(9, 80000);
  w.copy(70).ch(0, '1').money(8, 0).money(9, 50000);
  ASSERT_TRUE(r.import(w).ok());
  ASSERT_EQ(r.copies(forms::kFtb3800), 1);
  Lines ftb = r.copy(forms::kFtb3800);
  EXPECT_EQ(ftb.text(ftb3800::kParentName).substr(0, 10), "JOHN SMITH");
  EXPECT_EQ(ftb.ch(ftb3800::kParentFilingStatus), '2');
  // Field 9 of federal form 70 is $500.00 above field 8, and that difference comes off the
  // $4,000.00 of investment income, which leaves $3,500.00.
  EXPECT_EQ(ftb.amount(ftb3800::kInvestmentIncome), 400000 - 50000);
  ASSERT_EQ(r.copies(forms::kScheduleP), 1);
  Lines sp = r.copy(forms::kScheduleP);
  // $700.00 is field 1 of federal form 30. The line after it adds two fields of federal form 3, 12
  // and 13: $200.00 and $50.00 make $250.00.
  EXPECT_EQ(sp.amount(schedule_p::kFirstItemizedAdjustment), 70000);
  EXPECT_EQ(sp.amount(schedule_p::kFirstItemizedAdjustment + 1), 25000);  // the import total
  ASSERT_EQ(r.copies(forms::kScreeningWorksheet), 1);
  // The answer follows from the $3,000.00 in field 116 of the first federal form; nothing was
  // entered on the worksheet by hand.
  EXPECT_EQ(r.copy(forms::kScreeningWorksheet).ch(screening_worksheet::kMinimumTaxItems), 'Y');
}

}  // namespace
