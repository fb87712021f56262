#include "platform/new_files.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dosfs.h"

namespace platform {
namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

bool refuses_writing(const std::string& host, const struct stat& st) {
  return (st.st_mode & kAnyWrite) == 0 || (::access(host.c_str(), W_OK) != 0 && errno != EROFS);
}

}  // namespace

bool write_protected(DosFs& fs, const std::string& dos_path) {
  std::optional<std::string> found = host_directory_of(fs, dos_path);
  if (!found) {
    fs.set_critical_error(kDriveNotReady);
    return true;
  }
  const std::string& dir = *found;
  struct stat st {};
  // A directory that does not exist is a bad name, not a drive failure.
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  struct statvfs sv {};
  bool read_only_medium = ::statvfs(dir.c_str(), &sv) == 0 && (sv.f_flag & ST_RDONLY) != 0;
  if (!read_only_medium && !refuses_writing(dir, st)) return false;
  fs.set_critical_error(kWriteProtected);
  return true;
}

bool is_read_only(DosFs& fs, const std::string& dos_path) {
  std::optional<std::string> host = fs.host_path(dos_path);
  struct stat st {};
  return host && ::stat(host->c_str(), &st) == 0 && refuses_writing(*host, st);
}

}  // namespace platform
