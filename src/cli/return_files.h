// The return files a command works on: each argument a file, or a directory standing for the
// return files (*.CA4) in it; an argument that names none stays in its place with the reason.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace cli {

struct ReturnFile {
  std::string shown;              // as the user named it (a directory's files under the directory)
  std::filesystem::path host;     // absolute
  std::string name;               // before the extension, as the disk spells it
  std::string extension;          // with its dot
  std::string problem;            // why the argument names no return file (a plain sentence); empty when it does
};

struct FileList {
  std::vector<ReturnFile> files;  // in the arguments' order
};

FileList return_files(const std::vector<std::string>& arguments);

// The paths a file list gives, one a line (blank lines skipped), after those already in paths:
// false when the list cannot be read to its end.
bool read_path_list(std::istream& in, std::vector<std::string>& paths);

}  // namespace cli
