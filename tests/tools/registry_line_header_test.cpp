// The data compiler's side of the form registry: the line names, data sizes, layouts and
// cross-reference rows it writes from the form sources, and what it refuses there.
#include <gtest/gtest.h>

#include <string>

#include "forms/limits.h"
#include "tools/compiler.h"

namespace {

// Form sources are compiled into the C++ header of line names, data sizes, shapes and
// cross-reference rows, and bad sources must be refused on the right line. Four shared sources
// cover a fixed layout, a form laid over it, a plain form and a coded one. The two header tests
// search the generated text for fragments, and the refusal tests run small sources through
// compile_line_header, compile_form_file or both. The last test checks the copy limit in the form
// list.
std::string first_problem(const compiler::Diagnostics& d) { return d.empty() ? "(none)" : d[0].format(); }

// A form laid out in code by the compiler's rules, and one laid over it.
const compiler::Source kBase{"a.frm",
                             "form 1 name=fa size=24 layout=fixed\n"
                             "page 1\n"
                             "field 2 2 A 3 name=Code\n"     // 0..4
                             "field 3 2 $ 12 name=Amount\n"  // 4..8
                             "field 4 2 B 1 bytes=2\n"       // 8..10
                             "field 5 2 Y 1 support=7\n"};   // 10
// It gives no size= because a form laid over another takes the data size of its base, here 24.
// at=Amount puts Total on the base's bytes 4..8.
const compiler::Source kOver{"b.frm",
                             "form 2 name=fb over=1\n"
                             "page 1\n"
                             "field 2 2 $ 12 at=Amount name=Total\n"
                             "field 3 2 Y 1 support=7\n"    // 11, after the base's lines
                             "field 4 2 I 2 support=9\n"};  // 12
// size= may be larger than the lines need: these end at byte 6 of 9.
const compiler::Source kSequential{"c.frm",
                                   "form 7 name=fc size=9\n"
                                   "page 1\n"
                                   "field 2 2 Y 1\n"  // 0
                                   "field 3 2 % 7 support=9\n"};  // 2..6, a number on an even offset
const compiler::Source kStatement{"d.frm",
                                  "form 9 name=fd size=4 layout=coded f6only\n"
                                  "page 1\n"
                                  "field 2 2 $ 12\n"};

// The line constants are line numbers counted from 0, not offsets. Unnamed lines get no constant
// but still count, so fa has two names and kLines = 4.
TEST(LineHeader, NamesLinesAndLaysOutFixedForms) {
  compiler::Diagnostics problems;
  auto header = compiler::compile_line_header({kBase, kOver, kSequential, kStatement}, problems);
  ASSERT_TRUE(header) << first_problem(problems);
  // Shapes of fa and fb carry a byte offset as third value, while fc, without a fixed layout, has
  // type and length alone.
  for (const char* part : {"namespace fa {\nconstexpr int kCode = 0;\nconstexpr int kAmount = 1;\n"
                           "constexpr int kLines = 4;\nconstexpr int kDataSize = 24;\n",
                           "{'A', 3, 0}, {'$', 12, 4}, {'B', 1, 8}, {'Y', 1, 10},",
                           "namespace fb {\nconstexpr int kTotal = 0;\nconstexpr int kLines = 3;\n"
                           "constexpr int kDataSize = 24;\n",
                           "{'$', 12, 4}, {'Y', 1, 11}, {'I', 2, 12},",
                           "namespace fc {\nconstexpr int kLines = 2;\nconstexpr int kDataSize = 9;\n"
                           "inline constexpr LineShape kShapes[kLines] = {\n    {'Y', 1}, {'%', 7},",
                           "namespace fd {\nconstexpr int kLines = 1;\nconstexpr int kDataSize = 4;\n",
                           "struct Names {\n  static constexpr int kTotal = fb::kTotal;\n};\n}  // namespace fb\n"})
    EXPECT_NE(header->find(part), std::string::npos) << part << "\n" << *header;
}

// A line that opens a form gives that form its row, unless only F6 reaches the form.
TEST(LineHeader, CrossReferenceRowsComeFromTheSupportLines) {
  compiler::Diagnostics problems;
  // Form 2 is passed before form 1 on purpose: the rows must come out by form number, whatever the
  // order of the sources.
  auto header = compiler::compile_line_header({kSequential, kOver, kStatement, kBase}, problems);
  ASSERT_TRUE(header) << first_problem(problems);
  EXPECT_NE(header->find("kCrossReferences[] = {\n    {7, 1, 3}, {7, 2, 1},\n};"), std::string::npos)
      << *header;
}

// Holds a list of sources because over= is checked against the base form, which has to be compiled
// along with it. The file name is compared too, so that a misfit is blamed on the form laid over
// and not on its base.
struct LayoutReject {
  const char* what;
  std::vector<compiler::Source> sources;
  const char* file;
  int line;
  const char* message_part;
};

// Gives each source the name x.frm. A test that passes two sources and checks which one is blamed
// must name the other itself.
compiler::Source form(const char* text) { return {"x.frm", text}; }

// ca94c refuses the same as ca94gen; ca94gen also needs every form's name and size.
TEST(LineHeader, RefusesPlacesThatDoNotFit) {
  const LayoutReject cases[] = {
      {"a line past the data size", {form("form 5 name=f5 size=8\npage 1\nfield 2 2 $ 12\nfield 3 2 Y 1\nfield 4 2 $ 12\n")},
       "x.frm", 5, "line 2 runs to byte 10, past the form's data size of 8"},
      {"a fixed layout past the data size", {form("form 5 name=f5 size=4 layout=fixed\npage 1\nfield 2 2 $ 12 bytes=5\n")},
       "x.frm", 3, "past the form's data size of 4"},
      {"a form laid over one with a bigger line", {kBase, form("form 2 name=f2 over=1\npage 1\nfield 2 2 A 20\n")},
       "x.frm", 3, "line 0 runs to byte 32, past the form's data size of 24"},
      {"at= naming no line", {kBase, form("form 2 name=f2 over=1\npage 1\nfield 2 2 $ 12 at=Tax\n")},
       "x.frm", 3, "at=Tax: form 1 has no line of that name"},
      {"over= a form without its own fixed layout", {kSequential, form("form 8 name=f8 over=7\npage 1\nfield 2 2 $ 12\n")},
       "x.frm", 1, "over=7 needs"},
      {"over= a form without a source", {form("form 8 name=f8 over=1\npage 1\nfield 2 2 $ 12\n")},
       "x.frm", 1, "over=1 needs"},
  };
  for (const LayoutReject& c : cases) {
    SCOPED_TRACE(c.what);
    // Both compile functions must give the same first diagnostic, so a layout rule changed for one
    // has to change for the other.
    for (bool header : {false, true}) {
      compiler::Diagnostics problems;
      bool built = header ? compiler::compile_line_header(c.sources, problems).has_value()
                          : compiler::compile_form_file(c.sources, {}, problems).has_value();
      EXPECT_FALSE(built);
      // A failure here leaves the whole test, so the remaining cases don't run.
      ASSERT_FALSE(problems.empty());
      EXPECT_EQ(problems[0].file, c.file);
      EXPECT_EQ(problems[0].line, c.line) << first_problem(problems);
      EXPECT_NE(problems[0].message.find(c.message_part), std::string::npos) << first_problem(problems);
    }
  }
}

struct SourceReject {
  const char* source;
  int line;
  const char* message_part;
};

TEST(LineHeader, RefusesNamesAndOptionsItCannotUse) {
  // Case matters in names: a namespace F5 and a line name tax are both refused. Conflicts between
  // options are found on the form line itself, so the over=1 cases need no form 1 beside them. A $
  // line takes 4 bytes, which makes bytes=3 too small, and a repeated name is blamed on the second
  // field that uses it.
  const SourceReject cases[] = {
      {"form 5 name=F5\npage 1\n", 1, "name=NS"},
      {"form 5 size=0\npage 1\n", 1, "size=S"},
      {"form 5 size=8 over=1\npage 1\n", 1, "takes its data size"},
      {"form 5 over=5\npage 1\n", 1, "another form"},
      {"form 5 over=1 layout=coded\npage 1\n", 1, "fixed layout"},
      {"form 5 layout=loose\npage 1\n", 1, "unknown form option \"layout\""},
      {"form 5\npage 1\nfield 2 2 $ 12 name=tax\n", 3, "name=Name"},
      {"form 5\npage 1\nfield 2 2 $ 12 name=Tax\nfield 3 2 $ 12 name=Tax\n", 4, "used twice"},
      {"form 5\npage 1\nfield 2 2 $ 12 at=Tax\n", 3, "needs a form laid over another"},
      {"form 5\npage 1\nfield 2 2 $ 12 bytes=6\n", 3, "needs a fixed layout"},
      {"form 5 layout=fixed\npage 1\nfield 2 2 $ 12 bytes=3\n", 3, "less than the 4 bytes"},
  };
  for (const SourceReject& c : cases) {
    SCOPED_TRACE(c.source);
    compiler::Diagnostics problems;
    EXPECT_FALSE(compiler::compile_form_file({form(c.source)}, {}, problems));
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].line, c.line) << first_problem(problems);
    EXPECT_NE(problems[0].message.find(c.message_part), std::string::npos) << first_problem(problems);
  }
  compiler::Diagnostics problems;
  // name= is an option of form fields; on a screen field the same word is unknown.
  EXPECT_FALSE(compiler::compile_screen_file({"s.scr", "screen 1\nfield 2 2 A 5 name=Tax\n"}, "T.S94", problems));
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].message.find("unknown field option \"name\""), std::string::npos) << first_problem(problems);
}

// compile_form_file accepts a form without either option, but the header can't be written without
// them: the name becomes the namespace and the size becomes kDataSize.
TEST(LineHeader, NeedsEveryFormsNamespaceAndDataSize) {
  const SourceReject cases[] = {
      {"form 5 size=8\npage 1\n", 1, "needs name=NS"},
      {"form 5 name=f5\npage 1\n", 1, "needs size=S"},
  };
  for (const SourceReject& c : cases) {
    compiler::Diagnostics problems;
    EXPECT_FALSE(compiler::compile_line_header({form(c.source)}, problems)) << c.source;
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].line, c.line);
    EXPECT_NE(problems[0].message.find(c.message_part), std::string::npos) << first_problem(problems);
  }
  compiler::Diagnostics problems;
  // Two forms named fx would share one namespace. The first keeps the name and the later source,
  // y.frm, gets the diagnostic.
  EXPECT_FALSE(compiler::compile_line_header(
      {form("form 5 name=fx size=4\npage 1\n"), {"y.frm", "form 6 name=fx size=4\npage 1\n"}}, problems));
  ASSERT_FALSE(problems.empty());
  EXPECT_EQ(problems[0].file, "y.frm");
  EXPECT_NE(problems[0].message.find("another form's too"), std::string::npos) << first_problem(problems);
}

// A return holds 128 copies with its main form: no form may have more than 127.
TEST(LineHeader, FormListRefusesMoreCopiesThanAReturnHolds) {
  // The two values on either side of the limit: 127 must pass and 128 must fail. The message below
  // spells out 127, so it has to be changed along with kMaxCopies.
  for (int copies : {forms::kMaxCopies - 1, forms::kMaxCopies}) {
    compiler::Diagnostics problems;
    // The CASCRN row with 0 copies is part of the accepted list too, so the minimum of 1 in the
    // message doesn't apply to form 0.
    std::string source = "0 | CASCRN | Screens | N | 0 | x\n1 | CASTMT | Statement | N | " +
                         std::to_string(copies) + " | x\n";
    bool accepted = compiler::compile_form_list({"l.lst", source}, problems).has_value();
    EXPECT_EQ(accepted, copies < forms::kMaxCopies) << copies;
    if (!accepted) EXPECT_NE(first_problem(problems).find("maximum copies: 1 to 127"), std::string::npos);
  }
}

}  // namespace
