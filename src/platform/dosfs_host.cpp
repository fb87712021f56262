#include "platform/dosfs_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

// Makes a call again for as long as a signal interrupts it before it has done anything.
template <typename Call>
auto again_if_interrupted(Call call) {
  for (;;) {
    auto result = call();
    if (result >= 0 || errno != EINTR) return result;
  }
}

}  // namespace

int SystemFiles::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t SystemFiles::read(int fd, void* data, size_t size) { return ::read(fd, data, size); }
ssize_t SystemFiles::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
off_t SystemFiles::seek(int fd, off_t offset, int whence) { return ::lseek(fd, offset, whence); }
int SystemFiles::fsync(int fd) { return ::fsync(fd); }
int SystemFiles::close(int fd) { return ::close(fd); }
int SystemFiles::rename(const char* from, const char* to) { return std::rename(from, to); }
int SystemFiles::unlink(const char* path) { return ::unlink(path); }
int SystemFiles::link(const char* from, const char* to) { return ::link(from, to); }

int SystemFiles::sync_directory(const char* dir) {
  int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int result = ::fsync(fd);
  int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

bool HostIo::failed(HostCall call) {
  last_failure_ = HostFailure{call, errno};
  return false;
}

int HostIo::open(const std::string& path, int flags, mode_t mode) {
  int fd = again_if_interrupted([&] { return files_->open(path.c_str(), flags, mode); });
  if (fd < 0) failed(HostCall::kOpen);
  return fd;
}

ssize_t HostIo::read(int fd, void* data, size_t size) {
  ssize_t n = again_if_interrupted([&] { return files_->read(fd, data, size); });
  if (n < 0) failed(HostCall::kRead);
  return n;
}

bool HostIo::write_all(int fd, const void* data, size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = again_if_interrupted([&] { return files_->write(fd, at, size); });
    if (n < 0) return failed(HostCall::kWrite);
    // A write that takes nothing will take nothing the next time either.
    if (n == 0) {
      errno = ENOSPC;
      return failed(HostCall::kWrite);
    }
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

off_t HostIo::seek(int fd, off_t offset, int whence) {
  off_t at = files_->seek(fd, offset, whence);
  if (at < 0) failed(HostCall::kSeek);
  return at;
}

bool HostIo::fsync(int fd) {
  return again_if_interrupted([&] { return files_->fsync(fd); }) == 0 || failed(HostCall::kFsync);
}

// A close is never made again: the descriptor is gone even when the call reports an error, and
// one that a signal interrupted has closed the file.
bool HostIo::close(int fd) { return files_->close(fd) == 0 || errno == EINTR || failed(HostCall::kClose); }

bool HostIo::rename(const std::string& from, const std::string& to) {
  return again_if_interrupted([&] { return files_->rename(from.c_str(), to.c_str()); }) == 0 ||
         failed(HostCall::kRename);
}

bool HostIo::unlink(const std::string& path) {
  return again_if_interrupted([&] { return files_->unlink(path.c_str()); }) == 0 || failed(HostCall::kUnlink);
}

bool HostIo::link(const std::string& from, const std::string& to) {
  return again_if_interrupted([&] { return files_->link(from.c_str(), to.c_str()); }) == 0 ||
         failed(HostCall::kLink);
}

bool HostIo::sync_directory(const std::string& dir) {
  return again_if_interrupted([&] { return files_->sync_directory(dir.c_str()); }) == 0 ||
         failed(HostCall::kSyncDirectory);
}

}  // namespace platform
