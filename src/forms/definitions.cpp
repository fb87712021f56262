#include <cstdio>

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/registry.h"
#include "program.h"
#include "screen/screen.h"

namespace forms {
namespace {

constexpr const char* kDefinitionFile = "CA94.S94";

uint8_t* record_of(Program& p, int f) {
  if (is_main_form(f)) return p.forms.main_record.data();
  if (is_supporting_form(f) && f <= kLastForm) return p.forms.working_area.data();
  return nullptr;
}

size_t record_capacity(const Program& p, int f) {
  return is_main_form(f) ? p.forms.main_record.size() : p.forms.working_area.size();
}

}  // namespace

int filing_status_line(int main_form) { return form_info(main_form).main_lines->filing_status; }

screen::Field& line(Program& p, int index) { return p.forms.current_set->fields[index]; }

int line_count(const Program& p) {
  return p.forms.current_set ? static_cast<int>(p.forms.current_set->fields.size()) : 0;
}

int global_page(const Program& p, int form, int page) {
  return form == 0 ? page : p.form_table[form].first_global_page + page;
}

int page_first_line(const Program& p, int form, int page) {
  return screen::page_field_begin(p.screen.pages, global_page(p, form, page));
}

int page_end_line(const Program& p, int form, int page) {
  return screen::page_field_end(p.screen.pages, global_page(p, form, page));
}

void select_tables(Program& p, int form) {
  FormEngine& e = p.forms;
  e.current_form = form;
  e.current_flags = e.line_flags[form].data();
  if (form == 0) {
    e.current_set = &p.screen.screen_set;
    e.current_record = nullptr;
    e.current_size = 0;
    return;
  }
  e.current_set = &e.form_set;
  e.current_record = record_of(p, form);
  e.current_size = p.form_table[form].data_size;
  if (is_supporting_form(form)) select_form(p, form);
}

int read_definitions(Program& p, int form, const std::string& path) {
  FormEntry& entry = p.form_table[form];
  FILE* f = p.fs.open(path, "rb");
  if (!f) return 0;
  if (entry.definition_offset <= 0 || std::fseek(f, entry.definition_offset, SEEK_SET) != 0) {
    std::fclose(f);
    return 0;
  }
  screen::show_status(p, "Working. Please wait...");
  std::string bytes;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  std::fclose(f);

  bool new_range = entry.first_global_page == 0;
  int base = new_range ? p.forms.next_global_page : entry.first_global_page;
  screen::DefinitionSet set;
  read_definition_records(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), base, set,
                          p.screen.pages);
  entry.first_global_page = static_cast<uint16_t>(base);
  entry.last_line = static_cast<uint8_t>(set.fields.size() - 1);
  entry.last_text_item = static_cast<uint8_t>(set.items.size() - 1);
  entry.last_page = static_cast<uint8_t>(set.last_page);
  if (new_range) p.forms.next_global_page += set.last_page + 1;
  p.forms.form_set = std::move(set);
  bind_lines(p, form);
  screen::clear_status(p);
  return 1;
}

int load_form(Program& p, int form) {
  FormEngine& e = p.forms;
  select_tables(p, form);
  if (form == 0) return screen::load_screen_file(p);
  if (is_main_form(form)) p.form_table[form].copies_in_use = 1;
  if (form == e.loaded_form) return 1;
  // The loaded form's definitions live in the form set, every other form's that were read once
  // in the cache: switching forms moves the two, it copies nothing.
  if (e.loaded_form != 0) e.cache[e.loaded_form] = std::move(e.form_set);
  bool ok;
  if (e.cache[form]) {
    e.form_set = std::move(*e.cache[form]);
    e.cache[form].reset();
    ok = true;
  } else {
    std::string path = std::string(p.screen.files_on_drive_b ? "B:" : "") + kDefinitionFile;
    ok = read_definitions(p, form, path) == 1;
    if (!ok && p.form_table[form].definition_offset > 0) {
      ok = read_definitions(p, form, std::string("A:") + kDefinitionFile) == 1;
      p.screen.files_on_drive_b = true;
    }
  }
  if (!ok) {
    // The form that was loaded stays loaded.
    if (e.loaded_form != 0 && e.cache[e.loaded_form]) {
      e.form_set = std::move(*e.cache[e.loaded_form]);
      e.cache[e.loaded_form].reset();
      select_tables(p, e.loaded_form);
    }
    return 0;
  }
  e.loaded_form = form;
  select_tables(p, form);
  return 1;
}

void bind_lines(Program& p, int form) {
  uint8_t* record = record_of(p, form);
  if (!record) return;
  size_t capacity = record_capacity(p, form);
  auto& fields = p.forms.form_set.fields;
  std::span<const LineBinding> fixed = fixed_binding(form);
  size_t offset = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    screen::Field& f = fields[i];
    char type = type_letter(f.value_type());
    size_t size = stored_size(type, f.length);
    if (i < fixed.size()) offset = fixed[i].offset;
    else offset = static_cast<size_t>(place_after(static_cast<int>(offset), type, static_cast<int>(size)));
    f.value = offset + size <= capacity ? record + offset : p.forms.spill_area.data();
    if (i >= fixed.size()) offset += size;
  }
}

void blank_form(Program& p, int form) {
  // The other main forms lay their lines over Form 540's record: it is blanked first.
  if (is_main_form(form) && form != kForm540) {
    load_form(p, kForm540);
    blank_form(p, kForm540);
    p.form_table[kForm540].copies_in_use = 0;
    load_form(p, form);
  }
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
