// Files created under fixed names without trusting what may already stand there: exclusive,
// no-follow creation, and a lock that tells programs sharing a directory which files are in use.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dosfs.h"

namespace platform {
namespace {

constexpr int kCreateFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr int kAttempts = 3;

FILE* stream_of(int fd) {
  FILE* f = ::fdopen(fd, "w+b");
  if (!f) {
    int error = errno;
    ::close(fd);
    errno = error;
  }
  return f;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the host name still names the open file (nobody deleted or replaced it meanwhile).
bool still_named(const std::string& host, int fd) {
  struct stat by_name{}, by_fd{};
  return ::lstat(host.c_str(), &by_name) == 0 && ::fstat(fd, &by_fd) == 0 && same_file(by_name, by_fd);
}

// Deletes what stands under the host name when it is a plain file that no program holds, or,
// with non_files, anything but a plain file: a link itself (never what it points to), a pipe,
// an empty directory. Fails with EEXIST when it is held or cannot be deleted.
bool remove_unheld(const std::string& host, bool non_files) {
  struct stat st{};
  if (::lstat(host.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) {
    if (non_files && ((S_ISDIR(st.st_mode) ? ::rmdir(host.c_str()) : ::unlink(host.c_str())) == 0 || errno == ENOENT))
      return true;
    errno = EEXIST;
    return false;
  }
  int fd = ::open(host.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    errno = EEXIST;
    return false;
  }
  struct stat opened{};
  bool plain = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && same_file(st, opened);
  bool unheld = plain && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  // The lock is ours: no program holds the file, and none can claim it before it is gone.
  bool removed = unheld && (!still_named(host, fd) || ::unlink(host.c_str()) == 0);
  ::close(fd);
  if (!removed) errno = EEXIST;
  return removed;
}

}  // namespace

int DosFs::claim_descriptor(const std::string& dos_path, bool temporary_name) {
  auto h = resolve(dos_path);
  if (!h) return -1;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int fd = temporary_name ? io_->open(*h, kCreateFlags, 0600) : ::open(h->c_str(), kCreateFlags, 0600);
    if (fd >= 0) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(*h, fd)) return fd;
      // Another program took the new file for a stale one before it was locked.
      if (temporary_name) io_->close(fd);
      else ::close(fd);
      errno = EEXIST;
      return -1;
    }
    if (errno != EEXIST || !remove_unheld(*h, temporary_name)) return -1;
  }
  errno = EEXIST;
  return -1;
}

FILE* DosFs::claim(const std::string& dos_path) {
  int fd = claim_descriptor(dos_path, false);
  return fd < 0 ? nullptr : stream_of(fd);
}

File DosFs::claim_file(const std::string& dos_path) {
  int fd = claim_descriptor(dos_path, true);
  return fd < 0 ? File() : File::adopt(io_, fd, "w+b");
}

void DosFs::discard_claimed(FILE* f, const std::string& dos_path) {
  unlink_if_named(dos_path, ::fileno(f));
  std::fclose(f);
}

void DosFs::discard_claimed(File& f, const std::string& dos_path) {
  unlink_if_named(dos_path, f.descriptor());
  f.close();
}

void DosFs::unlink_if_named(const std::string& dos_path, int fd) {
  auto h = resolve(dos_path);
  if (h && still_named(*h, fd)) ::unlink(h->c_str());
}

}  // namespace platform
