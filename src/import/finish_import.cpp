// The end of an import: the work values moved into the state forms, the forms that depend on
// them added or removed, and the copies the import made named.
#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <vector>

#include "calc/record_lines.h"
#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "import/importer.h"
#include "returns/returns.h"

namespace import {
namespace {

using calc::Lines;

// A line of a Schedule CA's federal column and the federal amounts it receives (second: -1 for
// none).
struct Move {
  int16_t line;
  int16_t first;
  int16_t second = -1;
};

constexpr Move kScheduleCaMoves[] = {
    {1, 80},   {4, 86},   {7, 88},   {10, 89},     {12, 90},  {14, 91},      {21, 92},  {25, 93},  {30, 94},
    {31, 95},  {34, 96},  {35, 97},  {38, 98},     {45, 99},  {52, 100},     {54, 101}, {55, 102}, {57, 103},
    {70, 22},  {73, 61},  {76, 105}, {78, 63, 24}, {79, 106}, {82, 26, 65},  {85, 107}, {88, 108}};
constexpr Move kScheduleCaNrMoves[] = {
    {27, 80},   {32, 86},   {37, 88},   {42, 89},      {44, 90},   {48, 91},       {57, 92},   {63, 93},
    {70, 94},   {71, 95},   {76, 96},   {77, 97},      {82, 98},   {91, 99},       {100, 100}, {102, 101},
    {103, 102}, {105, 103}, {127, 22},  {132, 61},     {137, 105}, {139, 63, 24},  {142, 106}, {147, 26, 65},
    {152, 107}, {155, 108}};

// The line of each schedule that a negative federal amount may not stay in.
constexpr int kScheduleCaPositive = 60;
constexpr int kScheduleCaNrPositive = 110;

// Lines of Schedule CA (540NR) that the distribution totals and wages fill.
constexpr int kNrWagesSource = 31, kNrPensionsB = 75, kNrPensionsA = 81;

bool has(const returns::ReturnsContext& p, int form) { return p.form_table[form].copies_in_use > 0; }

// Loads the first copy of a supporting form; false when the return has none.
bool load_first(returns::ReturnsContext& p, int form) {
  if (!has(p, form)) return false;
  calc::load_copy(p, forms::copy_of(p, form, 1));
  return true;
}

bool bound(returns::ReturnsContext& p, int i) {
  return i < forms::line_count(p) && p.forms.current_set->fields[static_cast<size_t>(i)].value;
}

void set_amount(returns::ReturnsContext& p, int i, calc::Amount v) {
  if (bound(p, i)) Lines::loaded(p).set_amount(i, v);
}

void delete_first(returns::ReturnsContext& p, int form) {
  forms::delete_copy(p, forms::copy_of(p, form, 1), true);
  forms::compact_copies(p);
}

}  // namespace

void Importer::finish() {
  apply_distribution_limits();
  fill_schedule_ca();
  fill_main_form();
  fill_screening_and_schedule_p();
  fill_excess_sdi();
  reduce_child_investment_income();
  move_dependents();
  name_copies();
}

// The gains of the federal forms 70 and 71 are income California does not tax: they leave the
// child's investment income that FTB 3800 taxes at the parent's rate.
void Importer::reduce_child_investment_income() {
  if (!load_first(p_, forms::kFtb3800)) return;
  Lines f = Lines::loaded(p_);
  const int income = forms::ftb3800::kInvestmentIncome;
  f.set_amount(income, std::max<calc::Amount>(f.amount(income) - w_.gain70 - w_.gain71, 0));
}

void Importer::apply_distribution_limits() {
  for (OwnerTotals& o : w_.owners)
    if (o.has_limit && o.distributions_b > o.distribution_limit) {
      o.distributions_a -= o.distributions_b - o.distribution_limit;
      o.distributions_b = o.distribution_limit;
    }
}

void Importer::move_federal_column(int schedule_ca, bool nr) {
  load_first(p_, schedule_ca);
  for (const Move& m : nr ? std::span<const Move>(kScheduleCaNrMoves) : std::span<const Move>(kScheduleCaMoves))
    set_amount(p_, m.line, w_.federal[static_cast<size_t>(m.first)] + (m.second < 0 ? 0 : w_.federal[static_cast<size_t>(m.second)]));
  int positive = nr ? kScheduleCaNrPositive : kScheduleCaPositive;
  if (bound(p_, positive)) {
    Lines m = Lines::loaded(p_);
    if (m.amount(positive) < 0) m.set_amount(positive, -m.amount(positive));
  }
  // The subtraction and addition of the two gain rows take the gain and loss totals.
  const std::array<int, 4> gains = nr ? std::array<int, 4>{33, 34, 38, 39} : std::array<int, 4>{5, 6, 8, 9};
  const std::array<calc::Amount, 4> totals{w_.gain70, w_.loss70, w_.gain71, w_.loss71};
  for (size_t k = 0; k < gains.size(); ++k) set_amount(p_, gains[k], totals[k]);
  if (nr) {
    const OwnerTotals &you = w_.owners[0], &spouse = w_.owners[1];
    set_amount(p_, kNrWagesSource, you.california_wages + spouse.california_wages + you.distributions_c + spouse.distributions_c);
    set_amount(p_, kNrPensionsB, you.distributions_b + spouse.distributions_b);
    set_amount(p_, kNrPensionsA, you.distributions_a + spouse.distributions_a - you.distributions_b - spouse.distributions_b);
  }
}

bool Importer::schedule_ca_holds_only_import(int schedule_ca, const std::set<int>& filled) {
  load_first(p_, schedule_ca);
  const auto& fields = p_.forms.current_set->fields;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const screen::Field& f = fields[static_cast<size_t>(i)];
    if (!f.value || f.is_protected() || filled.contains(i)) continue;
    const uint8_t flags = p_.forms.line_flags[schedule_ca][static_cast<size_t>(i)];
    if (f.extra != 0) {
      // A line that holds a form shows what that form gives; a form that the schedule attaches
      // by itself (the limitation worksheet) is no work of the preparer's.
      const int held = flags & forms::kCopyIndexMask;
      const int held_form = p_.forms.copies[static_cast<size_t>(held)].form;
      if (held == 0 || forms::form_info(held_form).attached_by_computation) continue;
      return false;
    }
    if (returns::field_holds_value(f, flags)) return false;
  }
  return true;
}

void Importer::fill_schedule_ca() {
  const bool needed = w_.kind_d_total != 0 || w_.gain70 != 0 || w_.loss70 != 0 || w_.gain71 != 0 || w_.loss71 != 0 ||
                      w_.federal[89] != 0 || w_.federal[100] != 0 || w_.federal[102] != 0;
  const forms::MainFormLines& x = forms::main_form_lines(main_form_);
  // Form 540NR always needs its schedule: its California ratio comes from it.
  if (x.nonresident) {
    if (!has(p_, x.schedule_ca)) forms::add_copy_by_reference(p_, x.schedule_ca);
    if (has(p_, x.schedule_ca)) move_federal_column(x.schedule_ca, x.nonresident);
    return;
  }
  const int ca = x.schedule_ca;
  if (ca == 0) return;
  if (needed && !has(p_, ca)) forms::add_copy_by_reference(p_, ca);
  if (has(p_, ca)) {
    move_federal_column(ca, x.nonresident);
    // A schedule without California differences goes, unless it holds what the preparer put
    // there: then it stays, as nothing of the preparer's is thrown away.
    std::set<int> filled = {5, 6, 8, 9};
    for (const Move& m : kScheduleCaMoves) filled.insert(m.line);
    for (const MappingEntry& e : table_)
      if (e.state_form == ca) filled.insert(e.state_field);
    if (!needed && !has(p_, forms::kScheduleD1) && schedule_ca_holds_only_import(ca, filled))
      delete_first(p_, ca);
  }
}

void Importer::fill_main_form() {
  const forms::MainFormLines& x = forms::main_form_lines(main_form_);
  const OwnerTotals &you = w_.owners[0], &spouse = w_.owners[1];
  calc::load_copy(p_, 0);
  Lines m = Lines::main_form(p_);
  if (x.state_wages != forms::kNoLine) {
    calc::Amount wages = you.california_wages + spouse.california_wages;
    if (!x.nonresident) wages += you.other_wages + spouse.other_wages;
    m.set_amount(x.state_wages, wages);
  }
  m.set_amount(x.payments.withholding, you.withholding + spouse.withholding);
  if (x.gain_adjustment != forms::kNoLine) m.set_amount(x.gain_adjustment, w_.gain70 + w_.gain71);
  if (x.identity.qualifying_person != forms::kNoLine) m.set_text(x.identity.qualifying_person, w_.kind_e_text.substr(4));
  if (x.last_filing_status != 0 && m.ch(x.filing_status) > x.last_filing_status) m.set_ch(x.filing_status, '1');
  if (x.dependents.box != forms::kNoLine && m.ch(x.dependents.box) != 'X') m.set_amount(x.dependents.earned_income, 0);
}

void Importer::fill_screening_and_schedule_p() {
  if (!forms::belongs_to(forms::kScreeningWorksheet, main_form_)) return;
  if (!has(p_, forms::kScreeningWorksheet)) forms::add_copy_by_reference(p_, forms::kScreeningWorksheet);
  if (load_first(p_, forms::kScreeningWorksheet) && bound(p_, 1)) {
    bool items = w_.federal[91] != 0 || w_.federal[92] != 0 || w_.federal[98] != 0 || w_.federal[99] != 0;
    Lines::loaded(p_).set_ch(1, items ? 'Y' : 'N');
  }
  for (int form : {forms::kScheduleP, forms::kSchedulePNr})
    if (load_first(p_, form)) set_amount(p_, 2, w_.import_total);
}

void Importer::fill_excess_sdi() {
  if (!forms::belongs_to(forms::kExcessSdiForm, main_form_)) return;
  const calc::Amount you = w_.owners[0].sdi, spouse = w_.owners[1].sdi;
  constexpr calc::Amount kMaximum = 41297;
  if (you > kMaximum || spouse > kMaximum) {
    if (!has(p_, forms::kExcessSdiForm)) forms::add_copy_by_reference(p_, forms::kExcessSdiForm);
    if (!load_first(p_, forms::kExcessSdiForm)) return;
    Lines m = Lines::loaded(p_);
    m.set_amount(forms::excess_sdi_form::kYourWithheld, calc::round_dollars(you, p_.options.rounding()));
    m.set_amount(forms::excess_sdi_form::kSpouseWithheld, calc::round_dollars(spouse, p_.options.rounding()));
  } else if (has(p_, forms::kExcessSdiForm)) {
    delete_first(p_, forms::kExcessSdiForm);
  }
}

void Importer::move_dependents() {
  const forms::DependentLines& x = forms::main_form_lines(main_form_).dependents;
  if (x.first_name == forms::kNoLine || !load_first(p_, forms::kDependentsStatement)) return;
  Lines statement = Lines::loaded(p_);
  struct Dependent {
    std::string name, relationship;
  };
  std::vector<Dependent> found;
  for (int k = 0; k < forms::dependents_statement::kLines / 2; ++k) {
    int name = forms::dependents_statement::kFirstName + 2 * k;
    if (!statement.blank(name, statement.width(name)))
      found.push_back({statement.text(name), statement.text(name + 1)});
  }
  if (found.size() < 3) delete_first(p_, forms::kDependentsStatement);
  calc::load_copy(p_, 0);
  Lines m = Lines::main_form(p_);
  for (int line : {x.first_name, x.first_relationship, x.second_name, x.second_relationship})
    m.set_text(line, "");
  if (found.size() >= 3) {
    m.set_text(x.first_name, "See Statement");
    return;
  }
  if (found.size() > 0) {
    m.set_text(x.first_name, found[0].name);
    m.set_text(x.first_relationship, found[0].relationship);
  }
  if (found.size() > 1) {
    m.set_text(x.second_name, found[1].name);
    m.set_text(x.second_relationship, found[1].relationship);
  }
}

void Importer::name_copies() {
  for (int form = 1; form <= forms::kLastForm; ++form)
    for (int k = 1; forms::form_info(form).copy_per_federal_copy && k <= p_.form_table[form].copies_in_use; ++k) {
      int c = forms::copy_of(p_, form, k);
      calc::load_copy(p_, c);
      forms::name_copy(p_, form, c);
    }
}

}  // namespace import
