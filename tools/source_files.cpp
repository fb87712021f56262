// Reading the sources and writing the outputs of ca94c and ca94gen.
#include <fstream>
#include <sstream>

#include "tools/compiler.h"

namespace compiler {

bool read_source(const std::string& path, Source& source) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  source = {path, text.str()};
  return true;
}

bool write_output(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace compiler
