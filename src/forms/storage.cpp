#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/storage_file.h"
#include "forms/forms_context.h"
#include "screen/screen.h"

namespace forms {
namespace {

// Every swapped-out copy's record is in memory (FormEngine::swapped_records), so selecting a copy
// reads no file. The temp storage file mirrors those records and is written at the swap itself,
// when a copy leaves the working area with values the file does not hold yet. So the file is
// never behind the user's changes: another program run meanwhile, a move of the temp path
// (which copies the file) and a program that dies find every swapped-out copy in it as memory
// has it. A copy swapped out unchanged, as most are in a recalculation, costs no disk access.
// Only a return just loaded is held in memory alone, for its return file holds it: the temp
// storage file catches up in one write before another program runs or the file moves.

constexpr int64_t kTempFileMinimumFree = 20000;

// This program's temp storage file; made now when the return has none yet (when it is made on
// demand, the first write creates it).
FILE* temp_file(FormsContext& p) {
  if (!p.session.temp_file) create_temp_file_for_held(p);
  return p.session.temp_file;
}

int temp_file_failure(FormsContext& p) {
  screen::show_message(p, screen::Msg::kTempStorageError);
  return 0;
}

// Whether the held records reach over these bytes, and whether they have these values there.
bool within(const std::vector<uint8_t>& held, size_t at, size_t size) {
  return at <= held.size() && size <= held.size() - at;
}
bool holds(const std::vector<uint8_t>& held, size_t at, const uint8_t* bytes, size_t size) {
  return within(held, at, size) && std::memcmp(held.data() + at, bytes, size) == 0;
}

// After a failed write the file's bytes at that place are unknown: take back what it now holds,
// so that memory still equals the file and the copy's values are what a later read of the file
// would give.
void take_back(FILE* f, std::vector<uint8_t>& held, size_t at, size_t size) {
  if (at >= held.size()) return;
  platform::read_at(f, static_cast<int64_t>(at), held.data() + at, std::min(size, held.size() - at));
}

}  // namespace

void select_form(FormsContext& p, int form) {
  FormEngine& e = p.forms;
  int w = e.working_form;
  if (form != w && w != 0) {
    std::memcpy(e.home_blocks[w].data(), e.working_area.data(), e.home_blocks[w].size());
    std::memcpy(e.working_area.data(), e.home_blocks[form].data(), e.home_blocks[form].size());
  }
  e.working_form = form;
}

namespace {

// Where the copy's record goes in the held records: its own place, or a new one at their end.
size_t held_place(const FormsContext& p, const FormCopy& copy) {
  return copy.temp_position < 0 ? p.forms.swapped_records.size() : static_cast<size_t>(copy.temp_position);
}

size_t line_count(const FormsContext& p, int form) { return static_cast<size_t>(p.form_table[form].last_line) + 1; }

// The swaps of a copy of the loaded form, whose values are the current record.
int write_loaded_copy(FormsContext& p, int copy_index) {
  FormCopy& copy = p.forms.copies[copy_index];
  int form = copy.form;
  FILE* f = temp_file(p);
  if (!f) return temp_file_failure(p);
  // Tested before every swap, also when the file already holds the copy's values.
  if (p.options.temp_storage_mode == forms::TempStorageMode::kOnDemand &&
      p.fs.disk_free_bytes(p.fs.drive_of(p.session.temp_file_path)) < kTempFileMinimumFree)
    return temp_file_failure(p);
  std::vector<uint8_t>& held = p.forms.swapped_records;
  size_t at = held_place(p, copy);
  if (at > INT32_MAX) return temp_file_failure(p);
  size_t size = form_data_size(form);
  size_t lines = line_count(p, form);
  if (!holds(held, at, p.forms.current_record, size) || !holds(held, at + size, p.forms.current_flags, lines)) {
    std::vector<uint8_t> record(p.forms.current_record, p.forms.current_record + size);
    record.insert(record.end(), p.forms.current_flags, p.forms.current_flags + lines);
    if (!platform::write_at(f, static_cast<int64_t>(at), record.data(), record.size())) {
      // A file that may hold the return before's records has nothing to take back: memory
      // stays as it is and the file catches up with it whole.
      if (p.forms.temp_file_stale) p.forms.temp_file_behind = true;
      else take_back(f, held, at, record.size());
      return temp_file_failure(p);
    }
    if (held.size() < at + record.size()) held.resize(at + record.size());
    std::copy(record.begin(), record.end(), held.begin() + static_cast<std::ptrdiff_t>(at));
  }
  copy.temp_position = static_cast<int32_t>(at);
  return 1;
}

int read_loaded_copy(FormsContext& p, int copy_index) {
  FormCopy& copy = p.forms.copies[copy_index];
  int form = copy.form;
  if (copy.temp_position < 0) return temp_file_failure(p);
  const std::vector<uint8_t>& held = p.forms.swapped_records;
  size_t at = static_cast<size_t>(copy.temp_position);
  size_t size = form_data_size(form);
  size_t lines = line_count(p, form);
  if (!within(held, at, size + lines)) return temp_file_failure(p);
  std::memcpy(p.forms.current_record, held.data() + at, size);
  std::memcpy(p.forms.current_flags, held.data() + at + size, lines);
  return 1;
}

}  // namespace

void hold_copy(FormsContext& p, int copy_index) {
  FormCopy& copy = p.forms.copies[copy_index];
  std::vector<uint8_t>& held = p.forms.swapped_records;
  size_t at = held_place(p, copy);
  size_t size = form_data_size(copy.form);
  size_t lines = line_count(p, copy.form);
  if (held.size() < at + size + lines) held.resize(at + size + lines);
  std::memcpy(held.data() + at, p.forms.current_record, size);
  std::memcpy(held.data() + at + size, p.forms.current_flags, lines);
  copy.temp_position = static_cast<int32_t>(at);
  p.forms.temp_file_behind = true;
}

bool catch_up_temp_file(FormsContext& p) {
  if (p.forms.temp_file_behind) {
    FILE* f = temp_file(p);
    const std::vector<uint8_t>& held = p.forms.swapped_records;
    if (!f || !platform::write_at(f, 0, held.data(), held.size())) return temp_file_failure(p) != 0;
    p.forms.temp_file_behind = false;
  }
  return cut_stale_tail(p) || temp_file_failure(p) != 0;
}


int write_copy(FormsContext& p, int copy_index) {
  if (!load_form(p, p.forms.copies[copy_index].form)) return temp_file_failure(p);
  return write_loaded_copy(p, copy_index);
}

int read_copy(FormsContext& p, int copy_index) {
  if (p.forms.copies[copy_index].temp_position < 0) return temp_file_failure(p);
  if (!load_form(p, p.forms.copies[copy_index].form)) return temp_file_failure(p);
  return read_loaded_copy(p, copy_index);
}

int select_copy(FormsContext& p, int form, int copy_index) {
  FormEntry& entry = p.form_table[form];
  int current = entry.current_copy;
  int result = 1;
  if (entry.max_copies > 1 && current != 0 && current != copy_index) {
    // Both copies are of the form: it is loaded once for the two swaps.
    bool loaded = load_form(p, form) != 0;
    result = loaded ? write_loaded_copy(p, current) : temp_file_failure(p);
    if (p.forms.copies[copy_index].temp_position >= 0) {
      loaded = loaded || load_form(p, form) != 0;
      result = loaded ? read_loaded_copy(p, copy_index) : temp_file_failure(p);
    } else {
      load_form(p, form);
      blank_form(p, form);
    }
  }
  entry.current_copy = static_cast<uint8_t>(copy_index);
  return result;
}

}  // namespace forms
