// The shipped form pages: the "*" that says a copy is attached to a line stands three columns
// left of the line, so no text of a page may stand there on a line that opens a form.
#include <gtest/gtest.h>

#include "forms/limits.h"
#include "forms/formhdlr.h"
#include "screen/screen.h"
#include "support/session.h"

using testing_support::Session;

namespace {

TEST(FormPages, NoTextStandsWhereAnAttachedCopyIsMarked) {
  Session s;
  Program& p = s.program();
  ASSERT_EQ(forms::read_form_list(p), 1);
  for (int form = 1; form <= forms::kLastForm; ++form) {
    if (p.form_table[form].definition_offset == 0) continue;
    ASSERT_EQ(forms::load_form(p, form), 1) << form;
    for (int page = 1; page <= p.form_table[form].last_page; ++page) {
      screen::set_attribute(p, 0x07);
      screen::clear_region(p, 0, 1, 1, 25, 80);
      forms::draw_texts(p, form, page);
      const auto& fields = p.forms.form_set.fields;
      for (int i = forms::page_first_line(p, form, page); i < forms::page_end_line(p, form, page); ++i) {
        const screen::Field& f = fields[i];
        if (f.extra == 0 || f.col <= 3) continue;
        EXPECT_EQ(p.console.cell(f.row, f.col - 3).ch, ' ') << "form " << form << " page " << page << " line " << i;
      }
    }
  }
}

}  // namespace
