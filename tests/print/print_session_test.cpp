// Printing through the keys: F7 in a form, the print options, a whole return into the print
// file, and what the file holds where.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// Sets the print options to a print file, with the given copies settings, from the print menu.
void print_to_file(Session& s, char copies, char per_form) {
  s.press({'2'});
  s.press({key::kEnter, key::kEnter});
  s.type(std::string(1, copies));
  s.press({key::kPgDn});
  s.press({key::kEnter, key::kEnter});
  s.type(std::string(1, per_form));
  s.type("N");
  s.press({key::kEsc});
}

TEST(PrintSession, F7PrintsTheWholeReturnIntoTaxLdtWithItsValuesInTheirColumns) {
  Session s;
  s.start();
  s.type("11");
  s.type("JOHN");
  s.press({key::kEnter});
  s.press(s.keys_to_line(1, forms::form540::kStateWages));
  s.type("52431");
  s.press({key::kEnter});
  s.press({key::kF7});
  EXPECT_TRUE(s.screen_contains("PRINT MENU"));
  print_to_file(s, '1', 'N');
  EXPECT_TRUE(s.screen_contains("to File"));
  s.press({'3'});
  ASSERT_TRUE(s.file_exists("TAX.LDT"));
  std::vector<std::string> lines = lines_of(s.read_file("TAX.LDT"));
  bool name = false, wages = false;
  for (const std::string& l : lines) {
    if (l == "  JOHN") name = true;
    if (l.find("State wages") != std::string::npos) wages = l.substr(65) == "    52,431.00";
  }
  EXPECT_TRUE(name);
  EXPECT_TRUE(wages) << s.read_file("TAX.LDT");
  EXPECT_EQ(s.read_file("TAX.LDT").find('\f') != std::string::npos, true);
  s.finish();
}

TEST(PrintSession, CopiesSettingZeroOrNotADigitPrintsOneAndThreePrintsThree) {
  struct Case {
    char copies, per_form;
    size_t pages;  // form feeds: Form 540's three pages and the exemption credit worksheet's page each time
  } cases[] = {{'0', 'N', 4}, {'x', 'N', 4}, {'3', 'N', 12}, {'3', 'Y', 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.copies) + c.per_form);
    Session s;
    // Print kind, modes, copies, worksheets, underline, copies per form, to a print file.
    s.write_file("CA94.OPT", std::string("D11411") + c.copies + "YN" + c.per_form + "NNNYYNNYYYNNN\r\n");
    s.start();
    s.type("11");
    s.press({key::kF7});
    s.press({'3'});
    std::string out = s.read_file("TAX.LDT");
    EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.end(), '\f')), c.pages);
    s.finish();
  }
}

}  // namespace
