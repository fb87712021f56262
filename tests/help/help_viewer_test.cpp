// The help viewer on texts made for the purpose: page marks, the window's end, repeat codes,
// the colour switch and a text too long for the buffer.
#include <gtest/gtest.h>

#include <string>

#include "help/help_text.h"
#include "help/help_viewer.h"
#include "platform/keys.h"
#include "support/return_fixture.h"

namespace {

const char kEol = static_cast<char>(help::kEndOfLine);

std::string lines(int from, int to) {
  std::string t;
  for (int i = from; i <= to; ++i) t += "line " + std::to_string(i) + kEol;
  return t;
}

help::HelpText read(const std::string& bytes) {
  help::HelpText text;
  help::read_help_text(bytes, text);
  return text;
}

// The inside of the window is rows 3 to 22 and columns 24 to 79. Twelve characters of a row are
// kept, so the expected texts are padded with blanks to that width.
std::string row(testing_support::ReturnFixture& r, int n) { return r.session.text(n, 24, 79).substr(0, 12); }

// Shows the text at the page, presses the keys and then Esc; the bells they rang.
int view(testing_support::ReturnFixture& r, const help::HelpText& text, int page, std::initializer_list<int> keys) {
  // The viewer takes its keys from this queue, so they must be there before the call, with Esc
  // last to end it.
  for (int k : keys) r.session.keys().push_key(k);
  r.session.keys().push_key(key::kEsc);
  int before = r.session.keys().bells();
  help::view_help(r.p(), text, page, [] {});
  return r.session.keys().bells() - before;
}

TEST(HelpViewer, ATextWithoutPageMarksShowsFromItsStartOnEveryPage) {
  testing_support::ReturnFixture r;
  // The ~ ends the text: the line it starts adds nothing to the length.
  help::HelpText text = read(lines(1, 30) + "~ignored" + kEol);
  EXPECT_EQ(text.end(), read(lines(1, 30)).end());
  for (int page : {1, 3, 24, 30}) {
    view(r, text, page, {});
    EXPECT_EQ(row(r, 3), "line 1      ") << page;
  }
}

TEST(HelpViewer, APageOpensAtItsMarkAndAPageBeyondTheMarksAtTheStart) {
  testing_support::ReturnFixture r;
  help::HelpText text = read("^\x01" + lines(1, 25) + "^\x02" + lines(26, 40));
  view(r, text, 2, {});
  EXPECT_EQ(row(r, 3), "line 26     ");
  view(r, text, 7, {});
  EXPECT_EQ(row(r, 3), "line 1      ");
}

TEST(HelpViewer, ATextOfTwentyLinesEndsOnItsFirstWindow) {
  testing_support::ReturnFixture r;
  help::HelpText text = read(lines(1, 20));
  // Twenty lines fill the window exactly, so neither key can move the text and each rings once.
  EXPECT_EQ(view(r, text, 1, {key::kPgDn, key::kUp}), 2);
  EXPECT_EQ(r.session.text(23, 42, 60), " END OF HELP TOPIC ");
  EXPECT_EQ(row(r, 22), "line 20     ");
  help::HelpText longer = read(lines(1, 21));
  EXPECT_EQ(view(r, longer, 1, {}), 0);
  EXPECT_NE(r.session.text(23, 42, 60), " END OF HELP TOPIC ");
  EXPECT_EQ(view(r, longer, 1, {key::kPgDn}), 0);
  EXPECT_EQ(row(r, 3), "line 21     ");
  EXPECT_EQ(r.session.text(23, 42, 60), " END OF HELP TOPIC ");
}

TEST(HelpViewer, RepeatCodesWordsAndTheColourSwitchAreDrawn) {
  testing_support::ReturnFixture r;
  // The literals are split after \x02 because B and b are hex digits and would be read as part of
  // the escape. The \xF2 code with a count of 5 draws the next character five times. A colour
  // switch within a line takes one blank cell and one at its start takes none, so the p of "plain"
  // is in column 30.
  std::string bytes = std::string("\xF2\x05-") + kEol + "\x02" "Bold\x02 plain" + kEol + "a\x02" "b" + kEol +
                      "\xAE\xAF\x05" + kEol;
  help::HelpText text = read(bytes);
  view(r, text, 1, {});
  EXPECT_EQ(row(r, 3), "-----       ");
  EXPECT_EQ(row(r, 4), "Bold  plain ");
  EXPECT_EQ(r.p().console.cell(4, 24).attr, r.p().screen.attr.bright);
  EXPECT_EQ(r.p().console.cell(4, 30).attr, r.p().screen.attr.window);
  EXPECT_EQ(row(r, 5), "a b         ");
  EXPECT_EQ(row(r, 6), "incomeworksh");
}

TEST(HelpViewer, ALineWiderThanTheWindowIsCutAtItsEdge) {
  testing_support::ReturnFixture r;
  help::HelpText text = read(std::string(90, 'x') + kEol);
  view(r, text, 1, {});
  EXPECT_EQ(r.session.text(3, 24, 79), std::string(56, 'x'));
  // The window's border in column 80 must survive the cut line.
  EXPECT_EQ(r.session.text(3, 80, 80), "\xBA");
}

TEST(HelpViewer, ATextTooLongForTheBufferEndsWithANotice) {
  testing_support::ReturnFixture r;
  std::string line = std::string(50, 'y') + kEol;
  std::string bytes;
  while (bytes.size() < help::kTextCapacity + 1000) bytes += line;
  help::HelpText text = read(bytes);
  EXPECT_LE(text.end(), help::kTextCapacity);
  view(r, text, 1, {key::kEnd});
  // The notice has the last row to itself, with a whole line of the text above it.
  EXPECT_EQ(r.session.text(22, 24, 23 + static_cast<int>(help::kCutNotice.size())), help::kCutNotice);
  EXPECT_EQ(r.session.text(21, 24, 73), std::string(50, 'y'));
}

}  // namespace
