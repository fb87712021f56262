// The field editor on single lines drawn by hand: what each type accepts, masks, code-list
// completion, editing keys and the conversion of the edited text into the value.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "screen/screen.h"
#include "support/bare_program.h"

using namespace testing_support;

namespace {

constexpr int kRow = 5, kCol = 10;

// A program with a single field, number 0, at kRow and kCol. The program's current set and flags
// and the field's value point into this object, so it must outlive the edit and must not be
// copied: a copy would still edit the memory of the first.
struct LineFixture {
  LineFixture(int type, int width, std::optional<std::string> field_string, const std::string& picture) {
    screen::Field f;
    f.row = kRow;
    f.col = kCol;
    f.type = static_cast<uint8_t>(type);
    f.length = static_cast<uint8_t>(width);
    f.field_string = std::move(field_string);
    f.value = values.data();
    set.fields.push_back(f);
    p().forms.current_set = &set;
    p().forms.current_flags = flags.data();
    // Starts as saved, so a test can see whether the edit counted as a change: the editor turns it
    // to false.
    p().session.saved = true;
    // The editor starts from what the screen shows, so the line is drawn as the form would.
    screen::put_text(p(), kRow, kCol, picture);
  }
  Program& p() { return *bp; }
  // Queues the text and the closing key, then runs the editor until it returns. Keys pushed
  // through bp.keys beforehand are read first. Pass 0 as last key when the edit must end by itself
  // or is expected to run out of keys.
  int edit(const std::string& typed, int last_key = key::kEnter) {
    bp.keys->push_text(typed);
    if (last_key) bp.keys->push_key(last_key);
    return forms::edit_field(p(), 0, true);
  }
  std::string shown() const { return bp.text(kRow, kCol, kCol + set.fields[0].length - 1); }
  // Gives the stored bytes over the whole width, so expected texts need their padding blanks:
  // "123" in an 11 wide field is followed by eight of them. shown() reads the same width from the
  // screen instead.
  std::string text() const { return std::string(values.begin(), values.begin() + set.fields[0].length); }
  int32_t amount() const { return forms::get_amount(values.data()); }

  BareProgram bp;
  screen::DefinitionSet set;
  std::array<uint8_t, 4> flags{};
  // Zeroed at the start, so a value that the editor did not write reads as 0. The widest line here
  // takes 40 of the 64 bytes.
  std::array<uint8_t, 64> values{};
};

TEST(FieldEditor, SsnTypedDigitsGetTheirSeparatorsAndAdvance) {
  LineFixture fx(forms::kText, 11, "SSN", "___-__-____");
  // No closing key is queued: the ninth digit fills the field, and auto-advance ends the edit as
  // if Tab had been pressed.
  EXPECT_EQ(fx.edit("123456789", 0), key::kTab);
  EXPECT_EQ(fx.text(), "123-45-6789");
  EXPECT_EQ(fx.values[11], 0);
  EXPECT_EQ(fx.shown(), "123-45-6789");
  EXPECT_FALSE(fx.p().session.saved);
}

TEST(FieldEditor, AutoAdvanceOffKeepsEditingAtTheLastPosition) {
  LineFixture fx(forms::kText, 11, "SSN", "___-__-____");
  fx.p().options.settings[forms::kAutoAdvance] = 'N';
  // Without auto-advance the last digit is overwritten by the next one.
  EXPECT_EQ(fx.edit("1234567890"), key::kEnter);
  EXPECT_EQ(fx.text(), "123-45-6780");
}

struct MaskCase {
  const char* field_string;
  int width;
  const char* typed;
  const char* stored;
};

// In "12-3" the editor has already set its own "-" after the 2 when the typed one arrives, so that
// one is dropped. The 3 follows, the separator after it is removed on leaving, and "123" is
// stored.
TEST(FieldEditor, MasksPutSeparatorsInAndTakeTypedOnesOut) {
  const MaskCase cases[] = {
      // A typed "-" is dropped where the editor puts its own, and the cursor stays.
      {"SSN", 11, "123-456789", "123-45-6789"},
      {"SSN", 11, "12-3", "123        "},
      {"MDY", 8, "123194", "12/31/94"},
      {"DT1", 8, "12/31/94", "12/31/94"},
      {"DT2", 8, "12-31-95", "12/31/95"},
      {"MY", 5, "0394", "03/94"},
      {"PH", 12, "4155551212", "415-555-1212"},
      {"EID", 10, "123456789", "12-3456789"},
      // Only a field that begins with a digit is masked.
      {"SSN", 11, "NRA", "NRA        "},
      {"MDY", 8, "See Stmt", "See Stmt"},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(std::string(c.field_string) + " " + c.typed);
    // The line is drawn with underscores and no separators, so those in the result come from the
    // editor and not from the picture.
    LineFixture fx(forms::kText, c.width, c.field_string, std::string(c.width, '_'));
    // With auto-advance a full field would end the edit at its last character, before the closing
    // Enter is read.
    fx.p().options.settings[forms::kAutoAdvance] = 'N';
    fx.edit(c.typed);
    EXPECT_EQ(fx.text(), c.stored);
  }
}

struct CharCase {
  int type;
  int width;
  const char* picture;
  const char* typed;
  int bells;
  const char* shown;
};

// A refused character rings the bell once and leaves the line as it was, and typing goes on. "-5$"
// in a percent line rings twice, keeps the 5 and is shown as 5.00 on leaving.
TEST(FieldEditor, EachTypeTakesOnlyItsCharacters) {
  const CharCase cases[] = {
      {forms::kYesNo, 1, " ", "n", 0, "N"},
      {forms::kYesNo, 1, " ", "x", 1, " "},
      {forms::kYesNo, 1, "N", "y", 0, "Y"},
      {forms::kWhole, 6, "      ", "-5", 1, "     5"},
      {forms::kInt16, 3, "___", "-7", 1, "  7"},
      {forms::kPercent, 6, "      ", "-5$", 2, "  5.00"},
      {forms::kMoney, 8, "        ", "a5", 1, "    5.00"},
      {forms::kChar, 1, " ", "#", 0, "#"},
      {forms::kText, 4, "____", "a1 !", 0, "a1 !"},
  };
  for (const CharCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " into type " + std::to_string(c.type));
    LineFixture fx(c.type, c.width, std::nullopt, c.picture);
    fx.p().options.settings[forms::kAutoAdvance] = 'N';
    fx.edit(c.typed);
    // The count starts anew with each case because each has its own fixture and key queue.
    EXPECT_EQ(fx.bp.keys->bells(), c.bells);
    EXPECT_EQ(fx.shown(), c.shown);
  }
}

// The cases above look at the screen alone; this one checks that the byte stored for a typed "n"
// is the capital as well.
TEST(FieldEditor, YesNoStoresTheUpperCaseCharacter) {
  LineFixture fx(forms::kYesNo, 1, std::nullopt, " ");
  fx.p().options.settings[forms::kAutoAdvance] = 'N';
  fx.edit("n");
  EXPECT_EQ(fx.values[0], 'N');
}

struct CodeCase {
  const char* typed;
  const char* stored;
};

// The match is made again after each letter. "w" gives "Wages", then "wai" no longer fits WAGES
// and turns to "Waiver". With "wx" the W was made a capital by the first match and stays so when x
// matches nothing; "d" matches nothing from the start and stays small.
TEST(FieldEditor, CodesCompleteFromTheGroupNamedByTheFieldString) {
  const CodeCase cases[] = {
      {"w", "Wages     "},  // the first code that matches, its tail in lower case
      {"wai", "Waiver    "},
      {"WAI", "WAIVER    "},
      {"Wa", "Wages     "},  // the case of the last typed letter decides
      {"wx", "Wx        "},  // no code matches: the rest is blanked
      {"d", "d         "},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.typed);
    LineFixture fx(forms::kText, 10, "INC", "__________");
    // The group is found by its name, which equals the field string "INC". Its codes are padded to
    // the group's width of 10, the same as the field's.
    fx.p().forms.code_groups = {forms::CodeGroup{"INC", 10, {"ALIMONY   ", "WAGES     ", "WAIVER    "}}};
    fx.edit(c.typed);
    EXPECT_EQ(fx.text(), c.stored);
  }
}

// In a wide field Tab and Shift-Tab move by five positions and leave the field when the step would
// go beyond it. Positions count from 0: 34 + 5 is 39, the last of 40, while 35 + 5 is outside.
// Back from 5 lands on 0, and from 4 it leaves.
TEST(FieldEditor, WideFieldsStepByFiveAndLeaveAtTheirEnds) {
  struct Case {
    std::vector<int> keys;
    int result;
    std::string stored;
  };
  const int R = key::kRight, T = key::kTab, S = key::kShiftTab;
  auto rights = [&](int n, std::vector<int> then) {
    std::vector<int> k(static_cast<size_t>(n), R);
    k.insert(k.end(), then.begin(), then.end());
    return k;
  };
  const std::string blank(40, ' ');
  // From position 35 (column 36 of the field) Tab leaves; from 34 it lands on the last column.
  const Case cases[] = {
      {rights(35, {T}), key::kTab, blank},
      {rights(34, {T, 'z', key::kEnter}), key::kEnter, std::string(39, ' ') + "z"},
      {rights(4, {S}), key::kShiftTab, blank},
      {rights(5, {S, 'q', key::kEnter}), key::kEnter, "q" + std::string(39, ' ')},
      // Typing at the start of a wide field does not wipe it; End goes past the last character.
      {{'a', key::kEnd, 'b', key::kHome, 'c', key::kEnter}, key::kEnter, "cb" + std::string(38, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    LineFixture fx(forms::kText, 40, std::nullopt, blank);
    fx.p().options.settings[forms::kAutoAdvance] = 'N';
    // The keys are pushed one by one and edit() is not used, because some cases end with Tab or
    // Shift-Tab and must not leave an extra Enter in the queue.
    for (int k : c.keys) fx.bp.keys->push_key(k);
    EXPECT_EQ(forms::edit_field(fx.p(), 0, true), c.result);
    EXPECT_EQ(fx.text(), c.stored);
  }
}

struct EditCase {
  std::vector<int> keys;
  const char* stored;
};

TEST(FieldEditor, EditingKeysOnAShortTextLine) {
  const int L = key::kLeft, R = key::kRight;
  // Backspace blanks the character to the left without closing the gap, while Del pulls the rest
  // in. Ctrl-End clears from the cursor on. Right stops at the last column, so seven presses in a
  // field of six put the x in the sixth. Most cases move right first because a character typed at
  // the start would wipe the line.
  const EditCase cases[] = {
      {{R, R, key::kBackspace}, "A CDE "},
      {{R, key::kDel}, "ACDE  "},
      {{R, R, key::kCtrlEnd}, "AB    "},
      {{R, key::kIns, 'x'}, "AxBCDE"},
      {{R, 'x'}, "AxCDE "},
      {{L, key::kBackspace, 'z'}, "z     "},  // typing at the start replaces the text
      {{R, R, R, R, R, R, R, 'x'}, "ABCDEx"},
  };
  for (const EditCase& c : cases) {
    LineFixture fx(forms::kText, 6, std::nullopt, "ABCDE_");
    fx.p().options.settings[forms::kAutoAdvance] = 'N';
    for (int k : c.keys) fx.bp.keys->push_key(k);
    fx.bp.keys->push_key(key::kEnter);
    forms::edit_field(fx.p(), 0, true);
    EXPECT_EQ(fx.text(), c.stored);
  }
}

// Insert mode is kept in the program and not in the single edit: it is still on after Enter has
// ended the first one. The second edit types at the start, which replaces the text and switches
// the mode and its indicator off.
TEST(FieldEditor, InsertModeShowsItsIndicatorUntilTypingAtTheStartEndsIt) {
  LineFixture fx(forms::kText, 6, std::nullopt, "ABCDE_");
  fx.bp.keys->push_key(key::kIns);
  fx.bp.keys->push_key(key::kEnter);
  forms::edit_field(fx.p(), 0, true);
  EXPECT_TRUE(fx.p().forms.insert_mode);
  EXPECT_EQ(fx.bp.text(24, 65, 67), "INS");
  EXPECT_EQ(fx.p().console.cell(24, 65).attr, fx.p().screen.attr.keynum);
  fx.edit("x");
  EXPECT_FALSE(fx.p().forms.insert_mode);
  EXPECT_EQ(fx.bp.text(24, 65, 67), "   ");
}

TEST(FieldEditor, AnyEditingKeyCountsAsAChangeButLeavingAtOnceDoesNot) {
  LineFixture fx(forms::kText, 6, std::nullopt, "ABCDE_");
  fx.edit("");
  EXPECT_TRUE(fx.p().session.saved);
  EXPECT_EQ(fx.values[0], 0);  // the value was not rewritten
  // This key is queued ahead of the Enter that edit() adds. Moving the cursor changes no
  // character, yet the return counts as changed and the value is written from the screen, its
  // underscore as a blank.
  fx.bp.keys->push_key(key::kRight);
  fx.edit("");
  EXPECT_FALSE(fx.p().session.saved);
  EXPECT_EQ(fx.text(), "ABCDE ");
}

TEST(FieldEditor, LineWithAnAttachedCopyRefusesEveryKey) {
  LineFixture fx(forms::kMoney, 8, std::nullopt, "   12.00");
  forms::set_amount(fx.values.data(), 1200);
  fx.flags[0] = 0x05;
  // The next key would clear the message, so the keys end with it.
  EXPECT_THROW(fx.edit("9", 0), platform::InputExhausted);
  EXPECT_EQ(fx.bp.text(24, 3, 47), "Entry not permitted. Supporting form present.");
  EXPECT_EQ(fx.amount(), 1200);
  EXPECT_TRUE(fx.p().session.saved);
}

TEST(FieldEditor, KeyClasses) {
  LineFixture fx(forms::kText, 6, std::nullopt, "______");
  Program& p = fx.p();
  // Gives F10 a meaning on the key line, which makes it a hot key. F9 gets none and is classed as
  // an editing key.
  screen::set_key(p, 10, 4);
  screen::add_active_key(p, key::kEsc);
  using forms::KeyClass;
  const std::pair<int, KeyClass> cases[] = {
      {key::kF10, KeyClass::kHotKey},   {key::kEsc, KeyClass::kHotKey},
      {key::kF9, KeyClass::kEditing},   {'7', KeyClass::kDigit},
      {'q', KeyClass::kLetter},         {' ', KeyClass::kSpace},
      {'#', KeyClass::kOtherPrintable}, {key::kTab, KeyClass::kLeave},
      {key::kEnter, KeyClass::kLeave},  {key::kShiftTab, KeyClass::kLeave},
      {key::kHome, KeyClass::kLeave},   {key::kUp, KeyClass::kLeave},
      {key::kEnd, KeyClass::kLeave},    {key::kDown, KeyClass::kLeave},
      {key::kPgDn, KeyClass::kEditing}, {key::kLeft, KeyClass::kEditing},
      {key::kDel, KeyClass::kEditing},
  };
  for (auto [code, cls] : cases) EXPECT_EQ(forms::classify_key(p, code, 0), cls) << code;
  // The class of some keys depends on state. PgUp leaves the line once page_keys is set, and a
  // width of 30 makes the field a wide one, where Tab moves inside it; Enter still leaves.
  p.forms.page_keys = true;
  EXPECT_EQ(forms::classify_key(p, key::kPgUp, 0), KeyClass::kLeave);
  fx.set.fields[0].length = 30;
  EXPECT_EQ(forms::classify_key(p, key::kTab, 0), KeyClass::kEditing);
  EXPECT_EQ(forms::classify_key(p, key::kEnter, 0), KeyClass::kLeave);
}

// The minus sign lets the caller tell a hot key from a plain leaving key. The typed text is stored
// before the editor returns, so it is not lost when the key leads elsewhere.
TEST(FieldEditor, HotKeysEndTheEditNegated) {
  LineFixture fx(forms::kText, 6, std::nullopt, "______");
  screen::set_key(fx.p(), 10, 4);
  EXPECT_EQ(fx.edit("ab", key::kF10), -key::kF10);
  EXPECT_EQ(fx.text(), "ab    ");
}

struct AmountCase {
  int type;
  int width;
  char rounding;
  const char* typed;  // "" blanks the line with Ctrl-End
  int32_t value;
  const char* shown;
};

TEST(FieldEditor, NumberTextsBecomeValues) {
  using namespace forms;
  // Money, percent and dollar lines hold hundredths, a whole number line the number itself.
  // Without rounding further decimals are cut: 1.239 gives 123. With rounding, halves go away from
  // zero, so -9.5 becomes -1000; percent lines are not rounded. Room is judged on the finished
  // text: 999.5 rounds to "1000.00", seven characters in a line of six, so stars and 0 result.
  const AmountCase cases[] = {
      {kMoney, 10, 'N', "1234.5", 123450, "   1234.50"},
      {kMoney, 10, 'N', "12", 1200, "     12.00"},
      {kMoney, 10, 'N', ".5", 50, "       .50"},
      {kMoney, 10, 'N', "1.239", 123, "      1.23"},
      {kMoney, 10, 'N', "12.", 1200, "     12.00"},
      {kMoney, 10, 'N', "-12.5", -1250, "    -12.50"},
      {kMoney, 10, 'N', "$12", 1200, "    $12.00"},
      {kMoney, 10, 'N', "", 0, "          "},
      {kMoneyZ, 10, 'N', "", 0, "      0.00"},
      {kHundredthsZ, 8, 'N', "", 0, "    0.00"},
      {kPercent, 6, 'N', "12.5", 1250, " 12.50"},
      // No room for the decimals: the line fills with "*" and holds 0.
      {kMoney, 6, 'N', "12345", 0, "******"},
      {kMoney, 6, 'N', "123", 12300, "123.00"},
      // Rounding to dollars carries through nines and into the blank before the digits.
      {kMoney, 10, 'Y', "12.50", 1300, "     13.00"},
      {kMoney, 10, 'Y', "12.49", 1200, "     12.00"},
      {kMoney, 10, 'Y', "99.5", 10000, "    100.00"},
      {kMoney, 10, 'Y', "-9.5", -1000, "    -10.00"},
      {kMoney, 10, 'Y', ".5", 100, "      1.00"},
      {kMoneyZ, 10, 'Y', "7.75", 800, "      8.00"},
      {kMoney, 6, 'Y', "999.5", 0, "******"},
      {kPercent, 8, 'Y', "7.75", 775, "    7.75"},
      {kHundredthsZ, 8, 'Y', "7.75", 775, "    7.75"},
      {kDollars, 10, 'N', "1234.56", 123400, "     1234."},
      {kDollars, 10, 'N', "7", 700, "        7."},
      {kDollars, 10, 'N', "-7.9", -700, "       -7."},
      {kDollars, 4, 'N', "1234", 0, "****"},
      {kWhole, 8, 'N', "123", 123, "     123"},
      // More than a 32-bit amount holds counts as no room.
      {kMoney, 14, 'N', "99999999999", 0, "**************"},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " type " + std::to_string(c.type) + " rounding " + c.rounding);
    // Screen and value both start as 9, so an expected 0 shows that the editor wrote it. The first
    // typed character wipes the old 9 from the line.
    LineFixture fx(c.type, c.width, std::nullopt, std::string(c.width - 1, ' ') + "9");
    fx.p().options.settings[forms::kRounding] = c.rounding;
    fx.p().options.settings[forms::kAutoAdvance] = 'N';
    forms::set_amount(fx.values.data(), 9);
    // Enter alone would leave the line unchanged and the value at 9. Ctrl-End at the start blanks
    // the whole line and counts as a change, so the empty text is converted.
    if (*c.typed == 0) fx.bp.keys->push_key(key::kCtrlEnd);
    fx.edit(c.typed);
    EXPECT_EQ(fx.amount(), c.value);
    EXPECT_EQ(fx.shown(), c.shown);
  }
}

TEST(FieldEditor, IntegerLinesDropTheirUnderscores) {
  LineFixture fx(forms::kInt16, 3, std::nullopt, "___");
  fx.p().options.settings[forms::kAutoAdvance] = 'N';
  fx.edit("42");
  EXPECT_EQ(forms::get_int16(fx.values.data()), 42);
  EXPECT_EQ(fx.shown(), " 42");
  LineFixture big(forms::kInt16, 5, std::nullopt, "_____");
  big.p().options.settings[forms::kAutoAdvance] = 'N';
  // The five digits fit the width, but 40000 is above 32767, the most a signed 16-bit value holds.
  // The line is treated like one without room: stars and 0.
  big.edit("40000");
  EXPECT_EQ(forms::get_int16(big.values.data()), 0);
  EXPECT_EQ(big.shown(), "*****");
}

// "1231" leaves "12/31/" and underscores on the screen; the trailing separator goes with them
// because the mask put it there. Without a mask the typed "/" at the end is part of the text and
// stays.
TEST(FieldEditor, TextLinesDropTrailingUnderscoresAndMaskSeparators) {
  LineFixture fx(forms::kText, 8, "MDY", "__/__/__");
  fx.edit("1231");
  EXPECT_EQ(fx.text(), "12/31   ");
  LineFixture plain(forms::kText, 8, std::nullopt, "________");
  plain.edit("a-b/");
  EXPECT_EQ(plain.text(), "a-b/    ");
}

TEST(FieldEditor, FieldIsDrawnForEditingAndBackInItsOwnAttribute) {
  LineFixture fx(forms::kText, 4, std::nullopt, "____");
  const screen::Attributes& a = fx.p().screen.attr;
  fx.edit("ab");
  // The edited field takes one column more on each side than its width: columns 9 to 14 for a
  // field at 10 to 13.
  for (int col = kCol - 1; col <= kCol + 4; ++col) EXPECT_EQ(fx.p().console.cell(kRow, col).attr, a.field);
  EXPECT_EQ(fx.bp.text(kRow, kCol - 1, kCol + 4), " ab   ");
  // The bright mark is a bit added to the type, so the line is still edited as text. After
  // leaving, the cell must have the bright attribute and not the ordinary field one.
  fx.set.fields[0].type |= screen::kTypeBright;
  fx.edit("c");
  EXPECT_EQ(fx.p().console.cell(kRow, kCol).attr, a.bright);
}

}  // namespace
