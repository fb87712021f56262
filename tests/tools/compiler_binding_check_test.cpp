// ca94c refuses a definition of a fixed-bound form whose lines disagree with the form's record
// layout, naming the source line of the line that disagrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/layouts.h"
#include "tools/compiler.h"

namespace {

struct SourceLine {
  char type;
  int width;
};

// The lines of a fixed-bound form as its record layout has them.
std::vector<SourceLine> layout_lines(int form) {
  std::vector<SourceLine> lines;
  for (const forms::LineBinding& b : forms::fixed_binding(form)) lines.push_back({b.type, b.width});
  return lines;
}

// A one-page definition of the lines; line k of the list is on source line k + 3.
compiler::Source form_source(int form, const std::vector<SourceLine>& lines) {
  std::string text = "form " + std::to_string(form) + "\npage 1\n";
  for (size_t i = 0; i < lines.size(); ++i)
    text += "field " + std::to_string(2 + i % 20) + " 1 " + lines[i].type + " " +
            std::to_string(lines[i].width) + "\n";
  return {"f.frm", text};
}

struct Change {
  const char* what;
  int form;
  void (*edit)(std::vector<SourceLine>&);
  int source_line;           // 0: the form as a whole (its "form" line, 1)
  const char* message_part;  // nullptr: accepted
};

const Change kChanges[] = {
    {"as the layout", 1, [](std::vector<SourceLine>&) {}, 0, nullptr},
    {"as the 540A layout", 2, [](std::vector<SourceLine>&) {}, 0, nullptr},
    {"filing status as a text", 1, [](std::vector<SourceLine>& l) { l[19] = {'A', 1}; }, 22,
     "line 19: type B width 1 expected, found type A width 1"},
    {"exemptions text too wide", 1, [](std::vector<SourceLine>& l) { l[37].width = 3; }, 40,
     "line 37: type A width 2 expected, found type A width 3"},
    {"540A tax as a plain amount", 2, [](std::vector<SourceLine>& l) { l[52].type = '$'; }, 55,
     "line 52: type Z width 12 expected, found type $ width 12"},
    {"a line left out", 1, [](std::vector<SourceLine>& l) { l.pop_back(); }, 1,
     "form 1 has 127 lines, 128 expected"},
    {"a line too many", 2, [](std::vector<SourceLine>& l) { l.push_back({'$', 12}); }, 1,
     "form 2 has 96 lines, 95 expected"},
    {"a line put in before the filing status", 1,
     [](std::vector<SourceLine>& l) { l.insert(l.begin() + 19, SourceLine{'Y', 1}); }, 22,
     "line 19: type B width 1 expected, found type Y width 1"},
    {"statement total as text", 28, [](std::vector<SourceLine>& l) { l[1] = {'A', 10}; }, 4,
     "line 1: type $ width 10 expected, found type A width 10"},
};

TEST(CompilerBindingCheck, RefusesLinesThatDisagreeWithTheRecordLayout) {
  for (const Change& c : kChanges) {
    SCOPED_TRACE(c.what);
    std::vector<SourceLine> lines = layout_lines(c.form);
    c.edit(lines);
    compiler::Diagnostics problems;
    auto file = compiler::compile_form_file({form_source(c.form, lines)},
                                            compiler::fixed_binding_check(), problems);
    if (!c.message_part) {
      EXPECT_TRUE(file);
      EXPECT_TRUE(problems.empty()) << problems[0].format();
      continue;
    }
    EXPECT_FALSE(file);
    bool found = false;
    for (const compiler::Diagnostic& d : problems)
      if (d.message.find(c.message_part) != std::string::npos) {
        found = true;
        EXPECT_EQ(d.line, c.source_line) << d.format();
      }
    EXPECT_TRUE(found) << (problems.empty() ? "(no problem)" : problems[0].format());
  }
}

TEST(CompilerBindingCheck, LeavesFormsWithoutAFixedLayoutAlone) {
  compiler::Diagnostics problems;
  EXPECT_TRUE(compiler::compile_form_file({form_source(30, {{'A', 20}, {'Y', 1}, {'$', 12}})},
                                          compiler::fixed_binding_check(), problems));
  EXPECT_TRUE(problems.empty());
}

}  // namespace
