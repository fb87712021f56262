#include "tools/output_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace compiler {

bool write_output(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(temp, path, error);
  if (!out || error) {
    std::filesystem::remove(temp, error);
    return false;
  }
  return true;
}

}  // namespace compiler
