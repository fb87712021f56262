// A part-year resident's Form 540NR typed into the program: the wages go on Schedule CA (540NR)
// through F6, half of them from California; the return shows its California-source income, a
// ratio of 50 % and half the tax, and keeps them through a save and a load.
#include <gtest/gtest.h>

#include <string>

#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace form540nr = forms::form540nr;
namespace schedule_ca_nr = forms::schedule_ca_nr;

// Home first: on page 1 the way to the line starts from the page's first line.
void type_on_line(Session& s, int form, int line, const std::string& text) {
  s.press({key::kHome});
  s.press(s.keys_to_line(form, line));
  s.type(text);
  s.press({key::kTab});
}

// The picture of a line of the page on the screen.
std::string shown(const Session& s, int form, int line, int width) {
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col, col + width - 1);
}

// A single filer, $45,000.00 of wages, $22,500.00 of them earned in California.
void part_year_resident(Session& s) {
  s.press({'1', 'N'});
  type_on_line(s, 4, form540nr::kFilingStatus, "1");
  type_on_line(s, 4, form540nr::kFederalAgi, "45000");
  s.press({key::kHome});
  s.press(s.keys_to_line(4, form540nr::kSubtractions));
  s.press({key::kF6});
  ASSERT_TRUE(s.screen_contains("Schedule CA (540NR)")) << s.dump();
  type_on_line(s, 15, schedule_ca_nr::kWagesA, "45000");
  type_on_line(s, 15, schedule_ca_nr::kWagesE, "22500");
  EXPECT_EQ(shown(s, 15, schedule_ca_nr::kWagesD, 10), "  45000.00") << s.dump();
  EXPECT_EQ(shown(s, 15, schedule_ca_nr::kWagesE, 10), "  22500.00") << s.dump();
  s.press({key::kEsc});
  ASSERT_TRUE(s.screen_contains("Form 540NR")) << s.dump();
}

// Line 20, the ratio and the prorated tax on the screen, the status line, and the lines behind
// them: the tax on $42,569.00 is $2,444.00, less the exemption credit of $65.00 $2,379.00,
// half of it $1,189.50.
void shows_half_the_tax(Session& s) {
  s.press({key::kAlt1 + 2});
  EXPECT_EQ(shown(s, 4, form540nr::kCaliforniaSourceAgi, 12), "    22500.00") << s.dump();
  s.press({key::kAlt1 + 3});
  EXPECT_EQ(shown(s, 4, form540nr::kTaxLessExemptionCredits, 12), "     2379.00") << s.dump();
  EXPECT_EQ(shown(s, 4, form540nr::kCaliforniaRatio, 7), "  50.00") << s.dump();
  EXPECT_EQ(shown(s, 4, form540nr::kProratedTax, 12), "     1189.50") << s.dump();
  EXPECT_EQ(s.text(24, 4, 50), "TAX =         1189.50  AMOUNT OWED =    1189.50") << s.dump();
  calc::Lines m = calc::Lines::main_form(s.program());
  EXPECT_EQ(m.amount(form540nr::kCaliforniaSourceAgi), 2250000);
  EXPECT_EQ(m.amount(form540nr::kCaliforniaRatio), 5000);
  EXPECT_EQ(m.amount(form540nr::kProratedTax), 118950);
}

TEST(ScheduleCaNrSession, APartYearResidentPaysHalfTheTaxAndKeepsItThroughSaveAndLoad) {
  Session s;
  s.start();
  part_year_resident(s);
  shows_half_the_tax(s);

  s.press({key::kF2, key::kEnter});
  s.type("PARTYR");
  s.press({key::kF2});
  ASSERT_EQ(s.text(1, 55, 64), "[PARTYR  ]") << s.dump();
  s.press({key::kEsc});
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();

  s.press({'1', '2'});
  s.type("PARTYR");
  s.press({key::kEnter});
  ASSERT_TRUE(s.screen_contains("Form 540NR")) << s.dump();
  shows_half_the_tax(s);
  s.press({key::kAlt1 + 2, key::kHome});
  s.press(s.keys_to_line(4, form540nr::kSubtractions));
  s.press({key::kF6, key::kAlt1 + 1});
  EXPECT_EQ(shown(s, 15, schedule_ca_nr::kWagesE, 10), "  22500.00") << s.dump();
  s.finish();
}

}  // namespace
