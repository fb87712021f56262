// The return files a command works on: each argument a file, or a directory standing for the
// return files (*.CA4) in it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cli {

struct ReturnFile {
  std::string shown;              // as the user named it (a directory's files under the directory)
  std::filesystem::path host;     // absolute
  std::string name;               // before the extension, as the disk spells it
  std::string extension;          // with its dot
};

struct FileList {
  std::vector<ReturnFile> files;
  std::vector<std::string> problems;  // one plain sentence each, naming the argument
};

FileList return_files(const std::vector<std::string>& arguments);

}  // namespace cli
