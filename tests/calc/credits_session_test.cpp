// A Form 540 with dependents typed into the program: the exemption credits and the tax after
// them stand on the form and on line 24 without the preparer asking for them, the line cannot
// be typed over, F6 on it shows the screening worksheet, and all of it survives saving and
// loading the return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "platform/keys.h"
#include "support/session.h"
#include "support/statement_keys.h"

using testing_support::load_in;
using testing_support::save_as;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;

// Trailing and leading blanks dropped.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The amount a line of Form 540 shows on its page.
std::string shown(Session& s, int line) {
  s.press(s.keys_to_line(forms::kForm540, line));
  auto [row, col] = s.line_position(forms::kForm540, line);
  return trimmed(s.text(row, col, col + 11));
}

// Married filing jointly with two dependents: four exemption credits of $65.00. The tax on
// $55,138.00 is $2,181.68; the tentative minimum tax on $20,000.00 is $1,700.00, which leaves
// room for the credits.
constexpr const char* kStatus = "TAX =         1921.68  AMOUNT OWED =    1921.68";

void expect_credits(Session& s) {
  EXPECT_EQ(shown(s, form540::kExemptionCredits), "260.00") << s.dump();
  auto [row, col] = s.line_position(forms::kForm540, form540::kCountedCreditsBox);
  EXPECT_EQ(s.text(row, col, col), "X") << s.dump();
  EXPECT_EQ(shown(s, form540::kTaxWithAdditionalTaxes), "1921.68") << s.dump();
  EXPECT_EQ(s.text(24, 4, 50), kStatus) << s.dump();
}

TEST(ExemptionCreditsSession, TypedForm540WithDependentsShowsThemAndKeepsThemThroughSaving) {
  Session s;
  s.start();
  s.type("11");
  for (auto [line, text] : std::vector<std::pair<int, std::string>>{{form540::kFilingStatus, "2"},
                                                                    {form540::kFirstDependentName, "ANN"},
                                                                    {form540::kSecondDependentName, "BEN"},
                                                                    {form540::kFederalAgi, "60000"}}) {
    s.press(s.keys_to_line(forms::kForm540, line));
    s.type(text);
    s.press({key::kTab});
  }
  expect_credits(s);

  // The line is the worksheet's: typing is refused, F6 opens the worksheet.
  s.press(s.keys_to_line(forms::kForm540, form540::kExemptionCredits));
  s.type("5");
  EXPECT_TRUE(s.screen_contains("Entry not permitted. Supporting form present.")) << s.dump();
  s.press({key::kF6});
  EXPECT_TRUE(s.screen_contains("EXEMPTION CREDIT SCREENING")) << s.dump();
  s.press({key::kAlt1 + 1});
  EXPECT_TRUE(s.screen_contains("MINIMUM TAX SCREEN")) << s.dump();
  EXPECT_TRUE(s.screen_contains("1700.00")) << s.dump();
  s.press({key::kEsc});
  expect_credits(s);

  save_as(s, "CREDITS");
  ASSERT_TRUE(s.file_exists("CREDITS.CA4")) << s.dump();
  Session again;
  load_in(again, s, "CREDITS");
  EXPECT_EQ(again.program().form_table[forms::kScreeningWorksheet].copies_in_use, 1);
  expect_credits(again);
  // Still figured after the reload: a third dependent adds a credit.
  again.press(again.keys_to_line(forms::kForm540, form540::kDependentsCount));
  again.press({key::kF6});
  again.type("ANN");
  again.press({key::kEnter, key::kEnter});
  again.type("BEN");
  again.press({key::kEnter, key::kEnter});
  again.type("CAL");
  again.press({key::kEnter, key::kEsc});
  EXPECT_EQ(shown(again, form540::kExemptionCredits), "325.00") << again.dump();
}

}  // namespace
