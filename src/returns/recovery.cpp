// The recovery file: a return with unsaved changes, written when the program is asked to end
// (a hangup or a termination signal), and offered at the next start. It is an ordinary return
// file, NAME.RCV in the data path, NAME being the return's file name.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "returns/returns_context.h"
#include "returns/field_buffers.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "platform/dosfs.h"

namespace returns {
namespace {

constexpr const char* kRecoveryExtension = ".RCV";

}  // namespace

Result save_recovery(ReturnsContext& p) {
  std::string name = trim_right(p.session.return_file_name);
  if (!valid_file_name(name)) name = kUnnamedRecovery;
  p.fs.reset_critical_error();
  if (Result saved = replace_with_new(p, p.options.data_path, name, kRecoveryExtension); !saved.ok()) return saved;
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 24, 1, 24, 80);
  screen::set_attribute(p, p.screen.attr.message);
  screen::put_text(p, 24, 3, "Unsaved return kept in " + platform::make_path(p.options.data_path, name, kRecoveryExtension));
  p.console.flush();
  return Result::done();
}

std::string find_recovery(ReturnsContext& p) {
  p.fs.reset_critical_error();
  std::vector<std::string> names;
  for (const platform::DirEntry& found : p.fs.list(platform::make_path(p.options.data_path, "", ""), "*.RCV")) {
    if (std::optional<SplitName> name = split_return_name(found.host_path)) names.push_back(name->stem);
  }
  if (names.empty()) return std::string();
  return *std::min_element(names.begin(), names.end());
}

Result load_recovery(ReturnsContext& p, const std::string& name) {
  std::string path = platform::make_path(p.options.data_path, "", "") + name + kRecoveryExtension;
  if (Result loaded = load_return_file(p, path); !loaded.ok()) return loaded;
  p.session.return_file_name = fitted(name == kUnnamedRecovery ? std::string() : name, kFileNameLength);
  // The return in memory now holds the changes; leaving it asks, as for any unsaved return.
  p.session.saved = false;
  p.fs.remove(path);
  return Result::done();
}

}  // namespace returns
