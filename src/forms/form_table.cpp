#include "forms/form_table.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "forms/definition_section.h"
#include "forms/registry.h"
#include "forms/forms_context.h"

namespace forms {
namespace {

constexpr size_t kHeaderSize = 4 * kDefinitionSlots;

// The whole file from the current directory, else from drive B:; nothing when neither opens.
std::optional<std::string> read_data_file(FormsContext& p, const std::string& name, const char* mode) {
  platform::File f = p.fs.open(name, mode);
  if (!f) f = p.fs.open("B:" + name, mode);
  if (!f) return std::nullopt;
  std::string bytes;
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) bytes.append(buf, n);
  return bytes;
}

// The maximum copies field: a decimal number that fits its byte.
bool parse_copies(const std::string& field, uint8_t& copies) {
  if (field.empty() || field.size() > 3) return false;
  int v = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > 255) return false;
  copies = static_cast<uint8_t>(v);
  return true;
}

// The entries of the form list, from form number 0; nothing when a line is not five
// comma-ended fields or there are more lines than form numbers.
std::optional<std::vector<FormEntry>> parse_form_list(const std::string& text) {
  std::vector<FormEntry> entries;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    FormEntry e;
    if (entries.size() == kFormNumbers || !parse_form_list_line(line, e)) return std::nullopt;
    entries.push_back(e);
  }
  return entries;
}

int32_t offset_at(const std::string& bytes, int i) {
  auto b = [&](int k) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[4 * i + k])); };
  return static_cast<int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

// The section offsets of the form definition file, for forms 1 to 33; nothing when the file is
// broken: an offset that is not 0 must lie past the header and inside the file, and every
// section must read cleanly, all of them together fitting the page tables.
std::optional<std::vector<int32_t>> check_definition_file(const std::string& bytes) {
  if (bytes.size() < kHeaderSize) return std::nullopt;
  std::vector<int32_t> offsets;
  screen::PageTables scratch;
  int base = kFirstFormPage;
  for (int i = 0; i < kDefinitionSlots; ++i) {
    int32_t at = offset_at(bytes, i);
    offsets.push_back(at);
    if (at == 0) continue;
    if (at < static_cast<int32_t>(kHeaderSize) || static_cast<size_t>(at) >= bytes.size()) return std::nullopt;
    screen::DefinitionSet set;
    const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (!read_section(i + 1, data + at, bytes.size() - static_cast<size_t>(at), base, set, scratch))
      return std::nullopt;
    base += set.last_page + 1;
  }
  return offsets;
}

}  // namespace

uint16_t form_data_size(int form) { return form_info(form).data_size; }

bool parse_form_list_line(const std::string& line, FormEntry& entry) {
  std::string fields[5];
  size_t start = 0;
  for (auto& field : fields) {
    size_t comma = line.find(',', start);
    if (comma == std::string::npos) return false;
    field = line.substr(start, comma - start);
    start = comma + 1;
  }
  FormEntry e;
  if (!parse_copies(fields[3], e.max_copies)) return false;
  e.short_name = fields[0];
  e.title = fields[1];
  e.section_flag = fields[2].empty() ? ' ' : fields[2][0];
  e.list_text = fields[4];
  entry = e;
  return true;
}

int read_form_list(FormsContext& p) {
  p.fs.reset_critical_error();
  std::optional<std::string> list_text = read_data_file(p, "CAFORMS.S94", "r");
  if (!list_text) return 0;
  std::optional<std::vector<FormEntry>> entries = parse_form_list(*list_text);
  std::optional<std::string> definitions = read_data_file(p, "CA94.S94", "rb");
  if (!entries || !definitions) return 0;
  std::optional<std::vector<int32_t>> offsets = check_definition_file(*definitions);
  if (!offsets) return 0;
  // A form with definitions needs its line in the form list: its title, names and copies.
  for (int i = 0; i < kDefinitionSlots; ++i)
    if ((*offsets)[i] != 0 && i + 1 >= static_cast<int>(entries->size())) return 0;

  FormTable& table = p.form_table;
  for (int f = 0; f < kFormNumbers; ++f) table[f] = f < static_cast<int>(entries->size()) ? (*entries)[f] : FormEntry{};
  for (int i = 0; i < kDefinitionSlots; ++i) table[i + 1].definition_offset = (*offsets)[i];
  return 1;
}

}  // namespace forms
