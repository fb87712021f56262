// F3 on a form: the federal returns of the federal data path are listed, the chosen one fills
// the return on the screen and names it; Esc in the list leaves the return as it was.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/federal_file_writer.h"
#include "support/session.h"

using testing_support::FederalFileWriter;
using testing_support::Session;

namespace {

void write_federal_return(Session& s) {
  FederalFileWriter w;
  w.header("Doe federal return");
  w.copy(1).text(0, "JANE").text(1, "DOE").text(2, "555-11-2222").ch(23, '1').money(155, 5200000);
  w.copy(43).ch(0, '1').text(42, "CA").money(44, 5200000).money(45, 180000);
  s.write_file("DOE.R94", w.contents());
}

TEST(ImportSession, F3ListsTheFederalReturnsAndFillsTheFormFromTheChosenOne) {
  Session s;
  write_federal_return(s);
  s.start();
  s.type("11");  // a new Form 540
  s.press({key::kF3});
  EXPECT_TRUE(s.screen_contains("CHOOSE A FEDERAL RETURN")) << s.dump();
  EXPECT_TRUE(s.screen_contains("Doe federal return")) << s.dump();
  s.press({key::kEnter});
  EXPECT_NE(s.text(3).find("JANE"), std::string::npos) << s.dump();
  EXPECT_NE(s.text(3).find("DOE"), std::string::npos) << s.dump();
  EXPECT_NE(s.text(1).find("[DOE     ]"), std::string::npos) << s.dump();
  EXPECT_NE(s.text(24).find("AMOUNT OWED ="), std::string::npos) << s.dump();
  s.finish();
}

TEST(ImportSession, EscInTheListChangesNothing) {
  Session s;
  write_federal_return(s);
  s.start();
  s.type("11");
  s.press({key::kF3, key::kEsc});
  EXPECT_EQ(s.text(3).find("JANE"), std::string::npos) << s.dump();
  EXPECT_NE(s.text(1).find("[        ]"), std::string::npos) << s.dump();
  s.press({key::kF10});
  // Nothing changed, so leaving the return asks nothing.
  EXPECT_TRUE(s.screen_contains("MAIN MENU") || s.screen_contains("TAX RETURN MENU")) << s.dump();
  s.finish();
}

}  // namespace
