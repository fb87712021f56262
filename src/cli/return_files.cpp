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

ReturnFile refused(const std::string& shown, const std::string& why) {
  ReturnFile none;
  none.shown = shown;
  none.problem = why;
  return none;
}

// The return file a path names, shown as the user named it, or why it names none.
ReturnFile described(const std::string& shown) {
  std::filesystem::path path(shown);
  std::error_code error;
  std::filesystem::path host = std::filesystem::absolute(path, error);
  std::optional<returns::SplitName> split = returns::split_return_name(host.filename().string());
  if (error || !split || split->stem.find(' ') != std::string::npos) {
    // Nothing there, by a name without an extension: a directory that is not there.
    if (host.filename().string().find('.') == std::string::npos &&
        !std::filesystem::exists(std::filesystem::symlink_status(path, error)))
      return refused(shown, "no such directory");
    return refused(shown, "not a return file name (a DOS name of up to 8 characters and an extension)");
  }
  return {shown, host, split->stem, split->extension, std::string()};
}

}  // namespace

void FileList::add_text(std::string_view text, uint32_t source) {
  entries_.push_back({names_.size(), static_cast<uint32_t>(text.size()), source});
  names_.append(text);
}

void FileList::add(const std::string& argument) {
  std::error_code error;
  if (std::filesystem::is_directory(argument, error))
    add_directory(argument);
  else
    add_text(argument, kNamed);
}

void FileList::add_directory(const std::string& argument) {
  const size_t first = entries_.size(), names_before = names_.size();
  const auto source = static_cast<uint32_t>(sources_.size());
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(argument, error))
    if (entry.is_regular_file(error) && is_return_extension(entry.path().extension().string()))
      add_text(entry.path().filename().string(), source);
  if (error) {
    entries_.resize(first);
    names_.resize(names_before);
    sources_.push_back({std::string(), "cannot read the directory (" + error.message() + ")"});
    add_text(argument, source);
    return;
  }
  sources_.push_back({argument, std::string()});
  // The names share their directory, so they sort as the whole paths would.
  std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end(),
            [&](const Entry& a, const Entry& b) { return text(a) < text(b); });
}

std::string FileList::shown(size_t i) const {
  const Entry& e = entries_[i];
  if (e.source == kNamed || sources_[e.source].directory.empty()) return std::string(text(e));
  return (std::filesystem::path(sources_[e.source].directory) / text(e)).string();
}

ReturnFile FileList::file(size_t i) const {
  const Entry& e = entries_[i];
  if (e.source != kNamed && !sources_[e.source].problem.empty()) return refused(std::string(text(e)), sources_[e.source].problem);
  return described(shown(i));
}

FileList return_files(const std::vector<std::string>& arguments) {
  FileList list;
  for (const std::string& argument : arguments) list.add(argument);
  return list;
}

bool read_path_list(std::istream& in, FileList& list) {
  for (std::string line; std::getline(in, line);) {
    if (line.ends_with('\r')) line.pop_back();
    if (line.find_first_not_of(" \t") != std::string::npos) list.add(line);
  }
  return !in.bad();
}

}  // namespace cli
