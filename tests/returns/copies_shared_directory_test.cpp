// Two programs started on one program directory: each keeps its return to itself, and a return
// file that one program saved and the other is saving is at every moment one whole return.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "forms/formhdlr.h"
#include "returns/returns.h"
#include "support/return_fixture.h"
#include "support/session.h"
#include "support/statement_keys.h"

using testing_support::kLine12;
using testing_support::kLine13;
using testing_support::kStatementForm;
using testing_support::ReturnFixture;
using testing_support::quit_unsaved;
using testing_support::Session;
using testing_support::statement_on;
using testing_support::statement_shows;
using testing_support::temp_storage_files;
namespace fs = std::filesystem;

namespace {

TEST(SharedDirectory, EachProgramKeepsItsOwnTempStorageFile) {
  Session a;
  a.start();
  a.type("11");
  statement_on(a, kLine12, "First", "100");
  statement_on(a, kLine13, "Second", "200");

  Session b;
  b.program().fs.map_drive('C', a.dir().string());
  b.start();
  b.type("11");
  statement_on(b, kLine12, "Other", "300");
  statement_on(b, kLine13, "More", "400");
  EXPECT_EQ(temp_storage_files(a.dir()).size(), 2u);
  EXPECT_TRUE(statement_shows(b, kLine12, "Other", "300.00"));
  quit_unsaved(b);
  ASSERT_TRUE(b.ended()) << b.dump();
  EXPECT_EQ(b.finish(), 0);

  EXPECT_EQ(temp_storage_files(a.dir()), std::vector<std::string>{"TEMP!.S94"});
  EXPECT_TRUE(statement_shows(a, kLine12, "First", "100.00"));
  EXPECT_TRUE(statement_shows(a, kLine13, "Second", "200.00"));
  quit_unsaved(a);
  EXPECT_EQ(a.finish(), 0);
  EXPECT_TRUE(temp_storage_files(a.dir()).empty());
}

constexpr int kSaves = 200;

// The return SMITH of a fixture: its taxpayer's first name, and statements on every line that
// takes one when asked (a longer file). Its drive C: is the directory of `home` when given.
void prepare(ReturnFixture& fx, const std::string& first_name, bool statements, ReturnFixture* home) {
  Program& p = fx.p();
  if (home) p.fs.map_drive('C', home->session.dir().string());
  forms::load_form(p, 1);
  const auto& fields = p.forms.form_set.fields;
  std::memset(fields[0].value, ' ', 20);
  std::memcpy(fields[0].value, first_name.data(), first_name.size());
  for (size_t i = 0; statements && i < fields.size(); ++i)
    if (fields[i].extra == kStatementForm) forms::add_copy(p, kStatementForm, 0, static_cast<int>(i));
  forms::load_form(p, 1);
  p.session.return_file_name = "SMITH   ";
}

// The first name and copy count of the return SMITH as the program loads it; empty when it
// does not load.
std::string loaded(Program& p) {
  p.session.return_file_name = "SMITH   ";
  if (!returns::load_return(p).ok()) return "";
  std::string name(reinterpret_cast<const char*>(p.forms.main_record.data()), 20);
  return name.substr(0, name.find_last_not_of(' ') + 1) + " " + std::to_string(p.forms.last_copy);
}

TEST(SharedDirectory, AReturnBeingSavedByTheOtherProgramLoadsWhole) {
  ReturnFixture alice, bob;
  prepare(alice, "ALICE", false, nullptr);
  prepare(bob, "BOB", true, &alice);
  ASSERT_TRUE(returns::save_return(alice.p()).ok());
  const std::string alices = "ALICE " + std::to_string(alice.p().forms.last_copy), bobs = "BOB " + std::to_string(bob.p().forms.last_copy);
  ASSERT_EQ(loaded(alice.p()), alices);
  for (int i = 0; i < kSaves; ++i) bob.session.keys().push_key('2');  // replace, no backup

  std::atomic<int> saved{0};
  std::thread saver([&] {
    for (int i = 0; i < kSaves; ++i) saved += returns::save_return(bob.p()).ok() ? 1 : 0;
  });
  int broken = 0;
  for (int i = 0; i < kSaves; ++i) {
    std::string seen = loaded(alice.p());
    if (seen != alices && seen != bobs) ++broken;
  }
  saver.join();
  EXPECT_EQ(broken, 0) << "of " << kSaves << " loads";
  EXPECT_EQ(saved, kSaves);
  EXPECT_EQ(loaded(alice.p()), bobs);
}

}  // namespace

namespace {

// Two programs saving the same return at the same moment: each save either lands whole or is
// refused because the other holds the temporary file; no load ever sees a mixture.
TEST(SharedDirectory, TwoProgramsSavingOneReturnAtOnceNeverMixIt) {
  ReturnFixture alice, bob;
  prepare(alice, "ALICE", true, nullptr);
  prepare(bob, "BOB", true, &alice);
  ASSERT_TRUE(returns::save_return(alice.p()).ok());
  const std::string alices = "ALICE " + std::to_string(alice.p().forms.last_copy);
  const std::string bobs = "BOB " + std::to_string(bob.p().forms.last_copy);
  for (int i = 0; i < kSaves; ++i) {
    alice.session.keys().push_key('2');
    bob.session.keys().push_key('2');
  }
  ReturnFixture reader;
  reader.p().fs.map_drive('C', alice.session.dir().string());

  std::atomic<int> saved{0};
  auto saves = [&](ReturnFixture& fx) {
    return std::thread([&] {
      for (int i = 0; i < kSaves; ++i) saved += returns::save_return(fx.p()).ok() ? 1 : 0;
    });
  };
  std::thread a = saves(alice), b = saves(bob);
  int broken = 0;
  for (int i = 0; i < kSaves; ++i) {
    std::string seen = loaded(reader.p());
    if (seen != alices && seen != bobs) ++broken;
  }
  a.join();
  b.join();
  EXPECT_EQ(broken, 0) << "of " << kSaves << " loads";
  EXPECT_GT(saved, 0);
  std::string last = loaded(reader.p());
  EXPECT_TRUE(last == alices || last == bobs) << last;
  EXPECT_FALSE(fs::exists(alice.session.dir() / "SMITH.$$$"));
}

}  // namespace
