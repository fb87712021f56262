// Reading a federal return into the state return: each federal line through the main form's
// table into state lines and through the federal-values table into work values, and what each
// federal copy leaves in the per-owner totals when it ends.
#include "import/importer.h"

#include <cstdio>
#include <optional>
#include <string>

#include "calc/record_lines.h"
#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "platform/program_exit.h"
#include "screen/screen.h"

namespace import {
namespace {

using calc::Lines;

int32_t value32(const FederalLine& l) {
  const auto& v = l.value;
  if (v.size() >= 4) return static_cast<int32_t>(v[0] | (v[1] << 8) | (v[2] << 16) | (static_cast<uint32_t>(v[3]) << 24));
  if (v.size() >= 2) return static_cast<int16_t>(v[0] | (v[1] << 8));
  return 0;
}
int16_t value16(const FederalLine& l) {
  return l.value.size() >= 2 ? static_cast<int16_t>(l.value[0] | (l.value[1] << 8)) : 0;
}
char value_char(const FederalLine& l) { return l.value.empty() ? ' ' : static_cast<char>(l.value[0]); }
std::string value_text(const FederalLine& l) {
  std::string s;
  for (uint8_t c : l.value) {
    if (c == 0) break;
    s += static_cast<char>(c);
  }
  return s;
}

bool is_amount_kind(int kind) {
  return kind == '$' || kind == '%' || kind == '@' || kind == 'N' || kind == 'Z';
}

// The two-character state code of a federal copy.
std::string state_code(const FederalLine& l) {
  std::string s = value_text(l);
  s.resize(2, ' ');
  return s;
}

// The character of a text that fits a one-character line: one character, or none (a blank),
// before any trailing blanks.
std::optional<char> one_character(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  if (end == std::string::npos) return ' ';
  if (end == 0) return text[0];
  return std::nullopt;
}

}  // namespace

Importer::Importer(returns::ReturnsContext& p, std::span<const MappingEntry> table,
                   std::span<const MappingEntry> values)
    : p_(p), main_form_(p.forms.copies[0].form), table_(table), values_(values) {}

void Importer::clear_earlier_import() {
  for (int form = 1; form <= forms::kLastForm; ++form)
    while (forms::form_info(form).copy_per_federal_copy && p_.form_table[form].copies_in_use > 0) {
      forms::delete_copy(p_, forms::copy_of(p_, form, 1), true);
      forms::compact_copies(p_);
    }
  if (p_.form_table[forms::kDependentsStatement].copies_in_use > 0) {
    forms::delete_copy(p_, forms::copy_of(p_, forms::kDependentsStatement, 1), true);
    forms::compact_copies(p_);
  }
  for (const MappingEntry& e : table_)
    if (e.destination == kStateLine && p_.form_table[e.state_form].copies_in_use > 0) clear_line(e.state_form, e.state_field);
  for (const MappingEntry& e : values_)
    if (e.destination == kStateLine && p_.form_table[e.state_form].copies_in_use > 0) clear_line(e.state_form, e.state_field);
}

void Importer::clear_line(int form, int line) {
  calc::load_copy(p_, forms::is_main_form(form) ? 0 : forms::copy_of(p_, form, 1));
  if (line >= forms::line_count(p_) || !p_.forms.current_set->fields[line].value) return;
  Lines m = Lines::loaded(p_);
  switch (m.type(line)) {
    case 'A': m.set_text(line, ""); break;
    case 'B': case 'Y': m.set_ch(line, ' '); break;
    case 'I': m.set_count(line, 0); break;
    default: m.set_amount(line, 0); break;
  }
}

void Importer::read(const FederalReturn& federal) {
  for (const FederalCopy& copy : federal.copies) {
    for (const FederalLine& line : copy.lines) apply(copy, line);
    end_copy(copy.federal_form);
  }
}

int Importer::state_copy(int form, int copy_number) {
  if (forms::is_main_form(form)) return 0;
  int wanted = forms::form_info(form).copy_per_federal_copy ? std::max(copy_number, 1) : 1;
  while (p_.form_table[form].copies_in_use < wanted) {
    // The federal copies past the form's last are left out, and the import says so once.
    if (forms::has_all_its_copies(p_, form)) {
      left_out_.insert(form);
      return -1;
    }
    if (forms::add_copy_by_reference(p_, form) < 0) return -1;
  }
  return forms::copy_of(p_, form, wanted);
}

void Importer::apply(const FederalCopy& copy, const FederalLine& line) {
  for (const MappingEntry& e : table_)
    if (e.federal_form == copy.federal_form && e.federal_field == line.field) apply_state_entry(e, copy.copy_number, line);
  for (const MappingEntry& e : values_)
    if (e.federal_form == copy.federal_form && e.federal_field == line.field) apply_value_entry(e, line);
}

void Importer::apply_state_entry(const MappingEntry& e, int copy_number, const FederalLine& line) {
  if (!is_amount_kind(e.kind) && e.kind != 'A' && e.kind != 'B' && e.kind != 'Y' && e.kind != 'I' &&
      e.kind != 'D' && e.kind != 'E') {
    // A table entry the import cannot apply is a fault of the program itself.
    char text[64];
    std::snprintf(text, sizeof text, "\nCAPRIME TYPE UNKNOWN - %c\n", static_cast<char>(e.kind));
    p_.exit_report = text;
    throw ProgramExit(3);
  }
  int copy = state_copy(e.state_form, copy_number);
  if (copy < 0) return;
  calc::load_copy(p_, copy);
  calc::Amount rounded = calc::round_dollars(value32(line), p_.options.rounding());
  switch (e.destination) {
    case kImportTotal: w_.import_total += rounded; return;
    case kKindDTotal: w_.kind_d_total += rounded; return;
    case kKindEText: {
      std::string t = value_text(line).substr(0, 15);
      t.resize(15, ' ');
      w_.kind_e_text = t;
      return;
    }
    default: break;
  }
  int i = e.state_field;
  if (i >= forms::line_count(p_) || !p_.forms.current_set->fields[i].value) return;
  Lines m = Lines::loaded(p_);
  // A value goes only into a line that holds its kind: text never overruns an amount's place,
  // and a one-character line (Y/N, a box, a code) takes a text of one character.
  const char type = m.type(i);
  const bool amount_line = type != 'A' && type != 'B' && type != 'Y' && type != 'I';
  const bool char_line = type == 'B' || type == 'Y';
  if (is_amount_kind(e.kind) && amount_line) m.set_amount(i, m.amount(i) + rounded);
  else if (e.kind == 'A' && type == 'A') m.set_text(i, value_text(line));
  else if (e.kind == 'A' && char_line) {
    if (std::optional<char> c = one_character(value_text(line))) m.set_ch(i, *c);
  }
  else if (e.kind == 'I' && type == 'I') m.set_count(i, static_cast<int16_t>(m.count(i) + value16(line)));
  else if ((e.kind == 'B' || e.kind == 'Y') && (type == 'B' || type == 'Y')) m.set_ch(i, value_char(line));
}

void Importer::apply_value_entry(const MappingEntry& e, const FederalLine& line) {
  CopyValues& c = w_.copy;
  calc::Amount rounded = calc::round_dollars(value32(line), p_.options.rounding());
  switch (e.kind) {
    case kFlag18: c.flag18 = value_char(line); return;
    case kFlag19: c.flag19 = value_char(line); return;
    case kFlag20: c.flag20 = value_char(line); return;
    case kFlag130: c.flag130 = value_char(line); return;
    case kFirstStateTax: c.first_state_tax = rounded; return;
    case kFirstStateWages: c.first_state_wages = rounded; return;
    case kSecondStateTax: c.second_state_tax = rounded; return;
    case kSecondStateWages: c.second_state_wages = rounded; return;
    case kStateCode: c.state_code = state_code(line); return;
    case kSecondStateCode: c.second_state_code = state_code(line); return;
    case kScheduleCText: c.schedule_c = value_text(line).substr(0, 15) == "Sched C, line 1"; return;
    case kDistributionAmount: c.distribution = rounded; return;
    case '?': c.owner = value_char(line); return;
    default: break;
  }
  if (is_amount_kind(e.kind)) {
    if (e.destination >= 0 && e.destination < kFederalAmountCount) w_.federal[static_cast<size_t>(e.destination)] += rounded;
    else if (e.destination == kFirstLabelAmount) c.first_label_amount += rounded;
    else if (e.destination == kSecondLabelAmount) c.second_label_amount += rounded;
    else if (e.destination == kCopyDistribution) c.distribution += rounded;
    else if (e.destination == kFirstCopyAmount) c.first_amount += rounded;
    else if (e.destination == kSecondCopyAmount) c.second_amount += rounded;
  } else if (e.kind == 'A') {
    (e.destination == kFirstLabel ? c.first_label : c.second_label) = value_text(line);
  } else {
    // The import goes on: the entry only leaves its value out.
    char text[64];
    std::snprintf(text, sizeof text, "PRIMEST TYPE UNKNOWN - %c (%d)", static_cast<char>(e.kind), e.kind);
    screen::show_error(p_, text);
  }
}

namespace {

bool california(const std::string& code) { return code == "CA" || code == "XX"; }

bool sdi_label(const std::string& label) {
  for (const char* word : {"SDI", "DISAB", "VDPI", "DISABILITY"})
    if (label.compare(0, std::char_traits<char>::length(word), word) == 0) return true;
  return false;
}

constexpr calc::Amount kMaximumSdi = 41297;

}  // namespace

void Importer::end_copy(int federal_form) {
  CopyValues& c = w_.copy;
  OwnerTotals* owner = w_.owner_totals();
  if (federal_form == 43 || federal_form == 44 || federal_form == 45) {
    if (owner && california(c.state_code)) owner->withholding += c.first_state_tax;
    if (sdi_label(c.first_label)) w_.sdi += c.first_label_amount;
    if (sdi_label(c.second_label)) w_.sdi += c.second_label_amount;
  }
  if (federal_form == 43) {
    if (owner && !c.schedule_c) (california(c.state_code) ? owner->california_wages : owner->other_wages) += c.first_state_wages;
    if (owner && !c.schedule_c)
      (california(c.second_state_code) ? owner->california_wages : owner->other_wages) += c.second_state_wages;
    if (owner && california(c.second_state_code)) owner->withholding += c.second_state_tax;
    if (owner) owner->sdi += w_.sdi > 0 ? std::min(w_.sdi, kMaximumSdi) : w_.sdi;
    w_.sdi = 0;
  }
  if (federal_form == 44 && owner && c.flag20 == ' ' && california(c.state_code)) {
    if (c.flag19 == 'X' && c.flag18 == 'X') {
      owner->distributions_c += c.distribution;
    } else {
      owner->distributions_a += c.distribution;
      if (c.flag130 == 'X') owner->distributions_b += c.distribution;
    }
  }
  if (federal_form == 34 && owner) {
    owner->distribution_limit += c.distribution;
    owner->has_limit = true;
  }
  if (federal_form == 70 || federal_form == 71) {
    calc::Amount gain = std::max<calc::Amount>(c.second_amount - c.first_amount, 0);
    calc::Amount loss = std::max<calc::Amount>(c.first_amount - c.second_amount, 0);
    (federal_form == 70 ? w_.gain70 : w_.gain71) += gain;
    (federal_form == 70 ? w_.loss70 : w_.loss71) += loss;
  }
  c = CopyValues{};
}

}  // namespace import
