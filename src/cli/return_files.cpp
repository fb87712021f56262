#include "cli/return_files.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "returns/returns.h"

namespace cli {
namespace {

bool is_return_extension(const std::string& extension) {
  if (extension.size() != 4) return false;
  std::string upper;
  for (char c : extension) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return upper == ".CA4";
}

}  // namespace

FileList return_files(const std::vector<std::string>& arguments) {
  FileList list;
  auto refuse = [&](const std::string& shown, const std::string& why) {
    ReturnFile none;
    none.shown = shown;
    none.problem = why;
    list.files.push_back(std::move(none));
  };
  auto add = [&](const std::string& shown, const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path host = std::filesystem::absolute(path, error);
    std::optional<returns::SplitName> split = returns::split_return_name(host.filename().string());
    if (error || !split || split->stem.find(' ') != std::string::npos) {
      // Nothing there, by a name without an extension: a directory that is not there.
      if (host.filename().string().find('.') == std::string::npos &&
          !std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return refuse(shown, "no such directory");
      return refuse(shown, "not a return file name (a DOS name of up to 8 characters and an extension)");
    }
    list.files.push_back({shown, host, split->stem, split->extension, std::string()});
  };
  for (const std::string& argument : arguments) {
    std::error_code error;
    if (!std::filesystem::is_directory(argument, error)) {
      add(argument, argument);
      continue;
    }
    // Plain strings: a path per file would hold a list of its components as well.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(argument, error))
      if (entry.is_regular_file(error) && is_return_extension(entry.path().extension().string()))
        found.push_back(entry.path().string());
    if (error) {
      refuse(argument, "cannot read the directory (" + error.message() + ")");
      continue;
    }
    std::sort(found.begin(), found.end());
    list.files.reserve(list.files.size() + found.size());
    for (const std::string& path : found) add(path, path);
  }
  return list;
}

bool read_path_list(std::istream& in, std::vector<std::string>& paths) {
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) paths.push_back(line);
  }
  return !in.bad();
}

}  // namespace cli
