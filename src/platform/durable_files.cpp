#include "platform/durable_files.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/dosfs.h"

namespace platform {

bool sync_file(FILE* f) {
  if (!f || std::fflush(f) != 0) return false;
  return ::fsync(::fileno(f)) == 0;
}

bool sync_directory_of(DosFs& fs, const std::string& dos_path) {
  std::optional<std::string> host = fs.host_path(dos_path);
  if (!host) return false;
  std::string dir = *host;
  size_t slash = dir.rfind('/');
  dir = slash == std::string::npos ? "." : slash == 0 ? "/" : dir.substr(0, slash);
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

bool link_or_copy(DosFs& fs, const std::string& from, const std::string& to) {
  std::optional<std::string> a = fs.host_path(from), b = fs.host_path(to);
  if (!a || !b) return false;
  ::unlink(b->c_str());
  if (::link(a->c_str(), b->c_str()) == 0) return true;
  FILE* in = std::fopen(a->c_str(), "rb");
  if (!in) return false;
  FILE* out = std::fopen(b->c_str(), "wb");
  if (!out) {
    std::fclose(in);
    return false;
  }
  char buf[8192];
  size_t n;
  bool ok = true;
  while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) ok = std::fwrite(buf, 1, n, out) == n;
  ok = ok && !std::ferror(in) && sync_file(out);
  std::fclose(in);
  if (std::fclose(out) != 0) ok = false;
  if (!ok) ::unlink(b->c_str());
  return ok;
}

}  // namespace platform
