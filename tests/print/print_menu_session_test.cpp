// Printing from the main menu through the keys: returns marked in the return directory printed
// in turn (one that cannot be loaded passed over and named), selected form copies, and blank
// forms chosen from their list.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "platform/keys.h"
#include "returns/returns.h"
#include "support/print_fixture.h"

using testing_support::PrintFixture;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;

// Print options: a print file for every print, the rest as the defaults.
constexpr const char* kToFile = "D114111YNNNNNYYNNYYYNNN\r\n";

// A Form 540 return of the name with its first name on page 1 and, given a dependent, the
// dependents statement; the return file's bytes.
std::string return_file(const std::string& name, const std::string& dependent) {
  PrintFixture r;
  r.text(form540::kFirstName, name);
  if (!dependent.empty()) {
    r.add(forms::kDependentsStatement, 0, form540::kDependentsCount);
    r.text(0, dependent);
  }
  r.main_form();
  std::string n = name;
  n.resize(8, ' ');
  r.p().session.return_file_name = n;
  EXPECT_TRUE(returns::save_return(r.p()).ok());
  return r.fx.file(name + ".CA4");
}

struct Directory {
  Directory() {
    s.write_file("CA94.OPT", kToFile);
    s.write_file("ALPHA.CA4", return_file("ALPHA", "ANNA"));
    s.write_file("BRAVO.CA4", "not a return file at all");
    s.write_file("CHARLIE.CA4", return_file("CHARLIE", ""));
    s.start();
    s.press({'2'});
  }
  Session s;
};

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PrintMenuSession, MarkedReturnsPrintInTurnAndOneThatCannotBeLoadedIsNamedAtTheEnd) {
  Directory d;
  // Space marks a return and moves to the next.
  d.s.press({' ', ' ', ' ', key::kEnter});
  ASSERT_TRUE(d.s.screen_contains("PRINT MENU")) << d.s.dump();
  d.s.press({'3'});
  EXPECT_TRUE(d.s.file_exists("ALPHA.LDT"));
  EXPECT_TRUE(d.s.file_exists("CHARLIE.LDT"));
  EXPECT_FALSE(d.s.file_exists("BRAVO.LDT"));
  EXPECT_NE(d.s.read_file("ALPHA.LDT").find("ANNA"), std::string::npos);
  EXPECT_EQ(d.s.read_file("CHARLIE.LDT").find("ALPHA"), std::string::npos);
  EXPECT_NE(d.s.read_file("CHARLIE.LDT").find("CHARLIE"), std::string::npos);
  EXPECT_TRUE(d.s.screen_contains("Not printed: BRAVO")) << d.s.dump();
  d.s.finish();
}

TEST(PrintMenuSession, SelectedCopiesPrintTheirNumbersInPasses) {
  Directory d;
  d.s.press({key::kEnter});
  d.s.press({'4'});
  ASSERT_TRUE(d.s.screen_contains("SELECT FORMS TO PRINT")) << d.s.dump();
  // A digit marks the copy and moves to the next one.
  d.s.type("21");
  std::string listed = d.s.dump();
  d.s.press({key::kEnter});
  std::string out = d.s.read_file("ALPHA.LDT");
  size_t first_anna = out.find("ANNA");
  ASSERT_NE(first_anna, std::string::npos) << listed;
  EXPECT_EQ(count(out, "ANNA"), 1u);
  // The name line of Form 540's first page (the first name alone under its caption).
  const std::string kFirstNameLine = "  ALPHA\r\n";
  // Form 540's first page twice: before the dependents in the first pass, after them in the second.
  EXPECT_EQ(count(out, kFirstNameLine), 2u);
  EXPECT_LT(out.find(kFirstNameLine), first_anna);
  EXPECT_GT(out.rfind(kFirstNameLine), first_anna);
  d.s.finish();
}

TEST(PrintMenuSession, BlankFormsListTheFormsThatAreNoWorksheetsAndPrintTheChosenCopies) {
  Directory d;
  d.s.press({key::kEnter});
  d.s.press({'5'});
  ASSERT_TRUE(d.s.screen_contains("------ Forms and Schedules -------------------")) << d.s.dump();
  for (const char* shown : {"Form 540 ", "Form 540A", "Form 540NR", "Dependents Stmt"})
    EXPECT_TRUE(d.s.screen_contains(shown)) << shown;
  for (const char* left_out : {"Estimated Payments", "Excess SDI Wks", "Statement ", "540A Min. Tax Wks"})
    EXPECT_FALSE(d.s.screen_contains(left_out)) << left_out;
  d.s.press({key::kDown});
  d.s.type("2");
  d.s.press({key::kEnter});
  ASSERT_TRUE(d.s.file_exists("TAX.LDT")) << d.s.dump();
  std::string out = d.s.read_file("TAX.LDT");
  EXPECT_EQ(out.find("ALPHA"), std::string::npos);
  // Form 540A's pages twice, one form feed a page.
  std::ifstream source(std::string(CA94_SOURCE_DIR) + "/data/print/ca540a.p94.txt");
  std::string text((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  EXPECT_EQ(count(out, "\f"), 2 * count(text, "\npage "));
  d.s.finish();
}

}  // namespace
