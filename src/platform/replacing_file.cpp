#include "platform/replacing_file.h"

#include <utility>

#include "platform/dosfs.h"
#include "platform/durable_files.h"

namespace platform {

std::string replacing_name(const std::string& dos_path) {
  size_t dot = dos_path.rfind('.');
  size_t separator = dos_path.find_last_of("\\/:");
  if (dot == std::string::npos || (separator != std::string::npos && dot < separator) || dot + 1 == dos_path.size())
    return dos_path + ".$$$";
  return dos_path.substr(0, dos_path.size() - 1) + "$";
}

ReplacingFile::ReplacingFile(DosFs& fs, const std::string& dos_path, const std::string& temp_path)
    : fs_(&fs), path_(dos_path), temp_path_(temp_path), file_(fs.claim_file(temp_path)) {}

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : fs_(std::exchange(other.fs_, nullptr)),
      path_(std::move(other.path_)),
      temp_path_(std::move(other.temp_path_)),
      file_(std::move(other.file_)) {}

ReplacingFile& ReplacingFile::operator=(ReplacingFile&& other) noexcept {
  if (this != &other) {
    discard();
    fs_ = std::exchange(other.fs_, nullptr);
    path_ = std::move(other.path_);
    temp_path_ = std::move(other.temp_path_);
    file_ = std::move(other.file_);
  }
  return *this;
}

ReplacingFile::~ReplacingFile() { discard(); }

ReplacingFile::Failure ReplacingFile::commit() {
  if (!file_) return Failure::kContents;
  Failure failure = Failure::kNone;
  if (!file_.sync()) failure = Failure::kContents;
  else if (!fs_->rename(temp_path_, path_)) failure = Failure::kRename;
  if (failure != Failure::kNone) {
    discard();
    return failure;
  }
  // The rename has given the file its name: closing it only lets go of the claim.
  file_.close();
  return sync_directory_of(*fs_, path_) ? Failure::kNone : Failure::kDirectory;
}

void ReplacingFile::discard() {
  if (file_) fs_->discard_claimed(file_, temp_path_);
}

}  // namespace platform
