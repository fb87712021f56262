// The return directory: paths, the cached and sorted table of files, the list the user marks
// files in, and loading the chosen return.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "platform/dosfs.h"
#include "returns/returns_context.h"
#include "returns/field_buffers.h"
#include "returns/returns.h"
#include "screen/key_map.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace returns {
namespace {

constexpr int kDirectoryScreen = 8;
constexpr int kMarkingHelpScreen = 22;
constexpr int kChangeDirScreen = 29;
constexpr size_t kPatternLength = 42;
constexpr int kVisibleRows = 16;

std::string without_blanks(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

int title_screen(char mode) {
  switch (mode) {
    case 'M': return 9;
    case 'P': return 23;
    case 'D': return 20;
    case 'O': return 19;
    case 'R': return 21;
    default: return 18;
  }
}

// The table entry of a found file, its name split at the dot before the extension; none when
// the name is not one the program can show and reach: more than 8 characters before the
// extension, another dot, or characters that no DOS name holds.
std::optional<DirectoryEntry> entry_of(const platform::DirEntry& found) {
  std::optional<SplitName> name = split_return_name(found.host_path);
  if (!name) return std::nullopt;
  for (char c : name->stem)
    if (static_cast<unsigned char>(c) > 126) return std::nullopt;
  return DirectoryEntry{name->stem, name->extension, found.dos_date, found.dos_time};
}

// Whether entry b must come before entry a in the sort order.
bool comes_before(char order, const DirectoryEntry& b, const DirectoryEntry& a) {
  uint32_t ka = (static_cast<uint32_t>(a.date) << 16) | a.time;
  uint32_t kb = (static_cast<uint32_t>(b.date) << 16) | b.time;
  switch (order) {
    case '2': return b.name < a.name;
    case '3': return kb < ka;
    case '4': return kb > ka;
    default: return false;
  }
}

// A field buffer of screen s's first field holding text, and the field itself (null when the
// screen has none).
screen::Field* first_field(ReturnsContext& p, int s) {
  int begin = forms::page_first_line(p, 0, s), end = forms::page_end_line(p, 0, s);
  if (begin >= end || begin >= static_cast<int>(p.screen.screen_set.fields.size())) return nullptr;
  return &p.screen.screen_set.fields[static_cast<size_t>(begin)];
}

void draw_bound_screen(ReturnsContext& p, int s, std::vector<uint8_t>& buffer) {
  screen::Field* f = first_field(p, s);
  screen::draw_screen(p, s);
  if (!f) return;
  f->value = buffer.data();
  forms::select_tables(p, 0);
  forms::draw_page(p, 0, s, false);
}

void unbind(ReturnsContext& p, int s) {
  if (screen::Field* f = first_field(p, s)) f->value = nullptr;
}

std::string date_text(uint16_t d) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d-%02d-%02d", (d >> 5) & 0x0F, d & 0x1F, ((d >> 9) + 80) % 100);
  return s;
}

std::string time_text(uint16_t t) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d:%02d", (t >> 11) & 0x1F, (t >> 5) & 0x3F);
  return s;
}

// The description stored in a return file's header, or blanks.
std::string description_of(ReturnsContext& p, const std::string& path) {
  std::string blank(kDescriptionLength, ' ');
  p.fs.reset_critical_error();
  platform::File f = p.fs.open(path, "rb");
  if (!f) {
    if (p.fs.critical_error() != platform::kNoCriticalError) screen::show_message(p, screen::Msg::kDiskDriveError);
    return blank;
  }
  uint8_t header[kHeaderSize];
  size_t got = std::fread(header, 1, sizeof header, f.get());
  if (got != sizeof header || header[2] != 'H') return blank;
  std::string text(reinterpret_cast<const char*>(header + 16), kDescriptionLength);
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return text;
}

void fill_rows(ReturnsContext& p, forms::PickList& l, const std::string& directory, char mode) {
  const auto& table = p.returns.directory;
  bool descriptions = p.options.settings[forms::kShowDescriptions] == 'Y';
  std::string dir = mode == 'M' ? p.options.federal_data_path : directory;
  const char* ext = mode == 'M' ? ".R94" : ".CA4";
  for (auto& e : l.entries) e.texts[1] = e.texts[2] = e.texts[3] = std::nullopt;
  int end = std::min(static_cast<int>(table.size()), l.top + kVisibleRows);
  for (int i = std::max(l.top, 0); i < end; ++i) {
    const DirectoryEntry& d = table[static_cast<size_t>(i)];
    auto& texts = l.entries[static_cast<size_t>(i)].texts;
    texts[1] = date_text(d.date);
    texts[2] = time_text(d.time);
    texts[3] = descriptions ? description_of(p, listed_path(dir, d, ext)) : std::string(kDescriptionLength, ' ');
  }
}

// The keys that end the editing of the directory; each lets the edited text stand.
struct EndsEditing {};
constexpr screen::KeyBinding<EndsEditing> kChangeDirectoryKeys[] = {
    {.key = key::kF2, .label = screen::kLabelGo},
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelReturn},
    {.key = '+'},
};

// F3 in a list: the directory edited on its own screen; whatever key ends the editing, the
// edited text stands.
void change_directory(ReturnsContext& p, std::string& directory) {
  p.returns.reread_directory = true;
  screen::set_keys(p, kChangeDirectoryKeys);
  screen::draw_key_bar(p);
  screen::Field* f = first_field(p, kChangeDirScreen);
  std::vector<uint8_t> buffer = field_buffer(directory, f ? f->length : kPathLength);
  draw_bound_screen(p, kChangeDirScreen, buffer);
  if (f) forms::screen_entry(p, kChangeDirScreen, 0);
  unbind(p, kChangeDirScreen);
  directory = trim_right(buffer_text(buffer));
  screen::show_cursor(p, true);
}

// choose_files without the care for the caller's keys.
Result choose(ReturnsContext& p, std::string& directory, const std::string& extension, char mode,
              std::string& marks) {
  const std::string given = directory;
  for (;;) {
    if (read_directory(p, directory, extension) == 0) {
      if (directory == given) return Result::failed();
      directory = given;
      marks.assign(kMaxDirectoryEntries, ' ');
      return Result::done();
    }
    Result r = show_file_list(p, directory, mode, marks);
    if (r.outcome == Outcome::kCancelled) return r;
    if (r.outcome == Outcome::kChangedDirectory) continue;
    for (char& c : marks)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Result::done();
  }
}

}  // namespace

std::string listed_path(const std::string& directory, const DirectoryEntry& entry, const std::string& extension) {
  return platform::make_path(directory, "", "") + entry.name + (extension.empty() ? entry.extension : extension);
}

int read_directory(ReturnsContext& p, const std::string& directory, const std::string& extension) {
  auto& table = p.returns.directory;
  if (!p.returns.reread_directory && !table.empty() && p.fs.exists(listed_path(directory, table.front(), extension)))
    return static_cast<int>(table.size());
  p.fs.reset_critical_error();
  std::string pattern = platform::make_path(directory, "*", extension).substr(0, kPatternLength);
  screen::show_status(p, "Reading directory...");
  table.clear();
  size_t split = pattern.find_last_of("\\:");
  std::string dir = split == std::string::npos ? std::string() : pattern.substr(0, split + 1);
  std::string files = split == std::string::npos ? pattern : pattern.substr(split + 1);
  for (const platform::DirEntry& found : p.fs.list(dir, files)) {
    if (table.size() >= static_cast<size_t>(kMaxDirectoryEntries)) break;
    if (std::optional<DirectoryEntry> e = entry_of(found)) table.push_back(*e);
  }
  char order = p.options.settings[forms::kDirectorySortOrder];
  if (order != '1') {
    screen::show_status(p, "Sorting directory...");
    p.returns.reread_directory = false;
    for (size_t i = 0; i < table.size(); ++i)
      for (size_t j = i + 1; j < table.size(); ++j)
        if (comes_before(order, table[j], table[i])) std::swap(table[i], table[j]);
  }
  screen::clear_status(p);
  if (p.fs.critical_error() != platform::kNoCriticalError) screen::show_message(p, screen::Msg::kDiskDriveError);
  else if (table.empty()) screen::show_message(p, screen::Msg::kNoReturnsFound);
  else if (table.size() == static_cast<size_t>(kMaxDirectoryEntries))
    screen::show_message(p, screen::Msg::kMaxReturnsListed);
  return static_cast<int>(table.size());
}

std::optional<SplitName> split_return_name(const std::string& host_path) {
  size_t slash = host_path.rfind('/');
  std::string name = slash == std::string::npos ? host_path : host_path.substr(slash + 1);
  size_t dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string stem = name.substr(0, dot);
  if (stem.size() > static_cast<size_t>(kFileNameLength) || !valid_file_name(stem)) return std::nullopt;
  return SplitName{stem, name.substr(dot)};
}

Result show_file_list(ReturnsContext& p, std::string& directory, char mode, std::string& marks) {
  marks.assign(kMaxDirectoryEntries, ' ');
  bool marking = mode != 'C' && mode != 'M';
  forms::PickList l;
  l.marking = marking;
  l.search = true;
  l.search_row = 4;
  l.search_col = 35;
  l.search_length = 8;
  l.view_returns = true;
  l.f3_returns = true;
  l.screen = title_screen(mode);
  forms::place_list(l, {22, 2, 22, 63, 6, kVisibleRows, 6, {9, 20, 29, 37}});
  for (const DirectoryEntry& d : p.returns.directory) {
    forms::PickEntry e;
    e.texts[0] = d.name;
    l.entries.push_back(e);
  }

  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 3, 1, 22, 80);
  screen::Field* f = first_field(p, kDirectoryScreen);
  std::vector<uint8_t> shown = field_buffer(directory, f ? f->length : kPathLength);
  draw_bound_screen(p, kDirectoryScreen, shown);
  unbind(p, kDirectoryScreen);
  if (marking) screen::draw_screen(p, kMarkingHelpScreen);

  for (;;) {
    fill_rows(p, l, directory, mode);
    int r = forms::pick_list(p, l);
    if (r == forms::kPickCancelled) {
      screen::show_cursor(p, true);
      return Result::cancelled();
    }
    if (r == forms::kPickViewMoved) continue;
    if (r == forms::kPickChangeDir) {
      change_directory(p, directory);
      return Result{Outcome::kChangedDirectory};
    }
    if (r < 0 || r >= static_cast<int>(l.entries.size())) continue;
    bool any = false;
    for (size_t i = 0; i < l.entries.size() && i < marks.size(); ++i) {
      marks[i] = static_cast<char>(l.entries[i].mark);
      any = any || l.entries[i].mark != ' ';
    }
    if (!any) marks[static_cast<size_t>(r)] = static_cast<char>(forms::kCheckMark);
    return Result::done();
  }
}

Result choose_files(ReturnsContext& p, std::string& directory, const std::string& extension, char mode,
                    std::string& marks) {
  // The list and its dialogs label the keys for themselves; the caller gets its own back.
  const screen::KeyBar caller_keys = screen::current_keys(p);
  Result r = choose(p, directory, extension, mode, marks);
  screen::restore_keys(p, caller_keys);
  screen::draw_key_bar(p);
  return r;
}

Result load_return_menu(ReturnsContext& p) {
  std::string marks;
  Result r = choose_files(p, p.options.data_path, ".CA4", 'C', marks);
  if (!r.ok()) return r;
  const auto& table = p.returns.directory;
  size_t chosen = 0;
  while (chosen < table.size() && static_cast<uint8_t>(marks[chosen]) != forms::kCheckMark) ++chosen;
  if (chosen >= table.size()) return Result::cancelled();
  std::string name = table[chosen].name;
  name.resize(kFileNameLength, ' ');
  p.session.return_file_name = name;
  screen::show_status(p, "Loading tax return...");
  if (Result loaded = load_return_file(p, listed_path(p.options.data_path, table[chosen])); !loaded.ok())
    return loaded;
  screen::clear_status(p);
  return Result::done();
}

Result load_command(ReturnsContext& p) {
  Result loaded = load_return_menu(p);
  if (!loaded.ok()) forms::clear_copies(p);
  return loaded;
}

}  // namespace returns
