// Keys typed while the terminal is too small: nothing reaches a screen the user cannot see.
#include <gtest/gtest.h>

#include <string>

#include "forms/layouts.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

std::string text_at(const uint8_t* record, int offset, int width) {
  std::string t(reinterpret_cast<const char*>(record + offset), static_cast<size_t>(width));
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

std::string main_text(Session& s, int line, int width) {
  return text_at(s.program().forms.main_record.data(), forms::fixed_binding(1)[line].offset, width);
}

TEST(KeysMends, KeysTypedWhileTheTerminalIsTooSmallAreIgnored) {
  Session s;
  s.start();
  s.type("11");
  s.keys().set_size(24, 80);
  s.type("Ann");
  s.press({key::kTab, key::kAltD, key::kAltQ, key::kF10, key::kEsc, key::kEnter});
  s.keys().set_size(25, 79);
  s.type("Bob");
  s.press({key::kF10, key::kEnter});
  s.keys().set_size(25, 80);

  ASSERT_FALSE(s.ended()) << s.dump();
  EXPECT_EQ(s.program().forms.current_form, 1) << s.dump();
  EXPECT_EQ(s.text(2, 2, 22), "Your name and address") << s.dump();
  EXPECT_EQ(main_text(s, 0, 20), "");

  // Large enough again: the keys reach the form.
  s.type("Cy");
  s.press({key::kTab});
  EXPECT_EQ(main_text(s, 0, 20), "Cy");
  s.finish();
}

}  // namespace
