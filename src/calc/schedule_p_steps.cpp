#include "calc/schedule_p_steps.h"

#include <algorithm>
#include <string>

#include "calc/calc_context.h"
#include "calc/credit_list.h"
#include "calc/main_return_parts.h"
#include "calc/recalc.h"
#include "calc/tax_rates.h"
#include "forms/filing_status.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"

namespace calc::schedule_p {
namespace {

constexpr int kRowLines = 4;  // amount, used, tax balance, carryover
constexpr Amount kAtnolRate = 9000;
constexpr Amount kPhaseOutRate = 2500;
constexpr Amount kMinimumTaxRate = 850;
// Married filing separately: above the income at which the exemption is gone, a quarter of the
// excess, up to the exemption, is added to the alternative minimum taxable income.
constexpr Amount kSeparateAdditionStart = 15500000;
constexpr Amount kSeparateAdditionRate = 2500;
constexpr Amount kSeparateAdditionLimit = 2000000;

constexpr int16_t kSecondGroupCodes[] = {176, 177, 159, 180, 181, 196, 183, 185, 172, kScheduleSCreditCode};
constexpr int16_t kThirdGroupCodes[] = {180, 181};

bool is_write_in(int code) { return code >= kFirstWriteInCode; }

// Where the exemption of the alternative minimum tax starts to phase out.
Amount amt_exemption_phase_out_start(char filing_status) {
  return by_filing_status(filing_status, 15000000, 7500000, 11250000);
}

char main_filing_status(CalcContext& p) {
  Lines m = Lines::main_form(p);
  return m.ch(forms::filing_status_line(m.form()));
}

std::vector<CreditRow> rows_of(std::span<const int16_t> codes, int first_line) {
  std::vector<CreditRow> rows;
  for (int16_t code : codes) {
    rows.push_back({.code = code, .amount = first_line});
    first_line += kRowLines;
  }
  return rows;
}

// What each credit of the main form's list was used for, with the name and code the slots show.
struct Tally {
  int16_t code;
  std::string name;
  Amount used = 0;
};

// Each row takes what it can of the tax still available.
Amount take_row(Lines& f, const CreditRow& row, Amount& available) {
  Amount amount = f.amount(row.amount);
  Amount used = std::min(amount, available);
  available -= used;
  f.set_amount(row.used(), used);
  f.set_amount(row.balance(), amount != 0 ? available : 0);
  f.set_amount(row.carryover(), amount - used);
  return used;
}

void add_used(std::vector<Tally>& tally, int code, Amount used) {
  for (Tally& t : tally)
    if (t.code == code) {
      t.used += used;
      return;
    }
}

// Up to three credits go on the main form's slots, in list order; more go on its line of
// further credits as one total.
void fill_slots(Lines& m, const MainLines& mx, const std::vector<Tally>& tally) {
  using forms::form540::kCreditSlotLines;
  using forms::form540::kCreditSlots;
  for (int k = 0; k < kCreditSlots; ++k) {
    int slot = mx.first_slot + kCreditSlotLines * k;
    m.set_text(slot, "");
    m.set_count(slot + 1, 0);
    m.set_amount(slot + 2, 0);
  }
  Amount total = 0;
  int used = 0;
  for (const Tally& t : tally) {
    if (t.used <= 0) continue;
    total += t.used;
    ++used;
  }
  if (used > kCreditSlots) {
    m.set_amount(mx.further_credits, total);
    return;
  }
  m.set_amount(mx.further_credits, 0);
  int k = 0;
  for (const Tally& t : tally) {
    if (t.used <= 0) continue;
    int slot = mx.first_slot + kCreditSlotLines * k++;
    m.set_text(slot, t.name);
    m.set_count(slot + 1, t.code);
    m.set_amount(slot + 2, t.used);
  }
}

}  // namespace

std::vector<CreditRow> first_group(int main_form, const ScheduleLines& x) {
  std::vector<CreditRow> rows;
  int line = x.first_credit_row;
  for (const Credit& c : credit_list(main_form)) {
    if (c.code == kScheduleSCreditCode) continue;
    CreditRow row{.code = c.code};
    if (is_write_in(c.code)) {
      row.name_line = line++;
      row.code_line = line++;
    }
    row.amount = line;
    line += kRowLines;
    rows.push_back(row);
  }
  return rows;
}

std::vector<CreditRow> second_group(const ScheduleLines& x) { return rows_of(kSecondGroupCodes, x.second_group_first_row); }
std::vector<CreditRow> third_group(const ScheduleLines& x) { return rows_of(kThirdGroupCodes, x.third_group_first_row); }

void minimum_taxable_income(CalcContext& p, Lines& f, const ScheduleLines& x, const MainLines& mx, int schedule_ca) {
  Lines m = Lines::main_form(p);
  char rounding = p.options.rounding();
  // The standard deduction was taken unless Schedule CA's itemized deductions exceed it, or
  // the deduction line holds more than it. A filer who took it has no itemized deductions to
  // adjust, nor a refund of the taxes deducted.
  Amount standard = amount_of(p.results.standard_deduction);
  bool itemized = main_return::attached(p, schedule_ca) ? amount_of(p.results.itemized_deductions) > standard
                                                        : m.amount(mx.deduction) > standard;
  if (!f.guarded(x.standard_deduction)) {
    f.set_amount(x.standard_deduction, itemized ? 0 : standard);
    if (!itemized) {
      for (int i = x.first_itemized; i <= x.last_itemized; ++i) f.set_amount(i, 0);
      f.set_amount(x.tax_refund, 0);
    }
  }
  // The refund of taxes is kept as the amount it is and subtracted.
  f.set_amount(x.tax_refund, std::abs(f.amount(x.tax_refund)));
  Amount other = 0;
  for (int i = x.first_other; i <= x.last_other; ++i) other += f.amount(i);
  f.set_amount(x.other_adjustments, other);
  Amount adjustments = other - f.amount(x.tax_refund);
  for (int i = x.standard_deduction; i <= x.last_adjustment; ++i)
    if (i != x.tax_refund) adjustments += f.amount(i);
  f.set_amount(x.total_adjustments, adjustments);

  if (!f.guarded(x.taxable_income)) {
    Amount taxable = m.amount(mx.taxable_income);
    f.set_amount(x.taxable_income, taxable != 0 ? taxable : m.amount(mx.california_agi) - m.amount(mx.deduction));
  }
  if (!f.guarded(x.nol_deduction) && main_return::attached(p, schedule_ca)) {
    Amount nol = 0;
    for (Money a : p.results.schedule_p_adjustments) nol += amount_of(a);
    f.set_amount(x.nol_deduction, nol);
  }
  if (!f.guarded(x.itemized_limitation)) {
    if (main_return::attached(p, forms::kItemizedLimitation))
      f.set_amount(x.itemized_limitation, -amount_of(p.results.itemized_limit_reduction));
    if (f.amount(x.itemized_limitation) > 0) f.set_amount(x.itemized_limitation, -f.amount(x.itemized_limitation));
  }

  Amount combined = f.amount(x.total_adjustments) + f.amount(x.nol_deduction) + f.amount(x.itemized_limitation) +
                    f.amount(x.taxable_income);
  f.set_amount(x.combined_income, combined);
  f.set_amount(x.atnol_limit, apply_rate(combined, kAtnolRate, rounding));
  f.set_amount(x.atnol_allowed, std::min(f.amount(x.atnol_deduction), f.amount(x.atnol_limit)));
  if (!f.guarded(x.amti)) {
    Amount amti = std::max(combined - f.amount(x.atnol_allowed), Amount{0});
    if (main_filing_status(p) == '3')
      amti += std::min(apply_rate(std::max(amti - kSeparateAdditionStart, Amount{0}), kSeparateAdditionRate, rounding),
                       kSeparateAdditionLimit);
    f.set_amount(x.amti, amti);
  }
}

void tentative_minimum_tax(CalcContext& p, Lines& f, const ScheduleLines& x) {
  char rounding = p.options.rounding();
  char status = main_filing_status(p);
  if (!f.guarded(x.exemption)) {
    Amount excess = std::max(f.amount(x.amti) - amt_exemption_phase_out_start(status), Amount{0});
    f.set_amount(x.exemption,
                 std::max(minimum_tax_exemption(status) - apply_rate(excess, kPhaseOutRate, rounding), Amount{0}));
  }
  f.set_amount(x.amti_less_exemption, std::max(f.amount(x.amti) - f.amount(x.exemption), Amount{0}));
  f.set_amount(x.tentative_minimum_tax, apply_rate(f.amount(x.amti_less_exemption), kMinimumTaxRate, rounding));
}

void minimum_tax_and_exemption_credits(CalcContext& p, Lines& f, const ScheduleLines& x, const MainLines& mx,
                                       Amount regular_tax, Amount minimum_tax) {
  f.set_amount(x.regular_tax, regular_tax);
  if (!f.guarded(x.minimum_tax)) {
    Amount difference = minimum_tax - regular_tax;
    f.set_amount(x.minimum_tax, f.amount(x.amti_less_exemption) != 0 && difference >= 0 ? difference : 0);
  }
  f.set_amount(x.regular_over_minimum, std::max(regular_tax - minimum_tax, Amount{0}));
  Amount credits = 0;
  if (f.amount(x.minimum_tax) <= 0) {
    Amount reduced = amount_of(p.results.reduced_exemption_credit);
    credits = std::min(reduced != 0 ? reduced : exemption_credits(p.results.total_exemptions),
                       f.amount(x.regular_over_minimum));
  }
  f.set_amount(x.exemption_credits, credits);
  Lines m = Lines::main_form(p);
  m.set_amount(mx.exemption_credits, credits);
  m.set_box(mx.counted_credits_box, false);
  m.set_box(mx.phase_out_box, false);
  m.set_box(mx.schedule_p_box, true);
}

void take_credits(CalcContext& p, int copy_index, int user_copy, const ScheduleLines& x, const MainLines& mx,
                  Amount minimum_tax, const ProratedCredits& prorated) {
  Lines f = Lines::loaded(p);
  Lines m = Lines::main_form(p);
  int main_form = m.form();
  f.set_amount(x.tax_before_credits, m.amount(mx.tax_with_additional_taxes));
  f.set_amount(x.minimum_tax_for_credits, minimum_tax);
  f.set_amount(x.excess_tax, std::max(f.amount(x.tax_before_credits) - minimum_tax, Amount{0}));

  std::vector<Tally> tally;
  for (const Credit& c : credit_list(main_form)) tally.push_back({c.code, std::string(c.name)});

  std::vector<CreditRow> first = first_group(main_form, x);
  for (int k = 0; k < prorated.count; ++k)
    f.set_amount(first[k].amount, apply_rate(m.amount(prorated.first_main_line + k), prorated.ratio, p.options.rounding()));
  if (main_return::attached(p, forms::kCredit194Worksheet))
    for (const CreditRow& row : first)
      if (row.code == kCredit194Code) f.set_amount(row.amount, m.amount(mx.credit_194));

  Amount available = f.amount(x.excess_tax), taken = 0, estimate = 0;
  for (size_t k = 0; k < first.size(); ++k) {
    const CreditRow& row = first[k];
    Amount used = take_row(f, row, available);
    taken += used;
    if (k < 3) estimate += f.amount(row.amount);
    // Form 540NR counts its prorated credits on a line of its own.
    if (static_cast<int>(k) >= prorated.count) add_used(tally, row.code, used);
    if (row.name_line < 0 || f.amount(row.amount) <= 0) continue;
    for (Tally& t : tally)
      if (t.code == row.code) {
        t.name = f.text(row.name_line);
        if (f.count(row.code_line) > 0) t.code = f.count(row.code_line);
      }
  }
  p.results.estimate_credits = held_amount(p, estimate);

  available = f.amount(x.excess_tax) == 0 ? f.amount(x.tax_before_credits) : available + minimum_tax;
  std::vector<CreditRow> second = second_group(x);
  for (const CreditRow& row : second) {
    if (row.code == kScheduleSCreditCode && main_return::attached(p, forms::kScheduleS)) {
      p.results.other_credits_total = held_amount(p, taken);
      main_return::compute_attached(p, forms::kScheduleS, user_copy);
      load_copy(p, copy_index);
      f.set_amount(row.amount, m.amount(mx.schedule_s_credit));
    }
    Amount used = take_row(f, row, available);
    taken += used;
    add_used(tally, row.code, used);
  }

  available = f.amount(x.minimum_tax);
  for (const CreditRow& row : third_group(x)) {
    for (const CreditRow& from : second)
      if (from.code == row.code) f.set_amount(row.amount, f.amount(from.carryover()));
    take_row(f, row, available);
  }
  f.set_amount(x.minimum_tax_after_credits, available);
  m.set_amount(mx.schedule_p_tax, available);
  fill_slots(m, mx, tally);
}

}  // namespace calc::schedule_p
