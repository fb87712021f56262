// The shipped sources compile, and the program's own readers find in them what its code acts on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "forms/form_table.h"
#include "screen/definitions.h"
#include "tools/compiler.h"

namespace {

compiler::Source data_source(const std::string& relative) {
  std::ifstream in(std::string(CA94_SOURCE_DIR) + "/data/" + relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return {relative, text.str()};
}

struct ScreenSet {
  screen::DefinitionSet set;
  screen::PageTables pages;

  std::string hot_letters(int s) const {
    std::string letters;
    for (int i = screen::page_item_begin(pages, s); i < screen::page_item_end(pages, s); ++i)
      if (set.items[i].is_choice()) letters += set.items[i].text[0];
    return letters;
  }
  const screen::Item& first_item(int s) const { return set.items[screen::page_item_begin(pages, s)]; }
};

ScreenSet load(const std::string& source, const std::string& file_name) {
  compiler::Diagnostics problems;
  auto bytes = compiler::compile_screen_file(data_source(source), file_name, problems);
  EXPECT_TRUE(bytes) << (problems.empty() ? "" : problems[0].format());
  ScreenSet s;
  if (bytes) screen::read_definition_records(bytes->data(), bytes->size(), 0, s.set, s.pages);
  return s;
}

TEST(CompilerData, MenusOfTheFirstScreenFile) {
  ScreenSet s = load("screens/cascrn1.scr", "CASCRN1.S94");
  EXPECT_EQ(s.hot_letters(2), "12456Q");
  EXPECT_EQ(s.hot_letters(3), "1AZN23Q");
  EXPECT_EQ(s.first_item(2).text.substr(0, 1), "@");
  EXPECT_EQ(s.first_item(3).text.substr(0, 1), "@");
}

TEST(CompilerData, EveryScreenFileHasTheYesNoPrompt) {
  for (const char* name : {"cascrn1", "cascrn2", "cascrn3"}) {
    std::string file = name;
    for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ScreenSet s = load(std::string("screens/") + name + ".scr", file + ".S94");
    EXPECT_EQ(s.hot_letters(6), "YN") << name;
    EXPECT_FALSE(s.first_item(6).is_choice()) << name;
    EXPECT_EQ(s.first_item(6).row(), 11) << name;
  }
}

TEST(CompilerData, FormListReadsIntoTheFormTable) {
  compiler::Diagnostics problems;
  auto list = compiler::compile_form_list(data_source("forms/caforms.lst"), problems);
  ASSERT_TRUE(list) << problems[0].format();
  std::vector<forms::FormEntry> entries;
  std::istringstream lines(*list);
  for (std::string line; std::getline(lines, line);) {
    forms::FormEntry e;
    ASSERT_TRUE(forms::parse_form_list_line(line, e)) << line;
    entries.push_back(e);
  }
  ASSERT_EQ(entries.size(), 33u);
  const std::pair<int, const char*> titles[] = {{1, "Form 540"},          {2, "Form 540A"},
                                                {3, "Form 540EZ"},        {4, "Form 540NR"},
                                                {9, "FTB 3800"},          {10, "FTB 3803"},
                                                {13, "Form 5805"},        {14, "Schedule CA (540)"},
                                                {15, "Schedule CA (540NR)"}, {17, "Schedule D-1"},
                                                {19, "Schedule P (540)"}, {20, "Schedule P (540NR)"},
                                                {22, "Schedule S"}};
  for (const auto& [form, title] : titles) EXPECT_EQ(entries[form].title, title) << form;
  // Forms whose code walks their copies one by one can have several; the statement the most.
  for (int form : {10, 11, 12, 18, 23, 24}) EXPECT_GT(entries[form].max_copies, 1) << form;
  EXPECT_EQ(entries[28].max_copies, 99);
  for (int form : {1, 2, 3, 4, 13, 14, 19}) EXPECT_EQ(entries[form].max_copies, 1) << form;
}

}  // namespace
