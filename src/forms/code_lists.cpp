// The code lists of "CA94.KEY": groups of codes that a line completes from when its field
// string names the group. A "#" line starts a group (tag in columns 1 to 4, code width in
// columns 6 and 7); every other line is one code of the current group.
#include <cstdio>
#include <string>

#include "forms/formhdlr.h"
#include "forms/forms_context.h"

namespace forms {
namespace {

constexpr const char* kCodeFile = "CA94.KEY";
constexpr size_t kMaxGroups = 9;
constexpr int kMaxCodeCharacters = 2000;  // room the codes of all groups share

platform::File open_code_file(FormsContext& p) {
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

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A group line: a tag of one to four characters and a two-digit width from 1 up.
bool group_from(const std::string& line, CodeGroup& g) {
  g = CodeGroup{};
  for (size_t k = 1; k <= 4 && k < line.size(); ++k)
    if (line[k] != ' ') g.tag += line[k];
  if (g.tag.empty() || line.size() < 8 || !is_digit(line[6]) || !is_digit(line[7])) return false;
  g.width = (line[6] - '0') * 10 + (line[7] - '0');
  return g.width > 0;
}

// A code is typed into a line: it holds no control characters.
bool is_code(const std::string& line) {
  for (char c : line)
    if (static_cast<unsigned char>(c) < ' ') return false;
  return true;
}

int read_groups(FILE* f, std::vector<CodeGroup>& groups) {
  std::string line;
  int characters = 0;
  while (read_line(f, line)) {
    if (!line.empty() && line[0] == '#') {
      if (groups.size() == kMaxGroups) return 1;
      CodeGroup g;
      if (!group_from(line, g)) return 0;
      groups.push_back(g);
      continue;
    }
    // Codes before the first group have nowhere to go: the file is not a code file.
    if (groups.empty() || !is_code(line)) return 0;
    CodeGroup& g = groups.back();
    if (characters + g.width > kMaxCodeCharacters) return 1;
    characters += g.width;
    line.resize(static_cast<size_t>(g.width), ' ');
    g.codes.push_back(line);
  }
  return 1;
}

}  // namespace

int read_code_lists(FormsContext& p) {
  std::vector<CodeGroup>& groups = p.forms.code_groups;
  groups.clear();
  platform::File f = open_code_file(p);
  if (!f) return 1;
  int ok = read_groups(f.get(), groups);
  if (!ok) groups.clear();
  return ok;
}

}  // namespace forms
