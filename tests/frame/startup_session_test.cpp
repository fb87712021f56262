// Whole sessions from start-up to exit on the headless console, with the real data files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/keys.h"

#include "support/session.h"

using testing_support::Session;

namespace {

// The lengths of these two texts, 26 and 46 characters, are repeated as numbers in
// closing_screen_shown, so a change of wording must change them there too.
constexpr const char* kClosing1 = "THANK YOU for using Velkor";
constexpr const char* kClosing2 = "REMEMBER TO BACKUP YOUR TAX RETURN DATA FILES.";

// The columns given to text() count both ends, so a text starting at column c ends at c - 1 +
// length: 28 to 53 for the first line, 18 to 63 for the second.
bool closing_screen_shown(const Session& s) {
  return s.text(10, 28, 27 + 26) == kClosing1 && s.text(19, 18, 17 + 46) == kClosing2;
}

TEST(StartUp, ShowsTheMainMenuWithKeyBarAndClock) {
  Session s;
  // No key is queued, so the run ends with -1, the keys used up while the program still waits for
  // one; a real exit gives 0 or 8 in these tests.
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.text(1, 66, 73), "04/10/95") << s.dump();
  EXPECT_EQ(s.text(1, 75, 79), "14:30");
  EXPECT_EQ(s.text(25, 73, 80), "F0Return");
  EXPECT_TRUE(s.screen_contains("System options have been set to defaults")) << s.dump();
  // The first choice of the main menu is highlighted.
  const auto& set = s.program().screen.screen_set;
  int first = -1;
  // Page 2's items run from its first_item up to, but not including, page 3's. Those that are no
  // choice are passed over.
  for (int i = s.program().screen.pages.first_item[2]; i < s.program().screen.pages.first_item[3]; ++i)
    if (set.items[i].is_choice()) {
      first = i;
      break;
    }
  // Stops the test here when no choice was found, before -1 is used as an index.
  ASSERT_GE(first, 0);
  EXPECT_EQ(set.items[first].text[0], '1');
  EXPECT_EQ(s.attr(set.items[first].row(), set.items[first].col), s.program().screen.attr.bar);
}

TEST(StartUp, QuitKeysEndWithTheClosingScreen) {
  // The letters are made int because the list needs one type and the key constants are int.
  for (int k : {int{'Q'}, int{'q'}, key::kEsc, key::kF10}) {
    Session s;
    s.keys().push_key(k);
    EXPECT_EQ(s.run(), 0) << k;
    EXPECT_TRUE(closing_screen_shown(s)) << s.dump();
    EXPECT_EQ(s.attr(10, 28), s.program().screen.attr.screen);
    // The options file is written on leaving even though no option was changed;
    // OptionsFileAndTheIgnoreFlag gets its file this way.
    EXPECT_TRUE(s.file_exists("CA94.OPT"));
  }
}

TEST(StartUp, ReturnSubmenuAndBack) {
  Session s;
  s.keys().push_text("1");
  EXPECT_EQ(s.run(), -1);
  EXPECT_TRUE(s.screen_contains("540EZ")) << s.dump();
  s.keys().push_key(key::kEsc);
  s.keys().push_key('Q');
  EXPECT_EQ(s.run(), 0);
}

TEST(StartUp, BackToTheReturnInMemoryNeedsAReturn) {
  Session s;
  // "1" opens the return submenu and "3" asks for the return in memory, which is refused with one
  // bell and the program still running.
  s.keys().push_text("13");
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.text(24, 3, 37), "First load a tax return into memory");
  EXPECT_EQ(s.keys().bells(), 1);
}

TEST(StartUp, PretypedKeys) {
  {
    Session s;
    EXPECT_EQ(s.run({"1"}), -1);
    EXPECT_TRUE(s.screen_contains("540EZ")) << s.dump();
  }
  {
    Session s;
    EXPECT_EQ(s.run({"Q"}), 0);
    EXPECT_TRUE(closing_screen_shown(s));
  }
  {
    Session s;
    // An argument starting with a dash is not typed as keys; an unknown one is reported and the
    // program goes on to wait for input.
    EXPECT_EQ(s.run({"-X"}), -1);
    EXPECT_EQ(s.text(24, 3, 15), "Invalid value") << s.dump();
  }
}

TEST(StartUp, OptionsFileAndTheIgnoreFlag) {
  // A first session quits only to obtain an options file as the program itself writes it.
  Session s0;
  s0.keys().push_key('Q');
  ASSERT_EQ(s0.run(), 0);
  std::string options = s0.read_file("CA94.OPT");
  for (const char* arg : {"-I", "-i"}) {
    Session s;
    s.write_file("CA94.OPT", options);
    EXPECT_EQ(s.run({arg}), -1);
    EXPECT_TRUE(s.screen_contains("System options have been set to defaults")) << arg;
  }
  // The same file without the flag brings no defaults message, so the message in the loop came
  // from the flag and not from an unusable file.
  Session s;
  s.write_file("CA94.OPT", options);
  EXPECT_EQ(s.run(), -1);
  EXPECT_FALSE(s.screen_contains("System options have been set to defaults"));
}

TEST(StartUp, MissingProgramFilesEndWithMessage0) {
  for (const char* name : {"CAFORMS.S94", "CA94.S94", "CASCRN1.S94"}) {
    // A new session for each name, so that just one file is missing at a time.
    Session s;
    s.remove_file(name);
    EXPECT_EQ(s.run(), 8) << name;
    EXPECT_EQ(s.text(24, 3, 41), "Program disk not in B: or not installed") << name;
  }
}

TEST(StartUp, ProgramFilesAreFoundOnDriveB) {
  Session s;
  std::string forms = s.read_file("CAFORMS.S94");
  s.remove_file("CAFORMS.S94");
  std::filesystem::create_directory(s.dir() / "b");
  std::ofstream(s.dir() / "b" / "CAFORMS.S94", std::ios::binary) << forms;
  // Only CAFORMS.S94 has moved to B:, the other files stay where they were. The drive must be
  // mapped before run(), which looks for them at start-up.
  s.program().fs.map_drive('B', (s.dir() / "b").string());
  EXPECT_EQ(s.run(), -1);
  EXPECT_TRUE(s.screen_contains("MAIN MENU") || s.text(25, 73, 80) == "F0Return") << s.dump();
}

TEST(ReturnMenu, TooLittleTempSpaceRefusesANewReturn) {
  Session s;
  // 15000 bytes is below the 20K that the message asks for.
  s.program().fs.impose_disk_figures('C', 15000, 100000000);
  s.keys().push_text("11");
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.text(24, 3, 45), "20K of free space needed on temp work drive") << s.dump();
  EXPECT_TRUE(s.screen_contains("540EZ"));
}

TEST(ReturnMenu, TempFileOnAnUnreadyDrive) {
  Session s;
  // The key letter C is followed by the path D:\, a drive this test does not map.
  s.write_file("CA94.OPT", "CD:\\\r\n");
  s.keys().push_text("11");
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.text(24, 3, 36), "Drive for temp work disk not ready") << s.dump();
}

}  // namespace

namespace {

TEST(StartUp, DefaultsTakeTheFederalProgramsDataPath) {
  Session s;
  std::filesystem::create_directories(s.dir() / "VELKR94");
  std::filesystem::create_directories(s.dir() / "FEDDATA");
  // The B line carries the path C:\FEDDATA\, and the D line the print settings 1511, whose
  // character at index 1 is 5.
  std::ofstream(s.dir() / "VELKR94" / "VELKR94.OPT", std::ios::binary) << "BC:\\FEDDATA\\\r\nD1511\r\n";
  EXPECT_EQ(s.run(), -1);
  const forms::Options& o = s.program().options;
  // One B line fills both data paths, while the program directory is the one holding the federal
  // options file.
  EXPECT_EQ(o.data_path, "C:\\FEDDATA\\");
  EXPECT_EQ(o.federal_data_path, "C:\\FEDDATA\\");
  EXPECT_EQ(o.federal_program_dir, "C:\\VELKR94\\");
  EXPECT_EQ(o.print_settings[1], '1');  // a print mode above 3 becomes 1
  EXPECT_EQ(o.temp_path, "C:\\");
}

}  // namespace
