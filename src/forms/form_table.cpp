#include "forms/form_table.h"

#include <cstdlib>

#include "forms/registry.h"
#include "program.h"

namespace forms {
namespace {

FILE* open_data_file(Program& p, const std::string& name, const char* mode) {
  if (FILE* f = p.fs.open(name, mode)) return f;
  return p.fs.open("B:" + name, mode);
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
  entry = FormEntry{};
  entry.short_name = fields[0];
  entry.title = fields[1];
  entry.section_flag = fields[2].empty() ? ' ' : fields[2][0];
  entry.max_copies = static_cast<uint8_t>(std::atoi(fields[3].c_str()));
  entry.list_text = fields[4];
  return true;
}

int read_form_list(Program& p) {
  p.fs.reset_critical_error();
  FILE* f = open_data_file(p, "CAFORMS.S94", "r");
  if (!f) return 0;
  FormTable& table = p.form_table;
  std::string line;
  int form = 0;
  int c;
  auto finish_line = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (form < kFormNumbers && parse_form_list_line(line, table[form])) ++form;
    line.clear();
  };
  while ((c = std::fgetc(f)) != EOF) {
    if (c == '\n') finish_line();
    else line += static_cast<char>(c);
  }
  if (!line.empty()) finish_line();
  std::fclose(f);

  FILE* d = open_data_file(p, "CA94.S94", "rb");
  if (!d) return 0;
  uint8_t header[4 * kDefinitionSlots] = {};
  size_t got = std::fread(header, 1, sizeof header, d);
  std::fclose(d);
  if (got != sizeof header) return 0;
  for (int i = 0; i < kDefinitionSlots; ++i) {
    uint32_t v = header[4 * i] | header[4 * i + 1] << 8 | header[4 * i + 2] << 16 |
                 static_cast<uint32_t>(header[4 * i + 3]) << 24;
    table[i + 1].definition_offset = static_cast<int32_t>(v);
  }
  for (int i = 0; i < kFormNumbers; ++i) table[i].data_size = form_data_size(i);
  return 1;
}

}  // namespace forms
