// The temp storage file: a name planted where it would go is never followed or reused, and the
// file moves with the temp path even after another program ran.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/keys.h"
#include "support/session.h"
#include "support/statement_keys.h"

using testing_support::kLine12;
using testing_support::kLine13;
using testing_support::quit_unsaved;
using testing_support::Session;
using testing_support::statement_on;
using testing_support::statement_shows;
using testing_support::temp_storage_files;
namespace fs = std::filesystem;

namespace {

// What may stand under the temp storage file's name before the program starts: a link to
// another file, a link to nothing, a second name of another file, or a file that a program left
// behind when it did not end normally.
TEST(TempStorage, APlantedNameIsNeitherFollowedNorReused) {
  enum Planted { kLink, kDanglingLink, kHardLink, kLeftBehind };
  using forms::TempStorageMode;
  for (TempStorageMode mode : {TempStorageMode::kOnDemand, TempStorageMode::kKeptOpen}) {
    for (Planted planted : {kLink, kDanglingLink, kHardLink, kLeftBehind}) {
      Session s;
      fs::path name = s.dir() / "TEMP!.S94";
      fs::path victim = s.dir() / "VICTIM.TXT";
      if (planted != kDanglingLink) s.write_file("VICTIM.TXT", "keep me");
      if (planted == kLink || planted == kDanglingLink) fs::create_symlink(victim, name);
      if (planted == kHardLink) fs::create_hard_link(victim, name);
      if (planted == kLeftBehind) s.write_file("TEMP!.S94", std::string(5000, 'x'));
      // A small data drive keeps the temp storage file open only for each access.
      if (mode == TempStorageMode::kOnDemand) s.program().fs.impose_disk_figures('C', 1000000, 1500000);
      std::string what = std::string(mode == TempStorageMode::kKeptOpen ? "kept open" : "on demand") + ", planted " +
                         std::to_string(planted);

      s.start();
      s.type("11");
      ASSERT_EQ(s.program().options.temp_storage_mode, mode) << what;
      statement_on(s, kLine12, "First", "100");
      statement_on(s, kLine13, "Second", "200");
      EXPECT_TRUE(statement_shows(s, kLine12, "First", "100.00")) << what;
      EXPECT_TRUE(statement_shows(s, kLine13, "Second", "200.00")) << what;
      quit_unsaved(s);
      EXPECT_EQ(s.finish(), 0) << what;

      if (planted == kDanglingLink) {
        EXPECT_FALSE(fs::exists(victim)) << what;
      } else if (planted != kLeftBehind) {
        EXPECT_EQ(s.read_file("VICTIM.TXT"), "keep me") << what;
      }
      if (planted == kLink || planted == kDanglingLink) {
        EXPECT_TRUE(fs::is_symlink(name)) << what;
        EXPECT_EQ(temp_storage_files(s.dir()), std::vector<std::string>{"TEMP!.S94"}) << what;
      } else {
        EXPECT_TRUE(temp_storage_files(s.dir()).empty()) << what;
      }
    }
  }
}

void make_executable(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
  chmod(file.c_str(), 0755);
}

TEST(TempStorage, ChangingTheTempPathAfterAnotherProgramKeepsTheReturn) {
  Session s;
  make_executable(s.dir() / "PROGS/TX94", "#!/bin/sh\ntouch ran\n");
  fs::create_directory(s.dir() / "WORK");
  s.start();
  s.type("11");
  statement_on(s, kLine12, "First", "100");
  statement_on(s, kLine13, "Second", "200");
  s.press({key::kEsc, 'Y'});
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  s.type("6I\rtxC:\\PROGS\r");
  s.press({key::kEsc});
  s.type("1");
  ASSERT_TRUE(fs::exists(s.dir() / "PROGS/ran")) << s.dump();
  s.press({key::kEsc});
  s.type("41\r\rC:\\WORK\r");
  s.press({key::kEsc, 'Q'});
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  s.type("13");
  EXPECT_TRUE(statement_shows(s, kLine12, "First", "100.00"));
  EXPECT_TRUE(statement_shows(s, kLine13, "Second", "200.00"));
  EXPECT_EQ(temp_storage_files(s.dir() / "WORK"), std::vector<std::string>{"TEMP!.S94"});
  EXPECT_TRUE(temp_storage_files(s.dir()).empty());
  quit_unsaved(s);
  EXPECT_EQ(s.finish(), 0);
}

}  // namespace
