// Reading the sources and writing the outputs of ca94c and ca94gen.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/compiler.h"
#include "tools/output_file.h"

namespace compiler {

bool read_source(const std::string& path, Source& source) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  source = {path, text.str()};
  return true;
}

int finish(const std::string& command, const Diagnostics& problems,
           const std::optional<std::string>& result, const std::string& path) {
  for (const Diagnostic& d : problems) std::cerr << d.format() << "\n";
  if (!result) return 1;
  if (!write_output(path, *result)) {
    std::cerr << command << ": cannot write " << path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace compiler
