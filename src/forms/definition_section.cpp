#include "forms/definition_section.h"

#include <span>

#include "forms/form_table.h"
#include "forms/layouts.h"
#include "forms/registry.h"

namespace forms {
namespace {

bool supports_a_form(const screen::Field& f) { return f.extra == 0 || is_supporting_form(f.extra); }

bool matches_layout(const std::vector<screen::Field>& lines, std::span<const LineBinding> layout) {
  if (lines.size() != layout.size()) return false;
  for (size_t i = 0; i < lines.size(); ++i)
    if (type_letter(lines[i].value_type()) != layout[i].type || lines[i].length != layout[i].width) return false;
  return true;
}

// The sequential layout of the lines ends inside the form's record.
bool fits_record(const std::vector<screen::Field>& lines, int data_size) {
  int offset = 0;
  for (const screen::Field& f : lines) {
    char type = type_letter(f.value_type());
    int bytes = stored_size(type, f.length);
    offset = place_after(offset, type, bytes) + bytes;
  }
  return offset <= data_size;
}

}  // namespace

bool read_section(int form, const uint8_t* data, size_t size, int page_base, screen::DefinitionSet& set,
                  screen::PageTables& pages) {
  screen::DefinitionSet read;
  screen::PageTables read_pages = pages;
  if (!screen::read_definition_records(data, size, page_base, read, read_pages)) return false;
  const std::vector<screen::Field>& lines = read.fields;
  if (lines.empty() || screen::page_field_begin(read_pages, page_base + read.last_page) >= static_cast<int>(lines.size()))
    return false;
  for (const screen::Field& f : lines)
    if (!supports_a_form(f)) return false;
  std::span<const LineBinding> layout = fixed_binding(form);
  if (layout.empty() ? !fits_record(lines, form_data_size(form)) : !matches_layout(lines, layout)) return false;
  set = std::move(read);
  pages = read_pages;
  return true;
}

}  // namespace forms
