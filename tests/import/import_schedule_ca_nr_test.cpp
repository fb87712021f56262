// The federal-return import into a Form 540NR return: Schedule CA (540NR) is added and takes the
// federal column of every income and adjustment row, the gain and loss totals, the federal net
// operating loss and the itemized deductions on the lines of their rows, and in column E the
// California wages and the California distributions of the distribution statements.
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
#include "support/session.h"

using calc::Lines;
using calc::Money;
using testing_support::FederalFileWriter;
using testing_support::Session;

namespace {

namespace form540nr = forms::form540nr;
namespace schedule_ca_nr = forms::schedule_ca_nr;

struct NonresidentReturn {
  NonresidentReturn() : p(s.program()) {
    frame::start_up(p, {});
    frame::prepare_temp_file(p, '1');
    frame::clear_return_state(p);
    s.keys().push_key(key::kEsc);  // leave the form loop new_return starts
    frame::new_return(p, forms::kForm540nr);
  }
  screen::Result import(const FederalFileWriter& w) {
    s.write_file("JONES.R94", w.contents());
    return import::import_federal_file(p, "C:\\JONES.R94");
  }
  Lines schedule() {
    calc::load_copy(p, forms::copy_of(p, forms::kScheduleCaNr, 1));
    return Lines::loaded(p);
  }
  Money main_line(int line) { return Lines::main_form(p).amount(line); }

  Session s;
  Program& p;
};

// A federal line and the Schedule CA (540NR) line that receives it.
struct FederalLine {
  int federal_field;
  Money amount;
  int schedule_line;
};

// Form 1040 lines 7 to 29, each with an amount of its own.
const FederalLine kForm1040[] = {
    {106, 4500000, schedule_ca_nr::kWagesA},          {107, 12300, schedule_ca_nr::kInterestA},
    {111, 45600, schedule_ca_nr::kDividendsA},        {112, 7800, schedule_ca_nr::kRefundsA},
    {113, 600000, schedule_ca_nr::kAlimonyA},         {116, 1500000, schedule_ca_nr::kBusinessA},
    {118, 230000, schedule_ca_nr::kGainA},            {120, 34000, schedule_ca_nr::kOtherGainsA},
    {121, 500000, schedule_ca_nr::kIraTotal},         {124, 400000, schedule_ca_nr::kIraA},
    {125, 900000, schedule_ca_nr::kPensionsTotal},    {126, 850000, schedule_ca_nr::kPensionsA},
    {129, -120000, schedule_ca_nr::kRentsA},          {130, 66000, schedule_ca_nr::kFarmA},
    {131, 210000, schedule_ca_nr::kUnemploymentA},    {132, 1100000, schedule_ca_nr::kSocialSecurityTotal},
    {134, 550000, schedule_ca_nr::kSocialSecurityA},  {136, 70000, schedule_ca_nr::kOtherIncomeA},
    {138, 200000, schedule_ca_nr::kYourIraA},         {139, 190000, schedule_ca_nr::kSpouseIraA},
    {140, 310000, schedule_ca_nr::kMovingA},          {145, 44000, schedule_ca_nr::kHealthInsuranceA},
    {149, 1200, schedule_ca_nr::kEarlyWithdrawalA},   {150, 480000, schedule_ca_nr::kAlimonyPaidA},
};

FederalFileWriter federal_return() {
  FederalFileWriter w;
  w.header("Jones federal 1994");
  w.copy(1).text(0, "MARY").text(1, "JONES").ch(23, '1').money(155, 9000000);
  for (const FederalLine& l : kForm1040) w.money(l.federal_field, l.amount);
  // One-half of self-employment tax and Keogh: two federal amounts each.
  w.money(141, 50000).money(142, 25000).money(146, 300000).money(147, 20000);
  // Schedule A: itemized deductions, state income taxes, medical expenses and other excluded
  // amounts; a second itemized amount from federal form 57.
  w.copy(3).money(63, 1800000).money(9, 400000).money(5, 100000).money(25, 20000).money(38, 3000).money(61, 5000);
  w.copy(57).money(8, 70000);
  // A net operating loss, entered as a negative amount.
  w.copy(65).money(5, -900000);
  // Sales on federal forms 70 and 71: one gain, one loss.
  w.copy(70).ch(0, '1').money(8, 100000).money(9, 130000);
  w.copy(71).ch(0, '1').money(5, 90000).money(12, 50000);
  return w;
}

TEST(ImportScheduleCaNr, TheFederalColumnFillsEveryRowOfTheSchedule) {
  NonresidentReturn r;
  ASSERT_TRUE(r.import(federal_return()).ok());
  ASSERT_GT(r.p.form_table[forms::kScheduleCaNr].copies_in_use, 0);
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass == 1 ? "first import" : "same file imported again");
    Lines f = r.schedule();
    for (const FederalLine& l : kForm1040) {
      EXPECT_EQ(f.amount(l.schedule_line), l.amount) << "federal field " << l.federal_field;
    }
    EXPECT_EQ(f.amount(schedule_ca_nr::kSeTaxA), 75000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kKeoghA), 320000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kFederalNolC), 900000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kInterestB), 30000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kInterestC), 0);
    EXPECT_EQ(f.amount(schedule_ca_nr::kDividendsB), 0);
    EXPECT_EQ(f.amount(schedule_ca_nr::kDividendsC), 40000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kFederalItemized), 1870000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kStateIncomeTaxes), 400000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kExcludedMedical), 123000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kExcludedLosses), 5000);
    // The return is computed on them: the rows California does not tax go to column B, the
    // net operating loss to column C, and both reach Form 540NR.
    EXPECT_EQ(f.amount(schedule_ca_nr::kRefundsB), 7800);
    EXPECT_EQ(f.amount(schedule_ca_nr::kSocialSecurityB), 550000);
    EXPECT_EQ(f.amount(schedule_ca_nr::kTotalItemized), 1870000 - 400000);
    EXPECT_EQ(r.main_line(form540nr::kSubtractions), 30000 + 7800 + 210000 + 550000);
    EXPECT_EQ(r.main_line(form540nr::kAdditions), 40000 + 900000);
    if (pass == 1) {
      ASSERT_TRUE(r.import(federal_return()).ok());
    }
  }
}

// Distribution statements (federal form 44) of the taxpayer in California, with or without a
// limit from federal form 34, and the California wages of a wage statement: the wages row's
// column E takes the wages and the distributions of codes 18 and 19, the IRA row's column E the
// distributions of code 130 (total B), the pensions row's column E the others (total A less B).
TEST(ImportScheduleCaNr, CaliforniaWagesAndDistributionsFillColumnE) {
  struct Case {
    const char* what;
    char code_130, code_18, code_19, code_20;
    Money limit;  // federal form 34's distribution; 0: no such copy
    Money wages_e, ira_e, pensions_e;
  };
  const Case cases[] = {
      {"code 130 with a limit of $300.00", 'X', ' ', ' ', ' ', 30000, 4500000, 30000, 0},
      {"code 130 without a limit", 'X', ' ', ' ', ' ', 0, 4500000, 80000, 0},
      {"no code", ' ', ' ', ' ', ' ', 0, 4500000, 0, 80000},
      {"codes 18 and 19", ' ', 'X', 'X', ' ', 0, 4580000, 0, 0},
      {"code 20: nothing counts", 'X', ' ', ' ', 'X', 30000, 4500000, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NonresidentReturn r;
    FederalFileWriter w;
    w.copy(1).text(0, "MARY").ch(23, '1').money(106, 4580000).money(155, 4580000);
    w.copy(43).ch(0, '1').text(42, "CA").money(44, 4500000).money(45, 90000);
    w.copy(44).ch(0, '1').text(25, "CA").money(10, 80000).ch(17, c.code_130).ch(22, c.code_18).ch(23, c.code_19).ch(31, c.code_20);
    if (c.limit != 0) w.copy(34).ch(0, '1').money(14, c.limit);
    ASSERT_TRUE(r.import(w).ok());
    Lines f = r.schedule();
    EXPECT_EQ(f.amount(schedule_ca_nr::kWagesE), c.wages_e);
    EXPECT_EQ(f.amount(schedule_ca_nr::kIraE), c.ira_e);
    EXPECT_EQ(f.amount(schedule_ca_nr::kPensionsE), c.pensions_e);
    EXPECT_EQ(r.main_line(form540nr::kStateWages), 4500000);
    EXPECT_EQ(r.main_line(form540nr::kCaliforniaSourceAgi), c.wages_e + c.ira_e + c.pensions_e);
  }
}

}  // namespace
