// Schedule CA (540NR) and the Form 540NR minimum tax worksheet on returns set up through the
// form engine: the columns of the schedule, what it gives Form 540NR (subtractions, additions,
// California-source income, the California ratio and with it the prorated tax and credits), the
// forms that feed it, and the worksheet's limited loss deduction.
#include <gtest/gtest.h>

#include "calc/arithmetic.h"
#include "calc/computations.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "support/session.h"

using calc::Lines;
using calc::Money;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace form540nr = forms::form540nr;
namespace schedule_ca_nr = forms::schedule_ca_nr;
namespace amt_worksheet_nr = forms::amt_worksheet_nr;

// A new return of one main form in a program started on the real data files.
struct Return {
  explicit Return(int main_form) : p(s.program()) {
    frame::start_up(p, {});
    frame::prepare_temp_file(p, '1');
    frame::clear_return_state(p);
    s.keys().push_key(key::kEsc);  // leave the form loop new_return starts
    frame::new_return(p, main_form);
    m().set_ch(forms::filing_status_line(main_form), '1');
  }
  Lines m() { return Lines::main_form(p); }
  Money at(int line) { return m().amount(line); }
  void recalc() { calc::recalc_all(p); }
  // Attaches a copy through the cross-reference table and makes it current.
  int attach(int form) {
    int c = forms::add_copy_by_reference(p, form);
    calc::load_copy(p, c);
    return c;
  }
  // A copy of a form whose definitions this program does not have: it computes nothing, so the
  // results it would leave are the test's own.
  int attach_stand_in(int form, int parent_form, int parent_copy) {
    int n = ++p.forms.last_copy;
    forms::FormCopy& c = p.forms.copies[n];
    c.form = static_cast<uint8_t>(form);
    c.copy_number = static_cast<uint8_t>(p.form_table[form].copies_in_use + 1);
    c.parent_form = static_cast<uint8_t>(parent_form);
    c.parent_copy = static_cast<uint8_t>(parent_copy);
    c.next = static_cast<uint8_t>(n);
    forms::FormEntry& e = p.form_table[form];
    if (e.last_copy != 0) p.forms.copies[e.last_copy].next = static_cast<uint8_t>(n);
    if (e.first_copy == 0) e.first_copy = static_cast<uint8_t>(n);
    e.last_copy = static_cast<uint8_t>(n);
    ++e.copies_in_use;
    return n;
  }
  // Values typed into a copy's lines.
  void enter(int copy, std::initializer_list<std::pair<int, Money>> lines) {
    calc::load_copy(p, copy);
    Lines f = Lines::loaded(p);
    for (auto [line, v] : lines) f.set_amount(line, v);
  }
  Money on(int copy, int line) {
    calc::load_copy(p, copy);
    return Lines::loaded(p).amount(line);
  }

  Session s;
  Program& p;
};

// A single filer with $45,000.00 of wages, the part from California sources as given.
struct Nonresident : Return {
  explicit Nonresident(Money california_wages, Money wages = 4500000) : Return(forms::kForm540nr) {
    m().set_amount(form540nr::kFederalAgi, wages);
    schedule = attach(forms::kScheduleCaNr);
    enter(schedule, {{schedule_ca_nr::kWagesA, wages}, {schedule_ca_nr::kWagesE, california_wages}});
    recalc();
  }
  // The schedule alone: the stand-ins below it keep the results the test gave them.
  void compute_schedule() { calc::compute_form(p, schedule); }
  int schedule;
};

TEST(ScheduleCaNr, AllIncomeFromCaliforniaTaxesAsTheResidentReturn) {
  Return resident(forms::kForm540);
  resident.m().set_amount(form540::kFederalAgi, 4500000);
  resident.recalc();

  Nonresident full(4500000);
  EXPECT_EQ(full.at(form540nr::kCaliforniaSourceAgi), 4500000);
  EXPECT_EQ(full.at(form540nr::kCaliforniaRatio), 10000);
  EXPECT_EQ(full.at(form540nr::kTax), resident.at(form540::kTax));
  EXPECT_EQ(full.at(form540nr::kProratedTax), resident.at(form540::kTaxLessExemptionCredits));
  EXPECT_EQ(full.at(form540nr::kTotalTax), resident.at(form540::kTotalTax));
  EXPECT_GT(full.at(form540nr::kTotalTax), 0);
}

TEST(ScheduleCaNr, TheRatioProratesTaxAndCredits) {
  struct Case {
    const char* what;
    Money california_wages;
    Money ratio;
  };
  const Case cases[] = {
      {"no income from California", 0, 0},
      {"half from California", 2250000, 5000},
      {"a third from California", 1500000, 3333},
      // Amounts entered in column E beyond the whole income, or a California loss, would prorate
      // the tax above the whole tax or below nothing.
      {"more from California than in all", 5000000, 10000},
      {"a loss in California", -100000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Nonresident r(c.california_wages);
    r.m().set_amount(form540nr::kFirstProratedCredit, 30000);
    r.recalc();
    EXPECT_EQ(r.at(form540nr::kCaliforniaSourceAgi), c.california_wages);
    EXPECT_EQ(r.at(form540nr::kCaliforniaRatio), c.ratio);
    Money tax = r.at(form540nr::kTaxLessExemptionCredits);
    ASSERT_GT(tax, 0);
    EXPECT_EQ(r.at(form540nr::kProratedTax), calc::apply_rate(tax, c.ratio, 'N'));
    EXPECT_EQ(r.at(form540nr::kProratedCredits), calc::apply_rate(30000, c.ratio, 'N'));
    if (c.ratio == 0) EXPECT_EQ(r.at(form540nr::kTotalTax), 0);
  }
}

TEST(ScheduleCaNr, ColumnsGiveTheSubtractionsAndAdditionsOfForm540nr) {
  Nonresident r(4500000);
  r.enter(r.schedule, {{schedule_ca_nr::kInterestA, 100000},
                       {schedule_ca_nr::kInterestB, 40000},
                       {schedule_ca_nr::kInterestE, 10000},
                       {schedule_ca_nr::kRefundsA, 30000},
                       {schedule_ca_nr::kAlimonyA, 50000},
                       {schedule_ca_nr::kAlimonyC, 5000},
                       {schedule_ca_nr::kYourIraA, 200000},
                       {schedule_ca_nr::kYourIraC, 20000},
                       {schedule_ca_nr::kYourIraE, 200000}});
  r.recalc();
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kInterestD), 60000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kRefundsB), 30000);  // California taxes no state refund
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kAlimonyD), 55000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kYourIraD), 220000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kTotalIncomeA), 4680000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kTotalIncomeB), 70000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kAgiA), 4480000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kAgiC), 0);  // the addition to income less the addition to IRA
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kAgiD), 4680000 - 70000 + 5000 - (200000 + 20000));
  EXPECT_EQ(r.at(form540nr::kSubtractions), 70000);
  EXPECT_EQ(r.at(form540nr::kAdditions), 0);
  EXPECT_EQ(r.at(form540nr::kCaliforniaSourceAgi), 4510000 - 200000);
  EXPECT_EQ(r.at(form540nr::kCaliforniaAgi), 4500000 - 70000);
  EXPECT_EQ(r.at(form540nr::kCaliforniaRatio), calc::ratio_of(4310000, 4430000));
}

TEST(ScheduleCaNr, SubtractionsGreaterInAdjustmentsThanInIncomeGiveNoSubtraction) {
  Nonresident r(4500000);
  r.enter(r.schedule, {{schedule_ca_nr::kInterestB, 100000}, {schedule_ca_nr::kMovingA, 150000}, {schedule_ca_nr::kMovingB, 150000}});
  r.recalc();
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kAgiB), 0);
  EXPECT_EQ(r.at(form540nr::kSubtractions), 0);
}

TEST(ScheduleCaNr, DepreciationWorksheetsFillTheirOwnRows) {
  Nonresident r(4500000);
  r.attach_stand_in(forms::kDepreciationAdjustment, forms::kScheduleCaNr, 1);
  r.attach_stand_in(forms::kDepreciationAdjustment, forms::kScheduleCaNr, 1);
  auto& t = r.p.results.depreciation_adjustment;
  for (int k = 0; k < 6; ++k) {
    t[k][0] = 1000 * (k + 1);
    t[k][1] = 10;
  }
  r.enter(r.schedule, {{schedule_ca_nr::kBusinessOtherB, 5}, {schedule_ca_nr::kFarmOtherC, 7}, {schedule_ca_nr::kUnemploymentA, 90000}});
  r.compute_schedule();
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kBusinessB), 1015);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kBusinessC), 2010);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kRentsB), 3010);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kRentsC), 4010);
  // The fifth result is the farm row's subtraction, not the unemployment row's.
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kFarmDepreciationB), 5010);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kFarmB), 5010);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kFarmC), 6017);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kFarmD), -5010 + 6017);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kUnemploymentB), 90000);
  EXPECT_EQ(r.at(form540nr::kSubtractions), 1015 + 3010 + 5010 + 90000);
}

TEST(ScheduleCaNr, GainScheduleAndScheduleD1FillColumnsBAndC) {
  Nonresident r(4500000);
  r.enter(r.schedule, {{schedule_ca_nr::kGainB, 99}, {schedule_ca_nr::kOtherGainsC, 99}});
  r.attach_stand_in(forms::kGainAdjustment, forms::kScheduleCaNr, 1);
  r.attach_stand_in(forms::kScheduleD1, forms::kScheduleCaNr, 1);
  r.p.results.gain_subtraction = 30000;
  r.p.results.gain_addition = 1000;
  r.p.results.d1_subtraction = 200;
  r.p.results.d1_addition = 4000;
  r.compute_schedule();
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kGainB), 30000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kGainC), 1000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kOtherGainsB), 200);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kOtherGainsC), 4000);
  EXPECT_EQ(r.at(form540nr::kSubtractions), 30200);
  EXPECT_EQ(r.at(form540nr::kAdditions), 5000);
}

TEST(ScheduleCaNr, PostsTheLossRowsForTheMinimumTax) {
  Nonresident r(4500000);
  r.enter(r.schedule, {{schedule_ca_nr::kDisasterLossB, 100}, {schedule_ca_nr::kNolDeductionB, 200}, {schedule_ca_nr::kOtherNolB, 300},
                       {schedule_ca_nr::kNolDeductionE, -150}, {schedule_ca_nr::kOtherNolE, -50}});
  r.recalc();
  EXPECT_EQ(r.p.results.schedule_p_adjustments, (std::array<Money, 3>{100, 200, 300}));
  EXPECT_EQ(r.p.results.amt_worksheet_amount, 200);
  // The loss lines have no column D of their own: line 22's column D takes them in.
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kDisasterLossD), -100);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kTotalIncomeD), 4500000 - 600);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kAgiD), 4500000 - 600);
}

TEST(ScheduleCaNr, ItemizedDeductionsOfPartTwo) {
  Nonresident r(4500000);
  r.enter(r.schedule, {{schedule_ca_nr::kFederalItemized, 800000}, {schedule_ca_nr::kStateIncomeTaxes, 250000},
                       {schedule_ca_nr::kOtherItemizedAdjustments, 10000}, {schedule_ca_nr::kExcludedMedical, 30000},
                       {schedule_ca_nr::kExcludedLosses, 4000}});
  r.recalc();
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kItemizedLessTaxes), 550000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kTotalItemized), 560000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kItemizedAllowed), 560000);
  EXPECT_EQ(r.p.results.total_itemized_deductions, 560000);
  EXPECT_EQ(r.p.results.excluded_itemized, (std::array<Money, 2>{30000, 4000}));
  EXPECT_EQ(r.at(form540nr::kDeduction), 560000);

  // State taxes above the federal deductions leave nothing, and the standard deduction wins.
  r.enter(r.schedule, {{schedule_ca_nr::kStateIncomeTaxes, 900000}});
  r.recalc();
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kItemizedLessTaxes), 0);
  EXPECT_EQ(r.at(form540nr::kDeduction), 243100);
}

TEST(ScheduleCaNr, TheLimitationWorksheetGivesTheDeductionsAllowed) {
  Nonresident r(4500000);
  r.enter(r.schedule, {{schedule_ca_nr::kFederalItemized, 800000}});
  r.attach_stand_in(forms::kItemizedLimitation, forms::kScheduleCaNr, 1);
  r.p.results.itemized_limit_allowed = 700000;
  r.compute_schedule();
  // Whatever the worksheet allowed, from the stand-in's result or its own computation.
  Money allowed = r.p.results.itemized_limit_allowed;
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kTotalItemized), 800000);
  EXPECT_EQ(r.on(r.schedule, schedule_ca_nr::kItemizedAllowed), allowed);
  EXPECT_EQ(r.p.results.itemized_deductions, allowed);
}

TEST(ScheduleCaNr, AStatementOnOtherAdjustmentsIsNamedOnTheDescription) {
  Nonresident r(4500000);
  calc::load_copy(r.p, r.schedule);
  Lines::loaded(r.p).set_text(schedule_ca_nr::kOtherItemizedDescription, "See Stmt 2");
  r.recalc();
  EXPECT_EQ(Lines::loaded(r.p).text(schedule_ca_nr::kOtherItemizedDescription).substr(0, 8), "        ");

  calc::load_copy(r.p, r.schedule);
  int statement = forms::add_copy(r.p, forms::kStatementForm, r.schedule, schedule_ca_nr::kOtherItemizedAdjustments);
  ASSERT_GT(statement, 0);
  r.recalc();
  calc::load_copy(r.p, r.schedule);
  EXPECT_EQ(Lines::loaded(r.p).text(schedule_ca_nr::kOtherItemizedDescription).substr(0, 13), "See Statement");
}

// The worksheet under a Schedule P (540NR) stand-in: the schedule itself is not computed here.
struct Worksheet : Nonresident {
  Worksheet() : Nonresident(4000000) {
    attach_stand_in(forms::kSchedulePNr, forms::kForm540nr, 1);
    copy = attach_stand_in(forms::kAmtWorksheetNr, forms::kSchedulePNr, 1);
    forms::load_form(p, forms::kAmtWorksheetNr);
    forms::select_copy(p, forms::kAmtWorksheetNr, copy);
    forms::blank_form(p, forms::kAmtWorksheetNr);
  }
  int copy;
};

TEST(AmtWorksheetNr, TheLossDeductionTakesAtMostNinetyPercent) {
  struct Case {
    const char* what;
    Money adjustment, loss, allowed, result;
  };
  const Case cases[] = {
      {"a loss above 90 %", 0, 5000000, 3600000, 400000},
      {"a loss of exactly 90 %", 0, 3600000, 3600000, 400000},
      {"a smaller loss", 0, 1000000, 1000000, 3000000},
      // An income of nothing or less leaves no room for a loss deduction.
      {"an income below nothing", -4500000, 100000, 0, -500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Worksheet w;
    EXPECT_EQ(w.at(form540nr::kCaliforniaSourceAgi), 4000000);
    w.enter(w.copy, {{amt_worksheet_nr::kFirstAdjustment, c.adjustment}, {amt_worksheet_nr::kLossDeduction, c.loss}});
    calc::compute_form(w.p, w.copy);
    EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kCaSourceAgi), 4000000);
    EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kMinimumTaxableIncome), 4000000 + c.adjustment);
    EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kLossDeduction), c.allowed);
    EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kCaSourceMinimumTaxableIncome), c.result);
    EXPECT_EQ(w.p.results.ca_source_min_taxable_income, c.result);
  }
}

// Under the real Schedule P (540NR), a whole recalculation of a return whose stored
// California-source AGI is stale (as an edited or imported file may hold it) limits the loss
// deduction by this run's minimum taxable income: $50,000.00 against $40,000.00 is cut to
// $36,000.00, leaving $4,000.00.
TEST(AmtWorksheetNr, AStaleCaliforniaSourceAgiNeverCutsTheLossDeduction) {
  for (Money stale : {Money{0}, Money{-1000000}, Money{9000000}}) {
    SCOPED_TRACE(stale);
    Nonresident r(4000000, 4000000);
    r.attach(forms::kSchedulePNr);
    r.recalc();
    int w = forms::copy_of(r.p, forms::kAmtWorksheetNr, 1);
    ASSERT_GT(w, 0);
    r.enter(w, {{amt_worksheet_nr::kLossDeduction, 5000000}});
    calc::load_copy(r.p, 0);
    r.m().set_amount(form540nr::kCaliforniaSourceAgi, stale);
    r.recalc();
    EXPECT_EQ(r.on(w, amt_worksheet_nr::kMinimumTaxableIncome), 4000000);
    EXPECT_EQ(r.on(w, amt_worksheet_nr::kLossDeduction), 3600000);
    EXPECT_EQ(r.on(w, amt_worksheet_nr::kCaSourceMinimumTaxableIncome), 400000);
    EXPECT_EQ(r.p.results.ca_source_min_taxable_income, 400000);
  }
}

TEST(AmtWorksheetNr, AddsTheScheduleAmountAndTheAdjustments) {
  Worksheet w;
  w.enter(w.schedule, {{schedule_ca_nr::kNolDeductionE, -300000}});
  w.compute_schedule();
  EXPECT_EQ(w.at(form540nr::kCaliforniaSourceAgi), 3700000);
  w.enter(w.copy, {{amt_worksheet_nr::kFirstAdjustment, 1000}, {amt_worksheet_nr::kLastAdjustment, 2000}});
  calc::compute_form(w.p, w.copy);
  EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kScheduleCaAmount), 300000);
  EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kSum), 4000000);
  EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kTotalAdjustments), 3000);
  EXPECT_EQ(w.on(w.copy, amt_worksheet_nr::kCaSourceMinimumTaxableIncome), 4003000);
}

}  // namespace
