// The code lists of "CA94.KEY" on the lines they serve: state abbreviations on every state line,
// relationships on every dependent's relationship line. The built definitions name the groups,
// every code fits the lines of its group, and typing completes the codes in a session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/form_engine.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "support/bare_program.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace f540 = forms::f540;
namespace f540a = forms::f540a;
namespace ez = forms::f540ez;
namespace nr = forms::f540nr;

// The built forms and the code file, read as the program reads them.
class CodeListBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    bp->fs.map_drive('C', CA94_PROGRAM_DIR);
    ASSERT_EQ(forms::read_form_list(*bp), 1);
    forms::read_code_lists(*bp);
  }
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
      {1, f540::kState, "ST"},
      {1, f540::kFirstPreparerText + 5, "ST"},
      {1, f540::kFirstDependentRelationship, "REL"},
      {1, f540::kSecondDependentRelationship, "REL"},
      {2, f540a::kState, "ST"},
      {2, f540a::kFirstPreparerText + 5, "ST"},
      {2, f540a::kFirstDependentRelationship, "REL"},
      {2, f540a::kSecondDependentRelationship, "REL"},
      {3, ez::kState, "ST"},
      {3, ez::kFirstPreparerText + 5, "ST"},
      {4, nr::kState, "ST"},
      {4, nr::kFirstPreparerText + 5, "ST"},
      {4, nr::kFirstDependentRelationship, "REL"},
      {4, nr::kSecondDependentRelationship, "REL"},
  };
  for (int k = 0; k < forms::f25::kDependents; ++k) cases.push_back({25, forms::f25::relationship_line(k), "REL"});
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
  const Case cases[] = {
      {"11", 1, f540::kState, {"N", "NC", "NC"}},
      {"1A", 2, f540a::kState, {"w", "Wa", "Wa"}},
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
  s.press(s.keys_to_line(1, f540::kState));
  auto [row, col] = s.line_position(1, f540::kState);
  s.type("N");
  EXPECT_EQ(s.text(row, col, col + 1), "NC") << s.dump();
  // The last position is filled: the cursor moves on with the completed code.
  s.type("V");
  EXPECT_EQ(s.text(row, col, col + 1), "NV") << s.dump();
  const screen::Field& f = s.program().forms.form_set.fields[f540::kState];
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.value), 2), "NV");
}

TEST(CodeListCompletion, RelationshipLinesCompleteRelationships) {
  Session s;
  s.start();
  s.type("11");
  s.press(s.keys_to_line(1, f540::kFirstDependentRelationship));
  expect_completion(s, 1, f540::kFirstDependentRelationship, 11, {"d", "Daughter   ", "Daughter   "});
  s.press(s.keys_to_line(1, f540::kSecondDependentRelationship));
  expect_completion(s, 1, f540::kSecondDependentRelationship, 11, {"STEPS", "STEPSON    ", "STEPSON    "});
  // A word that is no code is typed as it stands.
  s.press(s.keys_to_line(1, f540::kSecondDependentRelationship));
  expect_completion(s, 1, f540::kSecondDependentRelationship, 11, {"COUSIN", "COUSIN     ", "COUSIN     "});
}

TEST(CodeListCompletion, TheDependentsStatementCompletesRelationships) {
  Session s;
  s.start();
  s.type("11");
  s.press(s.keys_to_line(1, f540::kDependentsCount));
  s.press({key::kF6});
  ASSERT_EQ(s.program().forms.loaded_form, 25) << s.dump();
  int line = forms::f25::relationship_line(0);
  s.press(s.keys_to_line(25, line));
  expect_completion(s, 25, line, 11, {"gr", "Grandchild ", "Grandchild "});
}

}  // namespace
