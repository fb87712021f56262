#include "platform/dosfs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

namespace platform {
namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string upper(std::string s) {
  for (char& c : s) c = upper(c);
  return s;
}

bool has_drive(const std::string& p) { return p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0])); }

std::vector<std::string> split_components(const std::string& s) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : s) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// The entry of host directory dir whose name equals want without regard to case.
std::optional<std::string> find_entry(const std::string& dir, const std::string& want) {
  // The name as spelt is the entry when it exists: no need to read a directory of a thousand
  // returns for it.
  struct stat st{};
  if (::lstat((dir + "/" + want).c_str(), &st) == 0) return want;
  DIR* d = opendir(dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> exact, folded;
  std::string uw = upper(want);
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == want) exact = n;
    else if (!folded && upper(n) == uw) folded = n;
  }
  closedir(d);
  return exact ? exact : folded;
}

bool host_is_dir(const std::string& p) {
  struct stat st{};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

void DosFs::map_drive(char letter, const std::string& host_dir) {
  std::string d = host_dir;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  drives_[upper(letter)] = d;
}

void DosFs::unmap_drive(char letter) { drives_.erase(upper(letter)); }

bool DosFs::drive_mapped(char letter) const { return drives_.count(upper(letter)) != 0; }

std::optional<std::string> DosFs::drive_root(char letter) const {
  auto it = drives_.find(upper(letter));
  if (it == drives_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> DosFs::map_drives_from_setting(const std::string& setting) {
  std::vector<std::string> refused;
  size_t start = 0;
  while (start <= setting.size()) {
    size_t end = setting.find_first_of(";,", start);
    if (end == std::string::npos) end = setting.size();
    std::string item = setting.substr(start, end - start);
    // A relative directory would depend on where the program was started from.
    if (item.size() >= 3 && item[1] == '=' && std::isalpha(static_cast<unsigned char>(item[0])) && item[2] == '/')
      map_drive(item[0], item.substr(2));
    else if (!item.empty())
      refused.push_back(item);
    start = end + 1;
  }
  return refused;
}

char DosFs::drive_of(const std::string& dos_path) const {
  return has_drive(dos_path) ? upper(dos_path[0]) : current_drive_;
}

std::vector<std::string> DosFs::components(const std::string& dos_path) const {
  char drive = drive_of(dos_path);
  std::string rest = has_drive(dos_path) ? dos_path.substr(2) : dos_path;
  bool absolute = !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
  std::vector<std::string> parts;
  // A relative path on the current drive starts in the current directory; on another drive
  // it starts at that drive's root.
  if (!absolute && drive == current_drive_) parts = split_components(current_dir_);
  for (auto& p : split_components(rest)) {
    if (p == ".") continue;
    if (p == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(p);
  }
  return parts;
}

std::optional<std::string> DosFs::host_path(const std::string& dos_path) const {
  auto root = drive_root(drive_of(dos_path));
  if (!root) return std::nullopt;
  std::string host = *root;
  bool exists = true;
  for (auto& p : components(dos_path)) {
    std::optional<std::string> found = exists ? find_entry(host, p) : std::nullopt;
    if (!found) exists = false;
    host += "/" + (found ? *found : upper(p));
  }
  return host;
}

std::optional<std::string> DosFs::resolve(const std::string& dos_path) {
  auto h = host_path(dos_path);
  if (!h) critical_error_ = kDriveNotReady;
  return h;
}

bool DosFs::change_dir(const std::string& dos_dir) {
  auto h = resolve(dos_dir);
  if (!h || !host_is_dir(*h)) return false;
  std::vector<std::string> parts = components(dos_dir);
  current_drive_ = drive_of(dos_dir);
  current_dir_.clear();
  for (auto& p : parts) current_dir_ += "\\" + upper(p);
  if (current_dir_.empty()) current_dir_ = "\\";
  return true;
}

File DosFs::open(const std::string& dos_path, const char* mode) {
  auto h = resolve(dos_path);
  if (!h || host_is_dir(*h)) return File();
  return File::open(io_, *h, mode);
}

bool DosFs::exists(const std::string& dos_path) {
  auto h = resolve(dos_path);
  return h && ::access(h->c_str(), F_OK) == 0;
}

bool DosFs::is_directory(const std::string& dos_path) {
  auto h = resolve(dos_path);
  return h && host_is_dir(*h);
}

bool DosFs::remove(const std::string& dos_path) {
  auto h = resolve(dos_path);
  return h && !host_is_dir(*h) && io_->unlink(*h);
}

bool DosFs::rename(const std::string& from, const std::string& to) {
  auto a = resolve(from);
  auto b = resolve(to);
  return a && b && io_->rename(*a, *b);
}

bool read_at(FILE* f, int64_t offset, void* data, size_t size) {
  ssize_t n = ::pread(fileno(f), data, size, static_cast<off_t>(offset));
  return n >= 0 && static_cast<size_t>(n) == size;
}

bool write_at(FILE* f, int64_t offset, const void* data, size_t size) {
  ssize_t n = ::pwrite(fileno(f), data, size, static_cast<off_t>(offset));
  return n >= 0 && static_cast<size_t>(n) == size;
}

int64_t file_end(FILE* f) {
  struct stat st{};
  if (::fstat(fileno(f), &st) != 0) return -1;
  return st.st_size;
}

std::string directory_prefix(const std::string& directory) {
  if (directory.empty() || directory.back() == '\\' || directory.back() == ':') return directory;
  return directory + '\\';
}

bool dos_wildcard_match(const std::string& pattern, const std::string& name) {
  // DOS matching: the name and extension are matched separately; "*" matches the rest of its
  // part, "?" one character (or none at the end of a part).
  auto split = [](const std::string& s) {
    size_t dot = s.rfind('.');
    if (dot == std::string::npos) return std::make_pair(s, std::string());
    return std::make_pair(s.substr(0, dot), s.substr(dot + 1));
  };
  auto match_part = [](const std::string& p, const std::string& n) {
    size_t i = 0;
    for (; i < p.size(); ++i) {
      if (p[i] == '*') return true;
      if (p[i] == '?') continue;
      if (i >= n.size() || upper(p[i]) != upper(n[i])) return false;
    }
    return n.size() <= i;
  };
  auto [pn, pe] = split(pattern);
  auto [nn, ne] = split(name);
  return match_part(pn, nn) && match_part(pe, ne);
}

std::vector<DirEntry> DosFs::list(const std::string& dos_dir, const std::string& pattern) {
  std::vector<DirEntry> out;
  auto h = resolve(dos_dir.empty() ? std::string(".") : dos_dir);
  if (!h) return out;
  DIR* d = opendir(h->c_str());
  if (!d) return out;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    std::string full = *h + "/" + n;
    struct stat st{};
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!dos_wildcard_match(pattern, n)) continue;
    DirEntry de;
    de.name = upper(n);
    de.host_path = full;
    de.size = st.st_size;
    std::tm tm{};
    localtime_r(&st.st_mtime, &tm);
    int year = std::max(0, tm.tm_year + 1900 - 1980);
    de.dos_date = static_cast<uint16_t>((year << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    de.dos_time = static_cast<uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    out.push_back(de);
  }
  closedir(d);
  return out;
}

std::optional<DosFs::Figures> DosFs::disk_figures(char drive) {
  char d = upper(drive);
  if (auto it = imposed_.find(d); it != imposed_.end()) return it->second;
  auto root = drive_root(d);
  struct statvfs sv{};
  if (!root || ::statvfs(root->c_str(), &sv) != 0) return std::nullopt;
  auto frsize = static_cast<int64_t>(sv.f_frsize);
  return Figures{static_cast<int64_t>(sv.f_bavail) * frsize, static_cast<int64_t>(sv.f_blocks) * frsize};
}

int64_t DosFs::disk_free_bytes(char drive) {
  auto f = disk_figures(drive);
  return f ? f->free_bytes : -1;
}

int64_t DosFs::disk_size_bytes(char drive) {
  auto f = disk_figures(drive);
  return f ? f->size_bytes : -1;
}

std::optional<std::string> host_directory_of(const DosFs& fs, const std::string& dos_path) {
  std::optional<std::string> host = fs.host_path(dos_path);
  if (!host) return std::nullopt;
  size_t slash = host->rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : host->substr(0, slash);
}

void DosFs::impose_disk_figures(char drive, int64_t free_bytes, int64_t size_bytes) {
  imposed_[upper(drive)] = Figures{free_bytes, size_bytes};
}

std::string make_path(const std::string& directory, const std::string& name, const std::string& extension) {
  auto without_blanks = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
  };
  return without_blanks(directory_prefix(without_blanks(directory)) + name + extension);
}

std::string make_path_keeping_blanks(const std::string& directory, const std::string& name,
                                     const std::string& extension) {
  auto without_blanks = [](std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
  };
  // A directory of the host may hold blanks; only the blanks that fill its field go.
  std::string path = directory.substr(0, directory.find_last_not_of(' ') + 1);
  path.erase(0, std::min(path.find_first_not_of(' '), path.size()));
  return directory_prefix(path) + without_blanks(name) + without_blanks(extension);
}

}  // namespace platform
