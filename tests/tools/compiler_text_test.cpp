// Texts as the compiler stores them: code page 437, dictionary words, the repeat code and the
// escapes that keep plain characters from reading as codes.
#include <gtest/gtest.h>

#include "tools/compiler.h"

using compiler::Bytes;
using compiler::TextMode;

namespace {

std::string cp437(const std::string& utf8) {
  compiler::Cp437Result r = compiler::to_cp437(utf8);
  EXPECT_EQ(r.error, "") << utf8;
  return r.bytes;
}

TEST(CompilerText, Utf8BecomesCodePage437) {
  EXPECT_EQ(cp437("╔═╗║╚╝"), "\xC9\xCD\xBB\xBA\xC8\xBC");
  EXPECT_EQ(cp437("Caf\u00E9 \u2191\u2193 \u00BB"), "Caf\x82 \x18\x19 \xAF");
  EXPECT_NE(compiler::to_cp437("\u20AC").error, "");  // the euro sign has no byte
  EXPECT_NE(compiler::to_cp437("\tx").error, "");
  EXPECT_NE(compiler::to_cp437("\xC3").error, "");  // cut-off sequence
}

struct StoredCase {
  const char* text;  // UTF-8
  TextMode mode;
  Bytes stored;
};

class CompilerStoredText : public testing::TestWithParam<StoredCase> {};

TEST_P(CompilerStoredText, EncodesAndExpandsBack) {
  const StoredCase& c = GetParam();
  std::string text = cp437(c.text);
  ASSERT_EQ(compiler::text_problem(text, c.mode), "");
  Bytes stored = compiler::encode_text(text, c.mode);
  EXPECT_EQ(stored, c.stored);
  EXPECT_EQ(compiler::decode_text(stored), text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompilerStoredText,
    testing::Values(
        StoredCase{"income", TextMode::kWords, {174}},
        StoredCase{"Schedule", TextMode::kWords, {175, 2}},
        StoredCase{"Amount", TextMode::kWords, {175, 10}},
        StoredCase{"Enter the", TextMode::kWords, {175, 32, ' ', 147}},
        // Word pieces join inside longer words.
        StoredCase{"Form", TextMode::kWords, {162}},
        StoredCase{"Forms", TextMode::kWords, {162, 's'}},
        // The double line and arrow head of the line pointers.
        StoredCase{"\u2550\u2550\u25BA*", TextMode::kWords, {144}},
        // A literal 0xF2 and 175 are escaped so they do not read as codes.
        StoredCase{"\u2265", TextMode::kWords, {0xF2, 1, 0xF2}},
        StoredCase{"\u00BB", TextMode::kWords, {175, 175}},
        StoredCase{"\u2265", TextMode::kPlain, {0xF2, 1, 0xF2}},
        // Runs of four or more become the repeat code; three stay spelt out.
        StoredCase{"──────────", TextMode::kWords, {0xF2, 10, 0xC4}},
        StoredCase{"═══", TextMode::kPlain, {0xCD, 0xCD, 0xCD}},
        StoredCase{"╟────╢", TextMode::kPlain, {0xC7, 0xF2, 4, 0xC4, 0xB6}},
        // Menu texts carry no words: "Tax" is spelt out.
        StoredCase{"1  Tax", TextMode::kPlain, {'1', ' ', ' ', 'T', 'a', 'x'}},
        StoredCase{"the", TextMode::kLiteral, {'t', 'h', 'e'}}));

TEST(CompilerText, RunCountsAvoidTheEndMarkAndTheTerminator) {
  for (size_t n : {125u, 126u, 127u, 254u, 255u, 600u}) {
    std::string text(n, '\xC4');
    Bytes stored = compiler::encode_text(text, TextMode::kWords);
    EXPECT_EQ(compiler::decode_text(stored), text) << n;
    for (size_t i = 0; i + 2 < stored.size(); i += 3) {
      if (stored[i] != 0xF2) break;
      EXPECT_NE(stored[i + 1], '~') << n;
      EXPECT_NE(stored[i + 1], 0xFF) << n;
    }
  }
}

TEST(CompilerText, ChoiceKeepsItsHotLetterLiteral) {
  std::string text = "11111 Repeat";
  Bytes stored = compiler::encode_text(text, TextMode::kPlain, true);
  EXPECT_EQ(stored.front(), '1');
  EXPECT_EQ(compiler::decode_text(stored), text);
}

TEST(CompilerText, LongTextsRoundTripShorter) {
  const char* texts[] = {
      "Enter the amount from your federal return, line 31",
      "If you are filing a joint return, check here",
      "Subtract line 12 from line 11. If less than zero, enter -0-",
      "Paperwork Reduction Act Notice, see page 2",
      "══════════ Total income ═══════════",
  };
  for (const char* t : texts) {
    std::string text = cp437(t);
    Bytes stored = compiler::encode_text(text, TextMode::kWords);
    EXPECT_EQ(compiler::decode_text(stored), text) << t;
    EXPECT_LT(stored.size(), text.size()) << t;
  }
}

struct ProblemCase {
  const char* text;  // UTF-8
  TextMode mode;
};

class CompilerTextProblem : public testing::TestWithParam<ProblemCase> {};

TEST_P(CompilerTextProblem, IsRefused) {
  std::string text = cp437(GetParam().text);
  EXPECT_NE(compiler::text_problem(text, GetParam().mode), "") << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompilerTextProblem,
    testing::Values(ProblemCase{"a~b", TextMode::kWords},          // would end the file
                    ProblemCase{"a\u00A0b", TextMode::kWords},     // byte 0xFF ends the text
                    ProblemCase{"Fran\u00E7ais", TextMode::kWords},  // byte 135 is a word code
                    ProblemCase{"\u00BB", TextMode::kPlain},       // drawn unexpanded in menus
                    ProblemCase{"\u2265", TextMode::kLiteral}));

}  // namespace
