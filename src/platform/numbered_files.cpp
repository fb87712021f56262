#include "platform/numbered_files.h"

#include <cerrno>

#include "platform/dosfs.h"

namespace platform {
namespace {

constexpr int kLastNumber = 999;

}  // namespace

std::string numbered_name(const std::string& dos_path, int n) {
  if (n == 0) return dos_path;
  size_t dot = dos_path.rfind('.');
  if (dot == std::string::npos) dot = dos_path.size();
  return dos_path.substr(0, dot) + std::to_string(n) + dos_path.substr(dot);
}

FILE* claim_numbered(DosFs& fs, const std::string& dos_path, std::string& claimed_name) {
  for (int n = 0; n <= kLastNumber; ++n) {
    std::string name = numbered_name(dos_path, n);
    errno = 0;
    if (FILE* f = fs.claim(name)) {
      claimed_name = name;
      return f;
    }
    // Only a name held by another program is passed over; any other failure ends the search.
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

}  // namespace platform
