// The capital gain and loss adjustment schedule: the sales figured again with California
// amounts, with the totals of its basis difference schedules, give the California capital gain
// or loss (a loss limited as on the federal return); its difference from the federal amount is
// the subtraction or addition of the return's Schedule CA, whichever Schedule CA that is.
#include <algorithm>

#include "calc/computations.h"
#include "calc/difference_rows.h"
#include "calc/main_return_parts.h"
#include "calc/record_lines.h"
#include "forms/layouts/schedule_ca.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

constexpr Amount kLossLimit = 300000;
constexpr Amount kSeparateLossLimit = 150000;
constexpr char kMarriedSeparately = '3';
constexpr const char* kFromScheduleD1 = "From Sch D-1";

Amount magnitude(Amount v) { return v < 0 ? -v : v; }

}  // namespace

void compute_gain_adjustment(CalcContext& p, int, int) {
  using namespace forms::gain_adjustment;
  Lines f = Lines::loaded(p);
  Amount gains = 0, losses = 0;
  if (main_return::attached(p, forms::kScheduleD1)) f.set_text(row(kRows - 1).description, kFromScheduleD1);
  for (int k = 0; k < kRows; ++k) {
    Excesses e = split_difference(f, row(k));
    gains += e.first_over_second;
    losses += e.second_over_first;
  }
  f.set_amount(kSchedulesLoss, main_return::sum_of_copies(p, forms::kBasisDifferences, p.results.basis_second_over_first));
  f.set_amount(kSchedulesGain, main_return::sum_of_copies(p, forms::kBasisDifferences, p.results.basis_first_over_second));
  gains += f.amount(kSchedulesGain);
  losses += f.amount(kSchedulesLoss);
  // A loss counts whichever sign it was typed with.
  f.set_amount(kPassThroughLoss, magnitude(f.amount(kPassThroughLoss)));
  gains += f.amount(kPassThroughGain);
  losses += f.amount(kPassThroughLoss);
  f.set_amount(kCarryover, magnitude(f.amount(kCarryover)));

  f.set_amount(kTotalGains, gains);
  f.set_amount(kTotalLosses, losses);
  f.set_amount(kLossesWithCarryover, losses + f.amount(kCarryover));
  f.set_amount(kNetGain, gains - f.amount(kLossesWithCarryover));
  if (f.amount(kNetGain) <= 0) {
    char status = Lines::main_form(p).ch(main_form_lines(p).filing_status);
    Amount limit = status == kMarriedSeparately ? kSeparateLossLimit : kLossLimit;
    Amount allowed = std::min(-f.amount(kNetGain), limit);
    f.set_amount(kLossAllowed, allowed);
    f.set_amount(kCaliforniaAmount, -allowed);
  } else {
    f.set_amount(kLossAllowed, 0);
    f.set_amount(kCaliforniaAmount, f.amount(kNetGain));
  }
  Amount california = f.amount(kCaliforniaAmount), federal = f.amount(kFederalAmount);
  f.set_amount(kAddition, std::max(california - federal, Amount{0}));
  f.set_amount(kSubtraction, std::max(federal - california, Amount{0}));
  p.results.gain_subtraction = held_amount(p, f.amount(kSubtraction));
  p.results.gain_addition = held_amount(p, f.amount(kAddition));
}

}  // namespace calc
