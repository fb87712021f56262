#include <cstdio>
#include <cstring>

#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "generated/form_lines.h"
#include "forms/forms_context.h"
#include "screen/screen.h"

namespace forms {
namespace {

// The cross-reference rows, written from the form sources: the first valid row of a form gives
// its parent line, a second one its second line.
constexpr std::span<const CrossReference> kXref = kCrossReferences;

}  // namespace

int copy_of(const FormsContext& p, int form, int k) {
  if (is_main_form(form)) return 0;
  int i = p.form_table[form].first_copy;
  for (int step = 1; step < k && i != 0; ++step) {
    int next = p.forms.copies[i].next;
    if (next == i) break;
    i = next;
  }
  return i;
}

namespace {

bool row_belongs_to(size_t row, int main_form) {
  int parent = kXref[row].parent_form;
  if (is_main_form(parent)) return parent == main_form;
  for (size_t r = 0; r < kXref.size(); ++r)
    if (kXref[r].form == parent && row_belongs_to(r, main_form)) return true;
  return false;
}

}  // namespace

bool attachment_valid(const FormsContext& p, int row) {
  return row_belongs_to(static_cast<size_t>(row), p.forms.copies[0].form);
}

bool belongs_to(int form, int main_form) {
  for (size_t r = 0; r < kXref.size(); ++r)
    if (kXref[r].form == form && row_belongs_to(r, main_form)) return true;
  return false;
}

Attachment find_attachment(const FormsContext& p, int form) {
  Attachment a;
  bool found = false;
  for (size_t r = 0; r < kXref.size(); ++r) {
    if (kXref[r].form != form || !attachment_valid(p, static_cast<int>(r))) continue;
    a.parent_form = kXref[r].parent_form;
    if (!found) {
      a.parent_line = a.parent_line2 = kXref[r].parent_line;
      found = true;
    } else {
      a.parent_line2 = kXref[r].parent_line;
    }
  }
  return a;
}

std::optional<screen::Msg> attach_check(const FormsContext& p, int form) {
  if (is_main_form(form)) {
    if (p.form_table[form].copies_in_use == 0) return screen::Msg::kStartFromMainMenu;
    return std::nullopt;
  }
  bool any_row = false;
  for (size_t r = 0; r < kXref.size(); ++r) {
    if (kXref[r].form != form) continue;
    any_row = true;
    if (attachment_valid(p, static_cast<int>(r))) return std::nullopt;
  }
  return any_row ? screen::Msg::kCantAttachToReturn : screen::Msg::kUseF6OnLine;
}

std::array<char, 20> copy_name_from_values(const FormsContext& p, int form, int copy_index) {
  std::array<char, 20> name = p.forms.copies[copy_index].name;
  const uint8_t* r = p.forms.current_record;
  if (p.form_table[form].max_copies <= 1 || !r || p.forms.current_form != form) return name;
  const CopyName& rule = form_info(form).copy_name;
  switch (rule.rule) {
    case CopyName::kText:
      std::memcpy(name.data(), r + rule.offset, name.size());
      break;
    case CopyName::kOwner:
      if (r[0] == '1') std::memcpy(name.data(), "YOURS ", 6);
      else if (r[0] == '2') std::memcpy(name.data(), "SPOUSE", 6);
      break;
    case CopyName::kKeep:
      break;
  }
  return name;
}

void name_copy(FormsContext& p, int form, int copy_index) {
  p.forms.copies[copy_index].name = copy_name_from_values(p, form, copy_index);
}

void program_error(FormsContext& p, const std::string& message) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 24, 1, 24, 80);
  screen::set_attribute(p, p.screen.attr.message);
  screen::put_text(p, 24, 3, "formhdlr: " + message);
  p.console.bell();
  p.console.flush();
  throw ProgramExit(8);
}

}  // namespace forms
