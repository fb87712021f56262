// The code lists of "CA94.KEY": groups of codes that a line completes from when its field
// string names the group. A "#" line starts a group (tag in columns 1 to 4, code width in
// columns 6 and 7); every other line is one code of the current group.
#include <cstdio>
#include <string>

#include "forms/formhdlr.h"
#include "program.h"

namespace forms {
namespace {

constexpr const char* kCodeFile = "CA94.KEY";
constexpr size_t kMaxGroups = 9;
constexpr int kMaxCodeCharacters = 2000;  // room the codes of all groups share

platform::File open_code_file(Program& p) {
  if (platform::File f = p.fs.open(kCodeFile, "rb")) return f;
  return p.fs.open(std::string("B:") + kCodeFile, "rb");
}

// One line without its newline and carriage returns; false at the end of the file.
bool read_line(FILE* f, std::string& line) {
  line.clear();
  int c;
  while ((c = std::fgetc(f)) != EOF && c != '\n')
    if (c != '\r') line += static_cast<char>(c);
  return c != EOF || !line.empty();
}

CodeGroup group_from(const std::string& line) {
  CodeGroup g;
  for (size_t k = 1; k <= 4 && k < line.size(); ++k)
    if (line[k] != ' ') g.tag += line[k];
  for (size_t k = 6; k <= 7 && k < line.size(); ++k)
    if (line[k] >= '0' && line[k] <= '9') g.width = g.width * 10 + (line[k] - '0');
  return g;
}

}  // namespace

void read_code_lists(Program& p) {
  std::vector<CodeGroup>& groups = p.forms.code_groups;
  groups.clear();
  platform::File f = open_code_file(p);
  if (!f) return;
  std::string line;
  int characters = 0;
  while (read_line(f.get(), line)) {
    if (!line.empty() && line[0] == '#') {
      if (groups.size() == kMaxGroups) break;
      groups.push_back(group_from(line));
      continue;
    }
    // Codes before the first group have nowhere to go: the file is not a code file.
    if (groups.empty()) break;
    CodeGroup& g = groups.back();
    if (characters + g.width > kMaxCodeCharacters) break;
    characters += g.width;
    line.resize(static_cast<size_t>(g.width), ' ');
    g.codes.push_back(line);
  }
}

}  // namespace forms
