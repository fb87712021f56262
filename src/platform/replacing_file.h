// Writing a file that takes the place of whatever stands under its name: the contents go to a
// file claimed under a temporary name beside it (created new, never through a link), reach the
// disk, and are put in place by one rename. A link planted under the final name is replaced
// by the rename itself: nothing is ever written through it.
#pragma once

#include <cstdio>
#include <string>

#include "platform/dosfs_file.h"

namespace platform {

class DosFs;

// The temporary name a replacing file takes beside the path when its writer has none of its
// own: the extension's last character becomes "$" ("SMITH.LDT" is written as "SMITH.LD$").
std::string replacing_name(const std::string& dos_path);

class ReplacingFile {
 public:
  // What stopped commit(): the contents (a write or the flush to the disk), the rename, or the
  // flush of the directory after the rename (the new file then stands under its name, but a
  // crash could still undo that).
  enum class Failure { kNone, kContents, kRename, kDirectory };

  ReplacingFile() = default;
  // Claims the temporary name (DosFs::claim_file); empty, errno set, when it cannot be claimed.
  ReplacingFile(DosFs& fs, const std::string& dos_path, const std::string& temp_path);
  ReplacingFile(ReplacingFile&& other) noexcept;
  ReplacingFile& operator=(ReplacingFile&& other) noexcept;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // An uncommitted file is discarded.
  ~ReplacingFile();

  explicit operator bool() const { return static_cast<bool>(file_); }
  FILE* get() const { return file_.get(); }
  // Writes out what the stream holds, flushes the file to the disk and renames it over the
  // final name. On a failure before the rename the temporary file is deleted and the final name
  // is left as it was.
  Failure commit();
  // Deletes the temporary file; the final name is left as it was.
  void discard();

 private:
  DosFs* fs_ = nullptr;
  std::string path_;
  std::string temp_path_;
  File file_;
};

}  // namespace platform
