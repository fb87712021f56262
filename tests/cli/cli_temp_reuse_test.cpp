// A worker keeps its temp storage file from one return to the next, emptied: a return that
// follows the largest one on the same worker gives what it gives alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/cli_run.h"
#include "support/largest_return.h"

using testing_support::CliRun;
using testing_support::LargestReturn;
using testing_support::run_cli;
using testing_support::save_as;
using testing_support::save_simple_return;
using testing_support::without_stamp;

namespace {

// Puts the same small return in two directories, ALONE by itself and AFTER beside the largest one,
// then runs check and recalc on both and compares what comes out. Each run has one worker (-j 1)
// and names BIG before SMALL, so whatever BIG left behind would show in SMALL's result. recalc
// saves into the file it is given, so the SMALL.CA4 outside both directories stays as it was
// before any recalculation.
struct AfterTheLargestReturn : ::testing::Test {
  void SetUp() override {
    save_as(largest.fx, "BIG");
    save_simple_return(largest.fx, "SMALL", "ANN", 4500000, 400000);
    for (const char* dir : {"ALONE", "AFTER"}) std::filesystem::create_directory(path(dir));
    std::filesystem::copy_file(path("SMALL.CA4"), path("ALONE/SMALL.CA4"));
    std::filesystem::copy_file(path("SMALL.CA4"), path("AFTER/SMALL.CA4"));
    std::filesystem::copy_file(path("BIG.CA4"), path("AFTER/BIG.CA4"));
  }
  std::string path(const std::string& name) const { return (largest.fx.session.dir() / name).string(); }
  LargestReturn largest;
};

TEST_F(AfterTheLargestReturn, CheckGivesWhatTheReturnGivesAlone) {
  CliRun alone = run_cli(largest.fx.session, {"check", "-j", "1", path("ALONE/SMALL.CA4")});
  CliRun after = run_cli(largest.fx.session, {"check", "-j", "1", path("AFTER/BIG.CA4"), path("AFTER/SMALL.CA4")});
  ASSERT_EQ(alone.status, 0) << alone.err;
  ASSERT_EQ(after.status, 0) << after.err;
  // BIG's lines come first in the output; cutting at SMALL's path drops them, and cutting again at
  // the colon drops the directory, which differs between the runs.
  std::string small = after.out.substr(after.out.find(path("AFTER/SMALL.CA4")));
  EXPECT_EQ(small.substr(small.find(':')), alone.out.substr(alone.out.find(':')));
}

TEST_F(AfterTheLargestReturn, RecalcSavesWhatTheReturnSavesAlone) {
  ASSERT_EQ(run_cli(largest.fx.session, {"recalc", "-j", "1", path("ALONE/SMALL.CA4")}).status, 0);
  CliRun after = run_cli(largest.fx.session, {"recalc", "-j", "1", path("AFTER/BIG.CA4"), path("AFTER/SMALL.CA4")});
  ASSERT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(without_stamp(largest.fx.file("AFTER/SMALL.CA4")), without_stamp(largest.fx.file("ALONE/SMALL.CA4")));
  // Two files that recalc had left alone would also be equal, so this shows that SMALL was really
  // saved anew.
  EXPECT_NE(largest.fx.file("AFTER/SMALL.CA4"), largest.fx.file("SMALL.CA4"));
}

}  // namespace
