// The program frame in whole sessions through the keys: long paths on the configuration screen,
// colours that cannot be read, the companion-program menu after another program, the drive
// setting, the main menu's print choice, and overrides that make leaving ask.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "forms/layouts/main_forms.h"
#include "frame/configuration.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;
namespace fs = std::filesystem;

namespace {

constexpr const char* kQuitQuestion = "OK to quit without saving tax return?";

// The characters of an options file line after its key letter.
std::string option_line(const Session& s, char key) {
  std::string text = s.read_file("CA94.OPT");
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    if (text[at] == key) return text.substr(at + 1, end - at - 1);
    at = end + 2;
  }
  return "(no line)";
}

// A DOS path of exactly n characters on drive C: from directories of 8 characters, created in
// the session's program directory.
std::string long_directory(const Session& s, size_t n) {
  std::string dos = "C:";
  fs::path host = s.dir();
  for (char letter = 'A'; dos.size() < n; ++letter) {
    std::string part(std::min<size_t>(8, n - dos.size() - 1), letter);
    dos += "\\" + part;
    host /= part;
  }
  fs::create_directories(host);
  return dos;
}

void make_executable(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
  chmod(file.c_str(), 0755);
}

TEST(ConfigurationPaths, LongPathsAreKeptWhole) {
  struct Case {
    int field;  // fields passed with Enter before the typing
    char key;   // the option's key letter in CA94.OPT
  };
  const Case cases[] = {{0, 'B'}, {1, 'A'}, {2, 'C'}};
  for (size_t length : {26u, 30u, 34u}) {
    for (const Case& c : cases) {
      Session s;
      std::string path = long_directory(s, length);
      s.start();
      s.type("41");
      for (int i = 0; i < c.field; ++i) s.press({key::kEnter});
      s.type(path);
      s.press({key::kEnter});
      EXPECT_TRUE(s.screen_contains(path)) << path << "\n" << s.dump();
      EXPECT_FALSE(s.screen_contains("Drive and/or path invalid.")) << path << "\n" << s.dump();
      s.press({key::kEsc, 'Q', 'Q'});
      EXPECT_EQ(s.finish(), 0) << path;
      EXPECT_EQ(option_line(s, c.key), path) << c.key;
    }
  }
}

TEST(ConfigurationPaths, TheNextVisitShowsTheWholeDataPath) {
  Session s;
  std::string path = long_directory(s, 34);
  s.write_file("CA94.OPT", "B" + path + "\r\n");
  s.start();
  s.type("41");
  EXPECT_TRUE(s.screen_contains(path)) << s.dump();
  s.press({key::kEsc, 'Q', 'Q'});
  EXPECT_EQ(s.finish(), 0);
  EXPECT_EQ(option_line(s, 'B'), path);
}

TEST(ConfigurationColours, AnUnreadablePairIsRefusedAndTheOtherChangesStay) {
  Session s;
  s.start();
  // Screen text on its own background (01 on 01), then key numbers 14.
  s.type("42");
  s.press({key::kEnter});
  s.type("01");
  s.press({key::kEnter, key::kEnter, key::kEnter});
  s.type("14");
  s.press({key::kEsc});
  EXPECT_EQ(s.text(24, 3, 44), "Text color must differ from its background") << s.dump();
  EXPECT_TRUE(s.screen_contains("SCREEN COLORS")) << s.dump();
  // The cursor waits on the refused text colour; a readable one lets the screen go.
  s.type("02");
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("SYSTEM CONFIGURATION")) << s.dump();
  s.press({'Q', 'Q'});
  EXPECT_EQ(s.finish(), 0);
  EXPECT_EQ(option_line(s, 'E'), "01021507111403001515");
}

TEST(ConfigurationColours, WindowTextOnBackgroundBIsRefused) {
  Session s;
  s.start();
  // Past the six colours of background A and the frame: background B, then window text 03 on
  // it (background B is 03 by default).
  s.type("42");
  for (int i = 0; i < 8; ++i) s.press({key::kEnter});
  s.type("03");
  s.press({key::kEsc});
  EXPECT_EQ(s.text(24, 3, 44), "Text color must differ from its background") << s.dump();
  s.type("00");
  s.press({key::kEsc, 'Q', 'Q'});
  EXPECT_EQ(s.finish(), 0);
  EXPECT_EQ(option_line(s, 'E'), "01071507111103001515");
}

TEST(CompanionMenu, TheTopLineStaysAfterAnotherProgram) {
  struct Case {
    const char* setup;  // typed as program 1's name, Enter, directory
    bool installed;
  };
  const Case cases[] = {{"txC:\\PROGS\r", true}, {"", false}};
  for (const Case& c : cases) {
    Session s;
    make_executable(s.dir() / "PROGS" / "TX94", "#!/bin/sh\nexit 0\n");
    s.start();
    s.type("6");
    ASSERT_EQ(s.text(1, 1, 19), "CA94PER.1226 Velkor") << s.dump();
    if (*c.setup) {
      s.type("I");
      s.press({key::kEnter});
      s.type(c.setup);
      s.press({key::kEsc});
    }
    s.type("1");
    EXPECT_EQ(s.text(1, 1, 19), "CA94PER.1226 Velkor") << c.installed << "\n" << s.dump();
    EXPECT_TRUE(s.screen_contains("OTHER PROGRAMS")) << s.dump();
    EXPECT_EQ(s.screen_contains("Program not found."), !c.installed) << s.dump();
    s.finish();
  }
}

TEST(CompanionMenu, ADirectoryWithBlanksIsFound) {
  Session s;
  make_executable(s.dir() / "MY PROGS" / "TX94", "#!/bin/sh\ntouch ran\n");
  s.start();
  s.type("6I");
  s.press({key::kEnter});
  s.type("txC:\\MY PROGS\r");
  s.press({key::kEsc});
  s.type("1");
  EXPECT_FALSE(s.screen_contains("Program not found.")) << s.dump();
  EXPECT_TRUE(fs::exists(s.dir() / "MY PROGS" / "ran")) << s.dump();
  s.press({key::kEsc, 'Q'});
  EXPECT_EQ(s.finish(), 0);
  EXPECT_EQ(option_line(s, 'X').substr(0, 13), "txC:\\MY PROGS");
}

TEST(MakePath, ADirectoryKeepsItsInnerBlanks) {
  EXPECT_EQ(platform::make_path("C:\\MY PROGS     ", "TX94", ".EXE"), "C:\\MY PROGS\\TX94.EXE");
  EXPECT_EQ(platform::make_path(" D:\\A B ", "T X", ""), "D:\\A B\\TX");
}

TEST(DriveSetting, DriveCStaysTheProgramDirectory) {
  struct Case {
    const char* c_mapping;  // where the setting maps C: ("" for the program directory itself)
    bool refused;
  };
  const Case cases[] = {{"/nonexistent-ca94-drive", true}, {"", false}};
  for (const Case& c : cases) {
    Session s;
    fs::create_directory(s.dir() / "d");
    std::string c_dir = *c.c_mapping ? c.c_mapping : s.dir().string() + "/";
    frame::map_drives(s.program(), "C=" + c_dir + ";D=" + (s.dir() / "d").string());
    EXPECT_EQ(s.run(), -1);
    EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
    EXPECT_EQ(s.text(24, 3, 52) == "CA94_DRIVES may not map C: (the program directory)", c.refused)
        << s.dump();
    EXPECT_TRUE(fs::equivalent(*s.program().fs.drive_root('C'), s.dir()));
    EXPECT_EQ(s.program().fs.drive_root('D'), (s.dir() / "d").string());
  }
}

TEST(MainMenu, PrintingIsNotThereYetAndRingsTheBell) {
  Session s;
  s.keys().push_text("2");
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.keys().bells(), 1);
  EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
}

TEST(Override, MakesLeavingTheReturnAsk) {
  auto [row, col] = Session().line_position(1, forms::f540::kDeduction);
  for (int presses : {1, 2}) {
    Session s;
    s.start();
    s.type("11");
    s.press(s.keys_to_line(1, forms::f540::kDeduction));
    for (int i = 0; i < presses; ++i) s.press({key::kF9});
    EXPECT_EQ(s.text(row, col - 3, col - 3), presses == 1 ? "O" : "C") << s.dump();
    s.press({key::kEsc});
    EXPECT_TRUE(s.screen_contains(kQuitQuestion)) << presses << "\n" << s.dump();
    s.press({'Y'});
    EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
    s.finish();
  }
}

}  // namespace
