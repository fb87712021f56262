// File management: copying and moving return files between directories, deleting them and
// restoring them from their backups, each through the marked directory list.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

namespace fs = std::filesystem;

std::string message(int n) { return std::string(screen::message_text(screen::Msg{n}) + 1); }

// Keys of the copy screen: the FROM field as given, the TO directory typed, F2, then F9 marks
// every file and Enter goes on.
void copy_keys(ReturnFixture& fx, const std::string& to) {
  fx.session.keys().push_key(key::kEnter);
  fx.session.keys().push_text(to);
  fx.session.keys().push_key(key::kF2);
  fx.session.keys().push_key(key::kF9);
  fx.session.keys().push_key(key::kEnter);
}

TEST(CopyReturns, CopiesEveryMarkedFile) {
  ReturnFixture fx;
  fs::create_directory(fx.session.dir() / "OUT");
  fx.session.write_file("A.CA4", "first");
  fx.session.write_file("B.CA4", "second");
  copy_keys(fx, "C:\\OUT");
  returns::copy_returns(fx.p(), 'C');
  EXPECT_EQ(fx.session.read_file("OUT/A.CA4"), "first");
  EXPECT_EQ(fx.session.read_file("OUT/B.CA4"), "second");
  EXPECT_TRUE(fx.session.file_exists("A.CA4"));
  EXPECT_TRUE(fx.p().returns.reread_directory);
}

// The same directory spelt another way names the same files: nothing is copied onto itself.
TEST(CopyReturns, CopyingIntoTheSourceDirectorySkipsEveryFile) {
  ReturnFixture fx;
  fx.session.write_file("A.CA4", "first");
  copy_keys(fx, "C:\\.");
  returns::copy_returns(fx.p(), 'C');
  EXPECT_EQ(fx.session.read_file("A.CA4"), "first");
  EXPECT_EQ(fx.session.text(24).find(message(5)), std::string::npos);
}

// The second of three files meets a full disk: the first is moved, the second stays without a
// partial copy, the third is moved.
TEST(CopyReturns, AMoveThatRunsOutOfRoomKeepsItsSource) {
  ReturnFixture fx;
  fs::create_directory(fx.session.dir() / "OUT");
  for (const char* n : {"A", "B", "C"}) fx.session.write_file(std::string(n) + ".CA4", std::string("return ") + n);
  fs::create_symlink("/dev/full", fx.session.dir() / "OUT" / "B.CA4");
  copy_keys(fx, "C:\\OUT");
  returns::copy_returns(fx.p(), 'M');
  EXPECT_NE(fx.session.text(24).find(message(5)), std::string::npos) << fx.session.text(24);
  EXPECT_FALSE(fx.session.file_exists("A.CA4"));
  EXPECT_EQ(fx.session.read_file("OUT/A.CA4"), "return A");
  EXPECT_EQ(fx.session.read_file("B.CA4"), "return B");
  EXPECT_FALSE(fs::exists(fs::symlink_status(fx.session.dir() / "OUT" / "B.CA4")));
  EXPECT_FALSE(fx.session.file_exists("C.CA4"));
  EXPECT_EQ(fx.session.read_file("OUT/C.CA4"), "return C");
}

// A target that cannot be created stops the work: the files after it are not copied.
TEST(CopyReturns, ATargetThatCannotBeCreatedStopsTheRest) {
  ReturnFixture fx;
  fs::create_directory(fx.session.dir() / "OUT");
  for (const char* n : {"A", "B", "C"}) fx.session.write_file(std::string(n) + ".CA4", std::string("return ") + n);
  fs::create_directory(fx.session.dir() / "OUT" / "B.CA4");
  copy_keys(fx, "C:\\OUT");
  returns::copy_returns(fx.p(), 'M');
  EXPECT_NE(fx.session.text(24).find(message(39)), std::string::npos) << fx.session.text(24);
  EXPECT_EQ(fx.session.read_file("OUT/A.CA4"), "return A");
  EXPECT_FALSE(fx.session.file_exists("A.CA4"));
  EXPECT_EQ(fx.session.read_file("B.CA4"), "return B");
  EXPECT_EQ(fx.session.read_file("C.CA4"), "return C");
  EXPECT_FALSE(fx.session.file_exists("OUT/C.CA4"));
}

TEST(CopyReturns, EscOnTheCopyScreenDoesNothing) {
  ReturnFixture fx;
  fx.session.write_file("A.CA4", "first");
  fx.session.keys().push_key(key::kEsc);
  returns::copy_returns(fx.p(), 'M');
  EXPECT_TRUE(fx.session.file_exists("A.CA4"));
  // F2 goes on without a label of its own; only F10 is labelled.
  std::string bar = fx.session.text(25);
  EXPECT_EQ(bar.substr(10, 6), std::string(6, ' ')) << bar;
  EXPECT_NE(bar.substr(74, 6), std::string(6, ' ')) << bar;
}

TEST(DeleteReturns, TheAnswerDecides) {
  struct Case {
    int answer;
    bool deleted;
  } cases[] = {{'N', false}, {'Y', true}};
  for (const Case& c : cases) {
    ReturnFixture fx;
    for (const char* n : {"A", "B", "C"}) fx.session.write_file(std::string(n) + ".CA4", "x");
    fx.session.keys().push_key(key::kF9);
    fx.session.keys().push_key(key::kEnter);
    fx.session.keys().push_key(c.answer);
    returns::delete_returns(fx.p());
    for (const char* n : {"A", "B", "C"})
      EXPECT_EQ(fx.session.file_exists(std::string(n) + ".CA4"), !c.deleted) << n;
    EXPECT_TRUE(fx.p().returns.reread_directory);
  }
}

TEST(RestoreReturns, TheBackupTakesTheReturnsPlace) {
  ReturnFixture fx;
  fx.session.write_file("GONE.BCA", "backup of gone");
  fx.session.write_file("KEPT.BCA", "backup of kept");
  fx.session.write_file("KEPT.CA4", "newer");
  fx.session.keys().push_key(key::kF9);
  fx.session.keys().push_key(key::kEnter);
  returns::restore_returns(fx.p());
  EXPECT_EQ(fx.session.read_file("GONE.CA4"), "backup of gone");
  EXPECT_EQ(fx.session.read_file("KEPT.CA4"), "backup of kept");
  EXPECT_FALSE(fx.session.file_exists("GONE.BCA"));
  EXPECT_FALSE(fx.session.file_exists("KEPT.BCA"));
}

TEST(FileMenu, ChoicesAndLeaving) {
  ReturnFixture fx;
  fx.session.write_file("A.CA4", "x");
  fx.session.keys().push_key('2');
  fx.session.keys().push_key(key::kEnter);
  fx.session.keys().push_key('Y');
  fx.session.keys().push_key('Q');
  fx.p().console.put(10, 40, 'z', 7);
  returns::file_menu(fx.p());
  EXPECT_FALSE(fx.session.file_exists("A.CA4"));
  EXPECT_EQ(fx.session.text(10, 40, 40), "z") << "the rows under the menu are put back";
}

// Each operation says how it ended: done, left by the user, or failed with the message shown.
TEST(FileManagement, EachOperationSaysHowItEnded) {
  const std::vector<int> copy_to_out = {key::kEnter, 'C', ':', '\\', 'O', 'U', 'T', key::kF2, key::kF9, key::kEnter};
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool blocked_target;  // OUT\B.CA4 is a directory, so the copy of B cannot be created
    char mode;            // 'C' copy, 'D' delete
    screen::Outcome outcome;
    std::optional<screen::Msg> message;
  } cases[] = {
      {"copied", copy_to_out, false, 'C', screen::Outcome::kDone, std::nullopt},
      {"target refused", copy_to_out, true, 'C', screen::Outcome::kFailed, screen::Msg::kCantCreateTaxFile},
      {"copy screen left", {key::kEsc}, false, 'C', screen::Outcome::kCancelled, std::nullopt},
      {"delete not confirmed", {key::kF9, key::kEnter, 'N'}, false, 'D', screen::Outcome::kCancelled, std::nullopt},
      {"list left", {key::kEsc}, false, 'D', screen::Outcome::kCancelled, std::nullopt},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    fs::create_directory(fx.session.dir() / "OUT");
    for (const char* n : {"A", "B"}) fx.session.write_file(std::string(n) + ".CA4", n);
    if (c.blocked_target) fs::create_directory(fx.session.dir() / "OUT" / "B.CA4");
    for (int k : c.keys) fx.session.keys().push_key(k);
    returns::Result r = c.mode == 'C' ? returns::copy_returns(fx.p(), 'C') : returns::delete_returns(fx.p());
    EXPECT_EQ(r.outcome, c.outcome) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(r.message, c.message) << c.what;
  }
}

}  // namespace
