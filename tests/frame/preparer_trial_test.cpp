// Whole sessions from a preparer's trial: what the form loop and the save screen must get right
// when a preparer wanders between dialogs, lists and forms.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;
namespace fs = std::filesystem;

namespace {

constexpr const char* kQuitQuestion = "OK to quit without saving tax return?";

// A new Form 540 saved as ONE.
void saved_as_one(Session& s) {
  s.start();
  s.type("11");
  s.type("ANN");
  s.press({key::kF2, key::kEnter});
  s.type("ONE");
  s.press({key::kF2});
  ASSERT_EQ(s.text(1, 55, 64), "[ONE     ]") << s.dump();
}

// A list drawn over the form after an amount was typed leaves nothing of itself behind.
TEST(PreparerTrial, AListOverTheFormIsGoneAfterAnEdit) {
  for (int list : {key::kF8, key::kAltR}) {
    SCOPED_TRACE(list);
    Session s;
    s.start();
    s.type("11");
    s.press(s.keys_to_line(1, forms::form540::kStateWages));
    s.type("45000");
    s.press({list});
    ASSERT_TRUE(s.screen_contains("\xC9\xCD")) << s.dump();  // the list's frame
    s.press({key::kEsc});
    EXPECT_FALSE(s.screen_contains("\xC9\xCD")) << s.dump();
    EXPECT_FALSE(s.screen_contains("\xBA")) << s.dump();
  }
}

// Looking at the save screen and leaving it changes nothing: leaving the return does not ask.
TEST(PreparerTrial, TheSaveScreenLeftWithEscKeepsTheReturnSaved) {
  Session s;
  saved_as_one(s);
  s.press({key::kF2, key::kEsc});
  s.press({key::kEsc});
  EXPECT_FALSE(s.screen_contains(kQuitQuestion)) << s.dump();
  s.finish();
}

// A save that was refused leaves the return under the name it had.
TEST(PreparerTrial, ARefusedSaveKeepsTheReturnsName) {
  Session s;
  s.write_file("RO.CA4", "the old return");
  fs::permissions(s.dir() / "RO.CA4", fs::perms::owner_read | fs::perms::group_read);
  saved_as_one(s);
  s.type("B");
  s.press({key::kF2, key::kEnter, key::kCtrlEnd});
  s.type("RO");
  s.press({key::kF2});
  ASSERT_TRUE(s.screen_contains("Can't write tax return to disk")) << s.dump();
  s.press({key::kEsc});
  EXPECT_EQ(s.text(1, 55, 64), "[ONE     ]") << s.dump();
  EXPECT_EQ(s.read_file("RO.CA4"), "the old return");
  s.finish();
}

}  // namespace

namespace {

// Quitting the return from its main form, reached through Alt-R from a supporting form, leaves
// the return: no form loop below it takes over.
TEST(PreparerTrial, QuittingFromAMainFormReachedThroughAltRLeavesTheReturn) {
  Session s;
  s.start();
  s.type("1A");
  s.press({key::kF8});
  s.type("est");
  s.press({key::kEnter});
  ASSERT_TRUE(s.screen_contains("ESTIMATED TAX PAYMENTS")) << s.dump();
  s.type("300");
  s.press({key::kEnter, key::kAltR, key::kHome, key::kEnter});
  ASSERT_TRUE(s.screen_contains("Form 540A")) << s.dump();
  s.press({key::kEsc});
  ASSERT_TRUE(s.screen_contains(kQuitQuestion)) << s.dump();
  s.type("Y");
  EXPECT_FALSE(s.screen_contains("ESTIMATED TAX PAYMENTS")) << s.dump();
  EXPECT_FALSE(s.screen_contains(kQuitQuestion)) << s.dump();
  EXPECT_EQ(s.text(24, 4, 9), std::string(6, ' ')) << s.dump();
  s.finish();
}

}  // namespace

namespace {

// A form opened from the forms list is tagged with the line it hangs on at once, as F6 tags it.
TEST(PreparerTrial, AFormAddedFromTheFormsListShowsItsLineInTheCopiesList) {
  Session s;
  s.start();
  s.type("1A");
  s.press({key::kF8});
  s.type("est");
  s.press({key::kEnter});
  ASSERT_TRUE(s.screen_contains("ESTIMATED TAX PAYMENTS")) << s.dump();
  s.press({key::kAltR});
  bool tagged = false;
  for (int row = 1; row <= 25; ++row) {
    std::string text = s.text(row);
    if (text.find("Estimated Payments") != std::string::npos) tagged = text.find(" 25 ") != std::string::npos;
  }
  EXPECT_TRUE(tagged) << s.dump();
  s.finish();
}

}  // namespace
