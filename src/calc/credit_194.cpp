// The worksheet of credit code 194 (form 8): 40% of each spouse's vanpool costs within the
// limits of the rider code, plus the carryover from earlier years, into the main form's credit
// 194 line. Schedule P carries over what is left when the return has one; otherwise the
// worksheet does.
#include <algorithm>

#include "calc/computations.h"
#include "calc/main_return_parts.h"
#include "calc/record_lines.h"
#include "calc/worksheet_lines.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

using namespace forms::credit194_worksheet;

constexpr Amount kCreditRate = 4000;  // 40 %
constexpr Amount kFullLimit = 48000;
constexpr Amount kHalfLimit = 24000;

struct Limits {
  Amount first, second;
};

// The limits of the spouse's and of your own costs for a rider code; nothing for a code that
// is not one.
Limits limits_of(char code) {
  switch (code) {
    case '3':
      return {kFullLimit, 0};
    case '4':
      return {kFullLimit, kFullLimit};
    case '6':
      return {kHalfLimit, kHalfLimit};
    case '1':
    case '2':
    case '5':
      return {0, kFullLimit};
    default:
      return {0, 0};
  }
}

// One spouse's costs: 40% of them, the limit, and the smaller of the two.
struct CostLines {
  int amount, at_rate, limit, credit;
};
constexpr CostLines kSpouseCosts{kFirstAmount, kFirstAtRate, kFirstLimit, kFirstCredit};
constexpr CostLines kYourCosts{kSecondAmount, kSecondAtRate, kSecondLimit, kSecondCredit};

Amount credit_of(CalcContext& p, Lines& f, const CostLines& x, Amount limit) {
  Amount at_rate = apply_rate(f.amount(x.amount), kCreditRate, p.options.rounding());
  f.set_amount(x.at_rate, at_rate);
  f.set_amount(x.limit, limit);
  f.set_amount(x.credit, std::min(at_rate, limit));
  return f.amount(x.credit);
}

}  // namespace

void compute_credit_194(CalcContext& p, int, int) {
  Lines m = Lines::main_form(p);
  const WorksheetLines* x = worksheet_lines(m.form());
  if (!x) return;
  Lines f = Lines::loaded(p);
  char status = m.ch(x->filing_status);
  if (status == '1' || status == '4' || status == '5') f.set_ch(kCode, '1');
  char code = f.ch(kCode);
  if (code == '1' || code == '2' || code == '3' || code == '5' || code == '6') f.set_amount(kFirstAmount, 0);
  Limits limits = limits_of(code);
  Amount credit = credit_of(p, f, kSpouseCosts, limits.first) + credit_of(p, f, kYourCosts, limits.second) +
                  f.amount(kEarlierCarryover);
  f.set_amount(kCredit, credit);
  m.set_amount(x->credit_194, credit);
  Amount carryover = 0;
  bool schedule_p = main_return::attached(p, forms::kScheduleP) || main_return::attached(p, forms::kSchedulePNr);
  if (!schedule_p && f.amount(kAmountUsed) != 0) carryover = std::max(credit - f.amount(kAmountUsed), Amount{0});
  f.set_amount(kCarryover, carryover);
}

}  // namespace calc
