// The return files a command works on: each argument a file, or a directory standing for the
// return files (*.CA4) in it; an argument that names none stays in its place with the reason.
// The list keeps only the names, together in one string; the rest of a file's description is
// made when it is asked for, so a list of many thousand files costs a few bytes a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct ReturnFile {
  std::string shown;              // as the user named it (a directory's files under the directory)
  std::filesystem::path host;     // absolute
  std::string name;               // before the extension, as the disk spells it
  std::string extension;          // with its dot
  std::string problem;            // why the argument names no return file (a plain sentence); empty when it does
};

class FileList {
 public:
  // Adds an argument after those added: a file, or the return files of a directory in name order.
  void add(const std::string& argument);

  size_t size() const { return entries_.size(); }
  // The i-th file as the user named it.
  std::string shown(size_t i) const;
  ReturnFile file(size_t i) const;

 private:
  static constexpr uint32_t kNamed = UINT32_MAX;  // an argument naming a file itself

  struct Entry {
    size_t begin;     // of its text in names_: the argument, or the name in its directory
    uint32_t length;
    uint32_t source;  // kNamed, or the index in sources_ of its directory or refusal
  };
  struct Source {
    std::string directory;  // as the argument names it
    std::string problem;    // why the argument names no return file; empty for a directory read
  };

  std::string_view text(const Entry& e) const { return std::string_view(names_).substr(e.begin, e.length); }
  void add_text(std::string_view text, uint32_t source);
  void add_directory(const std::string& argument);

  std::string names_;
  std::vector<Entry> entries_;
  std::vector<Source> sources_;
};

FileList return_files(const std::vector<std::string>& arguments);

// Adds the paths a file list gives, one a line (blank lines skipped): false when the list
// cannot be read to its end.
bool read_path_list(std::istream& in, FileList& list);

}  // namespace cli
