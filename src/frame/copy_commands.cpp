// The commands that choose or open a copy and then work on it in a form loop of its own.
#include <string>
#include <vector>

#include "forms/copy_lists.h"
#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "forms/registry.h"
#include "forms/supporting.h"
#include "frame/form_loop.h"
#include "platform/keys.h"
#include "frame/program.h"

namespace frame {

void go_to_copy(Program& p) {
  if (forms::copies_list(p, forms::kGoToCopyScreen) != key::kEnter) return;
  std::vector<int> copies = forms::copies_in_list(p);
  for (size_t i = 0; i < copies.size(); ++i)
    if (p.forms.copy_marks[i] == forms::kCheckMark) {
      form_loop(p, copies[i]);
      return;
    }
}

bool open_by_reference(Program& p, int form) {
  forms::Attachment at = forms::find_attachment(p, form);
  if (at.parent_form == 0) forms::program_error(p, "FORM (" + std::to_string(form) + ") NOT IN XREF TABLE");
  if (p.form_table[at.parent_form].copies_in_use == 0) forms::add_copy_by_reference(p, at.parent_form);
  forms::load_form(p, at.parent_form);
  int parent = forms::copy_of(p, at.parent_form, 1);
  if (forms::is_supporting_form(at.parent_form)) forms::select_copy(p, at.parent_form, parent);
  int k = forms::open_supporting(p, parent, at.parent_line2);
  if (k >= 1) {
    form_loop(p, k);
    forms::load_form(p, form);
  }
  return k >= 1 && p.forms.exit_request == forms::ExitRequest::kNone;
}

}  // namespace frame
