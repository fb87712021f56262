// The screen layer on handmade screen files: the definition reader, text drawing, menus, the key
// bar, the message line and the yes/no prompt.
#include <gtest/gtest.h>

#include "frame/frame.h"
#include "screen/text_words.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"
#include "support/bare_program.h"

using namespace testing_support;

namespace {

std::string field_record(int row, int col, int kind, int length_byte, const std::string& rest) {
  return std::string{static_cast<char>(row), static_cast<char>(col), static_cast<char>(kind),
                     static_cast<char>(length_byte)} + rest;
}

TEST(TextWords, EveryCodeExpands) {
  struct Case {
    int code;
    std::string text;
  } cases[] = {{0, ""},         {1, "disabled"},  {5, "worksheet"}, {10, "Amount"},
               {28, "Paperwork Reduction Act Notice, see "},        {45, "H838"},
               {46, "."},       {65, "A"},        {126, "~"},       {127, "of"},
               {142, "th"},     {143, "\xCD\xCD\x10"},              {144, "\xCD\xCD\x10*"},
               {145, "\xCD\xCD\x10" "C"},           {146, "line"},  {161, "heck"},
               {171, "amount"}, {174, "income"},  {175, "\xAF"},    {200, "\xC8"}, {255, "\xFF"}};
  for (const auto& c : cases) EXPECT_EQ(screen::expand_word(static_cast<uint8_t>(c.code)), c.text) << c.code;
  // Codes with a word give more than one character; every other code at most its own one.
  for (int code = 0; code < 256; ++code) {
    std::string w = screen::expand_word(static_cast<uint8_t>(code));
    if (screen::has_word(static_cast<uint8_t>(code))) EXPECT_GE(w.size(), 2u) << code;
    else EXPECT_LE(w.size(), 1u) << code;
  }
}

TEST(DefinitionReader, ReadsScreensItemsAndFields) {
  std::string bytes = screen_start(1) + text_item(2, 5, "Hello", 1) + screen_start(2) +
                      choice_item(4, 10, "1 First") +
                      field_record(6, 20, 0x15, 0x80 | 12, "\xFF") +   // bright, protected, no extra
                      field_record(7, 20, 0x00, 30, std::string("\x00" "SSN\xFF", 5)) +
                      field_record(8, 20, 0x02, 1, std::string("\x19\xFF", 2)) + "~" +
                      text_item(9, 9, "ignored");
  BareProgram bp;
  bp.load_screens(bytes);
  const auto& set = bp->screen.screen_set;
  ASSERT_EQ(set.items.size(), 2u);
  ASSERT_EQ(set.fields.size(), 3u);
  EXPECT_EQ(set.items[0].row(), 2);
  EXPECT_EQ(set.items[0].display_class(), 1);
  EXPECT_FALSE(set.items[0].is_choice());
  EXPECT_TRUE(set.items[1].is_choice());
  EXPECT_EQ(set.items[1].text, "1 First");
  EXPECT_EQ(set.fields[0].type, 0x80 | 0x40 | 5);
  EXPECT_EQ(set.fields[0].length, 12);
  EXPECT_EQ(set.fields[0].extra, 0);
  EXPECT_FALSE(set.fields[0].field_string.has_value());
  EXPECT_EQ(set.fields[1].extra, 0);
  EXPECT_EQ(set.fields[1].field_string, "SSN");
  EXPECT_EQ(set.fields[2].extra, 0x19);
  EXPECT_FALSE(set.fields[2].field_string.has_value());
  EXPECT_EQ(screen::page_item_begin(bp->screen.pages, 2), 1);
  EXPECT_EQ(screen::page_item_end(bp->screen.pages, 2), 2);
  EXPECT_EQ(screen::page_field_begin(bp->screen.pages, 2), 0);
  EXPECT_EQ(screen::page_field_end(bp->screen.pages, 2), 3);
  EXPECT_EQ(set.last_page, 2);
}

TEST(DefinitionReader, FileWithoutEndMarkIsReadToItsEnd) {
  BareProgram bp;
  bp.load_screens(screen_start(3) + text_item(5, 5, "one") + text_item(6, 5, "two"));
  EXPECT_EQ(bp->screen.screen_set.items.size(), 2u);
  EXPECT_EQ(screen::page_item_end(bp->screen.pages, 3), 2);
}

TEST(TextDrawing, RepeatsDictionaryWordsAndBox) {
  BareProgram bp;
  bp.load_screens(screen_start(4) + text_item(3, 10, "@05,20,08,40,") +
                  text_item(6, 22, std::string("\xF2\x05-", 3)) +
                  text_item(7, 22, std::string("\xAF\x02 \xAE!", 5)));
  screen::draw_screen(*bp, 4);
  EXPECT_EQ(bp.text(6, 22, 26), "-----");
  EXPECT_EQ(bp.text(7, 22, 37), "Schedule income!");
  EXPECT_EQ(bp->console.cell(5, 20).ch, 201);
  EXPECT_EQ(bp->console.cell(5, 40).ch, 187);
  EXPECT_EQ(bp->console.cell(8, 20).ch, 200);
  EXPECT_EQ(bp->console.cell(8, 40).ch, 188);
  EXPECT_EQ(bp->console.cell(5, 30).ch, 205);
  EXPECT_EQ(bp->console.cell(6, 20).ch, 186);
  EXPECT_EQ(bp->console.cell(5, 20).attr, bp->screen.attr.frame);
  EXPECT_EQ(bp->console.cell(6, 30).attr, bp->screen.attr.window);
}

TEST(TextDrawing, FirstScreenCarriesTheVersionLabelAndChoicesTheirHotLetter) {
  BareProgram bp;
  bp.load_screens(screen_start(1) + choice_item(5, 10, "Quit"));
  screen::draw_screen(*bp, 1);
  EXPECT_EQ(bp.text(1, 1, 12), "CA94PER.1226");
  EXPECT_EQ(bp->console.cell(5, 10).attr, bp->screen.attr.bright);
  EXPECT_EQ(bp->console.cell(5, 11).attr, bp->screen.attr.window);
}

// A screen whose four choices begin with the digits 1 to 4, and a second screen after it.
std::string four_choices() {
  return screen_start(2) + text_item(3, 10, "Menu") + choice_item(5, 10, "1 One") +
         choice_item(6, 10, "2 Two") + choice_item(7, 10, "3 Three") + choice_item(8, 10, "4 Four") +
         screen_start(3) + choice_item(5, 40, "X Other");
}

TEST(Menu, ChoosesByLetterEnterAndShortcut) {
  struct Case {
    std::vector<int> keys;
    bool f2_label;
    int expected;
  } cases[] = {
      {{'3'}, false, '3'},
      {{key::kDown, key::kDown, key::kEnter}, false, '3'},
      {{key::kF2}, true, '3'},
      {{key::kF2, '4'}, false, '4'},  // without a label F2 matches nothing and is ignored
      {{key::kEsc}, false, key::kEsc},
      {{key::kF10}, false, key::kF10},
      {{key::kEnd, key::kEnter}, false, '4'},
      {{key::kEnd, key::kTab, key::kEnter}, false, '1'},  // wraps inside the screen only
      {{key::kShiftTab, key::kEnter}, false, '4'},
      {{key::kEnd, key::kHome, key::kEnter}, false, '1'},
  };
  for (const auto& c : cases) {
    BareProgram bp;
    bp.load_screens(four_choices());
    screen::clear_keys(*bp);
    if (c.f2_label) screen::set_key(*bp, 2, 5);
    for (int k : c.keys) bp.keys->push_key(k);
    bp->screen.remembered_choice = 0;
    EXPECT_EQ(screen::run_menu(*bp, 2), c.expected) << c.keys.front();
  }
}

TEST(Menu, RemembersTheChoiceAndHighlightsIt) {
  BareProgram bp;
  bp.load_screens(four_choices());
  screen::clear_keys(*bp);
  bp.keys->push_key('2');
  EXPECT_EQ(screen::run_menu(*bp, 2), '2');
  EXPECT_EQ(bp->console.cell(6, 10).attr, bp->screen.attr.bar);
  EXPECT_EQ(bp->console.cell(6, 9).attr, bp->screen.attr.bar);  // one column either side
  EXPECT_EQ(bp->console.cell(5, 10).attr, bp->screen.attr.bright);
  bp.keys->push_key(key::kEnter);
  EXPECT_EQ(screen::run_menu(*bp, 2), '2');
}

TEST(KeyBar, DrawsLabelsAndTheTenthKeyAsF0) {
  BareProgram bp;
  screen::clear_keys(*bp);
  screen::set_key(*bp, 1, 1);
  screen::set_key(*bp, 10, 4);
  screen::draw_key_bar(*bp);
  EXPECT_EQ(bp.text(25, 1, 8), "F1 Help ");
  EXPECT_EQ(bp.text(25, 9, 16), "F2      ");
  EXPECT_EQ(bp.text(25, 73, 80), "F0Return");
  EXPECT_EQ(bp->console.cell(25, 1).attr, bp->screen.attr.keynum);
  EXPECT_EQ(bp->console.cell(25, 3).attr, bp->screen.attr.keylabel);
  EXPECT_TRUE(screen::is_active_key(*bp, key::kF1));
  EXPECT_FALSE(screen::is_active_key(*bp, key::kF2));
  screen::add_active_key(*bp, key::kAltT);
  EXPECT_TRUE(screen::is_active_key(*bp, key::kAltT));
  screen::add_active_key(*bp, key::kF2);  // a function key in the list is active without a label
  EXPECT_TRUE(screen::is_active_key(*bp, key::kF2));
}

TEST(Messages, TableTextsAndBells) {
  EXPECT_EQ(screen::message_count(), 59);
  EXPECT_STREQ(screen::message_text(screen::Msg::kNoReturnsFound), "1No tax returns found on data drive/path");
  EXPECT_STREQ(screen::message_text(screen::Msg::kBlank), " ");
  EXPECT_STREQ(screen::message_text(screen::Msg::kProgramDiskMissing), "2Program disk not in B: or not installed");
  for (int n = 0; n < 59; ++n) {
    if (n == 38 || n == 47 || n == 58) continue;
    BareProgram bp;
    screen::show_message(*bp, screen::Msg{n});
    bool silent = n == 49 || n == 54;
    EXPECT_EQ(bp.keys->bells(), silent ? 0 : 1) << n;
    EXPECT_EQ(bp.text(24, 3, 2 + static_cast<int>(std::string(screen::message_text(screen::Msg{n})).size() - 1)),
              std::string(screen::message_text(screen::Msg{n})).substr(1));
    EXPECT_EQ(bp->console.cell(24, 3).attr, bp->screen.attr.message);
  }
}

TEST(Messages, StatusWaitsForTheMessageAndKeyClearsToColumn56) {
  BareProgram bp;
  screen::set_attribute(*bp, 0x1B);
  screen::put_text(*bp, 24, 56, "NUM CAPS");
  screen::show_message(*bp, screen::Msg::kInvalidValue);
  screen::show_status(*bp, "Working. Please wait...");
  EXPECT_EQ(bp.text(24, 3, 15), "Invalid value");
  bp.keys->push_key('x');
  EXPECT_EQ(screen::read_key(*bp), 'x');
  EXPECT_EQ(bp.text(24, 1, 55), std::string(55, ' '));
  EXPECT_EQ(bp.text(24, 57, 60), "UM C");  // columns past 56 stay
  screen::show_status(*bp, "Working. Please wait...");
  EXPECT_EQ(bp.text(24, 3, 25), "Working. Please wait...");
  EXPECT_EQ(bp->console.cell(24, 3).attr, bp->screen.attr.message | 0x80);
}

TEST(Clock, DrawnOnlyWhenTheMinuteChanges) {
  BareProgram bp;
  screen::update_clock(*bp);
  EXPECT_EQ(bp.text(1, 66, 73), "01/05/95");
  EXPECT_EQ(bp.text(1, 75, 79), "09:07");
  screen::put_text(*bp, 1, 75, "xxxxx");
  screen::update_clock(*bp);
  EXPECT_EQ(bp.text(1, 75, 79), "xxxxx");
  static_cast<platform::FixedClock&>(*bp->clock).set(platform::DateTime{1995, 1, 5, 9, 8, 0});
  screen::update_clock(*bp);
  EXPECT_EQ(bp.text(1, 75, 79), "09:08");
  // A screen cleared over the clock gets it back at once, within the same minute.
  screen::clear_region(*bp, 0, 1, 1, 25, 80);
  screen::update_clock(*bp);
  EXPECT_EQ(bp.text(1, 75, 79), "09:08");
}

std::string yes_no_screen() {
  return screen_start(6) + text_item(11, 40, "?", 2) + choice_item(12, 36, "Yes") + choice_item(12, 42, "No");
}

TEST(YesNo, CentresTheQuestionInABoxOfItsLength) {
  BareProgram bp;
  bp.load_screens(yes_no_screen());
  std::string question(40, 'q');
  bp.keys->push_key('y');
  EXPECT_TRUE(screen::ask_yes_no(*bp, question));
  EXPECT_EQ(bp->console.cell(9, 18).ch, 201);
  EXPECT_EQ(bp->console.cell(13, 62).ch, 188);
  EXPECT_EQ(bp.text(11, 20, 59), question);
  EXPECT_EQ(bp.text(11, 19, 19), " ");
  EXPECT_EQ(bp.text(25, 65, 80), "F9  Yes F0  No  ");
  // The placeholder is back for the next question.
  EXPECT_EQ(bp->screen.screen_set.items[0].text, "?");
}

TEST(YesNo, AnswersByKey) {
  struct Case {
    int key;
    bool yes;
    int bells;
  } cases[] = {{'Y', true, 0}, {'n', false, 0}, {key::kF9, true, 0}, {key::kF10, false, 0},
               {key::kEsc, false, 0}, {'z', false, 1}};
  for (const auto& c : cases) {
    BareProgram bp;
    bp.load_screens(yes_no_screen());
    bp.keys->push_key(c.key);
    EXPECT_EQ(screen::ask_yes_no(*bp, "Are you sure you want to delete?"), c.yes) << c.key;
    EXPECT_EQ(bp.keys->bells(), c.bells) << c.key;
  }
}

TEST(VersionLabel, FromTheBuildDate) {
  EXPECT_EQ(frame::version_label("Dec 26 1994"), "CA94PER.1226");
  EXPECT_EQ(frame::version_label("Jan 05 1995"), "CA94PER.0105");
  EXPECT_EQ(frame::version_label("Jan  5 1995"), "CA94PER.0105");
  EXPECT_EQ(frame::version_label("Foo 12 1995"), "");
}

TEST(Box, DoubleFrameAroundWindowInterior) {
  BareProgram bp;
  screen::draw_box(*bp, 2, 3, 4, 8);
  EXPECT_EQ(bp.text(2, 3, 8), "\xC9\xCD\xCD\xCD\xCD\xBB");
  EXPECT_EQ(bp.text(3, 3, 8), "\xBA    \xBA");
  EXPECT_EQ(bp.text(4, 3, 8), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(bp->screen.current, bp->screen.attr.frame);
}

}  // namespace
