// The form list: a readable table in, five comma-ended fields a line out.
#include <gtest/gtest.h>

#include "tools/compiler.h"

namespace {

TEST(CompilerFormList, RowsBecomeCommaEndedLines) {
  compiler::Diagnostics problems;
  auto list = compiler::compile_form_list(
      {"l.lst",
       "# header\n"
       "0 | CASCRN | Velkor Screens | N | 0 | Menus\n"
       "\n"
       "1  | CA540  |  Form 540  | N | 1  | California Resident Income Tax Return \n"
       "2|CASTMT|Statement|Y|99|\n"},
      problems);
  ASSERT_TRUE(list) << problems[0].format();
  EXPECT_EQ(*list,
            "CASCRN,Velkor Screens,N,0,Menus,\n"
            "CA540,Form 540,N,1,California Resident Income Tax Return,\n"
            "CASTMT,Statement,Y,99,,\n");
}

struct ListReject {
  const char* row1;  // the row for form 1, after a valid row for form 0
  const char* message_part;
};

class CompilerFormListReject : public testing::TestWithParam<ListReject> {};

TEST_P(CompilerFormListReject, NamesTheLine) {
  compiler::Diagnostics problems;
  std::string source = std::string("0 | CASCRN | Screens | N | 0 | x\n") + GetParam().row1 + "\n";
  EXPECT_FALSE(compiler::compile_form_list({"l.lst", source}, problems));
  ASSERT_EQ(problems.size(), 1u) << GetParam().row1;
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_NE(problems[0].message.find(GetParam().message_part), std::string::npos)
      << problems[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompilerFormListReject,
    testing::Values(ListReject{"2 | CA540 | Form 540 | N | 1 | x", "expected form number 1"},
                    ListReject{"1 | CA540 | Form 540 | N | 1", "expected: number"},
                    ListReject{"1 | CA540NR | Form 540NR | N | 1 | x", "short name"},
                    ListReject{"1 | ca540 | Form 540 | N | 1 | x", "short name"},
                    ListReject{"1 | CA540 |  | N | 1 | x", "title"},
                    ListReject{"1 | CA540 | Schedule CA (540) wide | N | 1 | x", "title"},
                    ListReject{"1 | CA540 | Form 540 | N | 1 | Income, tax", "comma"},
                    ListReject{"1 | CA540 | Form 540 | W | 1 | x", "worksheet flag"},
                    ListReject{"1 | CA540 | Form 540 | N | 0 | x", "maximum copies"},
                    ListReject{"1 | CA540 | Form 540 | N | 151 | x", "maximum copies"},
                    ListReject{"1 | CA540 | Form 540 | N | 1 | "
                               "A list text that runs one column past the box of the list",
                               "list text"}));

TEST(CompilerFormList, AtMost34Forms) {
  std::string source;
  for (int f = 0; f < 34; ++f) source += std::to_string(f) + " | F | T | N | 1 | x\n";
  compiler::Diagnostics problems;
  EXPECT_TRUE(compiler::compile_form_list({"l.lst", source}, problems));
  source += "34 | F | T | N | 1 | x\n";
  EXPECT_FALSE(compiler::compile_form_list({"l.lst", source}, problems));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 35);
}

}  // namespace
