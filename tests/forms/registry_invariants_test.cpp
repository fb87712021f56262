// What holds for every form, present and to come: the form registry, the form list, the built
// definitions and the cross-reference rows written from them agree with one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "calc/computations.h"
#include "calc/results.h"
#include "forms/form_table.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "support/bare_program.h"

namespace {

// The built program directory: the form list and the definitions, read as the program reads them.
class Forms : public ::testing::Test {
 protected:
  void SetUp() override {
    bp->fs.map_drive('C', CA94_PROGRAM_DIR);
    ASSERT_EQ(forms::read_form_list(*bp), 1);
  }
  bool available(int form) { return form >= 1 && form <= forms::kLastForm && bp->form_table[form].definition_offset > 0; }
  const std::vector<screen::Field>& lines_of(int form) {
    EXPECT_EQ(forms::load_form(*bp, form), 1) << "form " << form;
    return bp->forms.form_set.fields;
  }
  const uint8_t* record_of(int form) {
    return forms::is_main_form(form) ? bp->forms.main_record.data() : bp->forms.working_area.data();
  }
  testing_support::BareProgram bp;
};

TEST_F(Forms, EveryCrossReferenceRowNamesALineThatOpensItsForm) {
  for (const forms::CrossReference& row : forms::kCrossReferences) {
    SCOPED_TRACE("form " + std::to_string(row.form) + " on form " + std::to_string(row.parent_form) +
                 " line " + std::to_string(row.parent_line));
    ASSERT_TRUE(available(row.parent_form));
    const auto& lines = lines_of(row.parent_form);
    ASSERT_LT(row.parent_line, lines.size());
    EXPECT_EQ(lines[row.parent_line].extra, row.form);
  }
}

// Only statements are reached with F6 alone; every other supporting form can also be opened
// from the forms list, where its row says which line it hangs on.
TEST_F(Forms, EveryLineThatOpensAFormHasACrossReferenceRow) {
  for (int form = 1; form <= forms::kLastForm; ++form) {
    if (!available(form)) continue;
    const auto& lines = lines_of(form);
    for (size_t i = 0; i < lines.size(); ++i) {
      int opens = lines[i].extra;
      if (opens == 0 || opens == forms::kStatementForm) continue;
      bool has_row = std::any_of(std::begin(forms::kCrossReferences), std::end(forms::kCrossReferences),
                                 [&](const forms::CrossReference& r) {
                                   return r.form == opens && r.parent_form == form && r.parent_line == i;
                                 });
      EXPECT_TRUE(has_row) << "form " << form << " line " << i << " opens form " << opens;
    }
  }
  for (const forms::CrossReference& row : forms::kCrossReferences)
    EXPECT_NE(row.form, forms::kStatementForm);
}

TEST_F(Forms, EveryLineFitsItsFormsDataSize) {
  for (int form = 1; form <= forms::kLastForm; ++form) {
    if (!available(form)) continue;
    SCOPED_TRACE("form " + std::to_string(form));
    int size = forms::form_info(form).data_size;
    const auto& lines = lines_of(form);
    std::span<const forms::LineBinding> binding = forms::fixed_binding(form);
    if (!binding.empty()) EXPECT_EQ(binding.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      const screen::Field& f = lines[i];
      int end = static_cast<int>(f.value - record_of(form)) +
                forms::stored_size(forms::type_letter(f.value_type()), f.length);
      EXPECT_GE(f.value, record_of(form)) << "line " << i;
      EXPECT_LE(end, size) << "line " << i;
    }
  }
}

TEST_F(Forms, EveryRegistryRowAgreesWithTheFormList) {
  for (int form = 0; form < forms::kFormNumbers; ++form) {
    SCOPED_TRACE("form " + std::to_string(form));
    const forms::FormInfo& row = forms::form_info(form);
    const forms::FormEntry& listed = bp->form_table[form];
    bool in_list = form >= 1 && form <= forms::kLastForm;
    EXPECT_EQ(!listed.short_name.empty(), form <= forms::kLastForm);
    EXPECT_EQ(row.data_size > 0, in_list);
    if (!in_list) {
      EXPECT_EQ(calc::computation(form), nullptr);
      continue;
    }
    EXPECT_LE(row.data_size, row.main_form ? forms::kMainFormRecordBytes : forms::working_area_size());
    if (row.main_form) {
      EXPECT_EQ(listed.max_copies, 1);
      EXPECT_EQ(row.data_size, forms::kMainFormRecordBytes);
      EXPECT_NE(row.main_lines, nullptr);
      EXPECT_FALSE(row.binding.empty());
      EXPECT_NE(calc::computation(form), nullptr);
    } else {
      EXPECT_EQ(row.main_lines, nullptr);
    }
    // A copy of a form with several copies is named when it is left, and only then.
    EXPECT_EQ(row.copy_name.rule != forms::CopyName::kKeep, listed.max_copies > 1);
    if (row.copy_name.rule == forms::CopyName::kText)
      EXPECT_LE(row.copy_name.offset + 20, row.data_size);
    if (row.results != forms::CopyResults::kNone) {
      EXPECT_GT(listed.max_copies, 1);
      EXPECT_LE(listed.max_copies, calc::copy_entries(row.results));
    }
  }
}

// A main form's summary name is its title in the form list; a form printed with another prints
// from a form with a print file of its own; a worksheet printed as a form is one of the list's
// worksheets; the depreciation statement's form and the statement take several copies, and one
// form is the statement; a form its parent's computation attaches is not one a new return has.
// Every form but the statement has a place of its own in the print order, and those printed
// after the statements are worksheets.
TEST_F(Forms, EveryRegistryRowsRolesFitTheFormList) {
  std::set<int> places;
  for (int form = 1; form <= forms::kLastForm; ++form) {
    SCOPED_TRACE("form " + std::to_string(form));
    const forms::FormInfo& row = forms::form_info(form);
    const forms::FormEntry& listed = bp->form_table[form];
    if (row.main_form) EXPECT_EQ("Form " + std::string(row.main_lines->name), listed.title);
    if (row.print.prints_with != 0) {
      EXPECT_NE(row.print.prints_with, form);
      EXPECT_TRUE(available(row.print.prints_with));
      EXPECT_EQ(forms::form_info(row.print.prints_with).print.prints_with, 0);
    }
    if (row.print.as_form) EXPECT_EQ(listed.section_flag, 'Y');
    if (row.print.in_depreciation_statement) EXPECT_GT(listed.max_copies, 1);
    if (row.statement) EXPECT_GT(listed.max_copies, 1);
    if (row.attached_by_computation) EXPECT_FALSE(row.with_new_return);
    EXPECT_EQ(row.print.place == 0, row.statement);
    if (row.print.place != 0) EXPECT_TRUE(places.insert(row.print.place).second);
    if (row.print.after_statements) EXPECT_EQ(listed.section_flag, 'Y');
  }
  EXPECT_EQ(std::count_if(forms::kFormRows.begin(), forms::kFormRows.end(),
                          [](const forms::FormInfo& r) { return r.statement; }),
            1);
}

// The dependents count reaches the main form's dependents line and replaces the two dependents
// that follow it: a name and a relationship each.
TEST_F(Forms, TheDependentsLineOfEveryMainFormIsFollowedByTwoDependents) {
  int main_forms = 0;
  for (const forms::CrossReference& row : forms::kCrossReferences) {
    if (row.form != forms::kDependentsStatement) continue;
    ++main_forms;
    SCOPED_TRACE("form " + std::to_string(row.parent_form));
    ASSERT_TRUE(forms::is_main_form(row.parent_form));
    std::span<const forms::LineBinding> b = forms::fixed_binding(row.parent_form);
    ASSERT_LT(row.parent_line + 4u, b.size());
    EXPECT_EQ(b[row.parent_line].type, 'I');
    for (int k : {1, 3}) {
      EXPECT_EQ(b[row.parent_line + k].type, 'A');
      EXPECT_EQ(b[row.parent_line + k].width, forms::dependents_statement::kNameWidth);
      EXPECT_EQ(b[row.parent_line + k + 1].type, 'A');
      EXPECT_EQ(b[row.parent_line + k + 1].width, forms::dependents_statement::kRelationshipWidth);
    }
  }
  EXPECT_EQ(main_forms, 3);  // Form 540EZ has no dependents line
}

}  // namespace
