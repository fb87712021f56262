// Whether a file, or the directory that would hold one, refuses writing.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

class DosFs;

// The critical-error code of a write-protected disk.
constexpr int kWriteProtected = 0;

// Whether the directory that holds the path cannot take files: a drive that is not mapped, a
// medium mounted read-only, or a directory whose write permission is off (the same for every
// user, as a write-protected diskette is). Records the critical error when so.
bool write_protected(DosFs& fs, const std::string& dos_path);

// Whether an existing file is read-only: its write permission is off (the DOS read-only
// attribute) or the user may not write it.
bool is_read_only(DosFs& fs, const std::string& dos_path);

}  // namespace platform
