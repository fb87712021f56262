// The pick list on the headless console: moving and paging, marks, type-ahead search, the
// optional returns and what the box shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/pick_list.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "screen/screen.h"
#include "support/bare_program.h"

using namespace testing_support;
using forms::PickEntry;
using forms::PickList;

namespace {

// Every role its own attribute, so that a cell tells which role drew it.
constexpr screen::Attributes kDistinct{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B};

// The 17 list rows are screen rows 6 to 22, directly above the bottom frame on row 23.
constexpr int kBoxLeft = 4, kBottom = 23, kFirstRow = 6, kRows = 17;

// Pads to two digits, so that below 100 each text is eight characters wide and fills columns 12 to
// 19.
std::string entry_text(int i) { return (i < 10 ? "Entry 0" : "Entry ") + std::to_string(i); }

// Builds a list whose entries have only their first text filled. The numbers in headings are used
// as indexes unchecked, so they must be below count.
PickList list_of(int count, std::vector<int> headings = {}) {
  PickList l;
  l.box_top = 3, l.box_left = kBoxLeft, l.box_bottom = kBottom, l.box_right = 78;
  l.first_row = kFirstRow, l.rows = kRows;
  l.mark_col = 11;
  l.text_cols = {12, 32, 50, 60};
  for (int i = 0; i < count; ++i) {
    PickEntry e;
    e.texts[0] = entry_text(i);
    l.entries.push_back(e);
  }
  for (int h : headings) l.entries[h].heading = true;
  return l;
}

// One program with its own console and key queue. Tests make a new one per case, so that keys left
// unread or cells drawn by one case cannot reach the next.
struct ListRun {
  BareProgram bp;
  ListRun() { bp->screen.attr = kDistinct; }
  int operator()(PickList& l, const std::vector<int>& keys) {
    // The whole sequence is queued before the list starts. It has to end with a key that makes the
    // list return, otherwise the console runs out of input and throws.
    for (int k : keys) bp.keys->push_key(k);
    return forms::pick_list(*bp, l);
  }
  uint8_t attr(int row, int col) { return bp->console.cell(row, col).attr; }
  uint8_t ch(int row, int col) { return bp->console.cell(row, col).ch; }
};

// One character per entry in list order, a space for an unmarked one, so a whole list of marks
// compares as a single string.
std::string marks(const PickList& l) {
  std::string s;
  for (const auto& e : l.entries) s += static_cast<char>(e.mark);
  return s;
}

// What the bottom frame shows in the four columns where PGUP or PGDN is absent.
const std::string kFrame4 = "\xCD\xCD\xCD\xCD";

TEST(PickList, MovesSkipHeadingsAndScroll) {
  using namespace key;
  // current is the entry chosen and top the entry on the first visible row. Seventeen Downs from
  // entry 1 reach 18, and with 17 rows the top becomes 18 - 16 = 2. Repeated PgDn moves the top to
  // 17 and 34, then only the current entry goes on to 39.
  struct Case {
    std::vector<int> keys;
    int current, top;
  } cases[] = {
      {{kDown, kUp, kUp}, 1, 0},  // entry 0 is a heading: Up stops on entry 1
      {{kTab, kShiftTab, kShiftTab}, 1, 0},
      {{kEnd, kHome}, 1, 0},
      {{kEnd, kDown, kDown}, 39, 39},  // the last entry stays
      {{kEnd, kUp}, 38, 38},
      {std::vector<int>(17, kDown), 18, 2},  // leaving the view downwards: last visible
      {{kPgDn}, 17, 17},
      {{kPgDn, kTab, kTab, kTab}, 21, 17},  // over the heading at 20
      {{kPgDn, kShiftTab}, 16, 16},         // leaving the view upwards: first visible
      {{kPgDn, kPgUp}, 1, 0},
      {{kPgDn, kPgDn, kPgDn, kPgDn}, 39, 34},
  };
  for (const auto& c : cases) {
    ListRun run;
    // Headings at 0 and 20 cover both a list that opens with one and one met halfway.
    PickList l = list_of(40, {0, 20});
    std::vector<int> keys = c.keys;
    // Enter ends the run and returns the current entry, so the result can be compared with
    // l.current.
    keys.push_back(kEnter);
    EXPECT_EQ(run(l, keys), c.current) << c.keys.size() << " keys, first " << c.keys[0];
    EXPECT_EQ(l.current, c.current);
    EXPECT_EQ(l.top, c.top) << c.keys.size() << " keys, first " << c.keys[0];
  }
}

TEST(PickList, StartsOnAnEntryThatCanBeChosenAndInView) {
  ListRun run;
  PickList l = list_of(40, {0, 20});
  // Entry 20 is a heading, so the start moves to 21. That lies outside the view of entries 0 to
  // 16, and the list scrolls to put it on the first row, not on the last, which would give a top
  // of 5.
  l.top = 0, l.current = 20;
  EXPECT_EQ(run(l, {key::kEnter}), 21);
  EXPECT_EQ(l.top, 21);
}

TEST(PickList, PageDownFromTheTopShowsTheNextView) {
  ListRun run;
  PickList l = list_of(40);
  // Cancelling still leaves top and current in the list as the keys set them.
  EXPECT_EQ(run(l, {key::kPgDn, key::kEsc}), forms::kPickCancelled);
  EXPECT_EQ(l.top, 17);
  EXPECT_EQ(l.current, 17);
  for (int r = 0; r < kRows; ++r) EXPECT_EQ(run.bp.text(kFirstRow + r, 12, 19), entry_text(17 + r)) << r;
  // The bar runs from the first text column to column 77. Column 5, left of the marks, keeps the
  // window attribute.
  EXPECT_EQ(run.attr(kFirstRow, 12), kDistinct.bar);
  EXPECT_EQ(run.attr(kFirstRow, 77), kDistinct.bar);
  EXPECT_EQ(run.attr(kFirstRow, 5), kDistinct.window);
  EXPECT_EQ(run.attr(kFirstRow + 1, 12), kDistinct.window);
}

TEST(PickList, RowsShowMarksTextsAndBlanksBelowTheLastEntry) {
  ListRun run;
  PickList l = list_of(3);
  l.entries[1].mark = forms::kCheckMark;
  l.entries[1].bright = true;
  // Fourth text of the entry, drawn at text_cols[3], column 60, although the texts between are
  // empty.
  l.entries[2].texts[3] = "fourth";
  EXPECT_EQ(run(l, {key::kEsc}), forms::kPickCancelled);
  EXPECT_EQ(run.ch(kFirstRow + 1, 11), forms::kCheckMark);
  EXPECT_EQ(run.attr(kFirstRow + 1, 11), kDistinct.bright);
  EXPECT_EQ(run.attr(kFirstRow + 1, 12), kDistinct.bright);
  EXPECT_EQ(run.attr(kFirstRow + 2, 12), kDistinct.window);
  EXPECT_EQ(run.bp.text(kFirstRow + 2, 60, 65), "fourth");
  // Columns 5 to 77 make 73 blanks, the full inside width of the box.
  EXPECT_EQ(run.bp.text(kFirstRow + 3, kBoxLeft + 1, 77), std::string(77 - kBoxLeft, ' '));
  EXPECT_EQ(run.attr(kFirstRow + 3, 40), kDistinct.window);
}

TEST(PickList, BottomFrameKeyBarAndPositionMarker) {
  using namespace key;
  // PGUP shows when entries lie above the view and PGDN when some lie below. Ten entries fit into
  // 17 rows and show neither. The counter is one-based: PgDn and Down reach entry 18, shown as 19.
  struct Case {
    int count;
    bool f3, marking;
    std::vector<int> keys;
    std::string pgup, pgdn, counter;
    int marker_row;
  } cases[] = {
      {10, false, false, {}, kFrame4, kFrame4, "", kFirstRow},
      {40, false, false, {}, kFrame4, "PGDN", "", kFirstRow},
      {40, true, true, {kPgDn, kDown}, "PGUP", "PGDN", " (Cursor on # 19 of  40) ", kFirstRow + 7},
      {40, true, false, {kEnd}, "PGUP", kFrame4, " (Cursor on # 40 of  40) ", kFirstRow + kRows - 1},
      {1, true, false, {}, kFrame4, kFrame4, " (Cursor on #  1 of   1) ", kFirstRow},
  };
  for (const auto& c : cases) {
    ListRun run;
    PickList l = list_of(c.count);
    l.f3_returns = c.f3, l.marking = c.marking;
    std::vector<int> keys = c.keys;
    keys.push_back(kEsc);
    run(l, keys);
    std::string what = std::to_string(c.count) + " entries, current " + std::to_string(l.current);
    EXPECT_EQ(run.bp.text(kBottom, kBoxLeft + 2, kBoxLeft + 5), c.pgup) << what;
    // A hint is drawn in the window attribute, while the plain frame in its place has the bright
    // one.
    EXPECT_EQ(run.attr(kBottom, kBoxLeft + 2), c.pgup == "PGUP" ? kDistinct.window : kDistinct.bright) << what;
    EXPECT_EQ(run.bp.text(kBottom, kBoxLeft + 8, kBoxLeft + 11), c.pgdn) << what;
    EXPECT_EQ(run.attr(kBottom, kBoxLeft + 8), c.pgdn == "PGDN" ? kDistinct.window : kDistinct.bright) << what;
    // The counter depends on f3_returns alone. Its 25 characters fill columns 18 to 42; without it
    // the frame goes on unbroken.
    if (c.f3) EXPECT_EQ(run.bp.text(kBottom, kBoxLeft + 14, kBoxLeft + 38), c.counter) << what;
    else EXPECT_EQ(run.ch(kBottom, kBoxLeft + 14), 0xCD) << what;
    // Exactly one row of the left frame carries the marker, 178 instead of 186. It follows the
    // position within the whole list: entry 18 of 40 puts it on row 13, the last entry on row 22.
    for (int r = kFirstRow; r < kFirstRow + kRows; ++r)
      EXPECT_EQ(run.ch(r, kBoxLeft), r == c.marker_row ? 178 : 186) << what << ", row " << r;
    // Each key has eight columns on row 25, starting at 8 * (n - 1) + 1: 17 for F3, 65 for F9 and
    // 73 for F10. A key without a function keeps its number but loses its label.
    EXPECT_EQ(run.bp.text(25, 73, 80), "F0Return") << what;
    EXPECT_EQ(run.bp.text(25, 17, 24), c.f3 ? "F3ChgDir" : "F3      ") << what;
    EXPECT_EQ(run.bp.text(25, 65, 72), c.marking ? "F9  ALL " : "F9      ") << what;
  }
}

// Enter returns the current entry in all three cases. If entry 3 is already marked, the result is
// still 1 but the marks stay as they were, so the return value and the marks can name different
// entries.
TEST(PickList, EnterMarksTheChoiceOnlyWhenMarkingAndNothingIsMarked) {
  struct Case {
    bool marking;
    int already_marked;  // -1 for none
    std::string marks;
  } cases[] = {
      {true, -1, " \xFB  "},
      {true, 3, "   \xFB"},
      {false, -1, "    "},
  };
  for (const auto& c : cases) {
    ListRun run;
    PickList l = list_of(4);
    l.marking = c.marking;
    if (c.already_marked >= 0) l.entries[c.already_marked].mark = forms::kCheckMark;
    EXPECT_EQ(run(l, {key::kDown, key::kEnter}), 1);
    EXPECT_EQ(marks(l), c.marks) << c.marking << " " << c.already_marked;
  }
}

TEST(PickList, MarkKeys) {
  using namespace key;
  // Space toggles a mark, '+' sets it, '-' clears it, and each then moves on one entry; F9 marks
  // all without moving. With digit marks, '3' and '7' mark entries 0 and 1, Up goes back to 1, and
  // Space clears the 7. Digit marks work without marking, but Space and F9 do not.
  struct Case {
    bool digits, marking;
    std::vector<int> keys;
    std::string marks;
    int current;
  } cases[] = {
      {false, true, {' '}, "\xFB    ", 1},
      {false, true, {' ', kUp, ' '}, "     ", 1},
      {false, true, {'+', '+', kUp, '+'}, "\xFB\xFB   ", 2},
      {false, true, {kF9}, "\xFB\xFB\xFB\xFB\xFB", 0},
      {false, true, {kF9, '-', '-'}, "  \xFB\xFB\xFB", 2},
      {false, true, {'3'}, "     ", 0},
      {true, true, {'3', '7', kUp, ' '}, "3    ", 2},
      {true, false, {'3', '9', ' ', kF9}, "39   ", 2},
      {false, false, {kF9, ' ', '+'}, "     ", 0},
  };
  for (const auto& c : cases) {
    ListRun run;
    PickList l = list_of(5);
    l.digit_marks = c.digits, l.marking = c.marking;
    std::vector<int> keys = c.keys;
    keys.push_back(kEsc);
    EXPECT_EQ(run(l, keys), forms::kPickCancelled);
    EXPECT_EQ(marks(l), c.marks) << c.digits << c.marking << " first key " << c.keys[0];
    EXPECT_EQ(l.current, c.current) << c.digits << c.marking << " first key " << c.keys[0];
  }
}

TEST(PickList, MarksAreDrawnAsTheyChange) {
  ListRun run;
  PickList l = list_of(5);
  l.marking = true;
  // Space has already moved the bar to the second entry, so the first row must have been redrawn
  // with its mark during the same run.
  run(l, {' ', key::kEsc});
  EXPECT_EQ(run.ch(kFirstRow, 11), forms::kCheckMark);
  EXPECT_EQ(run.attr(kFirstRow, 11), kDistinct.bright);
}

// The heading also begins with "Sch", so a search that failed to skip headings would stop on entry
// 0. "sCHedule A" makes sure that case is ignored.
PickList search_list(int length) {
  PickList l = list_of(0);
  for (const char* t : {"Schedules and forms", "Form 540", "Sales", "sCHedule A", "Schedule CA", "Worksheet"}) {
    PickEntry e;
    e.texts[0] = t;
    l.entries.push_back(e);
  }
  l.entries[0].heading = true;
  l.search = true;
  l.search_row = 4, l.search_col = 8, l.search_length = length;
  return l;
}

TEST(PickList, TypeAheadSearch) {
  using namespace key;
  // The buffer holds upper case. Typing "schx" leads past the schedules, and Backspace searches
  // again with "SCH" and returns to entry 3; Left deletes in the same way. With a length of 3,
  // further letters are dropped.
  struct Case {
    int length;
    std::vector<int> keys;
    int current;
    std::string buffer;
  } cases[] = {
      {15, {'s', 'c', 'h'}, 3, "SCH"},
      {15, {'S', 'C', 'H', 'E', 'D', 'U', 'L', 'E', ' ', 'c'}, 4, "SCHEDULE C"},
      {15, {'s', 'c', 'h', 'x', kBackspace}, 3, "SCH"},
      {15, {'s', 'c', 'h', 'e', 'd', 'u', 'l', 'e', ' ', 'c', key::kLeft}, 3, "SCHEDULE "},
      {15, {'s', 'x'}, 5, "SX"},  // nothing begins so: the first entry sorting after
      {15, {'z'}, 1, "Z"},        // nothing sorts after: the entry stays
      {15, {'5'}, 1, "5"},        // digits are typed when there are no digit marks
      {3, {'s', 'c', 'h', 'e', 'd', 'u', 'l', 'e', ' ', 'c'}, 3, "SCH"},
  };
  for (const auto& c : cases) {
    ListRun run;
    PickList l = search_list(c.length);
    std::vector<int> keys = c.keys;
    keys.push_back(kEnter);
    EXPECT_EQ(run(l, keys), c.current) << c.buffer;
    EXPECT_EQ(l.search_buffer, c.buffer);
    std::string field = c.buffer;
    field.resize(c.length, ' ');
    // "Search: [" is nine characters, so the typed text starts at column 17 and the closing
    // bracket follows the padded field.
    EXPECT_EQ(run.bp.text(4, 8, 8 + 9 + c.length), "Search: [" + field + "]") << c.buffer;
    // The cursor stands just after the typed text, column 20 for "SCH"; when the buffer is full,
    // that is the closing bracket.
    EXPECT_EQ(run.bp->console.cursor().col, 8 + 9 + static_cast<int>(c.buffer.size())) << c.buffer;
  }
}

TEST(PickList, SearchLineIsBlankedOnlyWhenNotShownYet) {
  for (bool shown : {false, true}) {
    ListRun run;
    PickList l = search_list(8);
    l.search_bright = true;
    l.search_buffer = "FORM";
    // False makes the list draw an empty search field even though the buffer holds "FORM"; true
    // draws the buffer. Either way the flag is true afterwards.
    l.search_shown = shown;
    run(l, {key::kEsc});
    EXPECT_TRUE(l.search_shown);
    EXPECT_EQ(run.bp.text(4, 8, 25), shown ? "Search: [FORM    ]" : "Search: [        ]");
    EXPECT_EQ(run.attr(4, 8), kDistinct.bright);
    EXPECT_EQ(run.bp->console.cursor().row, 4);
    EXPECT_TRUE(run.bp->console.cursor().visible);
  }
}

TEST(PickList, ViewReturnsWhenTheViewMoves) {
  using namespace key;
  // The list returns at the first key that changes top. Home with the top already at 0 changes
  // nothing, so that case goes on to Esc; in the last case PgUp is never read.
  struct Case {
    std::vector<int> keys;
    int result, top, current;
  } cases[] = {
      {{kPgDn}, forms::kPickViewMoved, 17, 17},
      {{kDown, kDown, kEnd}, forms::kPickViewMoved, 39, 39},
      {std::vector<int>(17, kDown), forms::kPickViewMoved, 1, 17},
      {{kDown, kUp, kHome, kEsc}, forms::kPickCancelled, 0, 0},
      {{kPgDn, kPgUp}, forms::kPickViewMoved, 17, 17},
  };
  for (const auto& c : cases) {
    ListRun run;
    PickList l = list_of(40);
    l.view_returns = true;
    EXPECT_EQ(run(l, c.keys), c.result) << c.keys.size() << " keys, first " << c.keys[0];
    EXPECT_EQ(l.top, c.top) << c.keys.size() << " keys, first " << c.keys[0];
    EXPECT_EQ(l.current, c.current) << c.keys.size() << " keys, first " << c.keys[0];
  }
  // Running again from where it returned carries on from that view.
  ListRun run;
  PickList l = list_of(40);
  l.view_returns = true;
  // The same list object goes into both calls, and its top and current carry the position from one
  // to the next.
  EXPECT_EQ(run(l, {kPgDn}), forms::kPickViewMoved);
  EXPECT_EQ(run(l, {kPgUp}), forms::kPickViewMoved);
  EXPECT_EQ(l.top, 0);
  EXPECT_EQ(l.current, 0);
}

TEST(PickList, LeavingKeys) {
  using namespace key;
  struct Case {
    bool f3;
    std::vector<int> keys;
    int result;
  } cases[] = {
      {true, {kDown, kF3}, forms::kPickChangeDir},
      {false, {kDown, kF3, kF10}, forms::kPickCancelled},
      {false, {kDown, kEsc}, forms::kPickCancelled},
  };
  for (const auto& c : cases) {
    ListRun run;
    PickList l = list_of(5);
    l.f3_returns = c.f3;
    EXPECT_EQ(run(l, c.keys), c.result) << c.f3 << " " << c.keys[1];
    EXPECT_EQ(l.current, 1);
    // The leaving key is the last one queued, so nothing may remain; an earlier return would leave
    // keys behind.
    EXPECT_EQ(run.bp.keys->keys_left(), false);
  }
}

TEST(PickList, WaitsForKeysItDoesNotHandle) {
  ListRun run;
  PickList l = list_of(5);
  // Marking, digit marks, search and the F3 return are all off, so each key is read and ignored
  // until the queue is empty. The exception shows that none of them ended the list.
  EXPECT_THROW(run(l, {'x', ' ', '3', key::kF9, key::kF3, key::kDel}), platform::InputExhausted);
  EXPECT_EQ(l.current, 0);
  EXPECT_EQ(marks(l), "     ");
}

TEST(PickList, DrawsTheBlockScreenAndTheBox) {
  ListRun run;
  run.bp.load_screens(screen_start(5) + text_item(4, 30, "Choose a form", 1));
  PickList l = list_of(3);
  // Names the screen loaded above, whose text must appear together with the box.
  l.screen = 5;
  run(l, {key::kEsc});
  EXPECT_EQ(run.bp.text(4, 30, 42), "Choose a form");
  EXPECT_EQ(run.attr(4, 30), kDistinct.title);
  // Opposite corners, at row 3, column 4 and row 23, column 78, show that the box has the bounds
  // set in list_of.
  EXPECT_EQ(run.ch(3, kBoxLeft), 201);
  EXPECT_EQ(run.ch(kBottom, 78), 188);
  EXPECT_EQ(run.attr(3, 10), kDistinct.frame);
}

}  // namespace
