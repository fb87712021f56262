#include "platform/dosfs_file.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

struct File::Channel {
  std::shared_ptr<HostIo> io;
  int fd;
};

namespace {

// The open flags of an fopen mode, -1 for a mode fopen would refuse.
int open_flags(const char* mode) {
  int flags;
  switch (mode[0]) {
    case 'r': flags = O_RDONLY; break;
    case 'w': flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case 'a': flags = O_WRONLY | O_CREAT | O_APPEND; break;
    default: return -1;
  }
  if (std::strchr(mode, '+')) flags = (flags & ~O_ACCMODE) | O_RDWR;
  return flags | O_CLOEXEC;
}

}  // namespace

File File::open(std::shared_ptr<HostIo> io, const std::string& host_path, const char* mode) {
  int flags = open_flags(mode);
  if (flags < 0) {
    errno = EINVAL;
    return File();
  }
  int fd = io->open(host_path, flags, 0666);
  if (fd < 0) return File();
  return adopt(std::move(io), fd, mode);
}

File File::adopt(std::shared_ptr<HostIo> io, int fd, const char* mode) {
  auto* channel = new Channel{std::move(io), fd};
  cookie_io_functions_t calls{};
  calls.read = [](void* c, char* data, size_t size) {
    auto* ch = static_cast<Channel*>(c);
    return ch->io->read(ch->fd, data, size);
  };
  calls.write = [](void* c, const char* data, size_t size) -> ssize_t {
    auto* ch = static_cast<Channel*>(c);
    return ch->io->write_all(ch->fd, data, size) ? static_cast<ssize_t>(size) : -1;
  };
  calls.seek = [](void* c, off64_t* offset, int whence) {
    auto* ch = static_cast<Channel*>(c);
    off_t at = ch->io->seek(ch->fd, static_cast<off_t>(*offset), whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
  };
  calls.close = [](void* c) {
    auto* ch = static_cast<Channel*>(c);
    bool closed = ch->io->close(ch->fd);
    delete ch;
    return closed ? 0 : -1;
  };
  FILE* stream = ::fopencookie(channel, mode, calls);
  if (!stream) {
    int error = errno;
    channel->io->close(fd);
    delete channel;
    errno = error;
    return File();
  }
  return File(stream, channel);
}

File::File(File&& other) noexcept
    : stream_(std::exchange(other.stream_, nullptr)), channel_(std::exchange(other.channel_, nullptr)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    close();
    stream_ = std::exchange(other.stream_, nullptr);
    channel_ = std::exchange(other.channel_, nullptr);
  }
  return *this;
}

File::~File() { close(); }

int File::descriptor() const { return channel_ ? channel_->fd : -1; }

size_t File::read_direct(void* data, size_t size) {
  if (!channel_) return 0;
  char* at = static_cast<char*>(data);
  size_t got = 0;
  while (got < size) {
    ssize_t n = channel_->io->read(channel_->fd, at + got, size - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

bool File::sync() {
  return stream_ && std::fflush(stream_) == 0 && channel_->io->fsync(channel_->fd);
}

bool File::close() {
  if (!stream_) return true;
  bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  channel_ = nullptr;
  return closed;
}

}  // namespace platform
