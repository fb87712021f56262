// Form 5805: the penalty for underpaying 1994 estimated tax, by the short method (one
// underpayment times a factor, less a reduction for early payment) or the regular method (four
// required installments, the payments applied in date order, a charge per day at 7 % a year
// through 1994 and 8 % a year in 1995). The penalty goes to the main form's penalty line.
//
// The products of an underpayment and its days are whole numbers of cent-days in 64 bits
// (an underpayment of $58,000.00 over a year is past 32 bits); the factors apply to them in
// single precision, as the form's arithmetic always did.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "calc/calc_context.h"
#include "calc/computations.h"
#include "calc/main_return_parts.h"
#include "calc/record_lines.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"

namespace calc {

namespace {

using namespace forms::form5805;

using forms::kNoLine;
constexpr int kInstallments = 4;
constexpr Amount kNoPenaltyBelow = 10000;
constexpr Amount kEightyPercentRate = 8000;

// Single-precision factors.
constexpr float kShortMethodFactor = 0.04933f;
constexpr float kEarlyPaymentFactor = 0.00022f;
constexpr float kPerDay = 0.0027397261f;
constexpr float kRate1994 = 0.07f;
constexpr float kRate1995 = 0.08f;

constexpr const char* kDueDates[kInstallments] = {"04/15/94", "06/15/94", "09/15/94", "01/18/95"};
constexpr const char* kEndOf1994 = "12/31/94";
constexpr const char* kStartOf1995 = "01/01/95";
constexpr const char* kEndDate = "04/15/95";

// The lines of the four columns of the regular method; kNoLine where a column keeps its value
// as a working value only.
constexpr int kRequired[] = {kFirstRequiredInstallment, kFirstRequiredInstallment + 1, kFirstRequiredInstallment + 2,
                             kFourthRequiredInstallment};
constexpr int kCarried[] = {kNoLine, kSecondCarried, kSecondCarried + 1, kSecondCarried + 2};
constexpr int kAvailable[] = {kNoLine, kSecondAvailable, kSecondAvailable + 1, kSecondAvailable + 2};
constexpr int kCharged[] = {kNoLine, kSecondCharged, kSecondCharged + 1, kSecondCharged + 2};
constexpr int kShortfall[] = {kNoLine, kSecondShortfall, kSecondShortfall + 1, kNoLine};

// The main form's lines that the form reads and the penalty line it writes.
using MainLines = forms::PaymentLines;

// An underpayment (or its product with days) times the factors, in single precision: truncated
// to cents, then rounded as the option says.
Amount charge(Amount cent_days, char rounding, float first, float second = 1.0f) {
  float x = static_cast<float>(cent_days) * first * second;
  return round_dollars(truncated_amount(x), rounding);
}

DatedPayment dated(CalcContext& p, Amount amount, std::string_view date) {
  DatedPayment d;
  d.amount = held_amount(p, amount);
  std::string text(date.substr(0, std::min<size_t>(date.size(), d.date.size() - 1)));
  std::memcpy(d.date.data(), text.c_str(), text.size() + 1);
  d.day = day_number(text);
  return d;
}

std::string date_text(const DatedPayment& d) { return std::string(d.date.data(), std::strlen(d.date.data())); }

constexpr size_t kPayments = std::tuple_size_v<decltype(CrossFormResults::dated_payments)> + 1;
using Payments = std::array<DatedPayment, kPayments>;

void keep_payments(CrossFormResults& r, const Payments& list) {
  std::copy_n(list.begin(), r.dated_payments.size(), r.dated_payments.begin());
  r.tenth_dated_payment = list.back();
}

class Form5805 {
 public:
  Form5805(CalcContext& p, const MainLines& x)
      : p_(p), f_(Lines::loaded(p)), m_(Lines::main_form(p)), x_(x), rounding_(p.options.rounding()) {}

  void compute() {
    m_.set_amount(x_.penalty, 0);
    answers();
    if (attached(forms::kEstimatedPaymentsForm)) estimated_payments();
    Amount w = withholding();
    if (!f_.guarded(kBalancePaid)) f_.set_amount(kBalancePaid, std::max(m_.amount(x_.amount_owed), Amount{0}));
    Payments list = payments();
    keep_payments(p_.results, list);

    f_.set_amount(kCurrentTax, m_.amount(x_.tax_after_credits));
    f_.set_amount(kEightyPercent, round_dollars(apply_rate(f_.amount(kCurrentTax), kEightyPercentRate, rounding_), rounding_));
    f_.set_amount(kWithholding, w);
    f_.set_amount(kTaxLessWithholding, f_.amount(kCurrentTax) - w);
    // Below $100.00 no penalty is figured, and neither method shows figures that do not reach
    // the return. The 1993 tax is the user's and stays for when the tax grows again.
    if (f_.amount(kTaxLessWithholding) < kNoPenaltyBelow) {
      f_.set_amount(kRequiredPayment, 0);
      clear_short_method();
      clear_regular_method();
      return;
    }
    f_.set_amount(kRequiredPayment, std::min(f_.amount(kPriorYearTax), f_.amount(kEightyPercent)));
    if (f_.ch(kNoPenalty) == 'Y') {
      for (int i : {kCurrentTax, kEightyPercent, kWithholding, kTaxLessWithholding, kRequiredPayment}) f_.set_amount(i, 0);
      clear_short_method();
      clear_regular_method();
      return;
    }
    if (f_.ch(kShortMethod) == 'Y') {
      clear_regular_method();
      m_.set_amount(x_.penalty, short_method());
    } else {
      clear_short_method();
      exchange_sort(list);
      keep_payments(p_.results, list);
      m_.set_amount(x_.penalty, regular_method(list));
    }
  }

 private:
  bool attached(int form) const { return main_return::attached(p_, form); }

  void answers() {
    for (int i : {kSpreadWithholding, kEqualInstallments})
      if (f_.ch(i) != 'N') f_.set_ch(i, 'Y');
    for (int i : {kShortMethod, kNoPenalty, kPartialWaiver, kJointPriorYear})
      if (f_.ch(i) != 'Y') f_.set_ch(i, 'N');
    if (f_.blank(kBalanceDate, f_.width(kBalanceDate))) f_.set_text(kBalanceDate, kEndDate);
  }

  // Form 26's amounts: the 1993 overpayment, the other payment and the four installments.
  void estimated_payments() {
    const int lines[] = {kPriorYearCredit,         kOtherPayment,           kFirstInstallmentPayment,
                         kFirstInstallmentPayment + 2, kFirstInstallmentPayment + 4, kFourthInstallmentPayment};
    static_assert(std::size(lines) == std::tuple_size_v<decltype(CrossFormResults::estimated_payments)>);
    for (size_t k = 0; k < std::size(lines); ++k) f_.set_amount(lines[k], amount_of(p_.results.estimated_payments[k]));
  }

  // The withholding with the excess SDI, credited a quarter to each installment unless the
  // user spreads it otherwise; the fourth takes the rest.
  Amount withholding() {
    Amount w = m_.amount(x_.withholding) + (x_.excess_sdi == kNoLine ? 0 : m_.amount(x_.excess_sdi));
    if (f_.ch(kSpreadWithholding) == 'Y') {
      Amount quarter = round_dollars(w / kInstallments, rounding_);
      for (int i = kFirstWithholding; i < kFourthWithholding; ++i)
        if (!f_.guarded(i)) f_.set_amount(i, quarter);
    }
    Amount rest = w;
    for (int i = kFirstWithholding; i < kFourthWithholding; ++i) rest -= f_.amount(i);
    f_.set_amount(kFourthWithholding, rest);
    return w;
  }

  // The payment toward the fourth installment without a date it can be read by counts as paid
  // on its due date, not before every due date; the audit report names it.
  std::string fourth_installment_date() const {
    std::string date = f_.text(kFourthInstallmentDate);
    bool undated = f_.amount(kFourthInstallmentPayment) != 0 && day_number(date) == 0;
    return undated ? kDueDates[kInstallments - 1] : date;
  }

  // Every payment with its date: the four estimated payments, the balance paid with the return,
  // the withholding of each installment on its due date (the first with the 1993 overpayment)
  // and the payment toward the fourth installment.
  Payments payments() const {
    return {dated(p_, f_.amount(kOtherPayment), f_.text(kOtherPaymentDate)),
            dated(p_, f_.amount(kFirstInstallmentPayment), f_.text(kFirstInstallmentPayment + 1)),
            dated(p_, f_.amount(kFirstInstallmentPayment + 2), f_.text(kFirstInstallmentPayment + 3)),
            dated(p_, f_.amount(kFirstInstallmentPayment + 4), f_.text(kFirstInstallmentPayment + 5)),
            dated(p_, f_.amount(kBalancePaid), f_.text(kBalanceDate)),
            dated(p_, f_.amount(kPriorYearCredit) + f_.amount(kFirstWithholding), kDueDates[0]),
            dated(p_, f_.amount(kFirstWithholding + 1), kDueDates[1]),
            dated(p_, f_.amount(kFirstWithholding + 2), kDueDates[2]),
            dated(p_, f_.amount(kFourthWithholding), kDueDates[3]),
            dated(p_, f_.amount(kFourthInstallmentPayment), fourth_installment_date())};
  }

  // Each later payment dated strictly earlier than the one at i changes places with it.
  static void exchange_sort(Payments& list) {
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j)
        if (list[j].day < list[i].day) std::swap(list[i], list[j]);
  }

  // A cleared line of the method not in use; a line the user overrode keeps its value.
  void clear_amount(int i) {
    if (!f_.guarded(i)) f_.set_amount(i, 0);
  }
  void clear_text(int i) {
    if (!f_.guarded(i)) f_.set_text(i, "");
  }
  void clear_count(int i) {
    if (!f_.guarded(i)) f_.set_count(i, 0);
  }
  void clear_short_method() {
    for (int i = kShortWithholding; i <= kShortPenalty; ++i)
      if (i != kShortDatePaid) f_.set_amount(i, 0);
    clear_text(kShortDatePaid);
  }
  void clear_regular_method() {
    for (int i = kFirstRequiredInstallment; i < kFirstDatePaid; ++i) clear_amount(i);
    for (int k = 0; k < kInstallments; ++k) clear_text(kFirstDatePaid + k);
    for (int i = kFirstPeriodDays; i <= kTotalPenalty; ++i) {
      if (f_.type(i) == 'I')
        clear_count(i);
      else
        clear_amount(i);
    }
  }

  Amount short_method() {
    f_.set_amount(kShortWithholding, f_.amount(kWithholding));
    f_.set_amount(kShortEstimatedPayments, m_.amount(x_.estimated_payments));
    f_.set_amount(kShortTotalPaid, f_.amount(kShortWithholding) + f_.amount(kShortEstimatedPayments));
    Amount underpayment = std::max(f_.amount(kRequiredPayment) - f_.amount(kShortTotalPaid), Amount{0});
    f_.set_amount(kShortUnderpayment, underpayment);
    if (underpayment == 0) {
      for (int i : {kShortPenaltyBeforeReduction, kShortReduction, kShortPenalty}) f_.set_amount(i, 0);
      return 0;
    }
    f_.set_amount(kShortPenaltyBeforeReduction, charge(underpayment, rounding_, kShortMethodFactor));
    if (!f_.guarded(kShortDatePaid)) f_.set_text(kShortDatePaid, f_.text(kBalanceDate));
    int early = day_number(kEndDate) - day_number(f_.text(kShortDatePaid));
    f_.set_amount(kShortReduction, early > 0 ? charge(underpayment * early, rounding_, kEarlyPaymentFactor) : 0);
    f_.set_amount(kShortPenalty, f_.amount(kShortPenaltyBeforeReduction) - f_.amount(kShortReduction));
    return f_.amount(kShortPenalty);
  }

  Amount regular_method(const Payments& list) {
    if (f_.ch(kEqualInstallments) == 'Y' && !f_.guarded(kRequired[0])) {
      Amount quarter = round_dollars(f_.amount(kRequiredPayment) / kInstallments, rounding_);
      for (int k = 0; k < kInstallments - 1; ++k) f_.set_amount(kRequired[k], quarter);
    }
    Amount rest = f_.amount(kRequiredPayment);
    for (int k = 0; k < kInstallments - 1; ++k) rest -= f_.amount(kRequired[k]);
    f_.set_amount(kRequired[kInstallments - 1], rest);

    std::array<Amount, kInstallments> period{};
    for (const DatedPayment& d : list)
      for (int k = 0; k < kInstallments; ++k)
        if (d.day <= day_number(kDueDates[k])) {
          period[static_cast<size_t>(k)] += amount_of(d.amount);
          break;
        }
    for (int k = 0; k < kInstallments; ++k) f_.set_amount(kFirstPeriodPayments + k, period[static_cast<size_t>(k)]);

    std::array<Amount, kInstallments> under{};
    Amount over = 0, shortfall = 0;
    for (int k = 0; k < kInstallments; ++k) {
      Amount carried = k == 0 ? 0 : over;
      Amount available = period[static_cast<size_t>(k)] + carried;
      Amount charged = k == 0 ? 0 : under[static_cast<size_t>(k - 1)] + shortfall;
      Amount applied = std::max(available - charged, Amount{0});
      shortfall = applied == 0 ? charged - available : 0;
      Amount required = f_.amount(kRequired[k]);
      over = required < applied ? applied - required : 0;
      under[static_cast<size_t>(k)] = required < applied ? 0 : required - applied;
      if (kCarried[k] != kNoLine) f_.set_amount(kCarried[k], carried);
      if (kAvailable[k] != kNoLine) f_.set_amount(kAvailable[k], available);
      if (kCharged[k] != kNoLine) f_.set_amount(kCharged[k], charged);
      f_.set_amount(kFirstApplied + k, applied);
      if (kShortfall[k] != kNoLine) f_.set_amount(kShortfall[k], shortfall);
      f_.set_amount(kFirstUnderpayment + k, under[static_cast<size_t>(k)]);
      f_.set_amount(kFirstOverpayment + k, over);
    }

    std::array<std::string, kInstallments> paid = dates_paid(list);
    Amount total = 0;
    for (int k = 0; k < kInstallments; ++k) {
      Amount u = under[static_cast<size_t>(k)];
      int paid_day = day_number(paid[static_cast<size_t>(k)]);
      if (k < kInstallments - 1) {
        int end = std::min<int>(paid_day, day_number(kEndOf1994));
        int days = std::max(end - day_number(kDueDates[k]), 0);
        f_.set_count(kFirstPeriodDays + k, static_cast<int16_t>(days));
        f_.set_amount(kFirstPeriodPenalty + k, charge(u * days, rounding_, kPerDay, kRate1994));
        total += f_.amount(kFirstPeriodPenalty + k);
      }
      int end = std::min<int>(paid_day, day_number(kEndDate));
      int start = day_number(k < kInstallments - 1 ? kStartOf1995 : kDueDates[k]);
      int days = std::max(end - start, 0);
      f_.set_count(kSecondPeriodDays + k, static_cast<int16_t>(days));
      f_.set_amount(kSecondPeriodPenalty + k, charge(u * days, rounding_, kRate1995, kPerDay));
      total += f_.amount(kSecondPeriodPenalty + k);
    }
    f_.set_amount(kTotalPenalty, total);

    for (int k = 0; k < kInstallments; ++k) {
      bool paid_on_time = under[static_cast<size_t>(k)] == 0;
      if (paid_on_time) {
        if (k < kInstallments - 1) f_.set_count(kFirstPeriodDays + k, 0);
        f_.set_count(kSecondPeriodDays + k, 0);
      }
      if (f_.guarded(kFirstDatePaid + k)) continue;
      f_.set_text(kFirstDatePaid + k, paid_on_time ? std::string() : paid[static_cast<size_t>(k)]);
    }
    return total;
  }

  // The date each installment was paid: the payments in date order fill the required
  // installments in turn; the payment that completes an installment, or the last to reduce
  // it, dates it, and what it has over goes on to the next. An installment the user dated
  // keeps the user's date.
  std::array<std::string, kInstallments> dates_paid(const Payments& list) const {
    std::array<std::string, kInstallments> paid;
    for (int k = 0; k < kInstallments; ++k)
      paid[static_cast<size_t>(k)] = f_.guarded(kFirstDatePaid + k) ? f_.text(kFirstDatePaid + k) : kEndDate;
    size_t j = 0;
    Amount left = list.empty() ? 0 : amount_of(list[0].amount);
    for (int k = 0; k < kInstallments; ++k) {
      Amount remaining = f_.amount(kRequired[k]);
      std::string date;
      while (remaining > 0 && j < list.size()) {
        if (left == 0) {
          if (++j < list.size()) left = amount_of(list[j].amount);
          continue;
        }
        date = date_text(list[j]);
        if (left <= remaining) {
          remaining -= left;
          if (++j < list.size()) left = amount_of(list[j].amount);
        } else {
          left -= remaining;
          remaining = 0;
        }
      }
      if (!date.empty() && !f_.guarded(kFirstDatePaid + k)) paid[static_cast<size_t>(k)] = date;
    }
    return paid;
  }

  CalcContext& p_;
  Lines f_;
  Lines m_;
  const MainLines& x_;
  char rounding_;
};

}  // namespace

void compute_5805(CalcContext& p, int, int) {
  const MainLines& x = main_form_lines(p).payments;
  if (x.penalty == kNoLine) return;
  Form5805(p, x).compute();
}

}  // namespace calc
