// A federal return imported into a new Form 540NR through F3: Schedule CA (540NR) shows the
// federal wages and the California amounts of column E, and the return, saved, comes back from
// the list of returns as it was.
#include <gtest/gtest.h>

#include <string>

#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/federal_file_writer.h"
#include "support/session.h"

using testing_support::FederalFileWriter;
using testing_support::Session;

namespace {

namespace form540nr = forms::form540nr;
namespace schedule_ca_nr = forms::schedule_ca_nr;

// Wages of $45,000.00 in California and an IRA distribution of $800.00 limited to $300.00.
void write_federal_return(Session& s) {
  FederalFileWriter w;
  w.header("Jones federal 1994");
  w.copy(1).text(0, "MARY").text(1, "JONES").ch(23, '1').money(106, 4500000).money(155, 4530000);
  w.copy(43).ch(0, '1').text(42, "CA").money(44, 4500000).money(45, 90000);
  w.copy(44).ch(0, '1').text(25, "CA").money(10, 80000).ch(17, 'X').ch(31, ' ');
  w.copy(34).ch(0, '1').money(14, 30000);
  s.write_file("JONES.R94", w.contents());
}

std::string shown(const Session& s, int line) {
  auto [row, col] = s.line_position(15, line);
  return s.text(row, col, col + 9);
}

// From Form 540NR to Schedule CA (540NR): F6 on the subtractions line.
void open_schedule(Session& s) {
  s.press({key::kAlt1 + 1, key::kHome});
  s.press(s.keys_to_line(4, form540nr::kSubtractions));
  s.press({key::kF6});
  ASSERT_TRUE(s.screen_contains("Part I  Residency information")) << s.dump();
}

void shows_the_imported_amounts(Session& s) {
  open_schedule(s);
  s.press({key::kAlt1 + 1});
  EXPECT_EQ(shown(s, schedule_ca_nr::kWagesA), "  45000.00") << s.dump();
  EXPECT_EQ(shown(s, schedule_ca_nr::kWagesE), "  45000.00") << s.dump();
  s.press({key::kAlt1 + 2});
  EXPECT_EQ(shown(s, schedule_ca_nr::kIraE), "    300.00") << s.dump();
  EXPECT_EQ(shown(s, schedule_ca_nr::kPensionsE), "          ") << s.dump();
  s.press({key::kEsc});
}

TEST(ImportScheduleCaNrSession, TheImportedScheduleIsSavedAndLoadedFromTheListOfReturns) {
  Session s;
  write_federal_return(s);
  s.start();
  s.press({'1', 'N', key::kF3, key::kEnter});
  ASSERT_NE(s.text(1).find("[JONES   ]"), std::string::npos) << s.dump();
  shows_the_imported_amounts(s);

  s.press({key::kF2, key::kF2});
  s.press({key::kF10});
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  // The list of returns is read again: the federal files listed by the import are not returns.
  s.press({'1', '2'});
  EXPECT_TRUE(s.screen_contains("LOAD A TAX RETURN")) << s.dump();
  s.press({key::kEnter});
  ASSERT_FALSE(s.screen_contains("Error loading tax return")) << s.dump();
  ASSERT_TRUE(s.screen_contains("Form 540NR")) << s.dump();
  shows_the_imported_amounts(s);
  s.finish();
}

}  // namespace
