// The host file calls under DosFs. Each DosFs makes them through a HostFiles of its own, so a
// test can give one program a host that fails the Nth write, fsync or rename with an errno of
// its choosing, while the program goes on exactly as it would on a failing disk.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

enum class HostCall { kOpen, kRead, kWrite, kSeek, kFsync, kClose, kRename, kUnlink, kLink, kSyncDirectory };

// One system call each, with the system's conventions: -1 and errno on failure, short writes and
// EINTR passed up as they come.
class HostFiles {
 public:
  virtual ~HostFiles() = default;
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t read(int fd, void* data, size_t size) = 0;
  virtual ssize_t write(int fd, const void* data, size_t size) = 0;
  virtual off_t seek(int fd, off_t offset, int whence) = 0;
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  virtual int unlink(const char* path) = 0;
  virtual int link(const char* from, const char* to) = 0;
  // Flushes a directory, so that names made or changed in it last.
  virtual int sync_directory(const char* dir) = 0;
};

// The host's own calls.
class SystemFiles final : public HostFiles {
 public:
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
};

// The call that failed last and the errno it failed with.
struct HostFailure {
  HostCall call = HostCall::kOpen;
  int error = 0;  // 0: nothing has failed
};

// The host calls as the program uses them: interrupted calls are made again, a write goes on
// until every byte is written, and each failure is kept with its cause (errno stays set too).
class HostIo {
 public:
  explicit HostIo(std::shared_ptr<HostFiles> files) : files_(std::move(files)) {}

  int open(const std::string& path, int flags, mode_t mode);
  // Bytes read, 0 at the end of the file, -1 on failure.
  ssize_t read(int fd, void* data, size_t size);
  bool write_all(int fd, const void* data, size_t size);
  off_t seek(int fd, off_t offset, int whence);
  bool fsync(int fd);
  bool close(int fd);
  bool rename(const std::string& from, const std::string& to);
  bool unlink(const std::string& path);
  bool link(const std::string& from, const std::string& to);
  bool sync_directory(const std::string& dir);

  const HostFailure& last_failure() const { return last_failure_; }

 private:
  bool failed(HostCall call);

  std::shared_ptr<HostFiles> files_;
  HostFailure last_failure_;
};

}  // namespace platform
