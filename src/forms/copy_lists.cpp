#include "forms/copy_lists.h"

#include <cstdio>
#include <string>

#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "forms/registry.h"
#include "forms/forms_context.h"
#include "platform/keys.h"
#include "screen/screen.h"

namespace forms {
namespace {

constexpr int kCopiesOfLineScreen = 12;
// The rows a form page takes, between the title line and the message line.
constexpr int kFirstPageRow = 2;
constexpr int kLastPageRow = 23;

// The row numbers of the copies lists: " 1." to "80.".
std::string number_label(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d.", n);
  return buf;
}

std::string copy_name(const FormCopy& c) {
  std::string s(c.name.data(), c.name.size());
  for (char& ch : s)
    if (ch == 0) ch = ' ';
  return s;
}

// Copies of a form in chain order.
std::vector<int> chain_of(const FormsContext& p, int form) {
  std::vector<int> out;
  if (is_main_form(form)) {
    if (p.forms.copies[0].form == form) out.push_back(0);
    return out;
  }
  int i = p.form_table[form].first_copy;
  for (int n = 0; i != 0 && n < kMaxCopies; ++n) {
    out.push_back(i);
    int next = p.forms.copies[i].next;
    if (next == i) break;
    i = next;
  }
  return out;
}

// The pick list of copies of one form: the given copies, then "New Copy" rows.
int pick_copy(FormsContext& p, int form, const std::vector<int>& copies, int new_rows) {
  PickList list;
  list.screen = kCopiesOfLineScreen;
  place_list(list, {3, 19, 22, 57, 6, 13, 24, {26, 30, 0, 0}});
  int n = 0;
  for (int c : copies) {
    PickEntry e;
    e.texts[0] = number_label(++n);
    e.texts[1] = copy_name(p.forms.copies[c]);
    list.entries.push_back(e);
  }
  for (int k = 0; k < new_rows; ++k) {
    PickEntry e;
    e.texts[0] = number_label(++n);
    e.texts[1] = "New Copy";
    list.entries.push_back(e);
  }
  if (list.entries.empty()) return -1;
  int count = static_cast<int>(list.entries.size());
  list.current = p.forms.copies_position < count ? p.forms.copies_position : 0;
  list.top = list.current < list.rows ? 0 : list.current - list.rows + 1;

  // The list's frame screen shows the form's title in its first field.
  std::string title = p.form_table[form].title;
  title.resize(40, ' ');
  std::vector<uint8_t> title_value(title.begin(), title.end());
  title_value.push_back(0);
  auto& fields = p.screen.screen_set.fields;
  int first = page_first_line(p, 0, kCopiesOfLineScreen);
  bool bound = first < page_end_line(p, 0, kCopiesOfLineScreen);
  if (bound) fields[first].value = title_value.data();
  int r = pick_list(p, list);
  if (bound) fields[first].value = nullptr;
  if (r < 0 || r >= count) return -1;
  p.forms.copies_position = r + 1 < count ? r + 1 : 0;
  return r;
}

}  // namespace

void reset_copies_position(FormsContext& p) { p.forms.copies_position = 0; }

int choose_copy(FormsContext& p, int form, int parent_index, int line) {
  if (p.form_table[form].definition_offset == 0) {
    screen::show_message(p, screen::Msg::kFormNotAvailable);
    return -2;
  }
  const FormCopy& parent = p.forms.copies[parent_index];
  std::vector<int> copies;
  for (int c : chain_of(p, form)) {
    const FormCopy& x = p.forms.copies[c];
    if (x.parent_form == parent.form && x.parent_copy == parent.copy_number &&
        (x.parent_line == line || x.parent_line2 == line))
      copies.push_back(c);
  }
  const FormEntry& e = p.form_table[form];
  int new_rows = e.max_copies > e.copies_in_use ? e.max_copies - e.copies_in_use : 0;
  int r = pick_copy(p, form, copies, new_rows);
  if (r < 0) return -1;
  if (r < static_cast<int>(copies.size())) return copies[r];
  return add_copy(p, form, parent_index, line);
}

int choose_copy_of_form(FormsContext& p, int form) {
  std::vector<int> copies = chain_of(p, form);
  int r = pick_copy(p, form, copies, 0);
  return r < 0 ? -1 : copies[r];
}

std::vector<int> copies_in_list(const FormsContext& p) {
  std::vector<int> out;
  for (int f = 1; f <= kLastForm; ++f)
    for (int c : chain_of(p, f)) out.push_back(c);
  return out;
}

int copies_list(FormsContext& p, int screen) {
  p.forms.copy_marks.fill(' ');
  std::vector<int> copies = copies_in_list(p);
  PickList list;
  list.screen = screen;
  list.digit_marks = screen == kPrintCopiesScreen;
  list.marking = screen == kDeleteCopiesScreen || screen == kPrintCopiesScreen;
  list.search = screen == kGoToCopyScreen;
  // The screen draws the frame; the list's own box is its bottom row.
  place_list(list, {22, 2, 22, 66, 8, 14, 6, {9, 30, 39, 44}});
  list.search_row = 6;
  list.search_col = 9;
  list.search_length = 8;
  for (int c : copies) {
    const FormCopy& x = p.forms.copies[c];
    PickEntry e;
    e.texts[0] = p.form_table[x.form].title;
    if (c != 0) {
      e.texts[1] = p.form_table[x.parent_form].short_name;
      e.texts[2] = std::string(x.line_tag.data());
      e.texts[3] = copy_name(x);
    }
    list.entries.push_back(e);
  }
  // The frame covers only part of the page and the help stands beside it: nothing of the form
  // may show between them.
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, kFirstPageRow, 1, kLastPageRow, 80);
  int r = pick_list(p, list);
  if (r < 0 || r >= static_cast<int>(copies.size())) return key::kEsc;
  if (screen == kGoToCopyScreen) {
    p.forms.copy_marks[r] = kCheckMark;
  } else {
    for (size_t i = 0; i < list.entries.size() && i < p.forms.copy_marks.size(); ++i)
      p.forms.copy_marks[i] = list.entries[i].mark;
  }
  return key::kEnter;
}

int delete_marked(FormsContext& p) {
  std::vector<int> copies = copies_in_list(p);
  auto marked = [&](size_t i) { return p.forms.copy_marks[i] != ' ' && p.forms.copy_marks[i] != 0; };
  if (!copies.empty() && marked(0)) {
    screen::show_message(p, screen::Msg::kCantDeleteMainForm);
    return 0;
  }
  bool any = false;
  for (size_t i = 0; i < copies.size(); ++i) any = any || marked(i);
  if (!any || !screen::ask_yes_no(p, "Are you sure you want to delete?")) return 0;
  std::vector<FormCopy> before(p.forms.copies.begin(), p.forms.copies.end());
  bool deleted = false;
  for (size_t i = 0; i < copies.size(); ++i) {
    int c = copies[i];
    // A copy may already have gone with a copy it was attached to.
    if (!marked(i) || p.forms.copies[c].form == 0) continue;
    screen::show_status(p, "Deleting forms...");
    delete_copy(p, c, true);
    deleted = true;
  }
  if (!deleted) return 0;
  compact_copies(p);
  screen::clear_status(p);
  p.session.saved = false;
  return 1;
}

bool delete_copies(FormsContext& p) {
  if (copies_list(p, kDeleteCopiesScreen) != key::kEnter) return false;
  return delete_marked(p) == 1;
}

}  // namespace forms
