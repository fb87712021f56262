// One full recalculation settles a return from whatever its file holds: varied returns of every
// main form, with the supporting forms their cross-reference rows hang and every line of every
// copy holding an amount (the computed ones stale, as in an edited or damaged file), come out of
// a second recalculation exactly as the first left them.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "calc/recalc.h"
#include "cli/return_json.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "support/largest_return.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

// Amounts a preparer types, some of them losses; characters a one-character line may hold.
void fill_lines(Program& p, std::mt19937& rng) {
  static const char kChars[] = "XYN 12345";
  for (screen::Field& f : p.forms.current_set->fields) {
    if (!f.value || rng() % 3 == 0) continue;
    switch (f.value_type()) {
      case forms::kText: break;
      case forms::kChar:
      case forms::kYesNo: f.value[0] = static_cast<uint8_t>(kChars[rng() % (sizeof kChars - 1)]); break;
      case forms::kInt16: forms::set_int16(f.value, static_cast<int16_t>(rng() % 5)); break;
      default: forms::set_amount(f.value, static_cast<int32_t>(rng() % 20000000) - 2000000); break;
    }
  }
}

std::string snapshot(Program& p) {
  calc::load_copy(p, 0);
  return cli::return_json(p).dump(1);
}

// Where two snapshots part: the form copy and the line, for the failure message.
std::string first_difference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string lx, ly, previous, form, index;
  while (std::getline(x, lx) && std::getline(y, ly)) {
    if (lx.find("\"title\":") != std::string::npos) form = previous + lx;
    previous = lx;
    if (lx.find("\"index\":") != std::string::npos) index = lx;
    if (lx != ly) return form + index + " first " + lx + ", then " + ly;
  }
  return "lengths differ";
}

TEST(RecalcFixedPoint, ASecondRecalculationChangesNothing) {
  ReturnFixture fx;
  Program& p = fx.p();
  std::mt19937 rng(1994);
  for (int round = 0; round < 800; ++round) {
    int main_form = 1 + round % 4;
    SCOPED_TRACE("round " + std::to_string(round) + ", form " + std::to_string(main_form));
    fx.new_return(main_form);
    fill_lines(p, rng);
    for (int form = 5; form <= forms::kLastForm; ++form) {
      if (rng() % 3 == 0 || p.form_table[form].definition_offset == 0) continue;
      calc::load_copy(p, 0);
      if (forms::find_attachment(p, form).parent_form == 0 || p.form_table[form].copies_in_use > 0) continue;
      int c = forms::add_copy_by_reference(p, form);
      if (c <= 0) continue;
      fx.open_copy(c);
      fill_lines(p, rng);
    }
    calc::recalc_all(p);
    std::string first = snapshot(p);
    calc::recalc_all(p);
    std::string second = snapshot(p);
    ASSERT_TRUE(first == second) << first_difference(first, second);
  }
}

TEST(RecalcFixedPoint, TheLargestReturnSettlesInOneRecalculation) {
  testing_support::LargestReturn r;
  Program& p = r.fx.p();
  calc::recalc_all(p);
  std::string first = snapshot(p);
  calc::recalc_all(p);
  std::string second = snapshot(p);
  EXPECT_TRUE(first == second) << first_difference(first, second);
}

}  // namespace
