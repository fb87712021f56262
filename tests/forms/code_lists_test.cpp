// The code-list reader on small files, and the code file that comes with the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/bare_program.h"
#include "support/session.h"

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// Two subdirectories of a temporary directory serve as drives C and B, so a test decides which
// drive holds "CA94.KEY" by the name it gives write(). The directory goes away with the fixture.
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
  // Each call reads the file again and returns the program's own list, not a copy, so a reference
  // kept from an earlier call shows the groups of the latest reading.
  const std::vector<forms::CodeGroup>& read() {
    forms::read_code_lists(*bp);
    return bp->forms.code_groups;
  }

  fs::path dir;
  BareProgram bp;
};

TEST(CodeLists, GroupsTagsWidthsAndCodes) {
  CodeFixture fx;
  // The first group ends its lines with CR LF, the second with LF alone, and no CR may end up in a
  // code. Width 2 cuts "NEVADA" to "NE" and pads "O" to "O "; width 5 cuts "DEDUCT" to "DEDUC".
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
  // The ninth group still has its code, so the reading ends at the tenth header and not as soon as
  // the ninth is seen.
  EXPECT_EQ(g.back().codes.size(), 1u);
}

TEST(CodeLists, CodesShareTwoThousandCharacters) {
  CodeFixture fx;
  std::string text = "#BIG  40\n";
  for (int n = 0; n < 51; ++n) text += "code " + std::to_string(n) + "\n";
  // This group tells stopping from skipping: if the reader only passed over the code that does not
  // fit, "NEXT" would appear as a second group.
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
    // Both drives hold a file now, and the one on C wins. The new tag in first place also shows
    // that a reading replaces the earlier groups instead of adding to them.
    fx.write("C", "#HERE 01\nc\n");
    EXPECT_EQ(fx.read()[0].tag, "HERE");
  }
  {
    CodeFixture fx;
    // Neither drive has a file here, so the planted group must vanish: a failed search leaves no
    // codes of an earlier reading behind.
    fx.bp->forms.code_groups = {forms::CodeGroup{"OLD", 1, {"x"}}};
    EXPECT_TRUE(fx.read().empty());
  }
}

TEST(CodeLists, FileThatDoesNotBeginWithAGroupHasNoCodes) {
  CodeFixture fx;
  // The "ST" group is well formed, but it is never reached because the first line is no group
  // header.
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
  // Codes are stored padded to their group's width, so the word looked for is padded too. The
  // width has to be at least 6 for these two lines, since a negative count would become a huge
  // string length.
  auto wages = std::find(inc->codes.begin(), inc->codes.end(), "WAGES" + std::string(inc->width - 5, ' '));
  auto waiver = std::find(inc->codes.begin(), inc->codes.end(), "WAIVER" + std::string(inc->width - 6, ' '));
  ASSERT_NE(wages, inc->codes.end());
  // Completion takes the first code that fits, so the order of the file matters: of these two,
  // "WA" leads to WAGES, and WAIVER needs "WAI".
  EXPECT_EQ(waiver, wages + 1);
  // Every line of the file was read: nothing was cut off by the group or room limits.
  size_t codes = 0;
  // A line is either a group header or a code, so both counts together give the number of line
  // ends. This relies on the last line ending in a newline.
  for (const auto& x : g) codes += x.codes.size();
  size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  EXPECT_EQ(codes + g.size(), lines);
}

}  // namespace

// The code lists of "CA94.KEY" on the lines they serve: state abbreviations on every state line,
// relationships on every dependent's relationship line. The built definitions name the groups,
// every code fits the lines of its group, and typing completes the codes in a session.
using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace form540a = forms::form540a;
namespace ez = forms::form540ez;
namespace nr = forms::form540nr;

// The built forms and the code file, read as the program reads them.
class CodeListBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    bp->fs.map_drive('C', CA94_PROGRAM_DIR);
    ASSERT_EQ(forms::read_form_list(*bp), 1);
    forms::read_code_lists(*bp);
  }
  // The fields returned are those of the form just loaded, and the next load changes them. EXPECT
  // is used because the ASSERT macros cannot stand in a function that returns a value.
  const std::vector<screen::Field>& load(int form) {
    EXPECT_EQ(forms::load_form(*bp, form), 1) << "form " << form;
    return bp->forms.form_set.fields;
  }
  const forms::CodeGroup* group(const std::string& tag) {
    for (const forms::CodeGroup& g : bp->forms.code_groups)
      if (g.tag == tag) return &g;
    return nullptr;
  }

  testing_support::BareProgram bp;
};

TEST_F(CodeListBinding, StateAndRelationshipLinesNameTheirGroups) {
  struct Case {
    int form, line;
    const char* tag;
  };
  std::vector<Case> cases = {
      {1, form540::kState, "ST"},
      {1, form540::kFirstPreparerText + 5, "ST"},
      {1, form540::kFirstDependentRelationship, "REL"},
      {1, form540::kSecondDependentRelationship, "REL"},
      {2, form540a::kState, "ST"},
      {2, form540a::kFirstPreparerText + 5, "ST"},
      {2, form540a::kFirstDependentRelationship, "REL"},
      {2, form540a::kSecondDependentRelationship, "REL"},
      {3, ez::kState, "ST"},
      {3, ez::kFirstPreparerText + 5, "ST"},
      {4, nr::kState, "ST"},
      {4, nr::kFirstPreparerText + 5, "ST"},
      {4, nr::kFirstDependentRelationship, "REL"},
      {4, nr::kSecondDependentRelationship, "REL"},
  };
  for (int k = 0; k < forms::dependents_statement::kDependents; ++k) cases.push_back({25, forms::dependents_statement::relationship_line(k), "REL"});
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form) + " line " + std::to_string(c.line));
    const screen::Field& f = load(c.form)[c.line];
    EXPECT_EQ(f.field_string.value_or("(none)"), c.tag);
    EXPECT_EQ(f.value_type(), forms::kText);
    EXPECT_FALSE(f.is_protected());
  }
}

TEST_F(CodeListBinding, EveryCodeFitsTheLinesOfItsGroup) {
  ASSERT_NE(group("ST"), nullptr);
  ASSERT_NE(group("REL"), nullptr);
  // Counts the lines checked, so that the test cannot pass merely because no line named a group.
  int bound = 0;
  for (int form : {1, 2, 3, 4, 25, 26, 27, 28, 32})
    for (const screen::Field& f : load(form)) {
      if (!f.field_string) continue;
      const forms::CodeGroup* g = group(*f.field_string);
      if (!g) continue;
      ++bound;
      SCOPED_TRACE("form " + std::to_string(form) + " row " + std::to_string(f.row));
      EXPECT_EQ(f.value_type(), forms::kText);
      for (const std::string& code : g->codes) {
        // Trailing blanks are padding and need no room: "X    " counts as one character. For a
        // code of blanks alone, npos + 1 wraps to 0 and the text is empty.
        std::string shown = code.substr(0, code.find_last_not_of(' ') + 1);
        EXPECT_LE(shown.size(), static_cast<size_t>(f.length)) << code;
      }
    }
  EXPECT_GT(bound, 0);
}

// Typing into a line that names a code group fills it with the first code that begins with what
// was typed.
struct Typed {
  std::string keys;      // typed into the line
  std::string editing;   // the line while the cursor is still in it
  std::string stored;    // the line after Tab
};

// The cursor must already be on the line. The text is compared before and after Tab, because a
// completion that shows while typing could still be lost or altered when the line is left.
void expect_completion(Session& s, int form, int line, int width, const Typed& t) {
  auto [row, col] = s.line_position(form, line);
  s.type(t.keys);
  EXPECT_EQ(s.text(row, col, col + width - 1), t.editing) << s.dump();
  s.press({key::kTab});
  EXPECT_EQ(s.text(row, col, col + width - 1), t.stored) << s.dump();
}

TEST(CodeListCompletion, StateLinesCompleteStateAbbreviations) {
  struct Case {
    const char* start;
    int form, line;
    Typed typed;
  };
  // The completed letters follow the case of the typing: "N" gives "NC", while a small "w" gives
  // "Wa", with only the first letter raised.
  const Case cases[] = {
      {"11", 1, form540::kState, {"N", "NC", "NC"}},
      {"1A", 2, form540a::kState, {"w", "Wa", "Wa"}},
      {"1N", 4, nr::kState, {"N", "NC", "NC"}},
      {"1Z", 3, ez::kState, {"M", "MA", "MA"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Session s;
    s.start();
    s.type(c.start);
    s.press(s.keys_to_line(c.form, c.line));
    expect_completion(s, c.form, c.line, 2, c.typed);
  }
}

TEST(CodeListCompletion, TheSecondLetterPicksAnotherState) {
  Session s;
  s.start();
  s.type("11");
  s.press(s.keys_to_line(1, form540::kState));
  auto [row, col] = s.line_position(1, form540::kState);
  s.type("N");
  EXPECT_EQ(s.text(row, col, col + 1), "NC") << s.dump();
  // The last position is filled: the cursor moves on with the completed code.
  s.type("V");
  EXPECT_EQ(s.text(row, col, col + 1), "NV") << s.dump();
  const screen::Field& f = s.program().forms.form_set.fields[form540::kState];
  // The value in the form is checked besides the screen. The length is given explicitly, so the
  // comparison does not depend on a terminator after the two letters.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.value), 2), "NV");
}

TEST(CodeListCompletion, RelationshipLinesCompleteRelationships) {
  Session s;
  s.start();
  s.type("11");
  s.press(s.keys_to_line(1, form540::kFirstDependentRelationship));
  expect_completion(s, 1, form540::kFirstDependentRelationship, 11, {"d", "Daughter   ", "Daughter   "});
  s.press(s.keys_to_line(1, form540::kSecondDependentRelationship));
  expect_completion(s, 1, form540::kSecondDependentRelationship, 11, {"STEPS", "STEPSON    ", "STEPSON    "});
  // A word that is no code is typed as it stands.
  s.press(s.keys_to_line(1, form540::kSecondDependentRelationship));
  // The line still holds "STEPSON" from the step before. "COUSIN" is one letter shorter, so the
  // old last "N" would show if typing did not clear the line first.
  expect_completion(s, 1, form540::kSecondDependentRelationship, 11, {"COUSIN", "COUSIN     ", "COUSIN     "});
}

TEST(CodeListCompletion, TheDependentsStatementCompletesRelationships) {
  Session s;
  s.start();
  s.type("11");
  s.press(s.keys_to_line(1, form540::kDependentsCount));
  s.press({key::kF6});
  // The line positions used below are those of form 25, so the test stops here if F6 did not open
  // it.
  ASSERT_EQ(s.program().forms.loaded_form, 25) << s.dump();
  int line = forms::dependents_statement::relationship_line(0);
  s.press(s.keys_to_line(25, line));
  expect_completion(s, 25, line, 11, {"gr", "Grandchild ", "Grandchild "});
}

}  // namespace
