// The code-list reader on small files, and the code file that comes with the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "forms/formhdlr.h"
#include "support/bare_program.h"

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

struct CodeFixture {
  CodeFixture() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("ca94-codes-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir / "C");
    fs::create_directories(dir / "B");
    bp->fs.map_drive('C', (dir / "C").string());
    bp->fs.map_drive('B', (dir / "B").string());
  }
  ~CodeFixture() { fs::remove_all(dir); }
  void write(const char* drive, const std::string& text) {
    std::ofstream(dir / drive / "CA94.KEY", std::ios::binary) << text;
  }
  const std::vector<forms::CodeGroup>& read() {
    forms::read_code_lists(*bp);
    return bp->forms.code_groups;
  }

  fs::path dir;
  BareProgram bp;
};

TEST(CodeLists, GroupsTagsWidthsAndCodes) {
  CodeFixture fx;
  fx.write("C", "#ST   02\r\nCA\r\nNEVADA\r\nO\r\n#S D  05\nDEDUCT\nX\n");
  const auto& g = fx.read();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].tag, "ST");
  EXPECT_EQ(g[0].width, 2);
  EXPECT_EQ(g[0].codes, (std::vector<std::string>{"CA", "NE", "O "}));
  EXPECT_EQ(g[1].tag, "SD");  // blanks in the tag are left out
  EXPECT_EQ(g[1].codes, (std::vector<std::string>{"DEDUC", "X    "}));
}

TEST(CodeLists, ReadsAtMostNineGroups) {
  CodeFixture fx;
  std::string text;
  for (int n = 1; n <= 10; ++n) text += "#G" + std::to_string(n) + "   01\nx\n";
  fx.write("C", text);
  const auto& g = fx.read();
  ASSERT_EQ(g.size(), 9u);
  EXPECT_EQ(g.back().tag, "G9");
  EXPECT_EQ(g.back().codes.size(), 1u);
}

TEST(CodeLists, CodesShareTwoThousandCharacters) {
  CodeFixture fx;
  std::string text = "#BIG  40\n";
  for (int n = 0; n < 51; ++n) text += "code " + std::to_string(n) + "\n";
  text += "#NEXT 01\nz\n";
  fx.write("C", text);
  const auto& g = fx.read();
  // 50 codes of 40 fill the room exactly; the 51st ends the reading.
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].codes.size(), 50u);
  EXPECT_EQ(g[0].codes.back(), "code 49" + std::string(33, ' '));
}

TEST(CodeLists, WhereTheFileIsLookedFor) {
  {
    CodeFixture fx;
    fx.write("B", "#FROM 01\nb\n");
    ASSERT_EQ(fx.read().size(), 1u);
    EXPECT_EQ(fx.read()[0].tag, "FROM");
    fx.write("C", "#HERE 01\nc\n");
    EXPECT_EQ(fx.read()[0].tag, "HERE");
  }
  {
    CodeFixture fx;
    fx.bp->forms.code_groups = {forms::CodeGroup{"OLD", 1, {"x"}}};
    EXPECT_TRUE(fx.read().empty());
  }
}

TEST(CodeLists, FileThatDoesNotBeginWithAGroupHasNoCodes) {
  CodeFixture fx;
  fx.write("C", "CA\n#ST   02\nNV\n");
  EXPECT_TRUE(fx.read().empty());
}

TEST(CodeLists, TheProgramsCodeFile) {
  CodeFixture fx;
  std::ifstream in(std::string(CA94_SOURCE_DIR) + "/data/codes/ca94.key", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  fx.write("C", text);
  const auto& g = fx.read();
  auto group = [&](const std::string& tag) -> const forms::CodeGroup* {
    for (const auto& x : g)
      if (x.tag == tag) return &x;
    return nullptr;
  };
  const forms::CodeGroup* st = group("ST");
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(st->codes.size(), 51u);
  EXPECT_NE(std::find(st->codes.begin(), st->codes.end(), "DC"), st->codes.end());
  const forms::CodeGroup* inc = group("INC");
  ASSERT_NE(inc, nullptr);
  auto wages = std::find(inc->codes.begin(), inc->codes.end(), "WAGES" + std::string(inc->width - 5, ' '));
  auto waiver = std::find(inc->codes.begin(), inc->codes.end(), "WAIVER" + std::string(inc->width - 6, ' '));
  ASSERT_NE(wages, inc->codes.end());
  EXPECT_EQ(waiver, wages + 1);
  // Every line of the file was read: nothing was cut off by the group or room limits.
  size_t codes = 0;
  for (const auto& x : g) codes += x.codes.size();
  size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  EXPECT_EQ(codes + g.size(), lines);
}

}  // namespace
