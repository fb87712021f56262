#include <span>

#include "forms/summary.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/registry.h"
#include "forms/forms_context.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace forms {
namespace {

constexpr int kSummaryScreen = 9;

}  // namespace

void summary_screen(FormsContext& p) {
  screen::switch_screen_file(p, "CASCRN3.S94");
  // Without a main form the summary shows Form 540's lines.
  int return_type = p.forms.copies[0].form;
  int form = is_main_form(return_type) ? return_type : kForm540;
  const MainFormLines& s = *form_info(form).main_lines;
  std::span<const LineBinding> layout = fixed_binding(form);
  auto& fields = p.screen.screen_set.fields;
  int begin = page_first_line(p, 0, kSummaryScreen), end = page_end_line(p, 0, kSummaryScreen);
  for (int i = 0; i < kSummaryLines && begin + i < end; ++i) {
    int line = s.summary[i];
    fields[begin + i].value =
        line < static_cast<int>(layout.size()) ? p.forms.main_record.data() + layout[line].offset : nullptr;
  }
  screen::clear_keys(p);
  screen::set_key(p, 10, screen::kLabelReturn);
  screen::draw_key_bar(p);
  select_tables(p, 0);
  draw_page(p, 0, kSummaryScreen, true);
  screen::read_key(p);
  for (int i = begin; i < end; ++i) fields[i].value = nullptr;
  screen::switch_screen_file(p, "CASCRN1.S94");
}

}  // namespace forms
