// Form 5805 on a return set up through the form engine: the required annual payment, the short
// method with its reduction for early payment, the regular method's installments, periods and
// dates paid, an underpayment whose products with the days pass 32 bits, the fourth estimated
// installment among the dated payments, and the lines a user overrode.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/computations.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/computed_lines.h"
#include "forms/navigation.h"
#include "forms/registry.h"
#include "frame/frame.h"
#include "screen/screen.h"
#include "platform/keys.h"
#include "support/new_return.h"
#include "support/session.h"

using calc::Lines;
using calc::Money;
using testing_support::Session;

namespace {

namespace form5805 = forms::form5805;
namespace form540 = forms::form540;

// A new Form 540 return with Form 5805 attached to its penalty line.
struct Return : testing_support::NewReturn {
  // The copy number is stored in the constructor body, which runs after the member's initializer
  // of 0, so f() and compute() have the attached copy to work on.
  Return() : NewReturn(forms::kForm540) { form5805 = attach(forms::kForm5805); }
  Lines f() { return open(form5805); }
  // The figures of the main form that Form 5805 reads.
  void main_form(Money tax_after_credits, Money withholding, Money amount_owed, Money estimated = 0) {
    // All four figures are written on each call, so a second call replaces the first completely.
    // The amount owed is not derived from the others: a case that passes 0 has no balance paid
    // with the return, whatever its tax.
    m().set_amount(form540::kTaxAfterCredits, tax_after_credits);
    m().set_amount(form540::kWithholding, withholding);
    m().set_amount(form540::kAmountOwed, amount_owed);
    m().set_amount(form540::kEstimatedPayments, estimated);
  }
  void compute() {
    // The copy is loaded first, then Form 5805 alone is computed. The main form is not
    // recalculated here, so the figures from main_form() stand as typed; tests that need the whole
    // return call recalc_all instead.
    calc::load_copy(p, form5805);
    calc::compute_5805(p, form5805, form5805);
  }
  // Read from the main form, not from Form 5805, so a check on it also proves that the computation
  // carried its result over.
  Money penalty() { return m().amount(form540::kPenalty); }
  Money line(int i) { return static_cast<Money>(f().amount(i)); }
  std::string text(int i) { return f().text(i); }
  int count(int i) { return f().count(i); }

  int form5805 = 0;
};

// One row of the table: set_up enters the figures, the loop in EdgeCases computes once, then check
// reads the lines. A set_up may also compute by itself when it needs results from an earlier pass.
struct EdgeCase {
  const char* what;
  std::function<void(Return&)> set_up;
  std::function<void(Return&)> check;
};

const EdgeCase kEdgeCases[] = {
    {"tax $1,000.00 less withholding $950.00 is below $100.00: no penalty",
     [](Return& r) {
       r.main_form(100000, 95000, 5000);
       // A 1993 tax is entered so that the required payment of 0 comes from the $100.00 limit and
       // not from a missing prior-year figure.
       r.f().set_amount(form5805::kPriorYearTax, 200000);
     },
     [](Return& r) {
       EXPECT_EQ(r.line(form5805::kTaxLessWithholding), 5000);
       EXPECT_EQ(r.line(form5805::kRequiredPayment), 0);
       EXPECT_EQ(r.line(form5805::kShortWithholding), 0);
       EXPECT_EQ(r.line(form5805::kTotalPenalty), 0);
       EXPECT_EQ(r.penalty(), 0);
     }},
    {"the required annual payment is the smaller of the 1993 tax and 80 % of the 1994 tax",
     [](Return& r) {
       r.main_form(300000, 0, 300000);
       r.f().set_amount(form5805::kPriorYearTax, 200000);
     },
     [](Return& r) {
       EXPECT_EQ(r.line(form5805::kEightyPercent), 240000);
       EXPECT_EQ(r.line(form5805::kRequiredPayment), 200000);
     }},
    {"short method, $1,000.00 underpaid and paid with the return on 04/15/95",
     [](Return& r) {
       r.main_form(200000, 0, 200000);
       // 80 % of 200000 is 160000, so the 1993 tax of 100000 is the smaller and becomes the
       // required payment. With no withholding all of it is underpaid.
       r.f().set_amount(form5805::kPriorYearTax, 100000);
       r.f().set_ch(form5805::kShortMethod, 'Y');
     },
     [](Return& r) {
       EXPECT_EQ(r.line(form5805::kShortUnderpayment), 100000);
       // 4933 cents on 100000 is 4.933 % of the underpayment, one factor for the whole year in
       // place of the day counts of the regular method.
       EXPECT_EQ(r.line(form5805::kShortPenaltyBeforeReduction), 4933);
       EXPECT_EQ(r.text(form5805::kShortDatePaid), "04/15/95");
       EXPECT_EQ(r.line(form5805::kShortReduction), 0);
       EXPECT_EQ(r.penalty(), 4933);
       // The short method leaves the installment lines of the regular method at zero.
       EXPECT_EQ(r.line(form5805::kFirstRequiredInstallment), 0);
     }},
    {"short method, paid 30 days early on 03/16/95",
     [](Return& r) {
       r.main_form(200000, 0, 200000);
       r.f().set_amount(form5805::kPriorYearTax, 100000);
       r.f().set_ch(form5805::kShortMethod, 'Y');
       r.f().set_text(form5805::kBalanceDate, "03/16/95");
     },
     [](Return& r) {
       // From 03/16/95 to 04/15/95 is 30 days, and 660 is 100000 x 30 x 0.00022.
       EXPECT_EQ(r.line(form5805::kShortReduction), 660);
       EXPECT_EQ(r.penalty(), 4933 - 660);
     }},
    {"regular method, $500.00 installments all paid with the return on 04/15/95",
     [](Return& r) {
       r.main_form(250000, 0, 250000);
       // 80 % of 250000 equals this 200000, so both limits agree on the required payment, and each
       // of the four installments is 50000.
       r.f().set_amount(form5805::kPriorYearTax, 200000);
     },
     [](Return& r) {
       EXPECT_EQ(r.line(form5805::kFirstRequiredInstallment), 50000);
       EXPECT_EQ(r.line(form5805::kFourthRequiredInstallment), 50000);
       EXPECT_EQ(r.text(form5805::kFirstDatePaid), "04/15/95");
       // Installment 1: 260 days of 1994 at 7 % and 104 days of 1995 at 8 %.
       EXPECT_EQ(r.count(form5805::kFirstPeriodDays), 260);
       EXPECT_EQ(r.count(form5805::kSecondPeriodDays), 104);
       // 50000 x 260 x 7 % / 365 is 2493.15, written as 2493.
       EXPECT_EQ(r.line(form5805::kFirstPeriodPenalty), 2493);
       // 50000 x 104 x 8 % / 365 is 1139.73, yet the line holds 1139: the fraction of a cent is
       // dropped, not rounded up.
       EXPECT_EQ(r.line(form5805::kSecondPeriodPenalty), 1139);
       // Installments 2 and 3 from their due dates; installment 4 from 01/18/95.
       EXPECT_EQ(r.count(form5805::kFirstPeriodDays + 1), 199);
       EXPECT_EQ(r.count(form5805::kFirstPeriodDays + 2), 107);
       // Due in 1995, the fourth installment has no days at the 1994 rate: its 87 days run from
       // 01/18/95 to 04/15/95.
       EXPECT_EQ(r.count(form5805::kSecondPeriodDays + 3), 87);
       EXPECT_EQ(r.line(form5805::kFirstPeriodPenalty + 1), 1908);
       EXPECT_EQ(r.line(form5805::kFirstPeriodPenalty + 2), 1026);
       EXPECT_EQ(r.line(form5805::kSecondPeriodPenalty + 3), 953);
       // Seven penalties, not eight, since the fourth installment adds one only for the second
       // period: 9797 in all.
       EXPECT_EQ(r.line(form5805::kTotalPenalty), 2493 + 1139 + 1908 + 1139 + 1026 + 1139 + 953);
       EXPECT_EQ(r.penalty(), r.line(form5805::kTotalPenalty));
     }},
    {"a payment of 01/19/95 falls in no period but pays the installments",
     [](Return& r) {
       r.main_form(250000, 0, 0);
       r.f().set_amount(form5805::kPriorYearTax, 200000);
       // The one payment equals the four installments of 50000 together, and the amount owed is 0,
       // so no balance paid on 04/15/95 can take part.
       r.f().set_amount(form5805::kOtherPayment, 200000);
       r.f().set_text(form5805::kOtherPaymentDate, "01/19/95");
     },
     [](Return& r) {
       for (int k = 0; k < 4; ++k) {
         // The payment comes one day after the last due date, 01/18/95, so the payments counted
         // for the periods stay 0 while the date paid is still found for each installment.
         EXPECT_EQ(r.line(form5805::kFirstPeriodPayments + k), 0) << k;
         EXPECT_EQ(r.text(form5805::kFirstDatePaid + k), "01/19/95") << k;
       }
       EXPECT_EQ(r.count(form5805::kFirstPeriodDays), 260);
       // The days of 1995 stop at the payment: 18 from the start of the year to 01/19/95, and 1
       // for the installment due on 01/18/95.
       EXPECT_EQ(r.count(form5805::kSecondPeriodDays), 18);
       EXPECT_EQ(r.count(form5805::kSecondPeriodDays + 3), 1);
     }},
    {"no penalty asked for: every computed line is cleared",
     [](Return& r) {
       r.main_form(250000, 0, 250000);
       r.f().set_amount(form5805::kPriorYearTax, 200000);
       // Computing once before the answer is set fills the lines. Without this pass the zeros and
       // blanks checked below could be those of a form never computed.
       r.compute();
       r.f().set_ch(form5805::kNoPenalty, 'Y');
     },
     [](Return& r) {
       EXPECT_EQ(r.penalty(), 0);
       EXPECT_EQ(r.line(form5805::kCurrentTax), 0);
       EXPECT_EQ(r.line(form5805::kRequiredPayment), 0);
       EXPECT_EQ(r.line(form5805::kFirstRequiredInstallment), 0);
       EXPECT_EQ(r.line(form5805::kTotalPenalty), 0);
       EXPECT_EQ(r.count(form5805::kFirstPeriodDays), 0);
       // A cleared date is eight blanks, the width of MM/DD/YY, not an empty string.
       EXPECT_EQ(r.text(form5805::kFirstDatePaid), "        ");
       EXPECT_EQ(r.text(form5805::kShortDatePaid), "        ");
     }},
    {"installments paid on time: no penalty and no dates paid",
     [](Return& r) {
       r.main_form(250000, 0, 0);
       r.f().set_amount(form5805::kPriorYearTax, 200000);
       const char* dates[] = {"04/15/94", "06/15/94", "09/15/94"};
       for (int k = 0; k < 3; ++k) {
         // Amounts and dates alternate on the form, hence the step of 2: for k = 1 the amount goes
         // to offset 2 and its date to offset 3.
         r.f().set_amount(form5805::kFirstInstallmentPayment + 2 * k, 50000);
         r.f().set_text(form5805::kFirstInstallmentPayment + 2 * k + 1, dates[k]);
       }
       r.f().set_amount(form5805::kOtherPayment, 50000);
       // A payment dated on the due date itself is still on time; the earlier case dated 01/19/95
       // is one day late.
       r.f().set_text(form5805::kOtherPaymentDate, "01/18/95");
     },
     [](Return& r) {
       EXPECT_EQ(r.penalty(), 0);
       for (int k = 0; k < 4; ++k) EXPECT_EQ(r.text(form5805::kFirstDatePaid + k), "        ") << k;
     }},
};

TEST(Form5805, EdgeCases) {
  for (const EdgeCase& c : kEdgeCases) {
    SCOPED_TRACE(c.what);
    // A new return for each row, so flags, options and computed lines of one case cannot reach the
    // next.
    Return r;
    c.set_up(r);
    r.compute();
    c.check(r);
  }
}

TEST(Form5805, RoundingOptionRoundsEachPenaltyToDollars) {
  Return r;
  r.p.options.settings[forms::kRounding] = 'Y';
  r.main_form(200000, 0, 200000);
  r.f().set_amount(form5805::kPriorYearTax, 100000);
  r.f().set_ch(form5805::kShortMethod, 'Y');
  r.compute();
  // The same case without the option gives 4933; in whole dollars $49.33 becomes $49.00.
  EXPECT_EQ(r.penalty(), 4900);
}

// $100,000.00 underpaid for 260 days is 2,600,000,000 cent-days, past 32 bits.
TEST(Form5805, UnderpaymentAbove100000DollarsOverAYear) {
  Return r;
  r.main_form(60000000, 0, 60000000);
  // 80 % of 60000000 is 48000000, so this smaller figure is the required payment and a quarter of
  // it, 10000000 cents, is each installment.
  r.f().set_amount(form5805::kPriorYearTax, 40000000);
  r.compute();
  EXPECT_EQ(r.line(form5805::kFirstUnderpayment), 10000000);
  EXPECT_EQ(r.count(form5805::kFirstPeriodDays), 260);
  EXPECT_EQ(r.line(form5805::kFirstPeriodPenalty), 498630);  // $100,000.00 x 260 x 7 % / 365
  EXPECT_EQ(r.line(form5805::kSecondPeriodPenalty), 227945);  // $100,000.00 x 104 x 8 % / 365
  EXPECT_GT(r.penalty(), 1000000);
  EXPECT_EQ(r.penalty(), r.line(form5805::kTotalPenalty));
}

// The fourth installment of the estimated tax payments form, paid in January 1995, pays the
// fourth required installment on time.
TEST(Form5805, FourthInstallmentPaidInJanuary1995Counts) {
  Return r;
  r.m().set_ch(form540::kFilingStatus, '1');
  r.m().set_amount(form540::kFederalAgi, 4000000);
  r.attach(forms::kEstimatedPaymentsForm);
  // Lines::loaded refers to the copy loaded at the moment, here the form just attached, so these
  // amounts are entered before r.f() turns to Form 5805 again.
  Lines e = Lines::loaded(r.p);
  for (int k = 0; k < 4; ++k) e.set_amount(forms::estimated_payments_form::kFirstInstallment + k, 10000);
  r.f().set_amount(form5805::kPriorYearTax, 40000);
  const char* dates[] = {"04/15/94", "06/15/94", "09/15/94"};
  for (int k = 0; k < 3; ++k) r.f().set_text(form5805::kFirstInstallmentPayment + 2 * k + 1, dates[k]);
  r.f().set_text(form5805::kFourthInstallmentDate, "01/10/95");
  // The installment amounts were entered on the estimated payments form only. The full
  // recalculation has to bring them to Form 5805, where the dates are already waiting.
  calc::recalc_all(r.p);

  EXPECT_EQ(r.line(form5805::kFourthInstallmentPayment), 10000);
  EXPECT_EQ(r.line(form5805::kFirstRequiredInstallment), 10000);
  EXPECT_EQ(r.line(form5805::kFirstPeriodPayments + 3), 10000);
  EXPECT_EQ(r.line(form5805::kFirstUnderpayment + 3), 0);
  EXPECT_EQ(r.penalty(), 0);
  EXPECT_EQ(r.m().amount(form540::kPenalty), 0);
  // The tenth dated payment is the balance paid with the return, so the fourth installment must
  // not have taken its place.
  const calc::DatedPayment& last = r.p.results.tenth_dated_payment;
  EXPECT_EQ(last.amount, r.line(form5805::kBalancePaid));
  EXPECT_EQ(std::string(last.date.data()), "04/15/95");
}

// Paid toward the fourth installment only: applied in date order, the payment pays the first
// installment late. Without a date it can be read by, it counts as paid on the fourth due date,
// never before the first.
TEST(Form5805, AFourthInstallmentWithoutADateCountsAsPaidOnItsDueDate) {
  auto penalty_with = [](const char* date) {
    Return r;
    r.m().set_ch(form540::kFilingStatus, '1');
    r.m().set_amount(form540::kFederalAgi, 4000000);
    r.attach(forms::kEstimatedPaymentsForm);
    // The offset 3 puts the whole 40000 on the fourth installment. The required installments are
    // 10000 each, so the first three have nothing paid by their due dates.
    Lines::loaded(r.p).set_amount(forms::estimated_payments_form::kFirstInstallment + 3, 40000);
    r.f().set_amount(form5805::kPriorYearTax, 40000);
    r.f().set_text(form5805::kFourthInstallmentDate, date);
    calc::recalc_all(r.p);
    EXPECT_EQ(r.line(form5805::kFourthInstallmentPayment), 40000);
    EXPECT_EQ(r.text(form5805::kFirstDatePaid), "01/18/95") << date;
    return r.penalty();
  };
  Money on_due_date = penalty_with("01/18/95");
  // Guards the comparison below: without it, two penalties of 0 would also count as equal.
  EXPECT_GT(on_due_date, 0);
  for (const char* undated : {"", "13/45/94"}) EXPECT_EQ(penalty_with(undated), on_due_date) << undated;
}

// The 1993 tax is the user's entry: a return whose tax falls below the $100.00 limit for a
// while keeps it, so the penalty comes back with the tax.
TEST(Form5805, PriorYearTaxOutlivesATaxBelowTheLimit) {
  Return r;
  r.main_form(250000, 0, 250000);
  r.f().set_amount(form5805::kPriorYearTax, 200000);
  r.compute();
  Money penalty = r.penalty();
  ASSERT_GT(penalty, 0);
  // 250000 less 245000 leaves 5000, under the limit of 10000, while the tax itself is unchanged.
  r.main_form(250000, 245000, 5000);
  r.compute();
  EXPECT_EQ(r.penalty(), 0);
  EXPECT_EQ(r.line(form5805::kTotalPenalty), 0);
  EXPECT_EQ(r.line(form5805::kPriorYearTax), 200000);
  r.main_form(250000, 0, 250000);
  r.compute();
  EXPECT_EQ(r.penalty(), penalty);
}

// A date paid the user overrode stays when the other method is chosen for a while.
TEST(Form5805, OverriddenDatePaidSurvivesTheOtherMethod) {
  Return r;
  r.main_form(200000, 0, 200000);
  r.f().set_amount(form5805::kPriorYearTax, 100000);
  r.f().set_ch(form5805::kShortMethod, 'Y');
  r.f().set_text(form5805::kShortDatePaid, "03/16/95");
  // The bit marks the date as the user's. Without it the computation would be free to write its
  // own date over the one just set.
  r.p.forms.line_flags[forms::kForm5805][form5805::kShortDatePaid] = forms::kOverrideBit;
  r.compute();
  EXPECT_EQ(r.penalty(), 4933 - 660);
  r.f().set_ch(form5805::kShortMethod, 'N');
  // This pass under the regular method is the one that could clear the short method's date; the
  // passes before and after it only give the penalty to compare.
  r.compute();
  r.f().set_ch(form5805::kShortMethod, 'Y');
  r.compute();
  EXPECT_EQ(r.text(form5805::kShortDatePaid), "03/16/95");
  EXPECT_EQ(r.penalty(), 4933 - 660);
}

// Form 540A and Form 540NR write the penalty into their own penalty lines.
TEST(Form5805, EachMainFormGetsThePenaltyOnItsLine) {
  // The last three members are line numbers on the main form concerned, not amounts.
  struct Case {
    int form;
    int tax, owed, penalty;
  };
  const Case cases[] = {
      {forms::kForm540a, forms::form540a::kTaxAfterCredits, forms::form540a::kAmountOwed, forms::form540a::kPenalty},
      {forms::kForm540nr, forms::form540nr::kTaxAfterCredits, forms::form540nr::kAmountOwed, forms::form540nr::kPenalty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    Session s;
    Program& p = s.program();
    frame::start_up(p, {});
    frame::prepare_temp_file(p, '1');
    frame::clear_return_state(p);
    // The key is queued before new_return runs, as nobody is there to press one during the call.
    s.keys().push_key(key::kEsc);
    frame::new_return(p, c.form);
    int copy = forms::add_copy_by_reference(p, forms::kForm5805);
    ASSERT_GT(copy, 0);
    Lines m = Lines::main_form(p);
    m.set_amount(c.tax, 200000);
    m.set_amount(c.owed, 200000);
    // Lines::loaded below writes to whichever copy is loaded, so Form 5805 is loaded before its
    // entries are made.
    calc::load_copy(p, copy);
    Lines::loaded(p).set_amount(form5805::kPriorYearTax, 100000);
    Lines::loaded(p).set_ch(form5805::kShortMethod, 'Y');
    calc::compute_5805(p, copy, copy);
    EXPECT_EQ(Lines::main_form(p).amount(c.penalty), 4933);
  }
}

// The lines the computation writes unless F9 overrides them show the "C" that F9 looks for.
TEST(Form5805, OverridableLinesShowTheMarkF9LooksFor) {
  Return r;
  forms::load_form(r.p, forms::kForm5805);
  forms::Pages pages = forms::pages_of(r.p, forms::kForm5805);
  // An empty list would let the loop below pass without checking a single line.
  ASSERT_FALSE(forms::form_info(forms::kForm5805).overridable.empty());
  for (int i : forms::form_info(forms::kForm5805).overridable) {
    EXPECT_EQ(forms::computed_line(forms::kForm5805, i), forms::ComputedLine::kOverridable);
    const screen::Field& f = forms::line(r.p, i);
    EXPECT_FALSE(f.is_protected()) << i;
    // The mark is read from the screen, so the page holding the line is drawn first. It stands
    // three columns left of the field.
    forms::draw_page(r.p, forms::kForm5805, forms::page_of(r.p, pages, i), true);
    EXPECT_EQ(screen::read_char(r.p, f.row, f.col - 3), 'C') << i;
  }
}

}  // namespace
