// The definition readers when the form definition file goes away or comes back during a session:
// the return in memory stays as it is, the failure is reported, and the next read tries again.
#include <gtest/gtest.h>

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

constexpr const char* kDiskMessage = "Program disk not in B: or not installed";

int32_t main_amount(Session& s, int line) {
  return forms::get_amount(s.program().forms.main_record.data() + forms::fixed_binding(1)[line].offset);
}

// A new Form 540 with wages of 1234.50, the cursor on the federal AGI line (which opens a
// statement with F6).
void start_return_with_wages(Session& s) {
  std::vector<int> to_wages = s.keys_to_line(1, forms::f540::kStateWages);
  s.start();
  s.type("11");
  s.press(to_wages);
  s.type("1234.5");
  s.press({key::kTab});
  ASSERT_EQ(main_amount(s, forms::f540::kStateWages), 123450) << s.dump();
}

TEST(DefinitionsGoneMidSession, OpeningAFormFailsAndTheReturnStaysUntilTheFileIsBack) {
  struct Case {
    const char* how;
    std::vector<int> keys;
    std::string search;  // typed into the forms list after the keys
    const char* title;   // on the form that opens
  } cases[] = {
      {"F6 on a line", {key::kF6}, "", "Form 540 Line 13"},
      {"the forms list", {key::kF8}, "est", "Estimated"},
  };
  for (const Case& c : cases) {
    Session s;
    const std::string definitions = s.read_file("CA94.S94");
    start_return_with_wages(s);
    s.remove_file("CA94.S94");
    s.press(c.keys);
    if (!c.search.empty()) {
      s.type(c.search);
      s.press({key::kEnter});
    }
    Program& p = s.program();
    EXPECT_TRUE(s.screen_contains(kDiskMessage)) << c.how << "\n" << s.dump();
    EXPECT_EQ(main_amount(s, forms::f540::kStateWages), 123450) << c.how;
    EXPECT_EQ(p.forms.last_copy, testing_support::kNewReturnCopies) << c.how;
    if (!c.search.empty()) s.press({key::kEsc});
    EXPECT_TRUE(s.screen_contains("1234.50")) << c.how << "\n" << s.dump();

    s.write_file("CA94.S94", definitions);
    s.press(c.keys);
    if (!c.search.empty()) {
      s.type(c.search);
      s.press({key::kEnter});
    }
    EXPECT_EQ(p.forms.last_copy, testing_support::kNewReturnCopies + 1) << c.how << "\n" << s.dump();
    EXPECT_TRUE(s.screen_contains(c.title)) << c.how << "\n" << s.dump();
    s.press({key::kEsc});
    if (!c.search.empty()) s.press({key::kEsc});
    s.press({key::kF2, key::kEnter});
    s.type("T9");
    s.press({key::kF2});
    EXPECT_TRUE(s.file_exists("T9.CA4")) << c.how << "\n" << s.dump();
    EXPECT_FALSE(s.screen_contains("Can't write tax return to disk")) << c.how << "\n" << s.dump();
    EXPECT_EQ(main_amount(s, forms::f540::kStateWages), 123450) << c.how;
    s.finish();
  }
}

}  // namespace
