// Saving, loading and managing return files where a preparer's files or mistakes meet the
// program: read-only returns and disks, damaged copy tables, names the disk spells its own
// way, planted temporary files, and what the screens say afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "support/return_fixture.h"
#include "support/session.h"

using testing_support::ReturnFixture;
using testing_support::Session;

namespace {

namespace fs = std::filesystem;

std::string message(int n) { return std::string(screen::message_text(screen::Msg{n}) + 1); }

bool line24_shows(const std::string& row, int n) { return row.find(message(n)) != std::string::npos; }

void name_return(Program& p, const std::string& name) {
  std::string n = name;
  n.resize(8, ' ');
  p.session.return_file_name = n;
}

std::string describe(const std::string& text) {
  std::string t = text;
  t.resize(25, ' ');
  return t;
}

// Where the k-th copy record (from 0) of a return file starts.
size_t copy_record_at(const std::string& file, int k) {
  size_t at = 0;
  while (at + 3 <= file.size()) {
    if (file[at + 2] == 'F' && k-- == 0) return at;
    at += static_cast<uint8_t>(file[at]) | (static_cast<uint8_t>(file[at + 1]) << 8);
  }
  return std::string::npos;
}

// A return file of the fixture's return, saved under the name with the description.
std::string saved_return(ReturnFixture& fx, const std::string& name, const std::string& text) {
  Program& p = fx.p();
  p.session.return_text = describe(text);
  name_return(p, name);
  EXPECT_TRUE(returns::save_return(p).ok()) << fx.session.text(24);
  return fx.file(name + ".CA4");
}

// The fixture's return saved with a statement attached, so its file holds two copy records.
std::string return_with_statement(ReturnFixture& fx) {
  Program& p = fx.p();
  int c = forms::add_copy(p, 28, 0, fx.line_of_type('$'));
  EXPECT_GT(c, 0);
  fx.open_copy(c);
  forms::set_amount(forms::line(p, fx.line_of_type('$')).value, 1234);
  forms::load_form(p, 1);
  return saved_return(fx, "TWO", "Two copies");
}

// --- Saving over a return that cannot be written, and on a disk that cannot be written ------

// A read-only return is refused without the replace question and keeps its contents; nothing
// else appears beside it.
TEST(ReadOnlyReturns, AreRefusedAndLeftUntouched) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("T04.CA4", "the old return");
  fs::permissions(fx.session.dir() / "T04.CA4", fs::perms::owner_read | fs::perms::group_read);
  name_return(p, "T04");
  fx.session.keys().push_key('2');  // would answer "replace without a backup" if asked
  EXPECT_FALSE(returns::save_return(p).ok());
  EXPECT_TRUE(line24_shows(fx.session.text(24), 11)) << fx.session.text(24);
  EXPECT_TRUE(fx.session.keys().keys_left()) << "the replace question was asked";
  EXPECT_EQ(fx.file("T04.CA4"), "the old return");
  EXPECT_FALSE(fx.session.file_exists("T04.BCA"));
  EXPECT_FALSE(fx.session.file_exists("T04.$$$"));
}

// A directory that takes no files is a drive failure, whether the return is new or not.
TEST(ReadOnlyReturns, AWriteProtectedDirectoryIsADriveError) {
  for (bool existing : {false, true}) {
    ReturnFixture fx;
    Program& p = fx.p();
    fs::create_directory(fx.session.dir() / "LOCKED");
    if (existing) fx.session.write_file("LOCKED/T04.CA4", "the old return");
    fs::permissions(fx.session.dir() / "LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
    p.options.data_path = "C:\\LOCKED";
    name_return(p, "T04");
    fx.session.keys().push_key('2');
    EXPECT_FALSE(returns::save_return(p).ok()) << existing;
    std::string row = fx.session.text(24);
    EXPECT_TRUE(line24_shows(row, 10)) << existing << ": " << row;
    EXPECT_FALSE(line24_shows(row, 6)) << existing << ": " << row;
    fs::permissions(fx.session.dir() / "LOCKED", fs::perms::owner_all);
    EXPECT_EQ(fs::exists(fx.session.dir() / "LOCKED" / "T04.CA4"), existing);
    if (existing) {
      EXPECT_EQ(fx.file("LOCKED/T04.CA4"), "the old return");
    }
  }
}

// --- The copy table of a return file -----------------------------------------------------

// Every copy-table entry is checked, the main form's as well: its copy number, its depth and
// its link to the next copy.
TEST(ReturnCopyTable, EveryEntryIsChecked) {
  struct Case {
    const char* what;
    int entry;      // 0: the main form's record, 1: the statement's
    size_t offset;  // within the entry
    char value;
  } cases[] = {
      {"main form copy number 0", 0, 1, 0}, {"main form copy number 2", 0, 1, 2},
      {"main form depth 64", 0, 11, 64},     {"main form depth 1", 0, 11, 1},
      {"main form linked on", 0, 10, 1},     {"statement depth 2 under depth 0", 1, 11, 2},
      {"statement depth 0", 1, 11, 0},       {"statement linked to the main form", 1, 10, 0},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    std::string good = return_with_statement(fx);
    size_t record = copy_record_at(good, static_cast<int>(c.entry));
    ASSERT_NE(record, std::string::npos);
    std::string bad = good;
    bad[record + 3 + c.offset] = c.value;
    fx.session.write_file("BAD.CA4", bad);
    name_return(p, "BAD");
    EXPECT_FALSE(returns::load_return(p).ok()) << c.what;
    EXPECT_TRUE(line24_shows(fx.session.text(24), 28)) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(p.forms.copies[0].form, 0) << c.what;
  }
}

// A file cut off before its totals record is damaged, not a return with values missing.
TEST(ReturnCopyTable, AFileThatEndsBeforeItsTotalsIsRefused) {
  ReturnFixture fx;
  Program& p = fx.p();
  std::string good = return_with_statement(fx);
  size_t totals = good.size() - 1022 - 3;
  ASSERT_EQ(good.substr(totals, 3), std::string("\x03\x00S", 3));
  for (size_t cut : {totals, copy_record_at(good, 1)}) {
    fx.session.write_file("CUT.CA4", good.substr(0, cut));
    name_return(p, "CUT");
    EXPECT_FALSE(returns::load_return(p).ok()) << cut;
    EXPECT_TRUE(line24_shows(fx.session.text(24), 28)) << cut << ": " << fx.session.text(24);
  }
  fx.session.write_file("WHOLE.CA4", good);
  name_return(p, "WHOLE");
  EXPECT_TRUE(returns::load_return(p).ok()) << fx.session.text(24);
}

// A copy table that the loader would refuse is never written: the save fails with a message
// and the file on disk stays as it was.
TEST(ReturnCopyTable, ATableTheLoaderWouldRefuseIsNeverWritten) {
  struct Case {
    const char* what;
    void (*spoil)(Program&, int text_line);
  } cases[] = {
      {"main form copy number 0", [](Program& p, int) { p.forms.copies[0].copy_number = 0; }},
      {"main form depth 64", [](Program& p, int) { p.forms.copies[0].depth = 64; }},
      {"statement one level too deep", [](Program& p, int) { p.forms.copies[1].depth = 2; }},
      {"a line naming a copy past the last", [](Program& p, int line) { p.forms.current_flags[line] = 5; }},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    std::string good = return_with_statement(fx);
    forms::load_form(p, 1);
    c.spoil(p, fx.line_of_type('A'));
    name_return(p, "TWO");
    fx.session.keys().push_key('2');
    EXPECT_FALSE(returns::save_return(p).ok()) << c.what;
    EXPECT_TRUE(line24_shows(fx.session.text(24), 11)) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(fx.file("TWO.CA4"), good) << c.what;
    EXPECT_FALSE(fx.session.file_exists("TWO.$$$")) << c.what;
  }
}

// --- Names as the disk spells them --------------------------------------------------------

// Two files whose names differ only by a blank are two returns: each operation reaches the
// one that was listed, and only that one.
TEST(ListedNames, AFileIsReachedByItsOwnName) {
  struct Case {
    const char* what;
    returns::Result (*run)(returns::ReturnsContext&);
    std::vector<int> keys;
  } cases[] = {
      {"delete", returns::delete_returns, {key::kEnter, 'Y'}},
      {"restore", returns::restore_returns, {key::kEnter}},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    for (const char* name : {"MY RET", "MYRET"}) {
      fx.session.write_file(std::string(name) + ".CA4", std::string("return ") + name);
      fx.session.write_file(std::string(name) + ".BCA", std::string("backup ") + name);
    }
    for (int k : c.keys) fx.session.keys().push_key(k);
    c.run(fx.p());
    ASSERT_EQ(fx.p().returns.directory.size(), 2u) << c.what;
    EXPECT_EQ(fx.p().returns.directory[0].name, "MY RET") << c.what;
    EXPECT_EQ(fx.file("MYRET.CA4"), "return MYRET") << c.what;
    EXPECT_EQ(fx.file("MYRET.BCA"), "backup MYRET") << c.what;
    if (std::string(c.what) == "delete") EXPECT_FALSE(fx.session.file_exists("MY RET.CA4"));
    else EXPECT_EQ(fx.file("MY RET.CA4"), "backup MY RET");
  }
}

TEST(ListedNames, CopyingAndLoadingReachTheListedFile) {
  ReturnFixture fx;
  Program& p = fx.p();
  saved_return(fx, "MYRET", "The other return");
  std::string mine = saved_return(fx, "MINE", "The one with a blank");
  fs::rename(fx.session.dir() / "MINE.CA4", fx.session.dir() / "MY RET.CA4");
  fs::create_directory(fx.session.dir() / "OUT");

  p.returns.reread_directory = true;
  for (int k : {key::kEnter}) fx.session.keys().push_key(k);
  fx.session.keys().push_text("C:\\OUT");
  for (int k : {key::kF2, key::kEnter}) fx.session.keys().push_key(k);
  returns::copy_returns(p, 'C');
  EXPECT_EQ(fx.file("OUT/MY RET.CA4"), mine);
  EXPECT_FALSE(fx.session.file_exists("OUT/MYRET.CA4"));

  p.returns.reread_directory = true;
  fx.session.keys().push_key(key::kEnter);
  ASSERT_TRUE(returns::load_command(p).ok()) << fx.session.text(24);
  EXPECT_EQ(p.session.return_text, describe("The one with a blank"));
  EXPECT_EQ(p.session.return_file_name, "MY RET  ");
}

// Names that no return file name can stand for are not listed.
TEST(ListedNames, NamesTheProgramCannotReachAreLeftOut) {
  ReturnFixture fx;
  for (const char* name : {"LONGERTHAN8.CA4", "TWO.DOTS.CA4", "BACK\\SL.CA4", "TAB\tX.CA4", " .CA4", "GOOD.CA4"})
    fx.session.write_file(name, "x");
  std::string dir = "C:\\";
  EXPECT_EQ(returns::read_directory(fx.p(), dir, ".CA4"), 1);
  ASSERT_EQ(fx.p().returns.directory.size(), 1u);
  EXPECT_EQ(fx.p().returns.directory[0].name, "GOOD");
}

// --- The save's temporary file ---------------------------------------------------------------

// Whatever stands under the temporary name never receives the return and never blocks the
// save: a link (itself, not what it points to), a pipe or an empty directory is taken away, and
// a plain file left there by an interrupted save is replaced.
TEST(TemporaryFile, IsCreatedAfreshAndNeverThroughALink) {
  enum Planted { kLink, kDanglingLink, kPipe, kEmptyDirectory, kLeftBehind };
  for (Planted planted : {kLink, kDanglingLink, kPipe, kEmptyDirectory, kLeftBehind}) {
    ReturnFixture fx;
    Program& p = fx.p();
    const fs::path temp = fx.session.dir() / "PLANT.$$$";
    if (planted == kLink) fx.session.write_file("VICTIM", "not a return");
    if (planted == kLink || planted == kDanglingLink) fs::create_symlink(fx.session.dir() / "VICTIM", temp);
    if (planted == kPipe) ASSERT_EQ(mkfifo(temp.c_str(), 0600), 0);
    if (planted == kEmptyDirectory) fs::create_directory(temp);
    if (planted == kLeftBehind) fx.session.write_file("PLANT.$$$", "left by a save that was cut short");
    name_return(p, "PLANT");
    EXPECT_TRUE(returns::save_return(p).ok()) << planted << ": " << fx.session.text(24);
    if (planted == kLink) EXPECT_EQ(fx.file("VICTIM"), "not a return");
    if (planted == kDanglingLink) EXPECT_FALSE(fx.session.file_exists("VICTIM"));
    EXPECT_EQ(fx.file("PLANT.CA4").substr(2, 1), "H") << planted;
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << planted;
  }
}

// A directory with files in it is not the save's to take away: the save is refused and the
// directory stays as it is.
TEST(TemporaryFile, AFullDirectoryUnderTheNameIsLeftAlone) {
  ReturnFixture fx;
  Program& p = fx.p();
  fs::create_directory(fx.session.dir() / "FULL.$$$");
  fx.session.write_file("FULL.$$$/KEEP", "keep");
  name_return(p, "FULL");
  EXPECT_FALSE(returns::save_return(p).ok());
  EXPECT_NE(fx.session.text(24).find("Can't write tax return to disk"), std::string::npos) << fx.session.text(24);
  EXPECT_EQ(fx.file("FULL.$$$/KEEP"), "keep");
  EXPECT_FALSE(fx.session.file_exists("FULL.CA4"));
}

// --- The save screen ---------------------------------------------------------------------------

// After "Invalid filename" the cursor is back on the file name: what is typed next is the name.
TEST(SaveScreen, AnInvalidNameTakesTheCursorBackToTheName) {
  ReturnFixture fx;
  Program& p = fx.p();
  name_return(p, "");
  fx.session.keys().push_key(key::kEnter);
  fx.session.keys().push_text("A.B");
  fx.session.keys().push_key(key::kF2);
  fx.session.keys().push_text("GOOD");
  fx.session.keys().push_key(key::kF2);
  EXPECT_TRUE(returns::save_screen(p).ok()) << fx.session.dump();
  EXPECT_TRUE(fx.session.file_exists("GOOD.CA4"));
  EXPECT_EQ(p.options.data_path, "C:\\");
}

// A name typed with blanks and in lower case is saved without the blanks, in upper case, and
// the title shows that name.
TEST(SaveScreen, TheTitleShowsTheNameThatWasUsed) {
  Session s;
  s.start();
  s.type("11");
  s.press({key::kF2, key::kEnter});
  s.type("ab cd");
  s.press({key::kF2});
  EXPECT_TRUE(s.file_exists("ABCD.CA4"));
  EXPECT_EQ(s.text(1, 55, 64), "[ABCD    ]") << s.dump();
  EXPECT_EQ(s.program().session.return_file_name, "ABCD    ");
  s.finish();
}

// Leaving the save screen, with Esc or by saving, gives the form its screen back.
TEST(SaveScreen, LeavingItGivesTheFormItsScreenBack) {
  Session s;
  s.start();
  s.type("11");
  s.type("SMOKEY");
  const std::string form = s.dump();
  s.press({key::kF2, key::kEsc});
  EXPECT_EQ(s.dump(), form);
  s.press({key::kF2, key::kEnter});
  s.type("KEPT");
  s.press({key::kF2});
  ASSERT_TRUE(s.file_exists("KEPT.CA4"));
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(s.text(row), form.substr((row - 1) * 81, 80)) << row;
  s.finish();
}

// --- What the lists and file management leave on the screen ----------------------------------

// Leaving a list, or changing to a directory without returns, gives the menu its own key bar
// back: no "Go" or "ChgDir" label is left over.
TEST(ReturnLists, LeaveNoLabelsBehind) {
  Session s;
  s.write_file("A.CA4", "x");
  fs::create_directory(s.dir() / "EMPTY");
  s.start();
  s.type("12");
  s.press({key::kEsc});
  EXPECT_EQ(s.text(25).find("ChgDir"), std::string::npos) << s.text(25);
  s.type("2");
  s.press({key::kF3});
  s.type("C:\\EMPTY");
  s.press({key::kF2});
  EXPECT_TRUE(line24_shows(s.text(24), 13)) << s.dump();
  EXPECT_EQ(s.text(25).find("Go"), std::string::npos) << s.text(25);
  EXPECT_EQ(s.text(25).find("ChgDir"), std::string::npos) << s.text(25);
  s.finish();
}

// Copy, move, delete and restore end by saying what they did.
TEST(FileManagement, SaysWhatWasDone) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // from the file management menu
    const char* typed;      // the copy screen's TO directory
    const char* said;
  } cases[] = {
      {"copy", {'1', key::kEnter}, "C:\\OUT", "2 tax returns copied"},
      {"move", {'4', key::kEnter}, "C:\\OUT", "2 tax returns moved"},
      {"copy onto itself", {'1', key::kEnter}, "C:\\.", "No tax returns copied"},
      {"delete", {'2'}, nullptr, "2 tax returns deleted"},
      {"restore", {'3'}, nullptr, "1 tax return restored"},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    fs::create_directory(fx.session.dir() / "OUT");
    fx.session.write_file("A.CA4", "a");
    fx.session.write_file("B.CA4", "b");
    fx.session.write_file("B.BCA", "b backup");
    for (int k : c.keys) fx.session.keys().push_key(k);
    if (c.typed) {
      fx.session.keys().push_text(c.typed);
      fx.session.keys().push_key(key::kF2);
    }
    fx.session.keys().push_key(key::kF9);
    fx.session.keys().push_key(key::kEnter);
    if (std::string(c.what) == "delete") fx.session.keys().push_key('Y');
    try {
      returns::file_menu(fx.p());
    } catch (const platform::InputExhausted&) {
    }
    EXPECT_NE(fx.session.text(24).find(c.said), std::string::npos) << c.what << ": " << fx.session.text(24);
  }
}

// A move that runs out of room says how many files moved and why the rest did not.
TEST(FileManagement, SaysWhatFailed) {
  ReturnFixture fx;
  fs::create_directory(fx.session.dir() / "OUT");
  for (const char* n : {"A", "B", "C"}) fx.session.write_file(std::string(n) + ".CA4", n);
  fs::create_symlink("/dev/full", fx.session.dir() / "OUT" / "B.CA4");
  for (int k : {key::kEnter}) fx.session.keys().push_key(k);
  fx.session.keys().push_text("C:\\OUT");
  for (int k : {key::kF2, key::kF9, key::kEnter}) fx.session.keys().push_key(k);
  returns::copy_returns(fx.p(), 'M');
  EXPECT_NE(fx.session.text(24).find("2 of 3 moved: " + message(5)), std::string::npos) << fx.session.text(24);
}

}  // namespace
