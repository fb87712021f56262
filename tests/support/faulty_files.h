// A host whose file calls fail when a test says so: the Nth call of a kind fails with a chosen
// errno, calls are interrupted before they do anything, writes take only a few bytes at a time.
// Every call that is let through is the real host's.
#pragma once

#include <cstddef>
#include <map>

#include "platform/dosfs_host.h"

namespace testing_support {

class FaultyFiles final : public platform::HostFiles {
 public:
  using Call = platform::HostCall;

  // The nth call of the kind from now (1 for the next) fails with the error.
  void fail(Call call, int nth, int error);
  // The next `times` calls of the kind fail with EINTR.
  void interrupt(Call call, int times);
  // No write takes more than this many bytes.
  void cut_writes_to(size_t bytes) { write_limit_ = bytes; }

  int calls(Call call) const;
  // Files opened and not yet closed.
  int open_files() const { return open_files_; }

  int open(const char* path, int flags, mode_t mode) override;
  ssize_t read(int fd, void* data, size_t size) override;
  ssize_t write(int fd, const void* data, size_t size) override;
  off_t seek(int fd, off_t offset, int whence) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int rename(const char* from, const char* to) override;
  int unlink(const char* path) override;
  int link(const char* from, const char* to) override;
  int sync_directory(const char* dir) override;

 private:
  struct Fault {
    int at;
    int error;
  };
  // Counts the call; true (errno set) when it is to fail.
  bool faulted(Call call);

  platform::SystemFiles real_;
  std::map<Call, int> calls_;
  std::map<Call, Fault> faults_;
  std::map<Call, int> interrupts_;
  size_t write_limit_ = 0;
  int open_files_ = 0;
};

}  // namespace testing_support
