// DOS-style files over the host file system. The program names files with DOS paths
// ("C:\TAX\SMITH.CA4", "B:CA94.S94", "CA94.OPT"); a drive table maps drive letters to host
// directories. Opening anything on an unmapped drive fails like a drive that is not ready and
// records a critical-error code; a missing file on a mapped drive fails without one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dosfs_file.h"
#include "platform/dosfs_host.h"

namespace platform {

constexpr int kNoCriticalError = 255;
constexpr int kDriveNotReady = 2;

struct DirEntry {
  std::string name;       // DOS name as shown, upper case ("SMITH.CA4")
  std::string host_path;  // where it lives on the host
  int64_t size = 0;
  uint16_t dos_date = 0;  // (year-1980)<<9 | month<<5 | day
  uint16_t dos_time = 0;  // hour<<11 | minute<<5 | second/2
};

class DosFs {
 public:
  // The program directory is drive C:'s root; further drives come from a setting such as
  // "D=/home/me/taxes;E=/mnt/usb" (letters case-insensitive, ';' or ',' between entries). An
  // entry that is not a letter, "=" and an absolute directory maps nothing: the entries refused
  // are returned as written.
  void map_drive(char letter, const std::string& host_dir);
  void unmap_drive(char letter);
  bool drive_mapped(char letter) const;
  std::optional<std::string> drive_root(char letter) const;
  std::vector<std::string> map_drives_from_setting(const std::string& setting);

  char current_drive() const { return current_drive_; }
  // Current directory of the current drive, with a leading backslash ("\" for the root).
  const std::string& current_dir() const { return current_dir_; }
  bool change_dir(const std::string& dos_dir);

  // Host path of a DOS path. Existing components are matched without regard to case; missing
  // ones are given in upper case. Empty when the drive is not mapped.
  std::optional<std::string> host_path(const std::string& dos_path) const;

  // stdio-like operations; each resets nothing itself, so callers reset the critical-error code
  // before an operation and test it afterwards. An empty File when the file cannot be opened.
  File open(const std::string& dos_path, const char* mode);
  bool exists(const std::string& dos_path);
  bool is_directory(const std::string& dos_path);
  bool remove(const std::string& dos_path);
  bool rename(const std::string& from, const std::string& to);
  // Exclusive creation (dosfs_exclusive.cpp), for the files the program makes under fixed names:
  // never through a symbolic link, never into an existing file, and not inherited by the
  // programs this one starts. A file that this program alone uses while it keeps the stream open: created new and locked
  // against every other program. A plain file of that name that no program holds (left by a
  // program that did not end normally) is replaced. Null with errno EEXIST when a running
  // program holds the name or it is not a plain file. discard_claimed closes such a stream and
  // deletes its file, provided the name still names it. claim_file is for a name that has no
  // other to fall back on (a file written under a temporary name): a link (itself, never what it
  // points to), a pipe or an empty directory found there is stale and removed too, and the
  // file's reads and writes are made through this DosFs's host calls.
  FILE* claim(const std::string& dos_path);
  File claim_file(const std::string& dos_path);
  void discard_claimed(FILE* f, const std::string& dos_path);
  void discard_claimed(File& f, const std::string& dos_path);
  // Ordinary files of a directory whose names match a DOS wildcard pattern ("*.CA4").
  std::vector<DirEntry> list(const std::string& dos_dir, const std::string& pattern);

  // Free and total bytes of a drive (a letter, either case), -1 when it cannot be read. Tests
  // may impose figures.
  int64_t disk_free_bytes(char drive);
  int64_t disk_size_bytes(char drive);
  void impose_disk_figures(char drive, int64_t free_bytes, int64_t size_bytes);

  int critical_error() const { return critical_error_; }
  void reset_critical_error() { critical_error_ = kNoCriticalError; }
  void set_critical_error(int code) { critical_error_ = code; }

  // Drive letter of a DOS path: its own when it has one, else the current drive.
  char drive_of(const std::string& dos_path) const;

  // The host calls that opening, writing, flushing, renaming and deleting files make; a test
  // may put this DosFs on a host of its own. Files already open keep the host they were opened on.
  void use_host_files(std::shared_ptr<HostFiles> files) { io_ = std::make_shared<HostIo>(std::move(files)); }
  HostIo& io() { return *io_; }
  // The host call that failed last and why, for a log or a closer look at a failed operation.
  const HostFailure& last_failure() const { return io_->last_failure(); }

 private:
  // The directories and name of a DOS path from its drive's root, "." and ".." worked out.
  std::vector<std::string> components(const std::string& dos_path) const;
  struct Figures {
    int64_t free_bytes;
    int64_t size_bytes;
  };
  std::optional<std::string> resolve(const std::string& dos_path);
  // A new claimed file's descriptor, -1 (errno set) when it cannot be claimed. A temporary name
  // (claim_file) is opened through the host calls and cleared of non-files.
  int claim_descriptor(const std::string& dos_path, bool temporary_name);
  void unlink_if_named(const std::string& dos_path, int fd);
  // Free and total bytes of a drive: the figures a test imposed, else the host file system's.
  std::optional<Figures> disk_figures(char drive);

  std::map<char, std::string> drives_;
  std::map<char, Figures> imposed_;
  char current_drive_ = 'C';
  std::string current_dir_ = "\\";
  int critical_error_ = kNoCriticalError;
  std::shared_ptr<HostIo> io_ = std::make_shared<HostIo>(std::make_shared<SystemFiles>());
};

// The host directory that holds a DOS path's file; empty when the drive is not mapped.
std::optional<std::string> host_directory_of(const DosFs& fs, const std::string& dos_path);

// Positioned reads and writes on an open file, one system call each, bypassing the stream's
// buffer (the stream itself must not hold unwritten data for the same file); the size of the file.
bool read_at(FILE* f, int64_t offset, void* data, size_t size);
bool write_at(FILE* f, int64_t offset, const void* data, size_t size);
int64_t file_end(FILE* f);

// A directory as the start of a path: a backslash is added unless it is empty or already
// ends in a backslash or a drive's colon, so that no name ever runs into the directory.
std::string directory_prefix(const std::string& directory);
// A file path from a directory, a name and an extension, as return files, print files and the
// return lists name them: every blank removed, and a directory that ends in neither a backslash
// nor a drive's colon gets one before the name ("C:\TAX" + "SMITH" gives "C:\TAX\SMITH", "C:\"
// gives "C:\SMITH", "C:" gives "C:SMITH").
std::string make_path(const std::string& directory, const std::string& name, const std::string& extension);
// The same for a configured directory, which may hold blanks: only the blanks at its ends go
// (and those of the name and the extension).
std::string make_path_keeping_blanks(const std::string& directory, const std::string& name,
                                     const std::string& extension);

// DOS wildcard matching of a file name against a pattern such as "*.CA4" or "SMITH.?CA".
bool dos_wildcard_match(const std::string& pattern, const std::string& name);

}  // namespace platform
