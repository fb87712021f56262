// Sums too large for their lines: every computation is carried in 64 bits, and a result that
// does not fit its line holds the overflow mark (drawn as stars) instead of a wrapped number;
// whatever is computed from such a line overflows in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "calc/tax_rates.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "support/new_return.h"
#include "support/session.h"

using calc::Amount;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace form540a = forms::form540a;
namespace form540ez = forms::form540ez;
namespace form540nr = forms::form540nr;

// Amounts are in cents, so this is $21,474,836.47.
constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
constexpr int kStatementForm = 28;
constexpr int kEstimatedPaymentsForm = 26;

struct Value {
  int line;
  int32_t amount;
};

// One return to build and recalculate: entered is written first, then the lines of the other two
// lists are compared.
struct OverflowCase {
  const char* what;
  int form;
  std::vector<Value> entered;
  std::vector<int> overflowed;  // lines that must hold the overflow mark
  std::vector<Value> exact;     // lines that must hold exactly these amounts
};

// The entries are chosen so that a result, not an entry, leaves the 32-bit range. In the first
// case 2,000,000,000 + 500,000,000 = 2,500,000,000 is above 2,147,483,647. In the second,
// subtracting -2,147,483,647 from 100,000 gives 2,147,583,647, just too large. The case with an
// empty overflowed list is the counterpart: the largest amount less 243,100 still fits and has to
// come out exact.
const OverflowCase kCases[] = {
    {"Form 540: line 13 plus line 16 beyond 32 bits",
     1,
     {{form540::kFederalAgi, 2000000000}, {form540::kAdditions, 500000000}},
     {form540::kCaliforniaAgi, form540::kTaxableIncome, form540::kTaxOnIncome, form540::kTax, form540::kTotalTax,
      form540::kAmountOwed, form540::kOwedAfterContributions},
     {{form540::kAgiLessSubtractions, 2000000000}, {form540::kOverpaid, 0}}},
    {"Form 540: a subtraction below -21 million",
     1,
     {{form540::kFederalAgi, 100000}, {form540::kSubtractions, -kLargest}},
     {form540::kAgiLessSubtractions, form540::kCaliforniaAgi, form540::kTaxableIncome, form540::kTotalTax},
     {}},
    {"Form 540: two payments of 20 million",
     1,
     {{form540::kWithholding, 2000000000}, {form540::kEstimatedPayments, 2000000000}},
     {form540::kTotalPayments, form540::kOverpaid, form540::kRefund, form540::kRefundAfterContributions},
     {{form540::kTotalTax, 0}, {form540::kAmountOwed, 0}}},
    {"Form 540: the largest amounts in every other tax",
     1,
     {{form540::kFirstAdditionalTax, kLargest}, {form540::kSecondAdditionalTax, kLargest}, {form540::kOtherTax, kLargest}},
     {form540::kAdditionalTaxes, form540::kTaxWithAdditionalTaxes, form540::kTotalTax, form540::kAmountOwed},
     {}},
    {"Form 540: contributions that add up beyond 32 bits",
     1,
     {{form540::kFirstContribution + 1, kLargest}, {form540::kFirstContribution + 2, kLargest}},
     {form540::kTotalContributions, form540::kOwedAfterContributions},
     {{form540::kFirstContribution + 1, kLargest}}},
    {"Form 540: the largest amount that fits stays exact",
     1,
     {{form540::kFederalAgi, kLargest}},
     {},
     {{form540::kCaliforniaAgi, kLargest}, {form540::kTaxableIncome, kLargest - 243100}}},
    {"Form 540A: three adjustments of 10 million",
     2,
     {{form540a::kFederalAgi, 100000},
      {form540a::kFirstAdjustment, 1000000000},
      {form540a::kFirstAdjustment + 1, 1000000000},
      {form540a::kFirstAdjustment + 2, 1000000000}},
     // An amount computed from an overflowed line overflows too, whichever way it went.
     {form540a::kTotalAdjustments, form540a::kAgi, form540a::kTaxableIncome, form540a::kTax},
     {{form540a::kFederalAgi, 100000}}},
    {"Form 540A: the largest income through the minimum tax worksheet",
     2,
     {{form540a::kFederalAgi, kLargest}, {form540a::kFirstAdjustment, -kLargest}},
     {form540a::kAgi, form540a::kTaxableIncome, form540a::kTax, form540a::kTaxAfterCredits},
     {}},
    {"Form 540EZ: withholding and income at the largest amounts",
     3,
     {{form540ez::kFederalAgi, kLargest}, {form540ez::kWithholding, -kLargest}},
     {form540ez::kAmountOwed, form540ez::kOwedAfterContributions},
     {{form540ez::kTaxableIncome, kLargest - 243100}}},
    {"Form 540NR: the largest income and a negative subtraction",
     4,
     {{form540nr::kFederalAgi, kLargest}, {form540nr::kSubtractions, -kLargest}},
     {form540nr::kAgiLessSubtractions, form540nr::kCaliforniaAgi, form540nr::kTaxableIncome, form540nr::kTax},
     {}},
};

// A new, empty return of one main form in a program started on the real data files.
struct Return : testing_support::NewReturn {
  using NewReturn::NewReturn;
  // Reads the stored number itself, so an overflowed line shows up here as
  // forms::kOverflowedAmount and not as stars.
  int32_t held(int line) { return forms::get_amount(m().place(line)); }
};

TEST(Overflow, ResultsThatDoNotFitTheirLinesHoldTheMarkNeverAWrappedNumber) {
  for (const OverflowCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case gets a return of its own, so amounts and marks of one case cannot reach the next.
    Return r(c.form);
    for (const Value& v : c.entered) forms::set_amount(r.m().place(v.line), v.amount);
    // Starts from a cleared flag, so that an overflow noted afterwards belongs to the
    // recalculation below.
    r.p.recalc.overflowed = false;
    calc::recalc_all(r.p);
    for (int line : c.overflowed) EXPECT_EQ(r.held(line), forms::kOverflowedAmount) << "line " << line;
    for (const Value& v : c.exact) EXPECT_EQ(r.held(v.line), v.amount) << "line " << v.line;
    if (c.overflowed.empty()) {
      EXPECT_EQ(r.s.text(24, 1, 80), std::string(80, ' '));
    } else {
      EXPECT_EQ(r.s.text(24, 3, 39), "Computed amount exceeds Velkor limits");
    }
  }
}

// The three rows add up to 4,294,968,294. Cut to 32 bits that would be 998, a believable $9.98,
// which is why the statement total and both parent lines are compared with the mark.
TEST(Overflow, AStatementTotalBeyond32BitsReachesTheParentAsTheMark) {
  Return r(1);
  int k = forms::add_copy(r.p, kStatementForm, 0, form540::kFederalAgi);
  // The new copy has to be the loaded one before Lines::loaded can give access to its lines.
  calc::load_copy(r.p, k);
  calc::Lines statement = calc::Lines::loaded(r.p);
  const int rows[] = {4, 6, 8};  // the amount lines of the first three rows
  const int32_t amounts[] = {kLargest, kLargest, 1000};
  for (int i = 0; i < 3; ++i) forms::set_amount(statement.place(rows[i]), amounts[i]);
  // Recalculation starts at the statement copy, so the parent's lines below change only if the
  // result is carried upwards.
  calc::recalc_from(r.p, k);
  EXPECT_EQ(forms::get_amount(calc::Lines::loaded(r.p).place(1)), forms::kOverflowedAmount);
  EXPECT_EQ(r.held(form540::kFederalAgi), forms::kOverflowedAmount);
  EXPECT_EQ(r.held(form540::kTotalTax), forms::kOverflowedAmount);
}

TEST(Overflow, EstimatedPaymentsBeyond32BitsOverflowTheirTotalAndThePaymentsLine) {
  Return r(1);
  int k = forms::add_copy_by_reference(r.p, kEstimatedPaymentsForm);
  calc::load_copy(r.p, k);
  calc::Lines f = calc::Lines::loaded(r.p);
  // Fills every line from kAmountA through the last installment; the upper bound is one past it.
  for (int i = forms::estimated_payments_form::kAmountA; i < forms::estimated_payments_form::kFirstInstallment + forms::estimated_payments_form::kInstallments; ++i)
    forms::set_amount(f.place(i), kLargest);
  calc::recalc_all(r.p);
  // The estimated payments copy is loaded again because Lines::loaded reads whichever copy is
  // loaded, and recalculating may have moved on to another.
  calc::load_copy(r.p, k);
  EXPECT_EQ(forms::get_amount(calc::Lines::loaded(r.p).place(forms::estimated_payments_form::kTotal)), forms::kOverflowedAmount);
  EXPECT_EQ(r.held(form540::kEstimatedPayments), forms::kOverflowedAmount);
  // A single payment amount that fits stays exact, although the total it goes into overflows.
  EXPECT_EQ(r.p.results.estimated_payments[0], kLargest);
}

TEST(Overflow, TheMarkIsDrawnAsStarsInEveryAmountPicture) {
  // The stars fill the full width, whatever the width and the flag.
  for (int width : {7, 10, 12}) {
    EXPECT_EQ(forms::money_picture(forms::kOverflowedAmount, width, false), std::string(width, '*'));
    EXPECT_EQ(forms::money_picture(forms::kOverflowedAmount, width, true), std::string(width, '*'));
  }
  // The field below points at these four bytes instead of holding a number, so they are set once
  // and serve every type in the loop.
  uint8_t value[4];
  forms::set_amount(value, forms::kOverflowedAmount);
  for (int type : {forms::kMoney, forms::kPercent, forms::kMoneyZ, forms::kHundredthsZ, forms::kWhole, forms::kDollars}) {
    screen::Field f;
    f.type = static_cast<uint8_t>(type);
    f.length = 12;
    f.value = value;
    EXPECT_EQ(forms::field_picture(f, false), std::string(12, '*')) << type;
  }
}

// got is worked out while the table is being built; the loop at the end of the test only compares.
struct ArithmeticCase {
  const char* what;
  Amount got;
  Amount expected;
};

TEST(Overflow, ArithmeticOnTheLargestAmountsIsExact) {
  // 2 to the 40th is 1,099,511,627,776, far beyond 32 bits but with room to spare in 64.
  const Amount big = Amount{1} << 40;
  // Rates and ratios count in ten-thousandths: 10000 leaves an amount as it is, and 850 takes 8.5
  // %, here 93,458,488,360.96 rounded to 93,458,488,361. The negative ratio is expected one unit
  // nearer zero than the positive one. Multiplying 2 to the 62nd by 10000 leaves the 64-bit range,
  // so the ratio stops at the limit with the sign of the amount. Rounding to dollars drops the 47
  // cents of the largest amount. The last case compares inside the call, so its expected 1 means
  // true.
  const ArithmeticCase cases[] = {
      {"rate on the largest amount", calc::apply_rate(kLargest, 10000, 'N'), kLargest},
      {"rate of 8.5 % beyond 32 bits", calc::apply_rate(big, 850, 'N'), 93458488361},
      {"ratio of the largest over one cent", calc::ratio_of(kLargest, 1), Amount{kLargest} * 10000},
      {"ratio of the largest negative over one cent", calc::ratio_of(-kLargest, 1), -Amount{kLargest} * 10000 + 1},
      {"ratio that no 64-bit number holds", calc::ratio_of(Amount{1} << 62, 1), calc::kAmountLimit},
      {"ratio below every 64-bit number", calc::ratio_of(-(Amount{1} << 62), 1), -calc::kAmountLimit},
      {"third of the largest", calc::divide_amount(kLargest, 3, 'N'), 715827882},
      {"round the largest", calc::round_dollars(kLargest, 'Y'), 2147483600},
      {"round beyond 32 bits", calc::round_dollars(big + 50, 'Y'), 1099511627800},
      {"tax on the largest amount", calc::tax_on(kLargest, '1', 'N'), 235781296},
      {"tax on an amount beyond 32 bits", calc::tax_on(big, '1', 'N') > kLargest, 1},
  };
  for (const ArithmeticCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

}  // namespace
