// The configuration menu, the companion-program menu and running another program, in whole
// sessions on the headless console; the temp file move and the process runner on their own.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "forms/layouts/main_forms.h"
#include "forms/storage_file.h"
#include "frame/configuration.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "platform/process.h"
#include "support/session.h"

using testing_support::Session;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPathRefused = "Drive and/or path invalid.";
constexpr const char* kNotFound = "Program not found.";

// The characters of an options file line after its key letter ("B" gives the data path).
std::string option_line(const Session& s, char key) {
  std::string text = s.read_file("CA94.OPT");
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    if (text[at] == key) return text.substr(at + 1, end - at - 1);
    at = end + 2;
  }
  return "(no line)";
}

void make_executable(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
  chmod(file.c_str(), 0755);
}

void push_keys(Session& s, std::initializer_list<int> keys) {
  for (int k : keys) s.keys().push_key(k);
}

TEST(ConfigurationMenu, PathsAreCheckedUpperCasedAndStored) {
  // A path that does not exist is refused and the same field is entered again.
  Session refused;
  refused.keys().push_text("41C:\\NOPE\r");
  EXPECT_EQ(refused.run(), -1);
  EXPECT_EQ(refused.text(24, 3, 28), kPathRefused) << refused.dump();

  // A path field is wide: typing over the refused path leaves its end, which Ctrl-End blanks.
  Session s;
  fs::create_directory(s.dir() / "Sub");
  s.keys().push_text("41C:\\NOPE\rc:\\sub");
  push_keys(s, {key::kCtrlEnd, key::kEnter, key::kEsc, 'Q', 'Q'});
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(option_line(s, 'B'), "C:\\SUB");

  // The next start reads the path back and shows it in its field.
  Session again;
  fs::create_directory(again.dir() / "SUB");
  again.write_file("CA94.OPT", s.read_file("CA94.OPT"));
  again.keys().push_text("41");
  EXPECT_EQ(again.run(), -1);
  EXPECT_EQ(again.text(8, 38, 43), "C:\\SUB") << again.dump();
}

TEST(ConfigurationMenu, SettingsFields) {
  // Past the three paths: rounding, automatic advance, descriptions, then a sort order outside
  // 1-4, refused when the cursor leaves it, and a good one typed over it. The sort order is the
  // last field: being full does not take the cursor on.
  const std::string keys = "41\r\r\rYNN5";
  Session refused;
  refused.keys().push_text(keys + "\r");
  EXPECT_EQ(refused.run(), -1);
  EXPECT_EQ(refused.text(24, 3, 15), "Invalid value") << refused.dump();

  Session s;
  s.keys().push_text(keys + "4");
  push_keys(s, {key::kEsc, 'Q', 'Q'});
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(option_line(s, 'F'), "Y4NNDA");
}

TEST(ConfigurationMenu, Colours) {
  struct Case {
    std::vector<int> keys;
    const char* colours;
  };
  const Case cases[] = {
      {{key::kF3}, "00071507071500071515"},
      {{key::kF3, key::kF2}, "01071507111103001515"},
      {{'0', '4'}, "04071507111103001515"},
      // The seventh field is the frame, stored last.
      {{key::kEnter, key::kEnter, key::kEnter, key::kEnter, key::kEnter, key::kEnter, '1', '2'},
       "01071507111103001512"},
      // Text on its own background is unreadable: leaving is refused at each such text colour
      // in turn (screen text, then field text), and the changes made stay.
      {{'0', '7', key::kEsc, '0', '1', key::kEsc, '0', '1'}, "07011501111103001515"},
  };
  for (const Case& c : cases) {
    Session s;
    s.keys().push_text("42");
    for (int k : c.keys) s.keys().push_key(k);
    push_keys(s, {key::kEsc, 'Q', 'Q'});
    EXPECT_EQ(s.run(), 0) << c.colours;
    EXPECT_EQ(option_line(s, 'E'), c.colours);
  }
  Session mono;
  mono.keys().push_text("42");
  push_keys(mono, {key::kF3, key::kEsc});
  EXPECT_EQ(mono.run(), -1);
  EXPECT_EQ(mono.program().screen.attr.screen, 0x07);
  EXPECT_EQ(mono.program().screen.attr.bar, 112);
}

TEST(ConfigurationMenu, ColourCodeAbove15IsRefused) {
  Session s;
  s.keys().push_text("4216");
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.text(24, 3, 15), "Invalid value") << s.dump();
}

TEST(ConfigurationMenu, PreparerInformation) {
  Session s;
  s.keys().push_text("43XJane Doe");
  push_keys(s, {key::kEnter, key::kEsc, 'Q', 'Q'});
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(option_line(s, 'J'), "XX ");
  EXPECT_EQ(option_line(s, 'L'), "Jane Doe" + std::string(22, ' '));
}

TEST(ConfigurationMenu, LeavingPutsBackTheMainScreens) {
  Session shown;
  shown.keys().push_text("4");
  EXPECT_EQ(shown.run(), -1);
  EXPECT_TRUE(shown.screen_contains("SYSTEM CONFIGURATION")) << shown.dump();

  Session s;
  s.keys().push_text("4");
  push_keys(s, {key::kEsc});
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.program().screen.screen_file, "CASCRN1.S94");
  EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
}

TEST(CompanionMenu, MissingProgram) {
  Session s;
  s.keys().push_text("61");
  EXPECT_EQ(s.run(), -1);
  EXPECT_EQ(s.text(24, 3, 20), kNotFound) << s.dump();
  EXPECT_TRUE(s.file_exists("CA94.OPT"));
  EXPECT_TRUE(s.screen_contains("OTHER PROGRAMS")) << s.dump();
}

TEST(CompanionMenu, RunsTheProgramInItsOwnDirectory) {
  struct Case {
    const char* setup_keys;  // typed on the set-up screen after the federal directory
    const char* program;     // relative to the program directory
    char choice;
  };
  const Case cases[] = {
      {"txC:\\PROGS\r", "PROGS/TX94", '1'},
      {"", "VELKR94.EXE", 'F'},
  };
  for (const Case& c : cases) {
    Session s;
    make_executable(s.dir() / c.program, "#!/bin/sh\ntouch ran\n");
    s.keys().push_text("6");
    if (*c.setup_keys) {
      s.keys().push_text("I");
      push_keys(s, {key::kEnter});
      s.keys().push_text(c.setup_keys);
      push_keys(s, {key::kEsc});
    }
    s.keys().push_key(c.choice);
    EXPECT_EQ(s.run(), -1);
    EXPECT_TRUE(fs::exists((s.dir() / c.program).parent_path() / "ran")) << c.program << "\n" << s.dump();
    EXPECT_FALSE(s.keys().suspended());
    EXPECT_TRUE(s.screen_contains("OTHER PROGRAMS")) << s.dump();
    EXPECT_NE(s.text(24, 3, 20), kNotFound);
  }
}

TEST(TempFile, MovesWithItsContentsToTheNewTempPath) {
  using forms::TempStorageMode;
  for (TempStorageMode mode : {TempStorageMode::kOnDemand, TempStorageMode::kKeptOpen}) {
    Session s;
    Program& p = s.program();
    fs::create_directory(s.dir() / "d");
    p.fs.map_drive('D', (s.dir() / "d").string());
    p.options.temp_storage_mode = mode;
    p.session.temp_file_path = "C:\\TEMP!.S94";
    ASSERT_TRUE(forms::create_temp_file(p));
    ASSERT_TRUE(platform::write_at(p.session.temp_file, 0, "copy records", 12));
    p.options.temp_path = "D:\\";
    frame::move_temp_file(p);
    EXPECT_EQ(p.session.temp_file_path, "D:\\TEMP!.S94");
    EXPECT_EQ(p.session.temp_file_name, "D:\\TEMP!.S94");
    EXPECT_FALSE(s.file_exists("TEMP!.S94")) << static_cast<int>(mode);
    ASSERT_NE(p.session.temp_file, nullptr);
    EXPECT_EQ(s.read_file("d/TEMP!.S94"), "copy records") << static_cast<int>(mode);
    forms::delete_temp_file(p);
  }
}

TEST(MakePath, BlanksVanishAndADirectoryEndsInASeparator) {
  struct Case {
    const char* directory;
    const char* name;
    const char* extension;
    const char* path;
  };
  const Case cases[] = {
      {"C:\\", "SMITH", "", "C:\\SMITH"},
      {"C:\\TAX", "SMITH", ".CA4", "C:\\TAX\\SMITH.CA4"},
      {"C:", "SMITH", "", "C:SMITH"},
      {"C:\\TAX   ", "SM TH   ", ".LDT", "C:\\TAX\\SMTH.LDT"},
      {"", "TX94", ".EXE", "TX94.EXE"},
      {"PROGS", "TX94", ".EXE", "PROGS\\TX94.EXE"},
      {"C:\\TAX\\", "SMITH", ".LDT", "C:\\TAX\\SMITH.LDT"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::make_path_keeping_blanks(c.directory, c.name, c.extension), c.path);
}

TEST(Process, ExitStatusAndProgramsThatCannotStart) {
  struct Case {
    const char* text;  // nullptr: no file at all
    bool executable;
    int result;
  };
  const Case cases[] = {
      {"#!/bin/sh\nexit 3\n", true, 3},
      {"#!/bin/sh\n[ -f marker ] || exit 9\n", true, 0},  // runs in its own directory
      {"#!/bin/sh\nexit 0\n", false, platform::kProgramNotStarted},
      {"\x7f" "ELF garbage", true, platform::kProgramNotStarted},
      {nullptr, false, platform::kProgramNotStarted},
  };
  Session s;
  fs::path dir = s.dir() / "bin";
  fs::create_directory(dir);
  std::ofstream(dir / "marker") << "";
  int n = 0;
  for (const Case& c : cases) {
    fs::path file = dir / ("P" + std::to_string(n++));
    if (c.text) {
      std::ofstream(file) << c.text;
      chmod(file.c_str(), c.executable ? 0755 : 0644);
    }
    EXPECT_EQ(platform::is_executable_file(file.string()), c.text && c.executable) << file;
    EXPECT_EQ(platform::run_and_wait(file.string()), c.result) << file;
  }
}

}  // namespace

// The program frame in whole sessions through the keys: long paths on the configuration screen,
// colours that cannot be read, the companion-program menu after another program, the drive
// setting, the main menu's print choice, and overrides that make leaving ask.
namespace fs = std::filesystem;

namespace {

constexpr const char* kQuitQuestion = "OK to quit without saving tax return?";

// The characters of an options file line after its key letter.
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
  EXPECT_EQ(platform::make_path_keeping_blanks("C:\\MY PROGS     ", "TX94", ".EXE"), "C:\\MY PROGS\\TX94.EXE");
  EXPECT_EQ(platform::make_path_keeping_blanks(" D:\\A B ", "T X", ""), "D:\\A B\\TX");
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
  auto [row, col] = Session().line_position(1, forms::form540::kDeduction);
  for (int presses : {1, 2}) {
    Session s;
    s.start();
    s.type("11");
    s.press(s.keys_to_line(1, forms::form540::kDeduction));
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
