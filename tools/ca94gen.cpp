// ca94gen: writes the C++ header of the forms' line names, data sizes, layouts and
// cross-reference rows from the form sources in data/forms/, before the program is compiled.
//
//   ca94gen -o HEADER SOURCE...
//
// Problems are reported as "file:line: message"; the header is then left unwritten.
#include <iostream>

#include "tools/compiler.h"

int main(int argc, char** argv) {
  std::string output;
  std::vector<compiler::Source> sources;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-o" && i + 1 < argc) {
      output = argv[++i];
      continue;
    }
    sources.emplace_back();
    if (!compiler::read_source(a, sources.back())) {
      std::cerr << "ca94gen: cannot read " << a << "\n";
      return 1;
    }
  }
  if (output.empty() || sources.empty()) {
    std::cerr << "usage: ca94gen -o HEADER SOURCE...\n";
    return 2;
  }
  compiler::Diagnostics problems;
  return compiler::finish("ca94gen", problems, compiler::compile_line_header(sources, problems), output);
}
