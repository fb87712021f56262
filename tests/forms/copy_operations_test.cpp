// Adding, chaining and deleting form copies on a real Form 540 return: limits in their order,
// attachment through the cross-reference table, renumbering, compaction, and the copy table's
// invariants after random sequences.
#include <gtest/gtest.h>

#include <random>

#include "forms/copy_lists.h"
#include "frame/form_loop.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/pick_list.h"
#include "screen/screen.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

// The tests build their trees from this form because it can hang on lines of Form 540 and also on
// the rows of another copy of itself.
constexpr int kStatement = 28;
// A new Form 540 return carries the exemption credit screening worksheet as copy 1.
constexpr int kCarried = 1;

// A session left in a new Form 540's loop, its keys used up, for the test to drive the form
// engine directly.
struct Return540 {
  Return540() {
    s.keys().push_text("11");
    s.run();
  }
  Program& p() { return s.program(); }
  std::string message() { return s.text(24, 3, 52); }
  Session s;
};

// Leaves the form loaded, so a caller may go on to use its fields. The line numbers come back in
// ascending order.
std::vector<int> lines_with_support(Program& p, int form, int support) {
  forms::load_form(p, form);
  std::vector<int> out;
  const auto& fields = p.forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == support) out.push_back(static_cast<int>(i));
  return out;
}

// The flags byte of a line in a copy, read by making the copy current.
uint8_t flags_in(Program& p, int copy_index, int line) {
  int form = p.forms.copies[copy_index].form;
  forms::load_form(p, form);
  // Forms 1 to 4 are main forms with a single copy, so loading is enough for them; for the others
  // the wanted copy must be selected before its flags can be read.
  if (form >= 5) forms::select_copy(p, form, copy_index);
  return p.forms.current_flags[line];
}

// Follows each form's chain from first_copy through next and compares it with the form's counters,
// then checks that every copy and its parent line point at each other. It changes the loaded form,
// so callers must load again what they need afterwards.
void expect_invariants(Program& p) {
  for (int f = 1; f <= 32; ++f) {
    const forms::FormEntry& e = p.form_table[f];
    if (f <= 4) continue;
    int n = 0;
    int i = e.first_copy;
    while (i != 0) {
      ++n;
      ASSERT_EQ(p.forms.copies[i].form, f);
      ASSERT_EQ(p.forms.copies[i].copy_number, n) << "form " << f;
      // The last copy of a chain points to itself, while 0 in first_copy means that the form has
      // no copies.
      if (p.forms.copies[i].next == i) break;
      i = p.forms.copies[i].next;
      // Keeps a damaged chain that runs in a circle from looping forever.
      ASSERT_LE(n, forms::kMaxCopies);
    }
    EXPECT_EQ(n, e.copies_in_use) << "form " << f;
    if (n > 0) {
      EXPECT_EQ(e.last_copy, i) << "form " << f;
    }
  }
  for (int c = 1; c <= p.forms.last_copy; ++c) {
    const forms::FormCopy copy = p.forms.copies[c];
    ASSERT_NE(copy.form, 0) << "copy " << c << " left after compaction";
    int parent = forms::copy_of(p, copy.parent_form, copy.parent_copy);
    EXPECT_EQ(copy.depth, p.forms.copies[parent].depth + 1) << "copy " << c;
    // The parent line's flags byte holds the copy's index in its low bits; the mask removes the
    // other bits before the comparison.
    EXPECT_EQ(flags_in(p, parent, copy.parent_line) & forms::kCopyIndexMask, c) << "copy " << c;
  }
}

TEST(AddCopy, LimitsInTheirOrderTheLastFailingOneShows) {
  struct Case {
    bool no_definition, no_room, table_full, too_deep;
    int message;
  } cases[] = {
      {true, false, false, false, 30}, {false, true, false, false, 3},  {false, false, true, false, 16},
      {false, false, false, true, 20}, {false, false, true, true, 20},  {true, true, false, false, 3},
      {true, false, true, false, 16},
  };
  // The limits run in the order definition, disk room, table, depth, and a later failure replaces
  // the message of an earlier one: without definition and room the message is 3, with a full table
  // and too great a depth it is 20.
  for (const Case& c : cases) {
    Return540 r;
    Program& p = r.p();
    if (c.no_definition) p.form_table[kStatement].definition_offset = 0;
    if (c.no_room) p.fs.impose_disk_figures('C', 19999, 100000000);
    // Index 0 is the main form, so kMaxCopies - 1 is the highest index and leaves no free place.
    if (c.table_full) p.forms.last_copy = forms::kMaxCopies - 1;
    if (c.too_deep) p.forms.copies[0].depth = forms::kMaxDepth;
    int line = lines_with_support(p, 1, kStatement).at(0);
    EXPECT_EQ(forms::add_copy(p, kStatement, 0, line), -2);
    // message() starts one column after the first character of the message, so the expected text
    // drops that character and the shown line is cut to the same length.
    EXPECT_EQ(r.message().substr(0, std::string(screen::message_text(screen::Msg{c.message})).size() - 1),
              std::string(screen::message_text(screen::Msg{c.message})).substr(1));
  }
}

TEST(AddCopy, AttachesAtTheCrossReferenceRowWithTheCursorLinesTag) {
  Return540 r;
  Program& p = r.p();
  // Estimated tax payments (26) hang on Form 540 line 86 whatever line the user was on.
  int cursor_line = forms::form540::kStateWages;
  int n = forms::add_copy(p, 26, 0, cursor_line);
  ASSERT_GT(n, 0);
  EXPECT_EQ(p.forms.copies[n].parent_line, 86);
  EXPECT_EQ(p.forms.copies[n].parent_line2, 86);
  forms::load_form(p, 1);
  const auto& tag = p.forms.form_set.fields[cursor_line].field_string;
  EXPECT_EQ(std::string(p.forms.copies[n].line_tag.data()), tag.value_or(""));
  EXPECT_EQ(p.forms.line_flags[1][86], n);
  EXPECT_FALSE(p.session.saved);
}

TEST(AddCopy, StatementsChainNineDeepAndNoFurther) {
  Return540 r;
  Program& p = r.p();
  int parent = 0;
  int line = lines_with_support(p, 1, kStatement).at(0);
  for (int depth = 1; depth <= forms::kMaxDepth; ++depth) {
    int n = forms::add_copy(p, kStatement, parent, line);
    ASSERT_GT(n, 0) << depth;
    EXPECT_EQ(p.forms.copies[n].depth, depth);
    parent = n;
    line = 4;  // the first row's amount line of the statement
  }
  EXPECT_EQ(forms::add_copy(p, kStatement, parent, line), -2);
  EXPECT_EQ(r.message().substr(0, 39), "Can't chain any more forms to this form");
}

TEST(AddCopy, TheCopyTableHoldsOneHundredTwentyEightCopies) {
  Return540 r;
  Program& p = r.p();
  // Raised above the size of the table, so that the table and not the form's own maximum stops the
  // additions.
  p.form_table[kStatement].max_copies = 200;
  std::vector<int> lines = lines_with_support(p, 1, kStatement);
  int added = 0;
  for (int i = 1; i < forms::kMaxCopies - kCarried; ++i) {
    // Three statements on the form, the rest on the 45 rows of the first ones.
    int parent = i <= 3 ? 0 : kCarried + 1 + (i - 4) / 45;
    int row = (i - 4) % 45;
    int line = parent == 0 ? lines.at(i - 1) : 33 * (row / 15) + 4 + 2 * (row % 15);
    if (forms::add_copy(p, kStatement, parent, line) > 0) ++added;
  }
  // Of the 128 places the main form and the carried worksheet take two, which leaves 126.
  EXPECT_EQ(added, forms::kMaxCopies - 1 - kCarried);
  EXPECT_EQ(forms::add_copy(p, kStatement, 0, lines.at(0)), -2);
  EXPECT_EQ(r.message().substr(0, 28), "Can't support any more forms");
}

TEST(DeleteCopy, RenumbersTheOthersAndTheirStatementsFollow) {
  Return540 r;
  Program& p = r.p();
  std::vector<int> lines = lines_with_support(p, 1, kStatement);
  ASSERT_GE(lines.size(), 3u);
  int a = forms::add_copy(p, kStatement, 0, lines[0]);
  int b = forms::add_copy(p, kStatement, 0, lines[1]);
  int c = forms::add_copy(p, kStatement, 0, lines[2]);
  int under_c = forms::add_copy(p, kStatement, c, 4);  // a statement on a row of the third
  ASSERT_EQ(p.forms.copies[c].copy_number, 3);
  ASSERT_EQ(p.forms.copies[under_c].parent_copy, 3);
  forms::load_form(p, 1);
  // Before this the copies a, b, c and under_c have indexes 2 to 5. Afterwards b, c and under_c
  // are at 2 to 4, so the indexes in the parent lines' flags and the parent's copy number must
  // change along with them.
  forms::delete_copy(p, a, true);
  forms::compact_copies(p);
  EXPECT_EQ(p.form_table[kStatement].copies_in_use, 3);
  EXPECT_EQ(p.forms.line_flags[1][lines[0]], 0);
  // b and c moved down one place and are now copies 1 and 2; the one under c follows c.
  EXPECT_EQ(p.forms.copies[b - 1].copy_number, 1);
  EXPECT_EQ(p.forms.copies[c - 1].copy_number, 2);
  EXPECT_EQ(p.forms.copies[under_c - 1].parent_copy, 2);
  EXPECT_EQ(flags_in(p, 0, lines[1]), b - 1);
  EXPECT_EQ(flags_in(p, 0, lines[2]), c - 1);
  expect_invariants(p);
}

TEST(DeleteCopy, TakesAttachedStatementsAlongAndZeroesTheParentLine) {
  Return540 r;
  Program& p = r.p();
  int line = lines_with_support(p, 1, kStatement).at(0);
  int a = forms::add_copy(p, kStatement, 0, line);
  forms::add_copy(p, kStatement, a, 4);
  forms::load_form(p, 1);
  // A nonzero amount is planted so that the check for 0 below proves that the deletion cleared the
  // line.
  forms::set_amount(p.forms.form_set.fields[line].value, 777);
  forms::delete_copy(p, a, true);
  forms::compact_copies(p);
  EXPECT_EQ(p.forms.last_copy, kCarried);
  EXPECT_EQ(p.form_table[kStatement].copies_in_use, 0);
  forms::load_form(p, 1);
  EXPECT_EQ(forms::get_amount(p.forms.form_set.fields[line].value), 0);
  EXPECT_EQ(p.forms.line_flags[1][line], 0);
}

TEST(DeleteCopy, MainFormCannotBeMarked) {
  Return540 r;
  Program& p = r.p();
  forms::add_copy(p, kStatement, 0, lines_with_support(p, 1, kStatement).at(0));
  p.forms.copy_marks.fill(' ');
  p.forms.copy_marks[0] = forms::kCheckMark;
  p.forms.copy_marks[kCarried + 1] = forms::kCheckMark;
  // One mark on the main form refuses the whole request: the statement marked beside it stays as
  // well.
  EXPECT_EQ(forms::delete_marked(p), 0);
  EXPECT_EQ(r.message().substr(0, 22), "Can't delete main form");
  EXPECT_EQ(p.forms.last_copy, kCarried + 1);
}

TEST(CopyTable, InvariantsHoldAfterRandomAdditionsAndDeletions) {
  Return540 r;
  Program& p = r.p();
  std::vector<int> lines = lines_with_support(p, 1, kStatement);
  // The fixed seed gives the same sequence in every run, so a failure at a given step can be
  // repeated.
  std::mt19937 random(1994);
  for (int step = 0; step < 300; ++step) {
    // With fewer than three copies the step always adds, so a deletion always finds a victim;
    // otherwise about two steps in three add.
    bool add = p.forms.last_copy < 3 || random() % 3 != 0;
    if (add) {
      int parent = static_cast<int>(random() % (p.forms.last_copy + 1));
      int line;
      if (parent == 0) {
        line = lines[random() % lines.size()];
      } else {
        line = 4 + 2 * static_cast<int>(random() % 15);
      }
      // A line's flags have room for one copy index, so a line that already has a copy is passed
      // over.
      if (flags_in(p, parent, line) != 0) continue;
      forms::add_copy(p, kStatement, parent, line);
    } else {
      // Starts at 1 because index 0 is the main form. The carried worksheet may be chosen too.
      int victim = 1 + static_cast<int>(random() % p.forms.last_copy);
      forms::delete_copy(p, victim, random() % 2 == 0);
      forms::compact_copies(p);
    }
    expect_invariants(p);
    // A failed ASSERT in the helper only returns from the helper, so the loop has to look for
    // failures itself to stop at the first bad step.
    if (::testing::Test::HasFailure()) FAIL() << "after step " << step;
  }
}

TEST(ChooseCopy, NewCopyRowsForWhatTheFormMayStillHave) {
  Return540 r;
  Program& p = r.p();
  p.form_table[26].max_copies = 3;
  int first = forms::add_copy(p, 26, 0, 86);
  ASSERT_GT(first, 0);
  forms::reset_copies_position(p);
  // The list shows the copy and two "New Copy" rows; the first "New Copy" makes copy 2.
  r.s.keys().push_key(key::kDown);
  r.s.keys().push_key(key::kEnter);
  int chosen = forms::choose_copy(p, 26, 0, 86);
  EXPECT_TRUE(r.s.screen_contains("New Copy")) << r.s.dump();
  ASSERT_GT(chosen, first);
  EXPECT_EQ(p.forms.copies[chosen].copy_number, 2);
  EXPECT_EQ(p.forms.copies_position, 2);  // the next list starts on the row below
}

}  // namespace

namespace {

TEST(AttachCheck, ByTheRowsOfTheCrossReferenceTable) {
  Return540 r;
  Program& p = r.p();
  EXPECT_EQ(forms::attach_check(p, 26), std::nullopt);  // hangs on Form 540
  // Schedule CA (540NR) has rows, none for a 540.
  EXPECT_EQ(forms::attach_check(p, 15), screen::Msg::kCantAttachToReturn);
  EXPECT_EQ(forms::attach_check(p, 28), screen::Msg::kUseF6OnLine);       // statements have no row: F6 only
  EXPECT_EQ(forms::attach_check(p, 2), screen::Msg::kStartFromMainMenu);  // another main form
  EXPECT_EQ(forms::attach_check(p, 1), std::nullopt);
  forms::Attachment a = forms::find_attachment(p, 14);
  EXPECT_EQ(a.parent_form, 1);
  EXPECT_EQ(a.parent_line, 40);
  // A cross-reference row can name two different lines, here 40 and 42; for form 26 both are 86.
  EXPECT_EQ(a.parent_line2, 42);
}

TEST(AttachCheck, AFormWithoutAValidRowIsAProgramError) {
  Return540 r;
  Program& p = r.p();
  // A program error ends in an exception instead of the -2 that a reached limit returns, so the
  // test can catch it and still read the message on the screen.
  try {
    forms::add_copy_by_reference(p, 15);
    FAIL() << "no program error";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.code, 8);
  }
  EXPECT_NE(r.s.text(24).find("formhdlr"), std::string::npos) << r.s.text(24);
  EXPECT_NE(r.s.text(24).find("FORM (15) NOT IN XREF TABLE"), std::string::npos) << r.s.text(24);
}

}  // namespace
