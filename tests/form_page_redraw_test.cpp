// A whole session: a page reached right after an edit is drawn on a clean screen, so nothing of
// the page before shows through.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

TEST(FormPages, APageReachedAfterAnEditShowsNothingOfThePageBefore) {
  for (int k : {key::kPgDn, key::kAlt1 + 1}) {
    SCOPED_TRACE(k);
    Session s;
    s.start();
    s.type("11");
    s.type("ann");
    s.press({k});
    EXPECT_EQ(s.text(24, 69, 79), "PG  2 of  6") << s.dump();
    EXPECT_FALSE(s.screen_contains("Your name and address")) << s.dump();
    EXPECT_FALSE(s.screen_contains("Social security no.")) << s.dump();
    EXPECT_TRUE(s.screen_contains("Exemptions")) << s.dump();
  }
}

}  // namespace
