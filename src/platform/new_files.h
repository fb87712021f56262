// Files that must not be written through someone else's name: a file created new, never through
// a link and never into an existing file, and whether a file or the directory that would hold
// one refuses writing.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

class DosFs;

// The critical-error code of a write-protected disk.
constexpr int kWriteProtected = 0;

struct NewFile {
  FILE* file = nullptr;  // open for writing, binary; null when the file could not be made
  bool blocked = false;  // the name is held by something other than a plain file
};

// Creates the file afresh (exclusive create, links not followed). A plain file left under the
// name is removed first; a link, directory or device under the name is left alone and the
// creation fails with blocked set. A drive that is not mapped, or a directory that is
// write-protected, records a critical error.
NewFile create_new_file(DosFs& fs, const std::string& dos_path);

// Whether the directory that holds the path cannot take files: a drive that is not mapped, a
// medium mounted read-only, or a directory whose write permission is off (the same for every
// user, as a write-protected diskette is). Records the critical error when so.
bool write_protected(DosFs& fs, const std::string& dos_path);

// Whether an existing file is read-only: its write permission is off (the DOS read-only
// attribute) or the user may not write it.
bool is_read_only(DosFs& fs, const std::string& dos_path);

}  // namespace platform
