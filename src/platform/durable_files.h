// Making file changes survive a crash or a power cut: flushing a file's data to the disk,
// flushing the directory that names it, and giving an existing file a second name. Every host
// call goes through the DosFs's own host calls.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

class DosFs;
class File;

// Copies the rest of one file into another and flushes the copy to the disk.
bool copy_and_sync(File& in, File& out);
// Flushes the directory that holds the DOS path, so that a rename or a new name in it lasts.
bool sync_directory_of(DosFs& fs, const std::string& dos_path);
// Makes `to` name the same contents as `from`: a hard link where the file system has them,
// else a full copy flushed to the disk. An existing `to` is replaced.
bool link_or_copy(DosFs& fs, const std::string& from, const std::string& to);

}  // namespace platform
