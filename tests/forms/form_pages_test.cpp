// The shipped form pages: the field editor draws a blank on each side of the line it edits, so
// no text of a page may stand in the column just before or just after an enterable line.
#include <gtest/gtest.h>

#include "forms/limits.h"
#include "forms/formhdlr.h"
#include "forms/navigation.h"
#include "screen/screen.h"
#include "support/session.h"

using testing_support::Session;

namespace {

TEST(FormPages, NoTextTouchesALineThatIsEdited) {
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
        if (f.is_protected()) continue;
        for (int col : {f.col - 1, f.col + f.length}) {
          if (col < 1 || col > 80) continue;
          EXPECT_EQ(p.console.cell(f.row, col).ch, ' ')
              << "form " << form << " page " << page << " line " << i << " column " << col;
        }
      }
    }
  }
}

}  // namespace
