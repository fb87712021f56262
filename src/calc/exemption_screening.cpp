// The exemption credit and minimum tax screening worksheet (form 31) of Form 540 and 540NR: the
// exemption credits phase out in whole steps of federal AGI above the threshold of the filing
// status, and when the minimum tax may take them Schedule P is asked for instead. Otherwise the
// worksheet writes the exemption credits line and ticks the box of the way it found them.
#include <algorithm>

#include "calc/computations.h"
#include "calc/record_lines.h"
#include "calc/tax_rates.h"
#include "calc/worksheet_lines.h"
#include "forms/layouts/other_forms.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

using namespace forms::screening_worksheet;

constexpr Amount kMinimumTaxRate = 850;
constexpr Amount kStep = 250000;           // $2,500.00 of excess AGI per step
constexpr Amount kSeparateStep = 125000;   // married filing separately
constexpr Amount kStepsToNothing = 10;     // ten steps take the whole credit
constexpr Amount kReductionPerStep = 600;  // $6.00 per exemption
constexpr Amount kRatioOne = 10000;

// California AGI above which the minimum tax is always figured on Schedule P.
Amount schedule_p_agi_threshold(char filing_status) {
  return by_filing_status(filing_status, 15000000, 7500000, 11200000);
}

// Which way the exemption credits line was filled: the boxes of line 21.
enum class Box { kCounted, kPhaseOut, kScheduleP };

void tick(Lines& m, const WorksheetLines& x, Box box) {
  m.set_box(x.counted_credits_box, box == Box::kCounted);
  m.set_box(x.phase_out_box, box == Box::kPhaseOut);
  m.set_box(x.schedule_p_box, box == Box::kScheduleP);
}

// The counted credits, or the reduced ones when the phase-out left some.
void post_credits(CalcContext& p, Lines& m, const WorksheetLines& x, Amount counted) {
  Amount reduced = amount_of(p.results.reduced_exemption_credit);
  m.set_amount(x.exemption_credits, reduced != 0 ? reduced : counted);
  tick(m, x, reduced != 0 ? Box::kPhaseOut : Box::kCounted);
}

// The phase-out worksheet: the credits left after $6.00 per exemption for every step of
// $2,500.00 ($1,250.00) or part of one above the threshold.
Amount phase_out(CalcContext& p, Lines& f, Amount federal_agi, char filing_status) {
  int exemptions = p.results.total_exemptions;
  Amount credits = exemption_credits(exemptions);
  Amount threshold = amount_of(p.results.agi_threshold);
  Amount excess = std::max(federal_agi - threshold, Amount{0});
  Amount step = filing_status == '3' ? kSeparateStep : kStep;
  f.set_amount(kCreditsBeforePhaseOut, credits);
  f.set_amount(kFederalAgi, federal_agi);
  f.set_amount(kAgiThreshold, threshold);
  f.set_amount(kExcess, excess);
  f.set_count(kExemptions, static_cast<int16_t>(exemptions));
  Amount steps = 0, per_exemption = 0, reduction = 0, reduced = 0;
  if (excess == 0) {
    reduced = credits;
  } else if (excess <= kStepsToNothing * step) {
    // The ratio keeps four decimals: a part of a step beyond them does not count.
    Amount ratio = ratio_of(excess, step);
    steps = ratio / 100;
    if (ratio % kRatioOne != 0) steps = round_dollars(steps + 50, 'Y');
    per_exemption = steps * kReductionPerStep / 100;
    reduction = exemptions * per_exemption;
    reduced = std::max(credits - reduction, Amount{0});
  }
  f.set_amount(kSteps, steps);
  f.set_amount(kReductionPerExemption, per_exemption);
  f.set_amount(kTotalReduction, reduction);
  f.set_amount(kReducedCredit, reduced);
  p.results.reduced_exemption_credit = held_amount(p, reduced);
  return reduced;
}

void clear_phase_out(Lines& f) {
  for (int i : {kCreditsBeforePhaseOut, kFederalAgi, kAgiThreshold, kExcess, kSteps, kReductionPerExemption,
                kTotalReduction, kReducedCredit})
    f.set_amount(i, 0);
  f.set_count(kExemptions, 0);
}

// The minimum tax screen: 'Y' when the tax above the tentative minimum tax does not cover the
// exemption credits, so that Schedule P must figure them; otherwise the credits go on the line.
char minimum_tax_screen(CalcContext& p, Lines& f, Lines& m, const WorksheetLines& x, Amount exemption) {
  Amount agi = m.amount(x.california_agi);
  f.set_amount(kCaliforniaAgi, agi);
  f.set_amount(kExemption, exemption);
  f.set_amount(kAgiLessExemption, std::max(agi - exemption, Amount{0}));
  if (agi <= exemption) {
    for (int i : {kRegularTax, kAdditionalTaxes, kTotalTax, kTentativeMinimumTax, kTaxLessMinimumTax, kCredits,
                  kRemainder})
      f.set_amount(i, 0);
    return 'N';
  }
  f.set_amount(kRegularTax, m.amount(x.tax));
  f.set_amount(kAdditionalTaxes, m.amount(x.additional_taxes));
  f.set_amount(kTotalTax, f.amount(kRegularTax) + f.amount(kAdditionalTaxes));
  f.set_amount(kTentativeMinimumTax, apply_rate(f.amount(kAgiLessExemption), kMinimumTaxRate, p.options.rounding()));
  Amount difference = std::max(f.amount(kTotalTax) - f.amount(kTentativeMinimumTax), Amount{0});
  f.set_amount(kTaxLessMinimumTax, difference);
  Amount credits = difference == 0 ? 0 : exemption_credits(p.results.total_exemptions);
  f.set_amount(kCredits, credits);
  f.set_amount(kRemainder, difference == 0 ? 0 : difference - credits);
  if (f.amount(kRemainder) <= 0) return 'Y';
  // Form 540NR takes the credits here too: its tax less them is prorated afterwards.
  post_credits(p, m, x, credits);
  return 'N';
}

}  // namespace

void screen_exemption_credit(CalcContext& p, int, int) {
  Lines m = Lines::main_form(p);
  const WorksheetLines* lines = worksheet_lines(m.form());
  if (!lines) return;
  const WorksheetLines& x = *lines;
  Lines f = Lines::loaded(p);
  char status = m.ch(x.filing_status);
  if (f.ch(kMinimumTaxItems) != 'Y') f.set_ch(kMinimumTaxItems, 'N');
  Amount exemption = minimum_tax_exemption(status), start = schedule_p_agi_threshold(status);
  p.results.minimum_tax_exemption = held_amount(p, exemption);
  p.results.phase_out_start = held_amount(p, start);
  p.results.reduced_exemption_credit = 0;
  p.results.schedule_p_request = 'N';

  Amount federal_agi = m.amount(x.federal_agi);
  bool credits_left = true;
  if (federal_agi <= amount_of(p.results.agi_threshold)) {
    f.set_ch(kAboveAgiThreshold, 'N');
    clear_phase_out(f);
  } else {
    f.set_ch(kAboveAgiThreshold, 'Y');
    credits_left = phase_out(p, f, federal_agi, status) != 0;
  }

  if (!credits_left) {
    m.set_amount(x.exemption_credits, 0);
    tick(m, x, Box::kPhaseOut);
  } else if (f.ch(kMinimumTaxItems) == 'Y') {
    p.results.schedule_p_request = 'Y';
  } else if (m.amount(x.california_agi) <= exemption) {
    f.set_ch(kAboveMinimumTaxExemption, 'N');
    f.set_ch(kAbovePhaseOutStart, 'N');
    post_credits(p, m, x, exemption_credits(p.results.total_exemptions));
  } else {
    f.set_ch(kAboveMinimumTaxExemption, 'Y');
    if (m.amount(x.california_agi) <= start) {
      f.set_ch(kAbovePhaseOutStart, 'N');
      p.results.schedule_p_request = minimum_tax_screen(p, f, m, x, exemption);
    } else {
      f.set_ch(kAbovePhaseOutStart, 'Y');
      p.results.schedule_p_request = 'Y';
    }
  }
  if (p.results.schedule_p_request == 'Y') tick(m, x, Box::kScheduleP);
}

}  // namespace calc
