#include "platform/durable_files.h"

#include "platform/dosfs.h"

namespace platform {

bool copy_and_sync(File& in, File& out) {
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, in.get())) > 0)
    if (std::fwrite(buf, 1, n, out.get()) != n) return false;
  return !std::ferror(in.get()) && out.sync();
}

bool sync_directory_of(DosFs& fs, const std::string& dos_path) {
  std::optional<std::string> dir = host_directory_of(fs, dos_path);
  return dir && fs.io().sync_directory(*dir);
}

bool link_or_copy(DosFs& fs, const std::string& from, const std::string& to) {
  std::optional<std::string> a = fs.host_path(from), b = fs.host_path(to);
  if (!a || !b) return false;
  // Mostly there is no `to` to delete; one that cannot be deleted is overwritten by the copy.
  fs.io().unlink(*b);
  if (fs.io().link(*a, *b)) return true;
  File in = fs.open(from, "rb");
  if (!in) return false;
  File out = fs.open(to, "wb");
  if (!out) return false;
  bool ok = copy_and_sync(in, out);
  if (!out.close()) ok = false;
  if (!ok) fs.remove(to);
  return ok;
}

}  // namespace platform
