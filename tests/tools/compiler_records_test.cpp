// Screen and form-page records byte by byte, and the form definition file with its header.
#include <gtest/gtest.h>

#include "tools/compiler.h"

using compiler::Bytes;

namespace {

Bytes bytes(std::initializer_list<int> v) {
  Bytes b;
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
  return b;
}

// An item record: row, column, kind byte, the text as it stands, 0xFF.
Bytes item(int row, int col, int kind, const std::string& text) {
  Bytes b = bytes({row, col, kind});
  b.insert(b.end(), text.begin(), text.end());
  b.push_back(0xFF);
  return b;
}

// The bytes of one record on screen 1 of a screen file, between its screen start and its end.
Bytes record_of(const std::string& line) {
  compiler::Diagnostics problems;
  auto file = compiler::compile_screen_file({"t.scr", "screen 1\n" + line + "\n"}, "T.S94", problems);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0].format());
  if (!file) return {};
  EXPECT_EQ((Bytes{file->begin(), file->begin() + 2}), bytes({'-', 1}));
  EXPECT_EQ(file->back(), '~');
  return Bytes(file->begin() + 2, file->end() - 1);
}

struct RecordCase {
  const char* source;
  Bytes record;
};

class CompilerRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(CompilerRecord, EncodesByteByByte) {
  EXPECT_EQ(record_of(GetParam().source), GetParam().record) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    Items, CompilerRecord,
    testing::Values(
        // row, column, kind 10 | class << 4, text, 0xFF
        RecordCase{"text 6 36 title \"MAIN\"", item(6, 36, 0x1A, "MAIN")},
        RecordCase{"text 2 3 \"income\"", bytes({2, 3, 0x0A, 174, 0xFF})},
        RecordCase{"text 2 3 bright \"x\"", bytes({2, 3, 0x3A, 'x', 0xFF})},
        // Choices are kind 11, drawn in the window class unless told.
        RecordCase{"choice 9 29 \"1  Tax\"", bytes({9, 29, 0x2B, '1', ' ', ' ', 'T', 'a', 'x', 0xFF})},
        RecordCase{"choice 9 29 screen \"Q\"", bytes({9, 29, 0x0B, 'Q', 0xFF})},
        // A box is a text item whose first 13 characters give its corners.
        RecordCase{"box 5 22 19 58", item(5, 22, 0x0A, "@05,22,19,58,")},
        RecordCase{"box 3 4 22 78 title 4 30 \"Hi\"", item(4, 30, 0x1A, "@03,04,22,78,Hi")}));

INSTANTIATE_TEST_SUITE_P(
    Fields, CompilerRecord,
    testing::Values(
        // row, column, kind (+0x10 bright), length (|0x80 protected), extra byte, string
        RecordCase{"field 10 20 A 30", bytes({10, 20, 0, 30, 0xFF})},
        RecordCase{"field 10 20 $ 12 protected bright", bytes({10, 20, 0x15, 0x8C, 0xFF})},
        RecordCase{"field 10 20 A 11 string=\"SSN\"", bytes({10, 20, 0, 11, 0, 'S', 'S', 'N', 0xFF})},
        RecordCase{"field 10 20 X 12 support=14", bytes({10, 20, 9, 12, 14, 0xFF})},
        RecordCase{"field 10 20 Z 12 support=28 string=\"12a\" protected",
                   bytes({10, 20, 7, 0x8C, 28, '1', '2', 'a', 0xFF})},
        RecordCase{"field 1 80 Y 1", bytes({1, 80, 2, 1, 0xFF})},
        RecordCase{"field 3 5 @ 6", bytes({3, 5, 8, 6, 0xFF})}));

TEST(CompilerScreenFile, ScreensFollowEachOtherAndTheFileEndsWithTheEndMark) {
  compiler::Diagnostics problems;
  auto file = compiler::compile_screen_file(
      {"t.scr", "# comment\nscreen 0\n\nscreen 2   # inline comment\ntext 1 1 \"a#b\"\n"
                "field 2 2 N 5\nscreen 7\nchoice 3 3 \"Q\"\n"},
      "T.S94", problems);
  ASSERT_TRUE(file) << problems[0].format();
  Bytes want = bytes({'-', 0, '-', 2});
  Bytes text = item(1, 1, 0x0A, "a#b");
  want.insert(want.end(), text.begin(), text.end());
  want.insert(want.end(), {2, 2, 4, 5, 0xFF, '-', 7});
  Bytes choice = item(3, 3, 0x2B, "Q");
  want.insert(want.end(), choice.begin(), choice.end());
  want.push_back('~');
  EXPECT_EQ(*file, want);
}

// A form source with the given number and one page of two lines.
compiler::Source form_source(int form, const std::string& name) {
  return {name, "form " + std::to_string(form) +
                    "\npage 1\ntext 2 2 \"x\"\nfield 3 10 $ 12\nfield 4 10 A 5 line=1\n"
                    "page 2\nfield 3 10 I 3 support=28 string=\"7\"\n"};
}

Bytes form_section() {
  return bytes({'-', 1, 2, 2, 0x0A, 'x', 0xFF, 3, 10, 5, 12, 0xFF, 4, 10, 0, 5, 0xFF,
                '-', 2, 3, 10, 3, 3, 28, '7', 0xFF, '~'});
}

uint32_t offset_of(const Bytes& file, int form) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = v << 8 | file[4 * (form - 1) + k];
  return v;
}

TEST(CompilerFormFile, WithoutFormsTheHeaderHoldsOnlyZeroOffsets) {
  compiler::Diagnostics problems;
  auto file = compiler::compile_form_file({}, {}, problems);
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, Bytes(4 * 33, 0));
}

TEST(CompilerFormFile, SectionsFollowTheHeaderInFormOrder) {
  compiler::Diagnostics problems;
  auto file = compiler::compile_form_file({form_source(14, "ca.frm"), form_source(1, "f540.frm")},
                                          {}, problems);
  ASSERT_TRUE(file) << problems[0].format();
  const Bytes section = form_section();
  ASSERT_EQ(file->size(), 132 + 2 * section.size());
  EXPECT_EQ(offset_of(*file, 1), 132u);
  EXPECT_EQ(offset_of(*file, 14), 132u + section.size());
  for (int form = 1; form <= 33; ++form) {
    if (form != 1 && form != 14) {
      EXPECT_EQ(offset_of(*file, form), 0u) << form;
    }
  }
  EXPECT_EQ(Bytes(file->begin() + 132, file->begin() + 132 + section.size()), section);
  EXPECT_EQ(Bytes(file->begin() + 132 + section.size(), file->end()), section);
}

TEST(CompilerFormFile, LineCheckSeesTheLinesAndItsProblemsPointAtTheirSource) {
  std::vector<compiler::FormLine> seen;
  int seen_form = 0;
  compiler::LineCheck check = [&](int form, const std::vector<compiler::FormLine>& lines) {
    seen_form = form;
    seen = lines;
    return std::vector<compiler::LineProblem>{{1, "line 1 must be a money amount"},
                                              {-1, "form needs 90 lines"}};
  };
  compiler::Diagnostics problems;
  EXPECT_FALSE(compiler::compile_form_file({form_source(14, "ca.frm")}, check, problems));
  EXPECT_EQ(seen_form, 14);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].index, 2);
  EXPECT_EQ(seen[2].field.type, 'I');
  EXPECT_EQ(seen[2].field.width, 3);
  EXPECT_EQ(seen[2].field.support, 28);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].format(), "ca.frm:5: line 1 must be a money amount");
  EXPECT_EQ(problems[1].format(), "ca.frm:1: form needs 90 lines");
}

TEST(CompilerFormFile, AFormDefinedTwiceIsRefused) {
  compiler::Diagnostics problems;
  EXPECT_FALSE(compiler::compile_form_file({form_source(9, "a.frm"), form_source(9, "b.frm")}, {},
                                           problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].format(), "b.frm:1: form 9 is already defined in a.frm");
}

TEST(CompilerFormFile, AllPagesTogetherMustFitThePageTables) {
  std::string many = "form 1\n";
  for (int p = 1; p <= 150; ++p) many += "page " + std::to_string(p) + "\n";
  std::string more = "form 2\n";
  for (int p = 1; p <= 60; ++p) more += "page " + std::to_string(p) + "\n";
  compiler::Diagnostics problems;
  EXPECT_FALSE(compiler::compile_form_file({{"a.frm", many}, {"b.frm", more}}, {}, problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].file, "b.frm");
  EXPECT_EQ(problems[0].line, 1);
  problems.clear();
  EXPECT_TRUE(compiler::compile_form_file({{"a.frm", many}}, {}, problems));
}

}  // namespace
