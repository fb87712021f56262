// The print preview through the keys: the pages of a whole Form 540A on the screen, turned and
// scrolled, and nothing sent to a printer or a file.
#include <gtest/gtest.h>

#include <string>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// The number after "of" that follows the word on line 1: "Page 1 of 4" gives 4.
int count_after(const Session& s, const std::string& word) {
  std::string title = s.text(1);
  size_t at = title.find(" of ", title.find(word));
  return at == std::string::npos ? -1 : std::stoi(title.substr(at + 4));
}

TEST(PreviewSession, PagesTurnAndScrollAndNothingIsSent) {
  Session s;
  s.start();
  s.type("1A");
  s.type("MARY");
  s.press({key::kEnter});
  s.press(s.keys_to_line(2, forms::form540a::kFederalAgi));
  s.type("48250.75");
  s.press({key::kEnter});
  s.press({key::kF7});
  // The printer is the default LPT1, which no one has mapped: the preview never asks for it.
  s.press({'6'});
  EXPECT_FALSE(s.screen_contains("Printer not ready")) << s.dump();
  EXPECT_NE(s.text(1).find("PRINT PREVIEW   Page 1 of "), std::string::npos) << s.dump();
  EXPECT_NE(s.text(1).find("Lines 1-22 of "), std::string::npos) << s.dump();
  EXPECT_TRUE(s.screen_contains("First name and initial")) << s.dump();
  EXPECT_TRUE(s.screen_contains("  MARY")) << s.dump();
  const int pages = count_after(s, "Page");
  ASSERT_GE(pages, 3);
  const std::string of = " of " + std::to_string(pages);

  s.press({key::kPgDn});
  EXPECT_NE(s.text(1).find("Page 2" + of + "   Lines 1-22"), std::string::npos) << s.dump();
  EXPECT_TRUE(s.screen_contains("48,250.75")) << s.dump();
  std::string second_row = s.text(3);
  s.press({key::kDown});
  EXPECT_NE(s.text(1).find("Lines 2-23"), std::string::npos);
  EXPECT_EQ(s.text(2), second_row);
  s.press({key::kUp, key::kUp});
  EXPECT_NE(s.text(1).find("Lines 1-22"), std::string::npos);

  // PgDn past the last page stays there; End shows its last line; PgUp goes back to the first.
  for (int i = 0; i < pages; ++i) s.press({key::kPgDn});
  EXPECT_NE(s.text(1).find("Page " + std::to_string(pages) + of), std::string::npos) << s.dump();
  s.press({key::kEnd});
  std::string last = std::to_string(count_after(s, "Lines"));
  EXPECT_NE(s.text(1).find("-" + last + " of " + last), std::string::npos) << s.text(1);
  for (int i = 0; i < pages; ++i) s.press({key::kPgUp});
  EXPECT_NE(s.text(1).find("Page 1" + of), std::string::npos);

  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("Form 540A")) << s.dump();
  EXPECT_FALSE(s.screen_contains("PRINT PREVIEW"));
  EXPECT_FALSE(s.file_exists("TAX.LDT"));
  EXPECT_FALSE(s.file_exists("TAX.PDF"));
  s.finish();
}

TEST(PreviewSession, AClickOnTheChoiceOpensThePreviewAndTheWheelScrollsIt) {
  Session s;
  s.start();
  s.type("1A");
  s.press({key::kF7});
  int row = 0, col = 0;
  for (int r = 1; r <= 25 && row == 0; ++r)
    if (size_t at = s.text(r).find("6  Preview Whole Return"); at != std::string::npos) {
      row = r;
      col = static_cast<int>(at) + 1;
    }
  ASSERT_GT(row, 0) << s.dump();
  s.press({key::click(row, col + 5)});
  EXPECT_NE(s.text(1).find("PRINT PREVIEW   Page 1 of "), std::string::npos) << s.dump();
  EXPECT_NE(s.text(1).find("Lines 1-22"), std::string::npos) << s.dump();
  s.press({key::kWheelDown, key::kWheelDown});
  EXPECT_NE(s.text(1).find("Lines 3-24"), std::string::npos) << s.dump();
  s.press({key::kWheelUp});
  EXPECT_NE(s.text(1).find("Lines 2-23"), std::string::npos);
  // The key bar's F10 label leaves.
  s.press({key::click(25, 75)});
  EXPECT_FALSE(s.screen_contains("PRINT PREVIEW")) << s.dump();
  s.finish();
}

}  // namespace
