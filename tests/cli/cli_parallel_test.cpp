// Many returns at once: worker threads, each with a program context and a temp storage file of
// its own, give what one thread gives, file for file and in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_run.h"

using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_cli;
using testing_support::save_simple_return;
using testing_support::without_stamp;

namespace {

constexpr int kReturns = 40;

std::string name_of(int k) { return "R" + std::to_string(100 + k); }

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct ManyReturns : ::testing::Test {
  void SetUp() override {
    for (int k = 0; k < kReturns; ++k)
      save_simple_return(fx, name_of(k), "FILER", 1500000 + 173211 * k, 90000 * (k % 7), k % 3 ? 1 : 2);
    for (const char* dir : {"ONE", "MANY"}) {
      std::filesystem::create_directory(fx.session.dir() / dir);
      for (int k = 0; k < kReturns; ++k)
        std::filesystem::copy_file(fx.session.dir() / (name_of(k) + ".CA4"), fx.session.dir() / dir / (name_of(k) + ".CA4"));
    }
  }
  std::string dir(const char* name) const { return (fx.session.dir() / name).string(); }

  ReturnFixture fx;
};

TEST_F(ManyReturns, CheckOnManyThreadsGivesWhatOneThreadGives) {
  CliRun one = run_cli(fx.session, {"check", "--jobs", "1", dir("ONE")});
  CliRun many = run_cli(fx.session, {"check", "-j", "8", dir("ONE")});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(many.status, 0) << many.err;
  // One tax line a return; its findings follow it indented.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n') - count_of(one.out, "\n  "), kReturns);
  EXPECT_EQ(many.out, one.out);
}

TEST_F(ManyReturns, RecalcOnManyThreadsSavesWhatOneThreadSaves) {
  CliRun one = run_cli(fx.session, {"recalc", "-j", "1", dir("ONE")});
  CliRun many = run_cli(fx.session, {"recalc", "-j", "8", dir("MANY")});
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(many.status, 0) << many.err;
  for (int k = 0; k < kReturns; ++k) {
    std::string file = name_of(k) + ".CA4";
    EXPECT_NE(fx.file("ONE/" + file), fx.file(file)) << file << " was not recalculated";
    EXPECT_EQ(without_stamp(fx.file("MANY/" + file)), without_stamp(fx.file("ONE/" + file))) << file;
  }
  // Every worker's temp storage file went with it; the fixture's own program keeps its file.
  std::vector<std::string> temp_files;
  for (const auto& entry : std::filesystem::directory_iterator(fx.session.dir()))
    if (entry.path().filename().string().starts_with("TEMP!")) temp_files.push_back(entry.path().filename().string());
  EXPECT_EQ(temp_files, std::vector<std::string>{"TEMP!.S94"});
}

}  // namespace
