#include "support/faulty_files.h"

#include <algorithm>
#include <cerrno>

namespace testing_support {

void FaultyFiles::fail(Call call, int nth, int error) { faults_[call] = Fault{calls(call) + nth, error}; }

void FaultyFiles::interrupt(Call call, int times) { interrupts_[call] = times; }

int FaultyFiles::calls(Call call) const {
  auto it = calls_.find(call);
  return it == calls_.end() ? 0 : it->second;
}

bool FaultyFiles::faulted(Call call) {
  int n = ++calls_[call];
  if (int& left = interrupts_[call]; left > 0) {
    --left;
    errno = EINTR;
    return true;
  }
  auto it = faults_.find(call);
  if (it == faults_.end() || it->second.at != n) return false;
  errno = it->second.error;
  return true;
}

int FaultyFiles::open(const char* path, int flags, mode_t mode) {
  if (faulted(Call::kOpen)) return -1;
  int fd = real_.open(path, flags, mode);
  if (fd >= 0) ++open_files_;
  return fd;
}

ssize_t FaultyFiles::read(int fd, void* data, size_t size) {
  return faulted(Call::kRead) ? -1 : real_.read(fd, data, size);
}

ssize_t FaultyFiles::write(int fd, const void* data, size_t size) {
  if (faulted(Call::kWrite)) return -1;
  return real_.write(fd, data, write_limit_ > 0 ? std::min(size, write_limit_) : size);
}

off_t FaultyFiles::seek(int fd, off_t offset, int whence) {
  return faulted(Call::kSeek) ? -1 : real_.seek(fd, offset, whence);
}

int FaultyFiles::fsync(int fd) { return faulted(Call::kFsync) ? -1 : real_.fsync(fd); }

// A close that fails has closed the file all the same, as the host's does.
int FaultyFiles::close(int fd) {
  --open_files_;
  int result = real_.close(fd);
  return faulted(Call::kClose) ? -1 : result;
}

int FaultyFiles::rename(const char* from, const char* to) {
  return faulted(Call::kRename) ? -1 : real_.rename(from, to);
}

int FaultyFiles::unlink(const char* path) { return faulted(Call::kUnlink) ? -1 : real_.unlink(path); }

int FaultyFiles::link(const char* from, const char* to) { return faulted(Call::kLink) ? -1 : real_.link(from, to); }

int FaultyFiles::sync_directory(const char* dir) {
  return faulted(Call::kSyncDirectory) ? -1 : real_.sync_directory(dir);
}

}  // namespace testing_support
