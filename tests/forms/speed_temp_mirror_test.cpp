// The swapped-out copies are held in memory and the temp storage file mirrors them: another
// program run meanwhile and a move of the temp path find every statement there as the program
// has it, a failed write leaves the two alike, and a temp drive that is full still says so.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "support/return_fixture.h"
#include "support/session.h"
#include "support/statement_keys.h"

using testing_support::kLine12;
using testing_support::kLine13;
using testing_support::kStatementForm;
using testing_support::ReturnFixture;
using testing_support::Session;
using testing_support::statement_on;
using testing_support::statement_shows;
namespace fs = std::filesystem;

namespace {

constexpr int kDescriptionOffset = 87;  // the first row's description in a statement's record

void make_executable(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
  chmod(file.c_str(), 0755);
}

std::string file_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small data drive keeps the temp storage file in mode 1, a large one in mode 2.
void use_mode(Session& s, int mode) {
  if (mode == 1) s.program().fs.impose_disk_figures('C', 1000000, 1500000);
}

// Two statements on Form 540, each swapped out again after its values changed: line 12's reads
// "Third" 150 and line 13's "Second" 200, which is the current one.
void two_changed_statements(Session& s) {
  s.type("11");
  statement_on(s, kLine12, "First", "100");
  statement_on(s, kLine13, "Second", "200");
  statement_on(s, kLine12, "Third", "150");
  ASSERT_TRUE(statement_shows(s, kLine12, "Third", "150.00"));
  ASSERT_TRUE(statement_shows(s, kLine13, "Second", "200.00"));
}

// Whether a copy of the temp storage file holds, at each statement's temp file position, that
// statement's values and line flags exactly as the program has them in memory.
::testing::AssertionResult mirrors_statements(Program& p, const std::string& file) {
  int statements = 0;
  for (int c = 1; c <= p.forms.last_copy; ++c) {
    const forms::FormCopy& copy = p.forms.copies[c];
    if (copy.form != kStatementForm) continue;
    ++statements;
    if (copy.temp_position < 0) return ::testing::AssertionFailure() << "copy " << c << " has no record";
    forms::load_form(p, kStatementForm);
    forms::select_copy(p, kStatementForm, c);
    size_t size = forms::form_data_size(kStatementForm);
    size_t lines = p.form_table[kStatementForm].last_line + 1u;
    size_t at = static_cast<size_t>(copy.temp_position);
    if (file.size() < at + size + lines) return ::testing::AssertionFailure() << "copy " << c << " cut short";
    if (std::memcmp(file.data() + at, p.forms.current_record, size) != 0)
      return ::testing::AssertionFailure() << "copy " << c << "'s values differ";
    if (std::memcmp(file.data() + at + size, p.forms.current_flags, lines) != 0)
      return ::testing::AssertionFailure() << "copy " << c << "'s line flags differ";
  }
  if (statements != 2) return ::testing::AssertionFailure() << statements << " statements";
  return ::testing::AssertionSuccess();
}

// The descriptions of the statements' first rows, as the file holds them, by copy index.
std::string descriptions_in(const Program& p, const std::string& file) {
  std::string out;
  for (int c = 1; c <= p.forms.last_copy; ++c)
    if (p.forms.copies[c].form == kStatementForm)
      out += file.substr(p.forms.copies[c].temp_position + kDescriptionOffset, 6) + "|";
  return out;
}

TEST(TempMirror, AnotherProgramFindsEveryStatementAsMemoryHasIt) {
  for (int mode : {1, 2}) {
    Session s;
    use_mode(s, mode);
    // The other program keeps a copy of the temp storage file as it finds it.
    make_executable(s.dir() / "PROGS/TX94", "#!/bin/sh\ncp '../TEMP!.S94' SEEN.S94\n");
    s.start();
    two_changed_statements(s);
    s.press({key::kEsc, 'Y'});
    s.type("6I\rtxC:\\PROGS\r");
    s.press({key::kEsc});
    s.type("1");
    s.press({key::kEsc});
    s.finish();
    ASSERT_TRUE(fs::exists(s.dir() / "PROGS/SEEN.S94")) << mode << "\n" << s.dump();

    std::string seen = file_bytes(s.dir() / "PROGS/SEEN.S94");
    EXPECT_EQ(descriptions_in(s.program(), seen), "Third |Second|") << mode;
    EXPECT_TRUE(mirrors_statements(s.program(), seen)) << mode;
  }
}

// A return loaded from its file is held in memory alone: loading writes nothing to the temp
// storage file, which catches up before another program can look at it.
TEST(TempMirror, ALoadedReturnReachesTheFileBeforeAnotherProgramRuns) {
  Session saved;
  saved.start();
  two_changed_statements(saved);
  testing_support::save_as(saved, "TWO");
  saved.press({key::kEsc, key::kEsc});
  saved.finish();
  for (int mode : {1, 2}) {
    Session s;
    use_mode(s, mode);
    make_executable(s.dir() / "PROGS/TX94", "#!/bin/sh\ncp '../TEMP!.S94' SEEN.S94\n");
    testing_support::load_in(s, saved, "TWO");
    for (const std::string& name : testing_support::temp_storage_files(s.dir()))
      EXPECT_EQ(fs::file_size(s.dir() / name), 0u) << mode << " " << name;
    // Line 13's statement is changed and swapped out; line 12's, read back unchanged, is still
    // only in memory when it is swapped out again.
    statement_on(s, kLine13, "Fourth", "250");
    ASSERT_TRUE(statement_shows(s, kLine12, "Third", "150.00")) << mode;
    ASSERT_TRUE(statement_shows(s, kLine13, "Fourth", "250.00")) << mode;
    s.press({key::kEsc, 'Y'});
    s.type("6I\rtxC:\\PROGS\r");
    s.press({key::kEsc});
    s.type("1");
    s.press({key::kEsc});
    s.finish();
    ASSERT_TRUE(fs::exists(s.dir() / "PROGS/SEEN.S94")) << mode << "\n" << s.dump();
    std::string seen = file_bytes(s.dir() / "PROGS/SEEN.S94");
    EXPECT_EQ(descriptions_in(s.program(), seen), "Third |Fourth|") << mode;
    EXPECT_TRUE(mirrors_statements(s.program(), seen)) << mode;
  }
}

TEST(TempMirror, TheMovedFileHoldsEveryStatementAsMemoryHasIt) {
  for (int mode : {1, 2}) {
    Session s;
    use_mode(s, mode);
    fs::create_directory(s.dir() / "WORK");
    s.start();
    two_changed_statements(s);
    s.press({key::kEsc, 'Y'});
    s.type("41\r\rC:\\WORK\r");
    s.press({key::kEsc, 'Q'});
    ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
    s.finish();

    std::string moved = file_bytes(s.dir() / "WORK/TEMP!.S94");
    EXPECT_EQ(descriptions_in(s.program(), moved), "Third |Second|") << mode;
    EXPECT_TRUE(mirrors_statements(s.program(), moved)) << mode;
  }
}

// Writes to files stop at a size, as on a full disk (the signal that would end the program is
// ignored meanwhile, so the write just fails).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

// Moving from one statement to the other: in mode 1 the free space is tested before each swap,
// also when the copy swapped out is unchanged; in mode 2 a record that no longer fits fails.
TEST(TempMirror, AFullTempDriveStillShowsMessage19) {
  for (int mode : {1, 2}) {
    Session s;
    use_mode(s, mode);
    s.start();
    s.type("11");
    statement_on(s, kLine12, "First", "100");
    if (mode == 1) {
      // Line 12's statement is read back unchanged, then left for line 13's.
      statement_on(s, kLine13, "Second", "200");
      ASSERT_TRUE(statement_shows(s, kLine12, "First", "100.00"));
      s.program().fs.impose_disk_figures('C', 19000, 1500000);
      s.press(s.keys_to_line(1, kLine13));
      s.press({key::kF6});
    } else {
      FileSizeLimit full(0);
      s.press(s.keys_to_line(1, kLine13));
      s.press({key::kF6});
    }
    EXPECT_EQ(s.text(24, 3, 30), "Error with temp storage file") << mode << "\n" << s.dump();
    s.press({key::kEsc});
    s.program().fs.impose_disk_figures('C', 1000000, 1500000);
    testing_support::quit_unsaved(s);
    EXPECT_EQ(s.finish(), 0) << mode;
  }
}

// A rewrite that stops part-way: message 19, and what the program then has for the copy is what
// the file holds, so the file still mirrors memory once the copy is swapped out again.
TEST(TempMirror, AFailedRewriteLeavesFileAndMemoryAlike) {
  ReturnFixture fx;
  Program& p = fx.p();
  int first = forms::add_copy(p, kStatementForm, 0, kLine12);
  fx.open_copy(first);
  forms::load_form(p, 1);
  int second = forms::add_copy(p, kStatementForm, 0, kLine13);
  fx.open_copy(second);
  fx.open_copy(first);
  ASSERT_EQ(p.forms.copies[first].temp_position, 0);
  ASSERT_GT(p.forms.copies[second].temp_position, 0);

  std::memcpy(p.forms.current_record, "CHANGED", 7);
  {
    FileSizeLimit cut(4);
    forms::select_copy(p, kStatementForm, second);
  }
  EXPECT_EQ(fx.session.text(24, 3, 30), "Error with temp storage file");
  fx.open_copy(first);
  fx.open_copy(second);
  EXPECT_TRUE(mirrors_statements(p, fx.file(p.session.temp_file_name.substr(3))));
}

// A move whose copy cannot be written keeps the old file, and the statements with it.
TEST(TempMirror, AFailedMoveKeepsTheStatements) {
  Session s;
  fs::create_directory(s.dir() / "WORK");
  s.start();
  two_changed_statements(s);
  s.press({key::kEsc, 'Y'});
  {
    FileSizeLimit full(0);
    s.type("41\r\rC:\\WORK\r");
    s.press({key::kEsc});
    EXPECT_EQ(s.text(24, 3, 30), "Error with temp storage file") << s.dump();
  }
  s.press({'Q'});
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  s.type("13");
  EXPECT_TRUE(statement_shows(s, kLine12, "Third", "150.00"));
  EXPECT_TRUE(statement_shows(s, kLine13, "Second", "200.00"));
  testing_support::quit_unsaved(s);
  EXPECT_EQ(s.finish(), 0);
}

}  // namespace
