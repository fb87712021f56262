// Every computation fed the amounts a line can hold, the largest and the smallest above all,
// under the sanitizers: no sum, product or conversion may overflow on any return, and every
// line is drawn after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "frame/program.h"
#include "fuzz/fuzz_length.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

constexpr int kStatementForm = 28;
// The supporting forms with a computation that hang from a main form through the
// cross-reference table: dependents, estimated payments, excess SDI, minimum tax worksheet.
constexpr int kSmallForms[] = {25, 26, 27, 32};

int32_t random_amount(std::mt19937& rng) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  switch (rng() % 8) {
    case 0: return kMax;
    case 1: return kMin;
    case 2: return kMin + 1;
    case 3: return -kMax / 2;
    case 4: return 0;
    case 5: return static_cast<int32_t>(rng() % 10000000);
    default: return static_cast<int32_t>(rng());
  }
}

char random_character(std::mt19937& rng) {
  static const char kChars[] = "XxYN 12345_";
  return rng() % 8 == 0 ? static_cast<char>(rng() % 256) : kChars[rng() % (sizeof kChars - 1)];
}

// Fills every line of the loaded form that holds a number or a character.
void fill_lines(Program& p, std::mt19937& rng) {
  for (screen::Field& f : p.forms.current_set->fields) {
    if (!f.value) continue;
    switch (f.value_type()) {
      case forms::kChar:
      case forms::kYesNo:
        f.value[0] = static_cast<uint8_t>(random_character(rng));
        break;
      case forms::kInt16:
        forms::set_int16(f.value, static_cast<int16_t>(rng()));
        break;
      case forms::kText:
        break;
      default:
        forms::set_amount(f.value, random_amount(rng));
        break;
    }
  }
}

// The main form's lines that F6 opens a statement on.
std::vector<int> statement_lines(Program& p) {
  std::vector<int> lines;
  const auto& fields = p.forms.current_set->fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == kStatementForm && !fields[i].is_protected()) lines.push_back(static_cast<int>(i));
  return lines;
}

TEST(ComputationsFuzz, NoAmountALineCanHoldOverflowsAComputation) {
  ReturnFixture fx;
  Program& p = fx.p();
  std::mt19937 rng(1994);
  for (int round = 0, rounds = fuzz::rounds(3000); round < rounds; ++round) {
    int main_form = 1 + round % 4;
    fx.new_return(main_form);
    fill_lines(p, rng);
    std::vector<int> lines = statement_lines(p);
    for (int k = 0; k < 2 && !lines.empty(); ++k) {
      int c = forms::add_copy(p, kStatementForm, 0, lines[rng() % lines.size()]);
      if (c <= 0) continue;
      fx.open_copy(c);
      fill_lines(p, rng);
      forms::load_form(p, main_form);
    }
    for (int form : kSmallForms) {
      if (rng() % 2 == 0 || forms::find_attachment(p, form).parent_form == 0) continue;
      if (p.form_table[form].copies_in_use > 0 || p.form_table[form].definition_offset == 0) continue;
      int c = forms::add_copy_by_reference(p, form);
      if (c <= 0) continue;
      fx.open_copy(c);
      fill_lines(p, rng);
      forms::load_form(p, main_form);
    }
    calc::recalc_all(p);
    for (int c = p.forms.last_copy; c >= 0; --c)
      if (p.forms.copies[c].form != 0) calc::recalc_from(p, c);
    forms::load_form(p, main_form);
    for (int i = 0; i < forms::line_count(p); ++i)
      ASSERT_LE(forms::line_picture(p, i).size(), std::max<size_t>(forms::line(p, i).length, 1)) << round;
    forms::draw_tax_summary(p);
  }
}

}  // namespace
