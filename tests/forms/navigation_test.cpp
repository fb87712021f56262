// Moving among the lines of screens and form pages, and field-by-field entry on a screen.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "forms/formhdlr.h"
#include "forms/navigation.h"
#include "screen/screen.h"
#include "support/bare_program.h"

using namespace testing_support;

namespace {

std::string field(int row, int col, int kind, int length, bool protect = false,
                  const std::string& field_string = "") {
  std::string r{static_cast<char>(row), static_cast<char>(col), static_cast<char>(kind),
                static_cast<char>(length | (protect ? 0x80 : 0))};
  if (field_string.empty()) return r + "\xFF";
  return r + '\0' + field_string + "\xFF";
}

// Screen 1: lines 0 to 5 on rows 3, 3, 3, 4, 5, 5 (1, 3 and 5 protected); screen 2: lines 6, 7.
struct ScreenNavigation : ::testing::Test {
  void SetUp() override {
    bp.load_screens(screen_start(1) + field(3, 10, 0, 5) + field(3, 30, 0, 5, true) + field(3, 50, 0, 5) +
                    field(4, 10, 0, 5, true) + field(5, 10, 0, 5) + field(5, 30, 0, 5, true) + screen_start(2) +
                    field(3, 10, 0, 5) + field(4, 10, 0, 5) + "~");
    forms::select_tables(*bp, 0);
    pages = forms::pages_of(*bp, 0);
  }
  BareProgram bp;
  forms::Pages pages;
};

TEST_F(ScreenNavigation, StepsStayOnTheirScreen) {
  const Program& p = *bp;
  struct Case {
    const char* step;
    int page;
    int from;
    int to;
  };
  const Case cases[] = {
      {"next", 1, 0, 2},     {"next", 1, 2, 4},
      {"next", 1, 4, 0},  // Tab on the last line wraps to the first line of the same screen
      {"next", 2, 7, 6},     {"previous", 1, 4, 2},
      {"previous", 1, 0, 4}, {"previous", 2, 6, 7},
      {"row", 1, 0, 4},  // Down skips the lines of the same row and the protected ones
      {"row", 1, 2, 4},      {"row", 1, 4, 0},
      {"row", 2, 6, 7},
  };
  for (const Case& c : cases) {
    std::string step = c.step;
    int got = step == "next"       ? forms::next_line(p, pages, c.page, c.from)
              : step == "previous" ? forms::previous_line(p, pages, c.page, c.from)
                                   : forms::next_row(p, pages, c.page, c.from);
    EXPECT_EQ(got, c.to) << c.step << " from " << c.from;
  }
  EXPECT_EQ(forms::first_line(p, pages, 1), 0);
  EXPECT_EQ(forms::last_line(p, pages, 1), 4);
  EXPECT_EQ(forms::first_line(p, pages, 2), 6);
}

TEST_F(ScreenNavigation, ScreensAreThePagesOfTheScreenSet) {
  const Program& p = *bp;
  EXPECT_EQ(pages.first_page, 0);
  EXPECT_EQ(pages.last_page, 2);
  EXPECT_EQ(forms::page_of(p, pages, 0), 1);
  EXPECT_EQ(forms::page_of(p, pages, 5), 1);
  EXPECT_EQ(forms::page_of(p, pages, 6), 2);
  EXPECT_EQ(forms::page_of(p, pages, 200), 2);
}

// Form 13 with its pages from global page 50: page 1 holds lines 0 (protected) and 1, page 2
// none, page 3 lines 2 and 3 (protected).
struct FormNavigation : ::testing::Test {
  void SetUp() override {
    std::string bytes = screen_start(1) + field(3, 10, 5, 10, true) + field(4, 10, 5, 10) + screen_start(3) +
                        field(3, 10, 5, 10) + field(4, 10, 5, 10, true) + "~";
    screen::read_definition_records(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 50, set,
                                    bp->screen.pages);
    bp->form_table[13].first_global_page = 50;
    bp->form_table[13].last_page = static_cast<uint8_t>(set.last_page);
    bp->forms.current_set = &set;
    pages = forms::pages_of(*bp, 13);
  }
  BareProgram bp;
  screen::DefinitionSet set;
  forms::Pages pages;
};

TEST_F(FormNavigation, PagesWrapAndLinesStayOnTheirPage) {
  const Program& p = *bp;
  EXPECT_EQ(forms::next_page(pages, 1), 2);
  EXPECT_EQ(forms::next_page(pages, 3), 1);
  EXPECT_EQ(forms::previous_page(pages, 1), 3);
  EXPECT_EQ(forms::previous_page(pages, 3), 2);
  EXPECT_EQ(forms::first_line(p, pages, 1), 1);
  EXPECT_EQ(forms::last_line(p, pages, 3), 2);
  // Tab on page 3's only enterable line comes back to it rather than going to page 1.
  EXPECT_EQ(forms::next_line(p, pages, 3, 2), 2);
  EXPECT_EQ(forms::previous_line(p, pages, 3, 2), 2);
  EXPECT_EQ(forms::page_of(p, pages, 1), 1);
  EXPECT_EQ(forms::page_of(p, pages, 2), 3);
}

// Screen 1 with a choice "1-3" (line 0), a directory (line 1) and a protected line.
struct ScreenEntry : ::testing::Test {
  void SetUp() override {
    bp.load_screens(screen_start(1) + text_item(3, 5, "Settings") + field(5, 20, 1, 1, false, "1-3") +
                    field(6, 20, 0, 6, false, "DIR") + field(7, 20, 0, 6, true) + "~");
    auto& fields = bp->screen.screen_set.fields;
    fields[0].value = choice.data();
    fields[1].value = dir.data();
    fields[2].value = fixed.data();
    std::string d = "A:\\   ";
    std::copy(d.begin(), d.end(), dir.begin());
    screen::put_text(*bp, 5, 20, "1");
    screen::put_text(*bp, 6, 20, d);
    screen::add_active_key(*bp, key::kEsc);
    screen::set_key(*bp, 10, 4);
  }
  int run(int wrap_result) { return forms::screen_entry(*bp, 1, wrap_result); }

  BareProgram bp;
  std::array<uint8_t, 2> choice{'1', 0};
  std::array<uint8_t, 8> dir{};
  std::array<uint8_t, 8> fixed{};
};

TEST_F(ScreenEntry, RefusedFieldIsEditedAgainAndWrappingEndsTheEntry) {
  bp.keys->push_text("5");  // refused: "Invalid value", the same line again
  bp.keys->push_text("2");
  bp.keys->push_text("c");
  bp.keys->push_key(key::kTab);
  EXPECT_EQ(run(key::kEnter), key::kEnter);
  EXPECT_EQ(choice[0], '2');
  EXPECT_EQ(std::string(dir.begin(), dir.begin() + 6), "C:\\   ");
  EXPECT_EQ(bp.keys->bells(), 1);
}

TEST_F(ScreenEntry, WithoutAWrapResultTabCyclesUntilAHotKey) {
  // Tab twice comes back to the first line, Up from there goes to the last and back up.
  for (int k : {key::kTab, key::kTab, key::kUp, key::kUp}) bp.keys->push_key(k);
  bp.keys->push_text("3");
  bp.keys->push_key(key::kF10);
  EXPECT_EQ(run(0), key::kF10);
  EXPECT_EQ(choice[0], '3');
}

TEST_F(ScreenEntry, HotKeysEndTheEntryAndHelpSkipsTheCheck) {
  const std::pair<int, int> cases[] = {{key::kF1, 1}, {key::kEsc, 0}};
  for (auto [hot, skips] : cases) {
    SetUp();
    bp.keys->push_text("9");
    bp.keys->push_key(key::kLeft);
    if (!skips) bp.keys->push_text("2");
    bp.keys->push_key(hot);
    if (hot == key::kF1) screen::set_key(*bp, 1, 1);
    EXPECT_EQ(run(0), hot);
    EXPECT_EQ(choice[0], skips ? '9' : '2');
  }
}

}  // namespace
