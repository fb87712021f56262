#include <cstring>
#include <optional>

#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "forms/forms_context.h"
#include "screen/screen.h"

namespace forms {
namespace {

constexpr int64_t kMultiCopyMinimumFree = 20000;

void fill_entry(FormsContext& p, int n, int form, int parent_form, int parent_copy, const Attachment& at,
                const char* tag, int depth) {
  FormEntry& entry = p.form_table[form];
  FormCopy c;
  c.form = static_cast<uint8_t>(form);
  c.copy_number = static_cast<uint8_t>(entry.copies_in_use + 1);
  entry.copies_in_use = c.copy_number;
  c.parent_form = static_cast<uint8_t>(parent_form);
  c.parent_copy = static_cast<uint8_t>(parent_copy);
  c.parent_line = static_cast<uint8_t>(at.parent_line);
  c.parent_line2 = static_cast<uint8_t>(at.parent_line2);
  tag_copy(c, tag);
  c.next = static_cast<uint8_t>(n);
  c.depth = static_cast<uint8_t>(depth);
  c.name.fill(' ');
  c.temp_position = -1;
  p.forms.copies[n] = c;
  if (entry.last_copy != 0) p.forms.copies[entry.last_copy].next = static_cast<uint8_t>(n);
  if (c.copy_number == 1) entry.first_copy = static_cast<uint8_t>(n);
  entry.last_copy = static_cast<uint8_t>(n);
}

// The copy index of the copy named by form number and copy number (the main form for 1-4).
int copy_by_number(const FormsContext& p, int form, int number) { return copy_of(p, form, number); }

// After deleting copy `deleted` of a form its first copy becomes current. When the deleted copy
// was current, the working area holds its blanked values, which belong to no copy any more: the
// first copy comes back from the temp storage file (blank when it was never written) and nothing
// is written over it.
void select_first_copy(FormsContext& p, int form, int deleted) {
  FormEntry& entry = p.form_table[form];
  int first = entry.first_copy;
  if (first == 0) {
    entry.current_copy = 0;
    return;
  }
  load_form(p, form);
  if (entry.current_copy != deleted) {
    select_copy(p, form, first);
    return;
  }
  if (p.forms.copies[first].temp_position >= 0) read_copy(p, first);
  else blank_form(p, form);
  entry.current_copy = static_cast<uint8_t>(first);
}

}  // namespace

void clear_copies(FormsContext& p) {
  for (int f = 1; f <= kLastForm; ++f) {
    FormEntry& e = p.form_table[f];
    e.copies_in_use = e.first_copy = e.last_copy = e.current_copy = 0;
  }
  p.forms.copies.fill(FormCopy{});
  p.forms.last_copy = 0;
  p.forms.working_form = 0;
}

void tag_copy(FormCopy& c, const char* tag) {
  c.line_tag.fill(0);
  if (tag) std::strncpy(c.line_tag.data(), tag, 3);
}

bool has_all_its_copies(const FormsContext& p, int form) {
  const FormEntry& e = p.form_table[form];
  return e.copies_in_use >= e.max_copies;
}

int add_copy(FormsContext& p, int form, int parent_index, int line_index) {
  std::optional<screen::Msg> message;
  if (p.form_table[form].definition_offset == 0) message = screen::Msg::kFormNotAvailable;
  if (p.form_table[form].max_copies > 1 &&
      p.fs.disk_free_bytes(p.fs.drive_of(p.session.temp_file_path)) < kMultiCopyMinimumFree)
    message = screen::Msg::kTempSpaceNeeded;
  if (p.forms.last_copy >= kMaxCopies - 1 || has_all_its_copies(p, form))
    message = screen::Msg::kCantSupportMoreForms;
  if (p.forms.copies[parent_index].depth >= kMaxDepth) message = screen::Msg::kCantChainMoreForms;
  if (message) {
    screen::show_message(p, *message);
    return -2;
  }
  if (!have_definitions(p, form)) return -2;
  Attachment at = find_attachment(p, form);
  if (at.parent_form == 0) at.parent_line = at.parent_line2 = line_index;
  p.session.saved = false;
  const FormCopy& parent = p.forms.copies[parent_index];
  select_tables(p, parent.form);
  int n = ++p.forms.last_copy;
  fill_entry(p, n, form, parent.form, parent.copy_number, at, line_field_string(p, line_index), parent.depth + 1);
  p.forms.current_flags[at.parent_line] = static_cast<uint8_t>(n);
  p.forms.current_flags[at.parent_line2] = static_cast<uint8_t>(n);
  return n;
}

int add_copy_by_reference(FormsContext& p, int form) {
  Attachment at = find_attachment(p, form);
  if (at.parent_form == 0) program_error(p, "FORM (" + std::to_string(form) + ") NOT IN XREF TABLE");
  if (p.forms.last_copy >= kMaxCopies - 1 || has_all_its_copies(p, form)) {
    screen::show_message(p, screen::Msg::kCantSupportMoreForms);
    return -2;
  }
  if (!have_definitions(p, form)) return -2;
  int remembered = p.forms.loaded_form;
  if (p.form_table[at.parent_form].copies_in_use == 0 && add_copy_by_reference(p, at.parent_form) < 0) return -2;
  p.session.saved = false;
  load_form(p, at.parent_form);
  int parent_index = is_main_form(at.parent_form) ? 0 : copy_of(p, at.parent_form, 1);
  if (is_supporting_form(at.parent_form)) select_copy(p, at.parent_form, parent_index);
  int depth = p.forms.copies[p.form_table[at.parent_form].current_copy].depth + 1;
  int n = ++p.forms.last_copy;
  // The parent line's field string tags the copy, as when it is opened with F6 on that line.
  fill_entry(p, n, form, at.parent_form, 1, at, line_field_string(p, at.parent_line), depth);
  p.forms.current_flags[at.parent_line] = static_cast<uint8_t>(n);
  p.forms.current_flags[at.parent_line2] = static_cast<uint8_t>(n);
  load_form(p, form);
  select_copy(p, form, n);
  blank_form(p, form);
  if (remembered != 0) {
    load_form(p, remembered);
    int current = p.form_table[remembered].current_copy;
    if (is_supporting_form(remembered) && current != 0) select_copy(p, remembered, current);
  }
  return n;
}

void add_new_return_copies(FormsContext& p) {
  bool saved = p.session.saved;
  for (int form = 1; form <= kLastForm; ++form)
    if (form_info(form).with_new_return && p.form_table[form].copies_in_use == 0 && !attach_check(p, form))
      add_copy_by_reference(p, form);
  p.session.saved = saved;
}

void delete_copy(FormsContext& p, int c, bool zero_parent_lines) {
  FormCopy& doomed = p.forms.copies[c];
  int form = doomed.form;
  if (form == 0 || c == 0) return;
  for (int i = 1; i <= p.forms.last_copy; ++i) {
    const FormCopy& x = p.forms.copies[i];
    if (i != c && x.form != 0 && x.parent_form == form && x.parent_copy == doomed.copy_number) delete_copy(p, i, zero_parent_lines);
  }
  load_form(p, form);
  select_copy(p, form, c);
  blank_form(p, form);

  int parent_form = doomed.parent_form;
  int parent_index = copy_by_number(p, parent_form, doomed.parent_copy);
  load_form(p, parent_form);
  if (is_supporting_form(parent_form)) select_copy(p, parent_form, parent_index);
  auto& fields = p.forms.current_set->fields;
  for (int l : {doomed.parent_line, doomed.parent_line2}) {
    if (l >= static_cast<int>(fields.size())) continue;
    screen::Field& f = fields[l];
    if (zero_parent_lines && f.value) {
      switch (f.value_type()) {
        case kMoney: case kPercent: case kHundredthsZ: case kWhole: case kDollars: case kMoneyZ:
          set_amount(f.value, 0);
          break;
        case kInt16:
          set_int16(f.value, 0);
          break;
        default:
          break;
      }
    }
    p.forms.current_flags[l] = 0;
  }

  FormEntry& entry = p.form_table[form];
  int successor = doomed.next == c ? 0 : doomed.next;
  for (int i = 1; i <= p.forms.last_copy; ++i) {
    FormCopy& x = p.forms.copies[i];
    if (i != c && x.form == form && x.next == c) {
      x.next = static_cast<uint8_t>(successor ? successor : i);
      if (!successor) entry.last_copy = static_cast<uint8_t>(i);
    }
  }
  for (int i = 1; i <= p.forms.last_copy; ++i) {
    FormCopy& x = p.forms.copies[i];
    if (i == c || x.form != form || x.copy_number <= doomed.copy_number) continue;
    for (int j = i + 1; j <= p.forms.last_copy; ++j) {
      FormCopy& child = p.forms.copies[j];
      if (child.form != 0 && child.parent_form == form && child.parent_copy == x.copy_number) --child.parent_copy;
    }
    --x.copy_number;
  }
  if (p.forms.on_copy_dropped) p.forms.on_copy_dropped(form, doomed.copy_number);
  if (entry.first_copy == c) entry.first_copy = static_cast<uint8_t>(successor);
  if (entry.copies_in_use <= 1) entry.first_copy = entry.last_copy = 0;
  if (entry.copies_in_use > 0) --entry.copies_in_use;
  doomed.form = 0;
  select_first_copy(p, form, c);
}

void compact_copies(FormsContext& p) {
  FormEngine& e = p.forms;
  for (int r = 1; r <= e.last_copy;) {
    if (e.copies[r].form != 0) {
      ++r;
      continue;
    }
    for (int i = r; i < e.last_copy; ++i) e.copies[i] = e.copies[i + 1];
    e.copies[e.last_copy] = FormCopy{};
    --e.last_copy;
    auto lower = [r](uint8_t& link) {
      if (link >= r && link > 0) --link;
    };
    for (int i = 0; i <= e.last_copy; ++i) lower(e.copies[i].next);
    for (int f = 0; f <= kLastForm; ++f) {
      lower(p.form_table[f].first_copy);
      lower(p.form_table[f].last_copy);
      lower(p.form_table[f].current_copy);
    }
  }
  for (int i = 1; i <= e.last_copy; ++i) {
    const FormCopy& c = e.copies[i];
    int parent_form = c.parent_form;
    load_form(p, parent_form);
    if (is_supporting_form(parent_form)) select_copy(p, parent_form, copy_of(p, parent_form, c.parent_copy));
    e.current_flags[c.parent_line] = static_cast<uint8_t>(i);
    e.current_flags[c.parent_line2] = static_cast<uint8_t>(i);
  }
}

}  // namespace forms
