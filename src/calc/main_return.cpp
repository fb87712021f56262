#include "calc/main_return.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "calc/credit_list.h"
#include "calc/main_return_parts.h"
#include "calc/recalc.h"
#include "calc/tax_rates.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc::main_return {
namespace {

constexpr int kScheduleSCode = 187;
constexpr int kCredit194Code = 194;

constexpr Amount kJointFirstContributionLimit = 13000;
constexpr Amount kFirstContributionLimit = 6500;
constexpr Amount kFundContributionLimit = 2500;

// A limit replaces a larger amount; a negative amount is the user's and stays.
Amount limited(Amount v, Amount limit) { return v > limit ? limit : v; }

bool is_blank_answer(char c) { return c == ' ' || c == 0; }

int slot_name(const CreditLines& x, int k) { return x.first_slot + forms::form540::kCreditSlotLines * k; }
int slot_code(const CreditLines& x, int k) { return slot_name(x, k) + 1; }
int slot_amount(const CreditLines& x, int k) { return slot_name(x, k) + 2; }

// The credit goes to the first slot that is free or already holds its code. A slot with an
// amount but no code is the preparer's, not free: its amount counts among the other credits.
void place_credit(Lines& m, const CreditLines& x, int code, Amount amount) {
  for (int k = 0; k < forms::form540::kCreditSlots; ++k) {
    int held = m.count(slot_code(x, k));
    bool free = held == 0 && m.amount(slot_amount(x, k)) == 0;
    if (!free && held != code) continue;
    m.set_count(slot_code(x, k), static_cast<int16_t>(code));
    m.set_amount(slot_amount(x, k), amount);
    return;
  }
}

}  // namespace

bool attached(const CalcContext& p, int form) { return p.form_table[form].copies_in_use > 0; }

void compute_copy(CalcContext& p, int copy_index, int user_copy) {
  load_copy(p, copy_index);
  compute_form(p, copy_index, user_copy);
}

void compute_attached(CalcContext& p, int form, int user_copy) {
  if (!attached(p, form)) return;
  int c = forms::copy_of(p, form, 1);
  if (c > 0) compute_copy(p, c, user_copy);
}

void compute_every_copy(CalcContext& p, int form, int user_copy) {
  // By copy number: a copy that deletes itself closes up the copy table and gives its number
  // to the next copy.
  int k = 1;
  for (int guard = 0; k <= p.form_table[form].copies_in_use && guard < forms::kMaxCopies; ++guard) {
    int copies = p.form_table[form].copies_in_use;
    compute_copy(p, forms::copy_of(p, form, k), user_copy);
    if (p.form_table[form].copies_in_use == copies) ++k;
  }
}

Amount sum_of_copies(const CalcContext& p, int form, const CopyTable& table) {
  int n = std::min<int>(p.form_table[form].copies_in_use, kCopyEntries);
  Amount sum = 0;
  for (int k = 0; k < n; ++k) sum += amount_of(table[k]);
  return sum;
}

void set_total_exemptions_text(Lines& m, int line, int total) {
  char text[8];
  std::snprintf(text, sizeof text, "%2d", std::clamp(total, -9, 99));
  m.set_text(line, text);
}

void exemption_counts(CalcContext& p, Lines& m, const ExemptionLines& x, Amount threshold, int user_copy) {
  m.set_count(x.personal, personal_exemption_count(m.ch(x.filing_status)));
  p.results.agi_threshold = held_amount(p, threshold);
  if (m.ch(x.dependent_box) == 'X') {
    p.results.total_exemptions = 0;
    for (int i : {x.personal, x.blind, x.senior, x.dependents}) m.set_count(i, 0);
    set_total_exemptions_text(m, x.total_text, 0);
    for (int i : {x.first_name, x.first_relationship, x.second_name, x.second_relationship}) m.set_text(i, "");
    return;
  }
  auto ticked = [&](int a, int b) { return static_cast<int16_t>((m.ch(a) == 'X') + (m.ch(b) == 'X')); };
  m.set_count(x.senior, ticked(x.your_senior, x.spouse_senior));
  m.set_count(x.blind, ticked(x.your_blind, x.spouse_blind));
  if (attached(p, forms::kDependentsStatement)) {
    compute_attached(p, forms::kDependentsStatement, user_copy);
  } else {
    int named = 0;
    for (int i : {x.first_name, x.second_name}) named += !m.blank(i, forms::dependents_statement::kNameWidth);
    m.set_count(x.dependents, static_cast<int16_t>(named));
  }
  int total = m.count(x.personal) + m.count(x.blind) + m.count(x.senior) + m.count(x.dependents);
  p.results.total_exemptions = static_cast<int16_t>(total);
  set_total_exemptions_text(m, x.total_text, total);
}

void income_to_taxable_income(CalcContext& p, Lines& m, const IncomeLines& x, char filing_status, int user_copy) {
  compute_attached(p, x.schedule_ca, user_copy);
  m.set_amount(x.agi_less_subtractions, m.amount(x.federal_agi) - m.amount(x.subtractions));
  m.set_amount(x.california_agi, m.amount(x.agi_less_subtractions) + m.amount(x.additions));
  Amount standard = standard_deduction(filing_status, m.ch(x.dependent_box), m.amount(x.dependent_earned_income));
  p.results.standard_deduction = held_amount(p, standard);
  if (!m.guarded(x.deduction)) {
    Amount itemized = attached(p, x.schedule_ca) ? amount_of(p.results.itemized_deductions) : 0;
    m.set_amount(x.deduction, std::max(standard, itemized));
  }
  m.set_amount(x.taxable_income, std::max(m.amount(x.california_agi) - m.amount(x.deduction), Amount{0}));
}

void tax_line(CalcContext& p, Lines& m, const TaxLines& x, int user_copy) {
  Amount taxable = m.amount(x.taxable_income);
  m.set_amount(x.tax_on_income, tax_on(taxable, m.ch(forms::filing_status_line(m.form())), p.options.rounding()));
  for (int box : {x.tax_table_box, x.rate_schedule_box, x.ftb3800_box, x.ftb3803_box}) m.set_box(box, false);
  compute_attached(p, forms::kFtb3800, user_copy);
  if (attached(p, forms::kFtb3803)) {
    m.set_amount(x.ftb3803_tax, sum_of_copies(p, forms::kFtb3803, p.results.ftb3803_tax));
    m.set_box(x.ftb3803_box, true);
  }
  Amount tax;
  if (m.amount(x.ftb3800_tax) > 0) {
    tax = m.amount(x.ftb3800_tax);
    m.set_box(x.ftb3800_box, true);
  } else {
    tax = m.amount(x.tax_on_income);
    m.set_box(taxable <= kTaxTableLimit ? x.tax_table_box : x.rate_schedule_box, true);
  }
  m.set_amount(x.tax, tax + m.amount(x.ftb3803_tax));
}

void exemption_credit_forms(CalcContext& p, const CreditLines& x, int user_copy) {
  if (attached(p, forms::kScreeningWorksheet)) {
    p.results.schedule_p_request = 'N';
    compute_attached(p, forms::kScreeningWorksheet, user_copy);
    if (p.results.schedule_p_request == 'Y' && !attached(p, x.schedule_p)) forms::add_copy_by_reference(p, x.schedule_p);
  }
  compute_attached(p, x.schedule_p, user_copy);
}

void credit_slots(CalcContext& p, Lines& m, const CreditLines& x, int user_copy) {
  bool schedule_p = attached(p, x.schedule_p);
  bool schedule_s = attached(p, forms::kScheduleS) && !schedule_p;
  // Schedule S takes the tax less the credits on the other slots.
  auto other_state_credit = [&] {
    Amount others = 0;
    for (int k = 0; k < forms::form540::kCreditSlots; ++k)
      if (m.count(slot_code(x, k)) != kScheduleSCode) others += m.amount(slot_amount(x, k));
    p.results.other_credits_total = held_amount(p, others);
    compute_attached(p, forms::kScheduleS, user_copy);
    place_credit(m, x, kScheduleSCode, m.amount(x.schedule_s_credit));
  };
  if (schedule_s) other_state_credit();
  if (attached(p, forms::kCredit194Worksheet) && !schedule_p) {
    compute_attached(p, forms::kCredit194Worksheet, user_copy);
    place_credit(m, x, kCredit194Code, m.amount(x.credit_194));
    // The credit 194 just placed is one of the other credits too.
    if (schedule_s) other_state_credit();
  }
  if (schedule_p) {
    // Schedule P orders the credits itself and fills the slots from its own list.
    for (int k = 0; k < forms::form540::kCreditSlots; ++k) {
      m.set_text(slot_name(x, k), "");
      m.set_count(slot_code(x, k), 0);
      m.set_amount(slot_amount(x, k), 0);
    }
    compute_attached(p, x.schedule_p, user_copy);
    return;
  }
  // A listed code names its slot. A write-in code keeps the name the preparer typed, and shows
  // its list name until one is typed; a slot without a code loses the name a code gave it.
  for (int k = 0; k < forms::form540::kCreditSlots; ++k) {
    int code = m.count(slot_code(x, k));
    std::string typed = m.text(slot_name(x, k));
    bool named_by_list = is_listed_name(m.form(), typed);
    if (code <= 0) {
      if (named_by_list) m.set_text(slot_name(x, k), "");
      continue;
    }
    bool preparers_name = !named_by_list && typed.find_first_not_of(' ') != std::string::npos;
    if (code >= kFirstWriteInCode && preparers_name) continue;
    if (auto name = credit_name(m.form(), code)) m.set_text(slot_name(x, k), *name);
  }
  m.set_amount(x.further_credits, 0);
}

Amount slot_amounts(const Lines& m, const CreditLines& x) {
  Amount sum = 0;
  for (int k = 0; k < forms::form540::kCreditSlots; ++k) sum += m.amount(slot_amount(x, k));
  return sum;
}

void settle_payments(Lines& m, const PaymentLines& x) {
  Amount tax = m.amount(x.total_tax), paid = m.amount(x.total_payments), owed = 0;
  if (paid <= tax) {
    m.set_amount(x.overpaid, 0);
    if (x.applied >= 0) m.set_amount(x.applied, 0);
    m.set_amount(x.refund, 0);
    m.set_amount(x.refund_after_contributions, 0);
    owed = tax - paid;
  } else {
    Amount over = paid - tax;
    m.set_amount(x.overpaid, over);
    Amount applied = 0;
    if (x.applied >= 0) {
      applied = std::min(m.amount(x.applied), over);
      m.set_amount(x.applied, applied);
    }
    m.set_amount(x.refund, over - applied);
    m.set_amount(x.refund_after_contributions, over - applied);
  }
  m.set_amount(x.amount_owed, owed);
  m.set_amount(x.owed_after_contributions, owed);

  if (!m.guarded(x.first_contribution)) {
    Amount limit = m.ch(x.filing_status) == '2' ? kJointFirstContributionLimit : kFirstContributionLimit;
    m.set_amount(x.first_contribution, limited(m.amount(x.first_contribution), limit));
  }
  Amount total = 0;
  for (int i = x.first_contribution; i <= x.last_contribution; ++i) total += m.amount(i);
  for (auto [name, amount] : {std::pair{x.first_fund_name, x.first_fund_amount}, std::pair{x.second_fund_name, x.second_fund_amount}}) {
    if (amount < 0) continue;
    m.set_amount(amount, limited(m.amount(amount), kFundContributionLimit));
    total += m.amount(amount);
    if (!x.capital_fund_names) continue;
    uint8_t* t = m.place(name);
    for (int k = 0; k < m.width(name); ++k)
      if (t[k] >= 'a' && t[k] <= 'z') t[k] = static_cast<uint8_t>(t[k] - 'a' + 'A');
  }
  m.set_amount(x.total_contributions, total);
  Amount refund = m.amount(x.refund_after_contributions);
  if (total >= refund) {
    m.set_amount(x.owed_after_contributions, m.amount(x.owed_after_contributions) + total - refund);
    m.set_amount(x.refund_after_contributions, 0);
  } else {
    m.set_amount(x.refund_after_contributions, refund - total);
  }
}

void penalty_and_estimates(CalcContext& p, Lines& m, int penalty_box, int penalty, int user_copy) {
  compute_attached(p, forms::kForm5805, user_copy);
  m.set_box(penalty_box, m.amount(penalty) > 0);
  compute_attached(p, forms::kEstimateWorksheet, user_copy);
}

void fill_preparer(CalcContext& p, Lines& m, int use_configuration) {
  if (is_blank_answer(m.ch(use_configuration))) m.set_ch(use_configuration, 'Y');
  if (m.ch(use_configuration) != 'Y') return;
  const forms::Options& o = p.options;
  m.set_ch(use_configuration + 1, static_cast<char>(std::toupper(static_cast<unsigned char>(o.screen5_settings[0]))));
  // Name, employer identification number, firm, address, city, state, ZIP code, social
  // security number, telephone: the order of the form's lines.
  const std::string* texts[] = {&o.preparer_name,    &o.firm_ein,      &o.firm_name,
                                &o.preparer_address, &o.preparer_city, &o.preparer_state,
                                &o.preparer_zip,     &o.preparer_ssn,  &o.preparer_phone};
  for (int k = 0; k < 9; ++k) m.set_text(use_configuration + 2 + k, *texts[k]);
}

void reload_main_form(CalcContext& p) { load_copy(p, 0); }

void tax_less_exemption_credits(CalcContext& p, Lines& m, const FullReturnLines& x, int user_copy) {
  char status = m.ch(x.exemptions.filing_status);
  exemption_counts(p, m, x.exemptions, agi_threshold(status), user_copy);
  income_to_taxable_income(p, m, x.income, status, user_copy);
  tax_line(p, m, x.tax, user_copy);
  exemption_credit_forms(p, x.credits, user_copy);
  m.set_amount(x.tax_less_exemption_credits, std::max(m.amount(x.tax.tax) - m.amount(x.exemption_credits), Amount{0}));
}

void total_tax_through_preparer(CalcContext& p, Lines& m, const FullReturnLines& x, int user_copy) {
  const TotalLines& t = x.totals;
  if (attached(p, forms::kEarlyDistribution)) {
    compute_every_copy(p, forms::kEarlyDistribution, user_copy);
    m.set_amount(t.early_distribution_tax, sum_of_copies(p, forms::kEarlyDistribution, p.results.early_distribution_tax));
  }
  m.set_amount(t.other_taxes, m.amount(t.other_tax) + m.amount(t.early_distribution_tax));
  m.set_amount(t.total_tax, m.amount(t.other_taxes) + m.amount(t.tax_after_credits) + m.amount(t.schedule_p_tax));

  compute_attached(p, forms::kEstimatedPaymentsForm, user_copy);
  compute_attached(p, forms::kExcessSdiForm, user_copy);
  m.set_amount(t.total_payments, m.amount(t.withholding) + m.amount(t.estimated_payments) + m.amount(t.excess_sdi));
  settle_payments(m, x.payments);

  penalty_and_estimates(p, m, t.penalty_box, t.penalty, user_copy);
  fill_preparer(p, m, t.use_preparer_configuration);
  reload_main_form(p);
}

}  // namespace calc::main_return
