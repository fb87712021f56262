// Help sources as the compiler turns them into help files: the highlight marks, page marks,
// the topic index, and the sources it refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "help/help_text.h"
#include "tools/compiler.h"

namespace {

// Help sources are compiled and the bytes read back through help::read_help_text, so these tests
// also hold the compiler and that reader to the same format. The tests pass what compiled returns
// to shown_lines for the visible text, and look into the bytes themselves for page offsets, the
// end mark and the topic index. The last test covers sources that must be refused.
std::string compiled(const std::string& source, bool indexed) {
  compiler::Diagnostics problems;
  std::optional<compiler::Bytes> b = compiler::compile_help_file({"test.hlp", source}, indexed, problems);
  EXPECT_TRUE(b) << (problems.empty() ? "" : problems.front().format());
  return b ? std::string(b->begin(), b->end()) : std::string();
}

// The lines of a compiled unindexed text, with dictionary words and repeats expanded.
std::vector<std::string> shown_lines(const std::string& bytes) {
  help::HelpText text;
  help::read_help_text(bytes, text);
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < text.end(); pos = text.next_line(pos)) {
    // strlen measures the line, so each line in the buffer has to end in a zero byte.
    const char* line = reinterpret_cast<const char*>(text.buffer.data() + pos);
    lines.push_back(compiler::decode_text(compiler::Bytes(line, line + std::strlen(line))));
  }
  return lines;
}

// A brace and the blank outside it become one 0x02 byte, which keeps the words in their columns.
// At the start of a line there is no blank to replace, so the mark is added, and it goes in front
// of any indent.
TEST(HelpCompiler, AHighlightTakesThePlaceOfTheBlankBesideIt) {
  std::vector<std::string> lines = shown_lines(compiled("{Tax} on the {income} line\n  {Indented} text\n", false));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "\x02Tax\x02on the\x02income\x02line");
  EXPECT_EQ(lines[1], "\x02  Indented\x02text");
}

TEST(HelpCompiler, PageMarksEmptyLinesAndTheEnd) {
  std::string b = compiled("# a comment\n.page 1\nfirst\n\n\n.page 2\n.screen CASCRN1.S94 4\nsecond\n\n", false);
  help::HelpText text;
  help::read_help_text(b, text);
  EXPECT_EQ(shown_lines(b), (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(text.pages[1], 0u);
  // "first" takes five bytes and its terminator one. The empty lines before the page mark are
  // dropped, or page 2 would start later.
  EXPECT_EQ(text.pages[2], 6u);
  EXPECT_EQ(b.back(), '~');
}

TEST(HelpCompiler, TopicsAreIndexedByFormNumber) {
  std::string b = compiled(".topic 1 Form 540\none\n.topic 32 Worksheet\nthirty-two\n", true);
  auto offset = [&](int form) {
    // Entries are four bytes, low byte first, with form 1 at byte 0.
    const auto* o = reinterpret_cast<const uint8_t*>(b.data()) + 4 * (form - 1);
    return static_cast<size_t>(o[0] | o[1] << 8 | o[2] << 16 | o[3] << 24);
  };
  // The index has 33 entries of 4 bytes, so the first topic starts at 132. A form without a topic
  // keeps offset 0.
  EXPECT_EQ(offset(1), 132u);
  EXPECT_EQ(offset(2), 0u);
  // The substring runs on through the later topic, so reading has to stop at the end of topic 1.
  EXPECT_EQ(shown_lines(b.substr(offset(1))), std::vector<std::string>{"one"});
  EXPECT_EQ(shown_lines(b.substr(offset(32))), std::vector<std::string>{"thirty-two"});
}

TEST(HelpCompiler, RefusesWhatTheViewerWouldMisread) {
  const struct {
    const char* source;
    bool indexed;
  } kBad[] = {
      {"x{word} inside a word\n", false},
      {"{word}s after it\n", false},
      {"{unclosed\n", false},
      {"closed} alone\n", false},
      {"^ reads as a page mark\n", false},
      {"a tilde ~ ends the text\n", false},
      {"123456789 123456789 123456789 123456789 123456789 1234567\n", false},
      {".page 25\n", false},
      {".topic 1\n", false},
      {"text before a topic\n", true},
      {".topic 1\nx\n.topic 34\n", true},
      {".topic 5\nx\n.topic 4\ny\n", true},
      {".unknown\n", false},
  };
  // Each source holds one mistake and must give exactly one diagnostic, so a mistake may not set
  // off follow-on complaints. The indexed flag matters: a .topic line is refused in an unindexed
  // text, and text before the first topic in an indexed one.
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.source);
    compiler::Diagnostics problems;
    EXPECT_FALSE(compiler::compile_help_file({"bad.hlp", c.source}, c.indexed, problems));
    EXPECT_EQ(problems.size(), 1u);
  }
}

}  // namespace
