// An open file that closes itself when it goes out of scope: a stdio stream whose reads, writes
// and seeks are the host calls of the DosFs that opened it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/dosfs_host.h"

namespace platform {

class File {
 public:
  File() = default;
  // Opens a host file with an fopen mode ("rb", "wb", "w+b", ...); empty on failure, with errno
  // set. The file is not inherited by the programs this one starts.
  static File open(std::shared_ptr<HostIo> io, const std::string& host_path, const char* mode);
  // A stream over a descriptor already open in a matching mode; the File closes it.
  static File adopt(std::shared_ptr<HostIo> io, int fd, const char* mode);

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  explicit operator bool() const { return stream_ != nullptr; }
  FILE* get() const { return stream_; }
  int descriptor() const;
  // Reads up to size bytes from where the file is, straight from the host in as few reads as it
  // takes, past the stream's buffer (so never mixed with reads of the stream): the bytes read,
  // fewer at the end of the file or when a read fails.
  size_t read_direct(void* data, size_t size);
  // Writes out what the stream holds and flushes the file's data to the disk.
  bool sync();
  // Closes the file now; false when data written to it could not all be kept.
  bool close();

 private:
  struct Channel;
  File(FILE* stream, Channel* channel) : stream_(stream), channel_(channel) {}

  FILE* stream_ = nullptr;
  Channel* channel_ = nullptr;  // belongs to the stream, which frees it when it closes
};

}  // namespace platform
