// Saving and managing returns on a disk that fails: the host calls are made to fail one by one
// (the Nth write, an fsync, a rename, a directory flush), interrupted, or cut short, and what is
// on the disk and on the message line is checked.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include "forms/formhdlr.h"
#include "frame/options.h"
#include "platform/keys.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "support/faulty_files.h"
#include "support/return_fixture.h"
#include "support/session.h"

using platform::HostCall;
using testing_support::FaultyFiles;
using testing_support::ReturnFixture;
using testing_support::Session;

namespace {

namespace fs = std::filesystem;

std::string message(int n) { return std::string(screen::message_text(screen::Msg{n}) + 1); }

bool line24_shows(ReturnFixture& fx, int n) { return fx.session.text(24).find(message(n)) != std::string::npos; }

// Saves the fixture's return under the name, with the answer to the question about an existing
// return when there is one.
returns::Result save_as(ReturnFixture& fx, const std::string& name, int answer = '2') {
  Program& p = fx.p();
  std::string n = name;
  n.resize(8, ' ');
  p.session.return_file_name = n;
  if (fx.session.file_exists(name + ".CA4")) fx.session.keys().push_key(answer);
  return returns::save_return(p);
}

// Changes an amount of the main form, so the next save writes other bytes.
void change_amount(ReturnFixture& fx, int32_t cents) {
  forms::set_amount(forms::line(fx.p(), fx.line_of_type('$')).value, cents);
}

std::shared_ptr<FaultyFiles> faulty_host(Program& p) {
  auto host = std::make_shared<FaultyFiles>();
  p.fs.use_host_files(host);
  return host;
}

// Whichever call fails, the return on the disk is the old one byte for byte, the message line
// says that the save failed, no temporary file is left, and the cause is kept.
TEST(SaveFaults, AFailingCallLeavesTheOldReturnWhole) {
  struct Case {
    const char* what;
    HostCall call;
    int nth;
    int error;
    int answer;  // to the question about the existing return
    int message;
  } cases[] = {
      {"the first write", HostCall::kWrite, 1, ENOSPC, '2', 5},
      {"a later write", HostCall::kWrite, 3, EIO, '2', 5},
      {"the fsync", HostCall::kFsync, 1, EIO, '2', 5},
      {"the rename", HostCall::kRename, 1, EXDEV, '2', 11},
      {"the rename, with a backup", HostCall::kRename, 1, EIO, '1', 11},
      {"the flush of the backup's name", HostCall::kSyncDirectory, 1, EIO, '1', 11},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    change_amount(fx, 100);
    ASSERT_TRUE(save_as(fx, "OLD").ok()) << c.what;
    const std::string old = fx.file("OLD.CA4");
    change_amount(fx, 200);
    auto host = faulty_host(p);
    host->cut_writes_to(256);
    host->fail(c.call, c.nth, c.error);
    EXPECT_FALSE(save_as(fx, "OLD", c.answer).ok()) << c.what;
    EXPECT_TRUE(line24_shows(fx, c.message)) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(fx.file("OLD.CA4"), old) << c.what;
    EXPECT_FALSE(fx.session.file_exists("OLD.$$$")) << c.what;
    EXPECT_GE(host->calls(c.call), c.nth) << c.what;
    EXPECT_EQ(p.fs.last_failure().call, c.call) << c.what;
    EXPECT_EQ(p.fs.last_failure().error, c.error) << c.what;
  }
}

// After the rename the new return stands under its name, but a crash could still undo it while
// its directory is not on the disk: the save is reported as failed and can simply be made again.
TEST(SaveFaults, ASaveWhoseNameMayNotLastIsReportedAsFailed) {
  ReturnFixture fx;
  Program& p = fx.p();
  ASSERT_TRUE(save_as(fx, "NEW").ok());
  change_amount(fx, 300);
  auto host = faulty_host(p);
  host->fail(HostCall::kSyncDirectory, 1, EIO);
  EXPECT_FALSE(save_as(fx, "NEW").ok());
  EXPECT_TRUE(line24_shows(fx, 5)) << fx.session.text(24);
  EXPECT_FALSE(fx.session.file_exists("NEW.$$$"));
  const std::string renamed = fx.file("NEW.CA4");
  EXPECT_EQ(p.fs.last_failure().call, HostCall::kSyncDirectory);
  EXPECT_TRUE(save_as(fx, "NEW").ok()) << fx.session.text(24);
  EXPECT_EQ(fx.file("NEW.CA4"), renamed);
}

// Writes that take a few bytes at a time and calls that a signal interrupts are made again
// until they are done: the files are the ones a plain disk gets.
TEST(HostCalls, ShortWritesAndInterruptedCallsAreMadeAgain) {
  ReturnFixture fx;
  Program& p = fx.p();
  change_amount(fx, 12345);
  ASSERT_TRUE(save_as(fx, "PLAIN").ok());
  ASSERT_TRUE(frame::write_options(p));
  const std::string plain = fx.file("PLAIN.CA4"), options = fx.file("CA94.OPT");
  fx.session.remove_file("CA94.OPT");

  auto host = faulty_host(p);
  host->cut_writes_to(7);
  for (HostCall call : {HostCall::kOpen, HostCall::kWrite, HostCall::kFsync, HostCall::kRename,
                        HostCall::kSyncDirectory, HostCall::kClose})
    host->interrupt(call, 2);
  EXPECT_TRUE(save_as(fx, "CUT").ok()) << fx.session.text(24);
  EXPECT_EQ(fx.file("CUT.CA4"), plain);
  EXPECT_TRUE(frame::write_options(p));
  EXPECT_EQ(fx.file("CA94.OPT"), options);
  EXPECT_GT(host->calls(HostCall::kWrite), static_cast<int>(plain.size() / 7));

  host->interrupt(HostCall::kOpen, 2);
  host->interrupt(HostCall::kRead, 3);
  change_amount(fx, 0);
  ASSERT_TRUE(returns::load_return_file(p, "C:\\CUT.CA4").ok()) << fx.session.text(24);
  fx.open_copy(0);
  EXPECT_EQ(forms::get_amount(forms::line(p, fx.line_of_type('$')).value), 12345);
  EXPECT_EQ(host->open_files(), 0);
}

// A copy whose new name may not last after a crash is not counted as made, and a move then keeps
// its source; a restore that happened but may not last says so.
TEST(FileManagementFaults, AFailedDirectoryFlushIsReported) {
  {
    ReturnFixture fx;
    fs::create_directory(fx.session.dir() / "OUT");
    fx.session.write_file("A.CA4", "a");
    faulty_host(fx.p())->fail(HostCall::kSyncDirectory, 1, EIO);
    fx.session.keys().push_key(key::kEnter);
    fx.session.keys().push_text("C:\\OUT");
    for (int k : {key::kF2, key::kF9, key::kEnter}) fx.session.keys().push_key(k);
    returns::copy_returns(fx.p(), 'M');
    EXPECT_NE(fx.session.text(24).find("0 of 1 moved: " + message(5)), std::string::npos) << fx.session.text(24);
    EXPECT_EQ(fx.file("A.CA4"), "a");
    EXPECT_FALSE(fx.session.file_exists("OUT/A.CA4"));
  }
  {
    ReturnFixture fx;
    fx.session.write_file("B.BCA", "b backup");
    faulty_host(fx.p())->fail(HostCall::kSyncDirectory, 1, EIO);
    for (int k : {key::kF9, key::kEnter}) fx.session.keys().push_key(k);
    returns::restore_returns(fx.p());
    EXPECT_NE(fx.session.text(24).find("1 of 1 restored: " + message(5)), std::string::npos) << fx.session.text(24);
    EXPECT_EQ(fx.file("B.CA4"), "b backup");
  }
}

// No file the program opens stays open once it waits for a key or has ended: start-up, a save,
// the recovery file and the options written at a forced end, and the recovery at the next start.
TEST(Files, NoneStaysOpenBetweenKeys) {
  auto host = std::make_shared<FaultyFiles>();
  Session first;
  first.program().fs.use_host_files(host);
  first.start();
  first.type("11");
  first.type("SMOKEY");
  first.press({key::kEnter, key::kF2, key::kEnter});
  first.type("SMITH");
  first.press({key::kF2});
  ASSERT_TRUE(first.file_exists("SMITH.CA4")) << first.dump();
  EXPECT_EQ(host->open_files(), 0);
  first.type("JONES");
  first.press({key::kEnter});
  first.keys().request_end(SIGHUP);
  first.settle();
  ASSERT_TRUE(first.ended()) << first.dump();
  first.finish();
  ASSERT_TRUE(first.file_exists("SMITH.RCV"));
  EXPECT_EQ(host->open_files(), 0);

  Session next;
  next.program().fs.use_host_files(host);
  for (const char* name : {"SMITH.CA4", "SMITH.RCV", "CA94.OPT"}) next.write_file(name, first.read_file(name));
  next.start();
  next.press({'Y'});
  EXPECT_TRUE(next.screen_contains("JONES")) << next.dump();
  EXPECT_EQ(host->open_files(), 0);
  next.finish();
  EXPECT_GT(host->calls(HostCall::kOpen), 10);
  EXPECT_EQ(host->open_files(), 0);
}

}  // namespace
