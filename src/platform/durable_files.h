// Making file changes survive a crash or a power cut: flushing a file's data to the disk,
// flushing the directory that names it, and giving an existing file a second name.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

class DosFs;

// Flushes the stream's buffers and the file's data to the disk.
bool sync_file(FILE* f);
// Flushes the directory that holds the DOS path, so that a rename or a new name in it lasts.
bool sync_directory_of(DosFs& fs, const std::string& dos_path);
// Makes `to` name the same contents as `from`: a hard link where the file system has them,
// else a full copy flushed to the disk. An existing `to` is replaced.
bool link_or_copy(DosFs& fs, const std::string& from, const std::string& to);

}  // namespace platform
