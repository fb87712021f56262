// Control keys that a terminal would turn into signals arrive as keys in the program's raw mode:
// Ctrl-C (and Ctrl-\) typed in a form change nothing in the return.
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlBackslash = 28;

TEST(ControlKeys, InterruptAndQuitTypedInAFormChangeNothing) {
  for (int k : {kCtrlC, kCtrlBackslash}) {
    Session s;
    s.start();
    s.type("11");
    ASSERT_TRUE(s.screen_contains("First name")) << s.dump();
    const std::string row3 = s.text(3);
    s.press({k, k});
    EXPECT_EQ(s.text(3), row3) << k;
    EXPECT_TRUE(s.program().session.saved) << k;
    // Nothing to save: Esc leaves the return without the question about unsaved changes.
    s.press({key::kEsc});
    EXPECT_FALSE(s.screen_contains("OK to quit without saving tax return?")) << s.dump();
    EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
    s.press({'Q'});
    EXPECT_EQ(s.finish(), 0) << k;
  }
}

}  // namespace
