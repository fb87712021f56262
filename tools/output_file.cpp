#include "tools/output_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace compiler {

namespace {

bool holds(const std::string& path, const std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return now == bytes;
}

}  // namespace

bool write_output(const std::string& path, const std::string& bytes) {
  // An output that already holds these bytes keeps its time stamp, so what is built from it
  // (the generated header, above all) is not built again.
  if (holds(path, bytes)) return true;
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
