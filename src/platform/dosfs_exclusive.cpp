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

// Deletes what stands under the host name when it is a plain file that no program holds; fails
// with EEXIST when it is held, is anything else or cannot be deleted.
bool remove_unheld(const std::string& host) {
  struct stat st{};
  if (::lstat(host.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) {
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

FILE* DosFs::claim(const std::string& dos_path) {
  auto h = resolve(dos_path);
  if (!h) return nullptr;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    int fd = ::open(h->c_str(), kCreateFlags, 0600);
    if (fd >= 0) {
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && still_named(*h, fd)) return stream_of(fd);
      // Another program took the new file for a stale one before it was locked.
      ::close(fd);
      errno = EEXIST;
      return nullptr;
    }
    if (errno != EEXIST || !remove_unheld(*h)) return nullptr;
  }
  errno = EEXIST;
  return nullptr;
}

void DosFs::discard_claimed(FILE* f, const std::string& dos_path) {
  auto h = resolve(dos_path);
  if (h && still_named(*h, ::fileno(f))) ::unlink(h->c_str());
  std::fclose(f);
}

}  // namespace platform
