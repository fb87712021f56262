// The printer set-up and print options through the keys, kept in the options file and read back
// by the next program; the printer ports: mapped to a file or a program, not mapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "support/print_fixture.h"

using testing_support::Session;

namespace {

std::string option_line(const std::string& file, char key) {
  for (const std::string& l : testing_support::lines_of(file))
    if (!l.empty() && l[0] == key) return l.substr(1);
  return "";
}

TEST(PrintSetupSession, SetUpAndOptionsAreKeptInTheOptionsFileAndReadBack) {
  Session s;
  s.start();
  s.type("11");
  s.press({key::kF7});
  s.press({'1'});
  s.press({'1'});  // printer type
  s.press({'5'});  // HP Laserjet
  ASSERT_TRUE(s.screen_contains("HP Laserjet")) << s.dump();
  s.press({'2'});  // control codes cannot be changed on an HP printer
  EXPECT_TRUE(s.screen_contains("Can't change control codes on HP printer")) << s.dump();
  s.press({'3', '2'});  // port LPT2
  EXPECT_TRUE(s.screen_contains("LPT2")) << s.dump();
  s.press({'4'});
  s.type("\\27E");
  s.press({key::kEnter});
  s.press({key::kEsc});
  s.press({'2'});
  // A one-character field goes on to the next once typed.
  s.type("3");  // print mode Laser
  s.type("2");  // other forms Data
  s.type("4");  // copies
  s.press({key::kPgDn});
  s.type("N");  // worksheets
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("Laser; Data; to Prn")) << s.dump();
  s.press({key::kEsc, key::kEsc});
  s.type("Y");
  s.type("Q");
  s.finish();
  std::string options = s.read_file("CA94.OPT");
  EXPECT_EQ(option_line(options, 'S'), "52");
  EXPECT_TRUE(option_line(options, 'G').starts_with("\\27E")) << options;
  std::string d = option_line(options, 'D');
  ASSERT_EQ(d.size(), 22u);
  EXPECT_EQ(d[1], '3');
  EXPECT_EQ(d[3], '2');
  EXPECT_EQ(d[5], '4');
  EXPECT_EQ(d[6], 'N');

  Session again;
  again.write_file("CA94.OPT", options);
  again.start();
  again.type("11");
  again.press({key::kF7});
  EXPECT_TRUE(again.screen_contains("HP Laserjet")) << again.dump();
  EXPECT_TRUE(again.screen_contains("Laser; Data; to Prn"));
  again.press({'1'});
  EXPECT_TRUE(again.screen_contains("LPT2"));
  EXPECT_TRUE(again.screen_contains("N/A"));
  again.finish();
}

TEST(PrintSetupSession, ManualCodesAnsweredYesAreKeptAsManuallySet) {
  Session s;
  s.start();
  s.type("11");
  s.press({key::kF7});
  s.press({'1', '2'});
  s.type("65");
  s.press({key::kEsc});
  s.type("Y");
  EXPECT_TRUE(s.screen_contains("Manually Set")) << s.dump();
  s.press({key::kEsc, key::kEsc, key::kEsc});
  s.type("Y");
  s.type("Q");
  s.finish();
  std::string v = option_line(s.read_file("CA94.OPT"), 'V');
  ASSERT_GE(v.size(), 4u);
  EXPECT_EQ(v.substr(0, 4), "M 65");
}

// A Form 540 for JOHN printed whole from F7 to the printer port of the options.
void print_to_port(Session& s, char port) {
  s.write_file("CA94.OPT", std::string("S2") + port + "\r\n");
  s.start();
  s.type("11");
  s.type("JOHN");
  s.press({key::kEnter, key::kF7, '3'});
}

TEST(PrintSetupSession, APortMappedToAFileOrAProgramTakesThePrintedBytes) {
  Session s;
  std::string file = (s.dir() / "lpt1.out").string();
  s.program().printers.map_port(1, file);
  s.program().printers.map_port(2, "|dd of=" + (s.dir() / "lpt2.out").string() + " status=none");
  print_to_port(s, '1');
  std::string out = s.read_file("lpt1.out");
  EXPECT_NE(out.find("JOHN"), std::string::npos);
  s.press({key::kF7, '3'});
  EXPECT_EQ(s.read_file("lpt1.out").size(), 2 * out.size());  // appended
  s.finish();

  Session piped;
  piped.program().printers.map_port(2, "|dd of=" + (piped.dir() / "lpt2.out").string() + " status=none");
  print_to_port(piped, '2');
  piped.finish();
  EXPECT_EQ(piped.read_file("lpt2.out"), out);
}

TEST(PrintSetupSession, AnUnmappedPortIsAPrinterNotReadyAndEscGivesUpTheJob) {
  Session s;
  print_to_port(s, '3');
  EXPECT_TRUE(s.screen_contains("Printer not ready. Correct and press any key.")) << s.dump();
  s.press({' '});
  EXPECT_TRUE(s.screen_contains("Printer not ready. Correct and press any key."));
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("First name")) << s.dump();
  s.finish();
}

}  // namespace
