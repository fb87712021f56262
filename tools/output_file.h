// Writing a compiled data file. The bytes go to a temporary file beside the output and replace
// the output in one rename once they are all written, so a build that fails or is cut short
// never leaves part of a data file under its real name.
#pragma once

#include <string>

namespace compiler {

// False when the bytes could not all be written; the output is then as it was.
bool write_output(const std::string& path, const std::string& bytes);

}  // namespace compiler
