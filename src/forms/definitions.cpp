#include <cstdio>

#include "forms/definition_section.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/registry.h"
#include "forms/forms_context.h"
#include "screen/screen.h"

namespace forms {
namespace {

constexpr const char* kDefinitionFile = "CA94.S94";

uint8_t* record_of(FormsContext& p, int f) {
  if (is_main_form(f)) return p.forms.main_record.data();
  if (is_supporting_form(f)) return p.forms.working_area.data();
  return nullptr;
}

}  // namespace

int filing_status_line(int main_form) { return form_info(main_form).main_lines->filing_status; }

screen::Field& line(FormsContext& p, int index) { return p.forms.current_set->fields[index]; }

int line_count(const FormsContext& p) {
  return p.forms.current_set ? static_cast<int>(p.forms.current_set->fields.size()) : 0;
}

const char* line_field_string(const FormsContext& p, int index) {
  if (index < 0 || index >= line_count(p)) return nullptr;
  const auto& field_string = p.forms.current_set->fields[index].field_string;
  return field_string ? field_string->c_str() : nullptr;
}

int global_page(const FormsContext& p, int form, int page) {
  return form == 0 ? page : p.form_table[form].first_global_page + page;
}

int page_first_line(const FormsContext& p, int form, int page) {
  return screen::page_field_begin(p.screen.pages, global_page(p, form, page));
}

int page_end_line(const FormsContext& p, int form, int page) {
  return screen::page_field_end(p.screen.pages, global_page(p, form, page));
}

void select_tables(FormsContext& p, int form) {
  FormEngine& e = p.forms;
  e.current_form = form;
  e.current_flags = e.line_flags[form].data();
  if (form == 0) {
    e.current_set = &p.screen.screen_set;
    e.current_record = nullptr;
    e.current_size = 0;
    return;
  }
  const FormInfo& info = form_info(form);
  e.current_set = &e.form_set;
  e.current_record = record_of(p, form);
  e.current_size = info.data_size;
  if (e.working_form != form && is_supporting_form(form)) select_form(p, form);
}

int read_definitions(FormsContext& p, int form, const std::string& path) {
  FormEntry& entry = p.form_table[form];
  if (entry.definition_offset <= 0) return 0;
  platform::File f = p.fs.open(path, "rb");
  if (!f || std::fseek(f.get(), entry.definition_offset, SEEK_SET) != 0) return 0;
  screen::show_status(p, "Working. Please wait...");
  std::string bytes;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) bytes.append(buf, n);

  bool new_range = entry.first_global_page == 0;
  int base = new_range ? p.forms.next_global_page : entry.first_global_page;
  screen::DefinitionSet set;
  screen::PageTables pages = p.screen.pages;
  // A form read again must keep to its range of global pages: the next form's follow it.
  bool ok = read_section(form, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), base, set, pages) &&
            (new_range || set.last_page <= entry.last_page);
  screen::clear_status(p);
  if (!ok) return 0;
  p.screen.pages = pages;
  entry.first_global_page = static_cast<uint16_t>(base);
  entry.last_line = static_cast<uint8_t>(set.fields.size() - 1);
  entry.last_text_item = static_cast<uint8_t>(set.items.size() - 1);
  entry.last_page = static_cast<uint8_t>(set.last_page);
  if (new_range) p.forms.next_global_page += set.last_page + 1;
  bind_lines(p, form, set);
  p.forms.cache[form] = std::move(set);
  return 1;
}

int have_definitions(FormsContext& p, int form) {
  FormEngine& e = p.forms;
  if (form < 1 || form >= kFormNumbers) return 0;
  if (form == e.loaded_form || e.cache[form]) return 1;
  if (p.form_table[form].definition_offset <= 0) return 0;
  // Where the program's files were found is tried first, then the other place.
  const std::string here = kDefinitionFile, drive_b = std::string("B:") + kDefinitionFile;
  bool b_first = p.screen.files_on_drive_b;
  if (read_definitions(p, form, b_first ? drive_b : here)) return 1;
  if (read_definitions(p, form, b_first ? here : drive_b)) {
    p.screen.files_on_drive_b = !b_first;
    return 1;
  }
  screen::show_message(p, screen::Msg::kProgramDiskMissing);
  return 0;
}

int load_form(FormsContext& p, int form) {
  FormEngine& e = p.forms;
  if (form == 0) {
    select_tables(p, 0);
    return screen::load_screen_file(p);
  }
  if (form != e.loaded_form) {
    if (!have_definitions(p, form)) return 0;
    // The loaded form's definitions live in the form set, every other form's that were read
    // once in the cache: switching forms moves the two, it copies nothing.
    if (e.loaded_form != 0) e.cache[e.loaded_form] = std::move(e.form_set);
    e.form_set = std::move(*e.cache[form]);
    e.cache[form].reset();
    e.loaded_form = form;
  }
  if (is_main_form(form)) p.form_table[form].copies_in_use = 1;
  select_tables(p, form);
  return 1;
}

void bind_lines(FormsContext& p, int form, screen::DefinitionSet& set) {
  uint8_t* record = record_of(p, form);
  if (!record) return;
  std::span<const LineBinding> fixed = fixed_binding(form);
  int offset = 0;
  for (size_t i = 0; i < set.fields.size(); ++i) {
    screen::Field& f = set.fields[i];
    if (!fixed.empty()) {
      f.value = record + fixed[i].offset;
      continue;
    }
    char type = type_letter(f.value_type());
    int bytes = stored_size(type, f.length);
    offset = place_after(offset, type, bytes);
    f.value = record + offset;
    offset += bytes;
  }
}

void blank_form(FormsContext& p, int form) {
  // A main form that lays its lines over another's record blanks that form first.
  if (int base = form_info(form).lays_over; base != 0) {
    if (load_form(p, base)) {
      blank_form(p, base);
      p.form_table[base].copies_in_use = 0;
    }
    load_form(p, form);
  }
  // Another form's lines would blank the wrong record: only the loaded form is blanked.
  if (form != p.forms.loaded_form) return;
  select_tables(p, form);
  uint8_t* flags = p.forms.current_flags;
  auto& fields = p.forms.current_set->fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    screen::Field& f = fields[i];
    flags[i] = 0;
    if (!f.value) continue;
    switch (f.value_type()) {
      case kText:
        std::fill(f.value, f.value + f.length, ' ');
        f.value[f.length] = 0;
        break;
      case kChar:
      case kYesNo:
        f.value[0] = ' ';
        break;
      case kInt16:
        set_int16(f.value, 0);
        break;
      default:
        set_amount(f.value, 0);
        break;
    }
  }
  if (is_main_form(form)) {
    int status = filing_status_line(form);
    if (status < static_cast<int>(fields.size()) && fields[status].value) fields[status].value[0] = '1';
  }
}

}  // namespace forms
