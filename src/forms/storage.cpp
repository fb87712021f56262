#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/storage_file.h"
#include "program.h"
#include "screen/screen.h"

namespace forms {
namespace {

constexpr int64_t kTempFileMinimumFree = 20000;

// This program's temp storage file; made now when a write needs it and the return has none yet
// (in mode 1 the first write creates it).
FILE* temp_file(Program& p, bool may_create) {
  if (!p.frame.temp_file && may_create) create_temp_file(p);
  return p.frame.temp_file;
}

int temp_file_failure(Program& p) {
  screen::show_message(p, 19);
  return 0;
}

}  // namespace

void select_form(Program& p, int form) {
  FormEngine& e = p.forms;
  int w = e.working_form;
  if (form != w && w != 0) {
    std::memcpy(e.home_blocks[w].data(), e.working_area.data(), e.home_blocks[w].size());
    std::memcpy(e.working_area.data(), e.home_blocks[form].data(), e.home_blocks[form].size());
  }
  e.working_form = form;
}

int select_copy(Program& p, int form, int copy_index) {
  FormEntry& entry = p.form_table[form];
  int current = entry.current_copy;
  int result = 1;
  if (entry.max_copies > 1 && current != 0 && current != copy_index) {
    result = write_copy(p, current);
    if (p.forms.copies[copy_index].temp_position >= 0) {
      result = read_copy(p, copy_index);
    } else {
      load_form(p, form);
      blank_form(p, form);
    }
  }
  entry.current_copy = static_cast<uint8_t>(copy_index);
  return result;
}

int write_copy(Program& p, int copy_index) {
  FormCopy& copy = p.forms.copies[copy_index];
  int form = copy.form;
  FILE* f = temp_file(p, true);
  if (!f) return temp_file_failure(p);
  if (p.frame.options.temp_storage_mode == 1 &&
      p.fs.disk_free_bytes(p.fs.drive_of(p.frame.temp_file_path)) < kTempFileMinimumFree)
    return temp_file_failure(p);
  if (!load_form(p, form)) return temp_file_failure(p);
  int64_t at = copy.temp_position < 0 ? platform::file_end(f) : copy.temp_position;
  if (at < 0 || at > INT32_MAX) return temp_file_failure(p);
  size_t size = p.form_table[form].data_size;
  size_t lines = static_cast<size_t>(p.form_table[form].last_line) + 1;
  std::vector<uint8_t> record(p.forms.current_record, p.forms.current_record + size);
  record.insert(record.end(), p.forms.current_flags, p.forms.current_flags + lines);
  if (!platform::write_at(f, at, record.data(), record.size())) return temp_file_failure(p);
  copy.temp_position = static_cast<int32_t>(at);
  return 1;
}

int read_copy(Program& p, int copy_index) {
  FormCopy& copy = p.forms.copies[copy_index];
  int form = copy.form;
  FILE* f = temp_file(p, false);
  if (!f || copy.temp_position < 0) return temp_file_failure(p);
  if (!load_form(p, form)) return temp_file_failure(p);
  size_t size = p.form_table[form].data_size;
  size_t lines = static_cast<size_t>(p.form_table[form].last_line) + 1;
  std::vector<uint8_t> record(size + lines);
  if (!platform::read_at(f, copy.temp_position, record.data(), record.size())) return temp_file_failure(p);
  std::memcpy(p.forms.current_record, record.data(), size);
  std::memcpy(p.forms.current_flags, record.data() + size, lines);
  return 1;
}

}  // namespace forms
