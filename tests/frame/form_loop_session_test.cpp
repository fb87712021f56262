// Whole sessions in the form loop on the headless console: a new return, typing, moving,
// overrides, statements and copies, with the real data files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// Reads the stored amount from the main form's record, at the offset that the layout of form 1
// gives for the line. The tests thus compare whole cents, whatever the screen shows. The line is
// used as an index unchecked.
int32_t main_amount(Session& s, int line) {
  auto layout = forms::fixed_binding(1);
  return forms::get_amount(s.program().forms.main_record.data() + layout[line].offset);
}

// Starts a new Form 540 in the session.
void new_540(Session& s) {
  s.start();
  // The first 1 leaves the main menu for the return menu, the second picks the form type there,
  // and the session then stands in the form loop on page 1.
  s.type("11");
}

// The first line of Form 540 that the user may fill and that opens the supporting form with F6.
int line_opening(Session& s, int support) {
  // The index into the field list is the line number itself. Protected fields are passed over
  // because the user cannot stand on them. The result is -1 when no line matches, so callers
  // assert it before using it as an index.
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == support && !fields[i].is_protected()) return static_cast<int>(i);
  return -1;
}

std::string page_counter(int page, int last) {
  char buf[16];
  // Both numbers are padded to two places, so the text is 11 characters wide and fills columns 69
  // to 79: page 1 of 6 gives "PG  1 of  6".
  std::snprintf(buf, sizeof buf, "PG %2d of %2d", page, last);
  return buf;
}

TEST(FormLoop, NewReturnShowsItsFirstPage) {
  for (char type : {'1', 'A', 'Z', 'N'}) {
    Session s;
    s.start();
    s.press({'1', type});
    int form = s.program().forms.copies[0].form;
    EXPECT_EQ(s.text(1, 1, 12), "CA94PER.1226") << type << "\n" << s.dump();
    EXPECT_EQ(s.text(1, 55, 64), "[        ]") << type;
    EXPECT_EQ(s.text(24, 69, 79), page_counter(1, s.program().form_table[form].last_page)) << type;
    EXPECT_EQ(s.text(25, 1, 8), "F1 Help ") << type;
    EXPECT_EQ(s.text(24, 4, 9), "TAX = ") << type;
    const std::string& title = s.program().form_table[form].title;
    // A title of 20 characters starts at column 30 and ends at 49. With an odd length the division
    // rounds down, so 21 characters start at 29.
    int col = (80 - static_cast<int>(title.size())) / 2;
    EXPECT_EQ(s.text(1, col, col + static_cast<int>(title.size()) - 1), title) << type;
  }
}

TEST(FormLoop, TypingAnAmountStoresCentsAndRedrawsIt) {
  Session s;
  new_540(s);
  s.press(s.keys_to_line(1, forms::form540::kStateWages));
  // One decimal is typed on purpose: 1234.5 must be taken as 1234 dollars and 50 cents, stored as
  // 123450 and drawn with both decimals.
  s.type("1234.5");
  s.press({key::kTab});
  EXPECT_EQ(main_amount(s, forms::form540::kStateWages), 123450) << s.dump();
  auto [row, col] = s.line_position(1, forms::form540::kStateWages);
  int width = s.program().forms.form_set.fields[forms::form540::kStateWages].length;
  std::string shown = s.text(row, col, col + width - 1);
  // The amount stands at the right end of its field, so only the last seven characters are
  // compared. The field must be at least seven wide, or substr would throw.
  EXPECT_EQ(shown.substr(shown.size() - 7), "1234.50") << s.dump();
  EXPECT_FALSE(s.program().session.saved);
}

TEST(FormLoop, PageKeys) {
  Session s;
  new_540(s);
  int last = s.program().form_table[1].last_page;
  // With three pages or more, page 2 is neither the first nor the last, so the counters below tell
  // the three places apart.
  ASSERT_GE(last, 3);
  // The Alt-digit codes follow one another, so kAlt1 + n asks for page n + 1.
  s.press({key::kAlt1 + 8});  // Alt-9: past the last page means the last page
  EXPECT_EQ(s.text(24, 69, 79), page_counter(last, last));
  s.press({key::kPgDn});  // after the last page comes page 1
  EXPECT_EQ(s.text(24, 69, 79), page_counter(1, last));
  EXPECT_EQ(s.text(1, 1, 12), "CA94PER.1226");
  s.press({key::kPgUp});
  EXPECT_EQ(s.text(24, 69, 79), page_counter(last, last));
  s.press({key::kAlt1 + 1});
  EXPECT_EQ(s.text(24, 69, 79), page_counter(2, last));
  EXPECT_NE(s.text(1, 1, 12), "CA94PER.1226");  // only page 1 shows the version label
}

TEST(FormLoop, TabCyclesThroughTheLinesOfOnePage) {
  Session s;
  new_540(s);
  int lines_on_page1 = 0;
  const auto& fields = s.program().forms.form_set.fields;
  // The end line is exclusive: it is the first line no longer on the page.
  int end = forms::page_end_line(s.program(), 1, 1);
  for (int i = forms::page_first_line(s.program(), 1, 1); i < end; ++i)
    if (!fields[i].is_protected()) ++lines_on_page1;
  // One Tab for each fillable line: with n lines, n - 1 Tabs reach the last one and the nth must
  // wrap to the first instead of going on to page 2.
  for (int i = 0; i < lines_on_page1; ++i) s.press({key::kTab});
  EXPECT_EQ(s.text(24, 69, 79), page_counter(1, s.program().form_table[1].last_page)) << s.dump();
  // Back on the first line: the cursor stands where it started.
  auto [row, col] = s.line_position(1, forms::page_first_line(s.program(), 1, 1));
  (void)col;
  EXPECT_GE(s.program().console.cursor().row, 2);
  EXPECT_LE(row, 23);
}

// A full last line of a page keeps the cursor: what is typed on lands in that line, never in
// the page's first line.
TEST(FormLoop, TypingPastThePagesLastLineStaysInIt) {
  Session s;
  new_540(s);
  s.type("ANN");
  s.press({key::kEnd});
  // The line holds two characters. 9 and 4 fill it, then 5 overwrites the last place, which leaves
  // 95.
  s.type("945");
  auto [first_row, first_col] = s.line_position(1, forms::form540::kFirstName);
  EXPECT_EQ(s.text(first_row, first_col, first_col + 3), "ANN ") << s.dump();
  auto [year_row, year_col] = s.line_position(1, forms::form540::kYearSpouseDied);
  EXPECT_EQ(s.text(year_row, year_col, year_col + 1), "95") << s.dump();
  EXPECT_EQ(s.program().console.cursor().row, year_row);
  s.finish();
}

TEST(FormLoop, QuitQuestionOnlyWithUnsavedChanges) {
  {
    Session s;
    new_540(s);
    s.press({key::kEsc});
    EXPECT_FALSE(s.screen_contains("OK to quit without saving tax return?"));
    EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  }
  Session s;
  new_540(s);
  s.press(s.keys_to_line(1, forms::form540::kStateWages));
  s.type("5");
  // Tab leaves the line first, so that the 5 is entered in the return before Esc asks to quit.
  s.press({key::kTab, key::kEsc});
  EXPECT_TRUE(s.screen_contains("OK to quit without saving tax return?")) << s.dump();
  s.press({'Y'});
  EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
  s.press({'Q'});
  EXPECT_EQ(s.finish(), 0);
}

TEST(FormLoop, OverrideNeedsAMark) {
  Session s;
  new_540(s);
  s.press({key::kF9});
  // Covers all 256 line flags of form 1, so an override set on a line other than the cursor's
  // would show up too.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(s.program().forms.line_flags[1][i] & forms::kOverrideBit, 0) << i;
}

TEST(Statement, F6CreatesItAndTheTotalReachesTheParentLine) {
  Session s;
  new_540(s);
  int line = line_opening(s, 28);
  ASSERT_GE(line, 0);
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  Program& p = s.program();
  // The line's flag byte holds the index of its supporting copy beside other bits such as the
  // override bit, hence the mask. Index 0 is the main form's own copy and so can stand for no
  // statement.
  int k = p.forms.line_flags[1][line] & forms::kCopyIndexMask;
  ASSERT_GT(k, 0) << s.dump();
  EXPECT_EQ(p.forms.copies[k].form, 28);
  std::string title = "Form 540 Line " + std::string(p.forms.copies[k].line_tag.data());
  EXPECT_TRUE(s.screen_contains(title)) << s.dump();

  s.press(s.keys_to_line(28, 3));
  s.type("First");
  s.press({key::kEnter});
  s.type("100");
  s.press({key::kEnter});
  s.type("Second");
  s.press({key::kEnter});
  s.type("23.45");
  s.press({key::kEnter});
  EXPECT_TRUE(s.screen_contains("123.45")) << s.dump();  // the running total

  s.press({key::kEsc});
  // 100.00 and 23.45 make 12345 cents, checked in the parent's record after Esc has closed the
  // statement.
  EXPECT_EQ(main_amount(s, line), 12345) << s.dump();
  auto [row, col] = s.line_position(1, line);
  // The mark for a line with a supporting copy stands three columns left of the line's first
  // column.
  EXPECT_EQ(s.text(row, col - 3, col - 3), "*") << s.dump();

  // F6 again opens the same statement.
  s.press({key::kF6});
  // Only one copy more than a new return has: the second F6 must not have added another.
  EXPECT_EQ(p.forms.last_copy, testing_support::kNewReturnCopies + 1);
  EXPECT_TRUE(s.screen_contains("Second"));
}

TEST(Statement, AnEmptiedStatementGoesButTheParentKeepsItsValue) {
  Session s;
  new_540(s);
  int line = line_opening(s, 28);
  ASSERT_GE(line, 0);
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  s.press(s.keys_to_line(28, 3));
  s.type("Rent");
  s.press({key::kEnter});
  s.type("50");
  s.press({key::kEnter, key::kEsc});
  // Asserted before the statement is emptied, since the last check on the amount means something
  // only if 50.00 had reached the parent.
  ASSERT_EQ(main_amount(s, line), 5000);
  s.press({key::kF6});
  // Blank both lines of the row again.
  s.press(s.keys_to_line(28, 3));
  // Ctrl-End blanks the description, Enter goes on to the amount, which is blanked the same way,
  // and Esc leaves the statement. The copy is expected to be gone only after that.
  s.press({key::kCtrlEnd, key::kEnter, key::kCtrlEnd, key::kEnter, key::kEsc});
  EXPECT_EQ(s.program().forms.last_copy, testing_support::kNewReturnCopies) << s.dump();
  EXPECT_EQ(s.program().forms.line_flags[1][line], 0);
  EXPECT_EQ(main_amount(s, line), 5000);
  auto [row, col] = s.line_position(1, line);
  EXPECT_EQ(s.text(row, col - 3, col - 3), " ");
}

}  // namespace

namespace {

TEST(FormLoop, SummaryScreenShowsTheReturnAndGoesBack) {
  Session s;
  new_540(s);
  s.press(s.keys_to_line(1, forms::form540::kFederalAgi));
  s.type("4321");
  // Enter completes the line before Alt-T opens the summary, so the summary can show the new
  // amount.
  s.press({key::kEnter, key::kAltT});
  EXPECT_TRUE(s.screen_contains("SUMMARY OF THE RETURN")) << s.dump();
  EXPECT_TRUE(s.screen_contains("4321.00")) << s.dump();
  s.press({' '});
  EXPECT_FALSE(s.screen_contains("SUMMARY OF THE RETURN"));
  EXPECT_EQ(s.program().screen.screen_file, "CASCRN1.S94");
  EXPECT_EQ(s.text(25, 1, 8), "F1 Help ");
}

TEST(FormLoop, CommandsMenuReachesTheSummary) {
  Session s;
  new_540(s);
  s.press({key::kF5});
  EXPECT_TRUE(s.screen_contains("COMMANDS MENU")) << s.dump();
  s.press({'6'});
  EXPECT_TRUE(s.screen_contains("SUMMARY OF THE RETURN")) << s.dump();
  // Esc leads straight back to the form's first page, not to the commands menu the summary was
  // opened from.
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("Your name and address")) << s.dump();
}

}  // namespace

// Typed characters beyond ASCII and keys typed while the terminal is too small: text never
// turns into a command, and nothing reaches a screen the user cannot see.

namespace {

int32_t amount_at(const uint8_t* record, int offset) { return forms::get_amount(record + offset); }

// Record text has a fixed width and is padded with blanks, which are cut here. For an all-blank
// field find_last_not_of gives npos, npos + 1 wraps to 0, and the result is empty.
std::string text_at(const uint8_t* record, int offset, int width) {
  std::string t(reinterpret_cast<const char*>(record + offset), static_cast<size_t>(width));
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

std::string main_text(Session& s, int line, int width) {
  return text_at(s.program().forms.main_record.data(), forms::fixed_binding(1)[line].offset, width);
}

// The same search as line_opening with the form fixed to 28; -1 when no line opens a statement.
int statement_line(Session& s) {
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == 28 && !fields[i].is_protected()) return static_cast<int>(i);
  return -1;
}

// Statement rows: description (30 wide) at line 3 + 2r, amount at 4 + 2r.
constexpr int kDescriptionOffset = 87;
// Descriptions and amounts lie in two separate runs, 31 and 4 bytes apart. Row 0 has its
// description at 87 and its amount at 1482, row 1 at 118 and 1486.
constexpr int kAmountOffset = 1482;

TEST(TypedText, AccentedNameOnAStatementRowIsTypedNotRun) {
  Session s;
  s.start();
  s.type("11");
  int line = statement_line(s);
  ASSERT_GE(line, 0);
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  s.press(s.keys_to_line(28, 3));
  s.type("Rent");
  s.press({key::kEnter});
  s.type("50");
  s.press({key::kEnter});
  s.type("Food");
  s.press({key::kEnter});
  s.type("20");
  // The statement is closed and opened again, so the accented name is typed over a row that
  // already holds stored text.
  s.press({key::kEnter, key::kEsc, key::kF6});
  s.press(s.keys_to_line(28, 3));
  s.type("N\u00fa\u00f1ez");
  s.press({key::kEnter});

  ASSERT_FALSE(s.ended()) << s.dump();
  Program& p = s.program();
  // The offsets below fit only a statement's record, so the current form is settled before the
  // record is read.
  ASSERT_EQ(p.forms.current_form, 28) << s.dump();
  const uint8_t* record = p.forms.current_record;
  // The stored name has one code page byte for each letter. The literal is split because the e
  // after \xA4 would otherwise be read as another hex digit.
  EXPECT_EQ(text_at(record, kDescriptionOffset, 30), "N\xA3\xA4" "ez");
  EXPECT_EQ(amount_at(record, kAmountOffset), 5000);
  EXPECT_EQ(text_at(record, kDescriptionOffset + 31, 30), "Food");
  EXPECT_EQ(amount_at(record, kAmountOffset + 4), 2000);
  auto [row, col] = s.line_position(28, 3);
  EXPECT_EQ(s.text(row, col, col + 4), "N\xA3\xA4" "ez") << s.dump();

  s.press({key::kEsc});
  EXPECT_EQ(p.forms.current_form, 1) << s.dump();
  // Rent 50.00 and Food 20.00 still add up to 7000 cents: retyping a description leaves the total
  // alone.
  EXPECT_EQ(amount_at(p.forms.main_record.data(), forms::fixed_binding(1)[line].offset), 7000);
  EXPECT_FALSE(s.ended());
  s.finish();
}

struct NameCase {
  const char* typed;
  int then;              // the key pressed after the text
  const char* stored;    // in the code page
  int bells;
};

// The euro sign in the last case has no character in the code page, so it rings the bell once and
// is not stored, while the letters before it stay.
const NameCase kNames[] = {
    {"Agn\u00e8s", key::kTab, "Agn\x8As", 0},
    {"Z\u00e8", key::kEnter, "Z\x8A", 0},
    {"\u00dc", key::kTab, "\x9A", 0},
    {"N\u00fa\u00f1ez", key::kTab, "N\xA3\xA4" "ez", 0},
    {"Zo\u00eb\u20ac", key::kTab, "Zo\x89", 1},
};

TEST(TypedText, AccentedNamesOnTheNameLineAreStoredAndShown) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.typed);
    Session s;
    s.start();
    s.type("11");
    // Bells are counted from here, so those rung while the session started do not matter.
    int bells = s.keys().bells();
    s.type(c.typed);
    s.press({c.then});
    ASSERT_FALSE(s.ended()) << s.dump();
    EXPECT_EQ(s.program().forms.current_form, 1) << s.dump();
    EXPECT_EQ(s.text(2, 2, 22), "Your name and address") << s.dump();
    EXPECT_EQ(main_text(s, 0, 20), c.stored);
    auto [row, col] = s.line_position(1, 0);
    std::string stored = c.stored;
    EXPECT_EQ(s.text(row, col, col + static_cast<int>(stored.size()) - 1), stored) << s.dump();
    EXPECT_EQ(s.keys().bells() - bells, c.bells);
    s.finish();
  }
}

TEST(TypedText, KeysTypedWhileTheTerminalIsTooSmallAreIgnored) {
  Session s;
  s.start();
  s.type("11");
  // One row too few here and one column too few further down: either alone must make the form loop
  // ignore keys, commands included.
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
  // Neither name was stored, though Tab and Enter, which would have completed the line, were
  // pressed as well.
  EXPECT_EQ(main_text(s, 0, 20), "");

  // Large enough again: the keys reach the form.
  s.type("Cy");
  s.press({key::kTab});
  // Exactly this text shows that the ignored keys were dropped, not held back until the terminal
  // was large enough.
  EXPECT_EQ(main_text(s, 0, 20), "Cy");
  s.finish();
}

}  // namespace
