// Everything the program would misread is refused with the source line that causes it.
#include <gtest/gtest.h>

#include "tools/compiler.h"

namespace {

// Small screen and form sources go through compile_screen_file and compile_form_file, and the
// tests check that bad ones are refused with a diagnostic on the expected source line. Two tables
// of RejectCase feed the parameterized tests, which compare just the first diagnostic, so a table
// source must meet its intended mistake first. The plain tests cover what a table row can't say:
// sources built in a loop, several diagnostics from one source, and rules that depend on the
// output file's name.
struct RejectCase {
  const char* source;
  // Counted from 1 over the raw source, blank and comment lines included: "screen 1", an empty
  // line, "# x" and then a bad choice give 4.
  int line;
  // Matched as a substring, so the rest of a message may be reworded without touching the tables.
  const char* message_part;
};

std::string first_problem(const compiler::Diagnostics& d) {
  return d.empty() ? "(none)" : d[0].format();
}

// GoogleTest lists the table cases under "Cases/CompilerScreenReject" and the plain tests under
// "CompilerScreenReject", so a filter needs a leading * to run both.
class CompilerScreenReject : public testing::TestWithParam<RejectCase> {};

TEST_P(CompilerScreenReject, NamesTheLine) {
  const RejectCase& c = GetParam();
  compiler::Diagnostics problems;
  // T.S94 is an output name that asks for no particular menus. With a name such as CASCRN1.S94 a
  // missing menu could be reported as well.
  EXPECT_FALSE(compiler::compile_screen_file({"s.scr", c.source}, "T.S94", problems));
  // Must stop the test here, because the checks below index problems[0].
  ASSERT_FALSE(problems.empty()) << c.source;
  EXPECT_EQ(problems[0].file, "s.scr");
  EXPECT_EQ(problems[0].line, c.line) << first_problem(problems);
  EXPECT_NE(problems[0].message.find(c.message_part), std::string::npos) << first_problem(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompilerScreenReject,
    testing::Values(
        RejectCase{"screen 3\nscreen 2\n", 2, "out of order"},
        RejectCase{"screen 3\nscreen 3\n", 2, "out of order"},
        RejectCase{"screen -1\n", 1, "outside 0..49"},
        RejectCase{"screen 50\n", 1, "outside 0..49"},
        RejectCase{"screen 256\n", 1, "outside 0..49"},
        RejectCase{"screen x\n", 1, "expected \"screen NUMBER\""},
        RejectCase{"text 2 2 \"a\"\n", 1, "before the first screen"},
        RejectCase{"screen 1\ntext 0 1 \"a\"\n", 2, "row 0 outside 1..25"},
        RejectCase{"screen 1\ntext 26 1 \"a\"\n", 2, "row 26"},
        RejectCase{"screen 1\ntext 1 0 \"a\"\n", 2, "column 0 outside 1..80"},
        RejectCase{"screen 1\nfield 1 81 A 0\n", 2, "column 81"},
        RejectCase{"screen 1\ntext 1 78 \"abcd\"\n", 2, "runs to column 81"},
        RejectCase{"screen 1\n\n# x\nchoice 5 76 \"Q Quit\"\n", 4, "runs to column 81"},
        RejectCase{"screen 1\nfield 2 60 A 22\n", 2, "field runs to column 81"},
        RejectCase{"screen 1\nfield 2 1 A 128\n", 2, "field length above 127"},
        RejectCase{"screen 1\nfield 2 1 A 5 string=\"ABCDE\"\n", 2, "longer than 4"},
        RejectCase{"screen 1\nfield 2 1 A 5 string=\"\"\n", 2, "empty field string"},
        RejectCase{"screen 1\nfield 2 1 A 5 support=28 string=\"ABCD\"\n", 2, "line tag"},
        RejectCase{"screen 1\nfield 2 1 A 5 string=\"A~\"\n", 2, "ends it"},
        RejectCase{"screen 1\nfield 2 1 A 5 string=\"A\u00A0\"\n", 2, "ends it"},
        RejectCase{"screen 1\nfield 2 1 A 5 support=33\n", 2, "support=N"},
        RejectCase{"screen 1\nfield 2 1 Q 5\n", 2, "unknown field type \"Q\""},
        RejectCase{"screen 1\nfield 2 1 A 5 hidden\n", 2, "unknown field option \"hidden\""},
        RejectCase{"screen 1\nfield 2 1 A 5\nfield 3 1 A 5 line=0\n", 3, "this is line 1"},
        RejectCase{"screen 1\nframe 2 2\n", 2, "unknown directive \"frame\""},
        RejectCase{"screen 1\npage 2\n", 2, "unknown directive \"page\""},
        RejectCase{"screen 1\ntext 2 2 \"a~b\"\n", 2, "'~'"},
        RejectCase{"screen 1\ntext 2 2 \"a\u00A0b\"\n", 2, "0xFF"},
        RejectCase{"screen 1\ntext 2 2 \"\u00C7\"\n", 2, "dictionary word"},
        RejectCase{"screen 1\nchoice 2 2 \"A \u00BB\"\n", 2, "dictionary word"},
        RejectCase{"screen 1\ntext 2 2 \"\u20AC\"\n", 2, "no code page 437 byte"},
        RejectCase{"screen 1\ntext 2 2 \"open\n", 2, "unterminated string"},
        RejectCase{"screen 1\ntext 2 2 \"\"\n", 2, "empty text"},
        RejectCase{"screen 1\ntext 2 2 \"a\"\nbox 1 1 5 5\n", 3, "first item"},
        RejectCase{"screen 1\nbox 5 5 1 1\n", 2, "box corners"},
        RejectCase{"screen 1\nbox 1 1 5 5 2 2 \"a@b\"\n", 2, "'@'"},
        RejectCase{"screen 1\ntext 2 2 \"mail@home\"\n", 2, "'@'"},
        RejectCase{"screen 1\nchoice 2 2 \"1 One\"\nchoice 3 2 \"1 Again\"\n", 3, "used twice"},
        RejectCase{"screen 1\nchoice 2 2 \"yes\"\n", 2, "hot letter"},
        RejectCase{"screen 6\nchoice 12 36 \"Yes\"\n", 2, "question text"},
        RejectCase{"screen 6\nbox 9 20 13 60\n", 2, "question text"},
        RejectCase{"screen 6\ntext 11 40 \"\u2265\"\n", 2, "repeat code"}));

// The limit is 255 for the whole file, not for one screen: 200 + 55 is accepted and one more is
// refused, though neither screen comes near 255 by itself.
TEST(CompilerScreenReject, MoreThan255ItemsOrFieldsInOneFile) {
  for (const char* kind : {"text 2 2 \"a\"", "field 2 2 A 1"}) {
    std::string source = "screen 1\n";
    for (int i = 0; i < 200; ++i) source += std::string(kind) + "\n";
    source += "screen 2\n";
    for (int i = 0; i < 55; ++i) source += std::string(kind) + "\n";
    // A new list for each kind, so the diagnostic from the text round can't add to the count in
    // the field round.
    compiler::Diagnostics problems;
    EXPECT_TRUE(compiler::compile_screen_file({"s.scr", source}, "T.S94", problems)) << kind;
    source += std::string(kind) + "\n";
    EXPECT_FALSE(compiler::compile_screen_file({"s.scr", source}, "T.S94", problems)) << kind;
    ASSERT_EQ(problems.size(), 1u) << kind;
    // The refused line follows 1 screen line, 200 items, 1 screen line and 55 items, which is 257
    // lines.
    EXPECT_EQ(problems[0].line, 258) << kind;
  }
}

TEST(CompilerScreenReject, EveryBadLineIsReported) {
  compiler::Diagnostics problems;
  EXPECT_FALSE(compiler::compile_screen_file(
      {"s.scr", "screen 1\ntext 0 1 \"a\"\ntext 1 1 \"ok\"\nfield 1 1 W 1\n"}, "T.S94", problems));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_EQ(problems[1].line, 4);
}

// The output name decides which menus are required. It is matched without its directory and
// without regard to case, so "out/cascrn1.s94" is held to the rules of CASCRN1.S94, while
// OTHER.S94 accepts the same source.
TEST(CompilerScreenReject, MenusThatTheProgramActsOnNeedTheirHotLetters) {
  std::string main_menu = "screen 2\nchoice 9 29 \"1 Tax\"\nchoice 10 29 \"Q Quit\"\n";
  compiler::Diagnostics problems;
  EXPECT_TRUE(compiler::compile_screen_file({"s.scr", main_menu}, "OTHER.S94", problems));
  EXPECT_FALSE(compiler::compile_screen_file({"s.scr", main_menu}, "out/cascrn1.s94", problems));
  // At least one, not exactly one: the test leaves room for further complaints about this short
  // source.
  ASSERT_GE(problems.size(), 1u);
  // Missing letters belong to no choice line, so the screen's own line is blamed. The menu offers
  // 1 and Q where the message lists 12456Q.
  EXPECT_EQ(problems[0].line, 1);
  EXPECT_NE(problems[0].message.find("\"12456Q\""), std::string::npos) << problems[0].message;
  problems.clear();
  EXPECT_FALSE(compiler::compile_screen_file({"s.scr", "screen 1\n"}, "CASCRN2.S94", problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("screen 6 missing"), std::string::npos);
}

// A fixture of its own, because a RejectCase doesn't say which compile function its source is for.
class CompilerFormReject : public testing::TestWithParam<RejectCase> {};

TEST_P(CompilerFormReject, NamesTheLine) {
  const RejectCase& c = GetParam();
  compiler::Diagnostics problems;
  EXPECT_FALSE(compiler::compile_form_file({{"f.frm", c.source}}, {}, problems));
  ASSERT_FALSE(problems.empty()) << c.source;
  EXPECT_EQ(problems[0].line, c.line) << first_problem(problems);
  EXPECT_NE(problems[0].message.find(c.message_part), std::string::npos) << first_problem(problems);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompilerFormReject,
    testing::Values(
        RejectCase{"page 1\n", 1, "starts with \"form\""},
        RejectCase{"", 1, "without a \"form\" line"},
        RejectCase{"form 0\npage 1\n", 1, "outside 1..32"},
        RejectCase{"form 33\npage 1\n", 1, "outside 1..32"},
        RejectCase{"form 5\n", 1, "no pages"},
        RejectCase{"form 5\nform 6\n", 2, "one form"},
        RejectCase{"form 5\npage 2\n", 2, "out of order"},
        RejectCase{"form 5\npage 1\npage 3\n", 3, "out of order"},
        RejectCase{"form 5\npage 0\n", 2, "outside 1..255"},
        RejectCase{"form 5\nscreen 1\n", 2, "unknown directive \"screen\""},
        RejectCase{"form 5\nfield 2 2 A 1\n", 2, "before the first page"},
        RejectCase{"form 5\npage 1\nfield 2 2 $ 12 line=3\n", 3, "this is line 0"}));

TEST(CompilerFormReject, MoreThan255LinesInOneSection) {
  std::string source = "form 6\npage 1\n";
  for (int i = 0; i < 255; ++i) source += "field 2 2 A 1\n";
  compiler::Diagnostics problems;
  EXPECT_TRUE(compiler::compile_form_file({{"f.frm", source}}, {}, problems));
  source += "page 2\nfield 2 2 A 1\n";
  EXPECT_FALSE(compiler::compile_form_file({{"f.frm", source}}, {}, problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 259);
}

}  // namespace
