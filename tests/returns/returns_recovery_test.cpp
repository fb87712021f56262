// A terminal that goes away, or a termination signal, while a return has unsaved changes: the
// return is kept in its recovery file, and the next start offers it.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "frame/program.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace fs = std::filesystem;

// A new Form 540 with a name typed on its first line.
void typed_return(Session& s, const std::string& name) {
  s.start();
  s.type("11");
  s.type(name);
  s.press({key::kEnter});
}

// A second run of the program over the files the first one left.
void start_after(Session& first, Session& next) {
  for (const auto& e : fs::directory_iterator(first.dir())) {
    std::string ext = e.path().extension().string();
    if (ext == ".RCV" || ext == ".CA4" || ext == ".OPT")
      fs::copy_file(e.path(), next.dir() / e.path().filename(), fs::copy_options::overwrite_existing);
  }
  next.start();
}

TEST(Recovery, AnEndRequestKeepsTheUnsavedReturnAndTheNextStartOffersIt) {
  for (int signal : {SIGHUP, SIGTERM}) {
    Session s;
    typed_return(s, "SMOKEY");
    s.keys().request_end(signal);
    s.settle();
    ASSERT_TRUE(s.ended()) << s.dump();
    EXPECT_EQ(s.finish(), 128 + signal);
    EXPECT_TRUE(s.file_exists("UNNAMED!.RCV")) << signal;
    EXPECT_FALSE(s.file_exists("TEMP!.S94")) << signal;
    EXPECT_TRUE(s.file_exists("CA94.OPT")) << signal;

    Session next;
    start_after(s, next);
    EXPECT_TRUE(next.screen_contains("A new return was not saved when the program stopped. Recover it?")) << next.dump();
    next.press({'Y'});
    EXPECT_TRUE(next.screen_contains("SMOKEY")) << next.dump();
    EXPECT_EQ(next.text(1, 55, 64), "[        ]");
    EXPECT_FALSE(next.program().session.saved);
    EXPECT_FALSE(next.file_exists("UNNAMED!.RCV"));
    next.finish();
  }
}

// The end request comes while a field is typed in: what is typed is kept, as leaving the field
// would keep it, the field before it too.
TEST(Recovery, WhatIsTypedInTheFieldIsKept) {
  for (int signal : {SIGINT, SIGQUIT, SIGHUP}) {
    Session s;
    typed_return(s, "SMOKEY");
    s.press({key::kTab});
    s.type("HALFWAY");
    s.keys().request_end(signal);
    s.settle();
    ASSERT_TRUE(s.ended()) << s.dump();
    EXPECT_EQ(s.finish(), 128 + signal);

    Session next;
    start_after(s, next);
    next.press({'Y'});
    EXPECT_TRUE(next.screen_contains("SMOKEY")) << next.dump();
    EXPECT_TRUE(next.screen_contains("HALFWAY")) << next.dump();
    next.finish();
  }
}

// A named return comes back under its name; answering no leaves the file to be offered again.
TEST(Recovery, ANamedReturnComesBackUnderItsName) {
  Session s;
  typed_return(s, "SMOKEY");
  s.press({key::kF2, key::kEnter});
  s.type("SMITH");
  s.press({key::kF2});
  ASSERT_TRUE(s.file_exists("SMITH.CA4"));
  s.type("JONES");
  s.press({key::kEnter});
  s.keys().request_end(SIGHUP);
  s.settle();
  ASSERT_TRUE(s.ended()) << s.dump();
  s.finish();
  ASSERT_TRUE(s.file_exists("SMITH.RCV"));

  Session declined;
  start_after(s, declined);
  const std::string question = "Return SMITH was not saved when the program stopped. Recover it?";
  EXPECT_TRUE(declined.screen_contains(question)) << declined.dump();
  declined.press({'N'});
  EXPECT_TRUE(declined.screen_contains("MAIN MENU")) << declined.dump();
  EXPECT_TRUE(declined.file_exists("SMITH.RCV"));
  declined.finish();

  Session taken;
  start_after(s, taken);
  EXPECT_TRUE(taken.screen_contains(question)) << taken.dump();
  taken.press({'Y'});
  EXPECT_EQ(taken.text(1, 55, 64), "[SMITH   ]") << taken.dump();
  EXPECT_TRUE(taken.screen_contains("JONES")) << taken.dump();
  EXPECT_FALSE(taken.file_exists("SMITH.RCV"));
  taken.finish();
}

std::vector<int> statement_lines(Session& s) {
  std::vector<int> out;
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == 28 && !fields[i].is_protected()) out.push_back(static_cast<int>(i));
  return out;
}

// The copies swapped out to the temp storage file are kept too, even after another program
// ran and the file was closed for it.
TEST(Recovery, StatementsSwappedOutAreKept) {
  Session s;
  s.start();
  s.type("11");
  std::vector<int> lines = statement_lines(s);
  ASSERT_GE(lines.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    s.press(s.keys_to_line(1, lines[k]));
    s.press({key::kF6});
    s.press(s.keys_to_line(28, 3));
    s.type(k == 0 ? "First statement" : "Second statement");
    s.press({key::kEnter});
    s.type("10");
    s.press({key::kEnter, key::kEsc});
  }
  s.press({key::kEsc, 'Y'});
  s.press({'6', '1', key::kEsc});  // another program, not set up
  ASSERT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  s.keys().request_end(SIGHUP);
  s.settle();
  ASSERT_TRUE(s.ended());
  s.finish();

  Session next;
  start_after(s, next);
  next.press({'Y'});
  for (int k = 0; k < 2; ++k) {
    next.press(next.keys_to_line(1, lines[k]));
    next.press({key::kF6});
    EXPECT_TRUE(next.screen_contains(k == 0 ? "First statement" : "Second statement")) << next.dump();
    next.press({key::kEsc});
  }
  next.finish();
}

// Nothing unsaved, nothing kept.
TEST(Recovery, AReturnWithoutChangesLeavesNoRecoveryFile) {
  Session s;
  s.start();
  s.type("11");
  s.keys().request_end(SIGTERM);
  s.settle();
  ASSERT_TRUE(s.ended());
  s.finish();
  for (const auto& e : fs::directory_iterator(s.dir())) EXPECT_NE(e.path().extension(), ".RCV") << e.path();
}

}  // namespace
