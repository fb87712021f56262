// File management from the main menu: copy or move return files to another directory, delete
// them, and put backups back in their place. A return loaded in memory is never touched.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/pick_list.h"
#include "platform/durable_files.h"
#include "returns/returns_context.h"
#include "returns/field_buffers.h"
#include "returns/returns.h"
#include "screen/key_map.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace returns {
namespace {

constexpr int kFrameScreen = 1;
constexpr int kFileMenuScreen = 14;
constexpr int kCopyScreen = 15;
constexpr int kShownPathLength = 32;  // columns 29 to 60 of the progress box

// The keys of the file menu and of the copy screen, whose entry F2 ends as well; what each does
// the menu's choices and the copy's entry read from the key itself.
struct Key {};
constexpr screen::KeyBinding<Key> kMenuKeys[] = {
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelReturn}};
constexpr screen::KeyBinding<Key> kCopyKeys[] = {
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelReturn}, {.key = key::kF2}};

bool marked(const std::string& marks, size_t i) { return i < marks.size() && marks[i] != ' '; }

bool any_marked(const std::string& marks, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (marked(marks, i)) return true;
  return false;
}

// Two DOS paths that name one file on the host, however they are spelt.
bool same_file(ReturnsContext& p, const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::optional<std::string> ha = p.fs.host_path(a), hb = p.fs.host_path(b);
  if (!ha || !hb) return false;
  if (*ha == *hb) return true;
  std::error_code ec;
  return std::filesystem::equivalent(*ha, *hb, ec);
}

// What an operation did, on line 24 until the next key: how many of the marked files it dealt
// with, and when some failed, the last failure's message; and so how it ended. Severity is the
// message's digit: '1' rings the bell when the operation was cut short.
Result report(ReturnsContext& p, const char* verb, int done, int marked, std::optional<screen::Msg> failure,
              char severity = '0') {
  const bool short_of_marked = failure || done < marked;
  std::string text;
  if (short_of_marked) {
    text = std::to_string(done) + " of " + std::to_string(marked) + " " + verb;
    if (failure) text += std::string(": ") + (screen::message_text(*failure) + 1);
  } else {
    text = (done == 0 ? std::string("No") : std::to_string(done)) + (done == 1 ? " tax return " : " tax returns ") + verb;
  }
  screen::show_message_text(p, severity + text);
  return short_of_marked ? Result::failed(failure) : Result::done();
}

void show_progress(ReturnsContext& p, bool move, const std::string& from, const std::string& to) {
  screen::set_attribute(p, p.screen.attr.window);
  screen::clear_region(p, 0, 13, 29, 14, 60);
  screen::put_text(p, 13, 19, move ? "Moving...." : "Copying...");
  screen::put_text(p, 13, 29, from.substr(0, kShownPathLength));
  screen::put_text(p, 14, 19, "     to...");
  screen::put_text(p, 14, 29, to.substr(0, kShownPathLength));
  p.console.flush();
}

}  // namespace

Result copy_returns(ReturnsContext& p, char mode) {
  bool move = mode == 'M';
  screen::set_keys(p, kCopyKeys);
  auto& fields = p.screen.screen_set.fields;
  int begin = forms::page_first_line(p, 0, kCopyScreen), end = forms::page_end_line(p, 0, kCopyScreen);
  if (end - begin < 2) return Result::failed();
  std::vector<uint8_t> from = field_buffer(p.options.data_path, fields[begin].length);
  std::vector<uint8_t> to = field_buffer("", fields[begin + 1].length);
  screen::draw_key_bar(p);
  screen::set_attribute(p, p.screen.attr.window);
  screen::draw_screen(p, kCopyScreen);
  fields[begin].value = from.data();
  fields[begin + 1].value = to.data();
  forms::select_tables(p, 0);
  forms::draw_page(p, 0, kCopyScreen, false);
  int k = forms::screen_entry(p, kCopyScreen, 0);
  for (int i = begin; i < end; ++i) fields[i].value = nullptr;
  screen::show_cursor(p, true);
  if (k == key::kEsc || k == key::kF10) return Result::cancelled();

  std::string source = trim_right(buffer_text(from));
  std::string target = trim_right(buffer_text(to));
  std::string marks;
  Result r = choose_files(p, source, ".CA4", 'O', marks);
  p.returns.reread_directory = true;
  const auto table = p.returns.directory;
  if (!r.ok()) return r;
  if (!any_marked(marks, table.size())) return Result::cancelled();

  screen::draw_box(p, 12, 15, 15, 64);
  const char* verb = move ? "moved" : "copied";
  int marked_count = 0, done = 0;
  std::optional<screen::Msg> failure;
  for (size_t i = 0; i < table.size(); ++i) marked_count += marked(marks, i) ? 1 : 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (!marked(marks, i)) continue;
    std::string s = listed_path(source, table[i]);
    std::string t = listed_path(target, table[i]);
    if (same_file(p, s, t)) {
      --marked_count;
      continue;
    }
    show_progress(p, move, s, t);
    platform::File in = p.fs.open(s, "rb");
    if (!in) return report(p, verb, done, marked_count, screen::Msg::kCantOpenTaxFile, '1');
    platform::File out = p.fs.open(t, "wb");
    if (!out) return report(p, verb, done, marked_count, screen::Msg::kCantCreateTaxFile, '1');
    bool ok = platform::copy_and_sync(in, out);
    in.close();
    if (!out.close()) ok = false;
    // A copy whose name may not last is not made: a move keeps its source.
    if (!ok || !platform::sync_directory_of(p.fs, t)) {
      screen::show_message(p, screen::Msg::kDisketteError);
      failure = screen::Msg::kDisketteError;
      p.fs.remove(t);
      continue;
    }
    // A source whose deletion may not last is at worst a second copy after a crash.
    if (move && p.fs.remove(s) && !platform::sync_directory_of(p.fs, s)) failure = screen::Msg::kDisketteError;
    ++done;
  }
  return report(p, verb, done, marked_count, failure);
}

Result delete_returns(ReturnsContext& p) {
  std::string marks;
  Result r = choose_files(p, p.options.data_path, ".CA4", 'D', marks);
  p.returns.reread_directory = true;
  const auto table = p.returns.directory;
  if (!r.ok()) return r;
  if (!any_marked(marks, table.size())) return Result::cancelled();
  if (!screen::ask_yes_no(p, "Are you sure you want to delete?")) {
    report(p, "deleted", 0, 0, std::nullopt);
    return Result::cancelled();
  }
  int marked_count = 0, done = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    if (!marked(marks, i)) continue;
    ++marked_count;
    if (p.fs.remove(listed_path(p.options.data_path, table[i]))) ++done;
  }
  return report(p, "deleted", done, marked_count, std::nullopt);
}

Result restore_returns(ReturnsContext& p) {
  std::string marks;
  p.returns.reread_directory = true;
  Result r = choose_files(p, p.options.data_path, ".BCA", 'R', marks);
  p.returns.reread_directory = true;
  const auto table = p.returns.directory;
  if (!r.ok()) return r;
  if (!any_marked(marks, table.size())) return Result::cancelled();
  int marked_count = 0, done = 0;
  std::optional<screen::Msg> failure;
  for (size_t i = 0; i < table.size(); ++i) {
    if (!marked(marks, i)) continue;
    ++marked_count;
    // One rename puts the backup in place of the return, so neither is ever missing.
    std::string backup = listed_path(p.options.data_path, table[i]);
    std::string ret = listed_path(p.options.data_path, table[i], ".CA4");
    if (!p.fs.rename(backup, ret)) continue;
    if (!platform::sync_directory_of(p.fs, ret)) failure = screen::Msg::kDisketteError;
    ++done;
  }
  return report(p, "restored", done, marked_count, failure);
}

void file_menu(ReturnsContext& p) {
  std::vector<uint8_t> saved(static_cast<size_t>(20 * 80 * 2));
  screen::save_region(p, 3, 1, 22, 80, saved.data());
  for (;;) {
    screen::set_keys(p, kMenuKeys);
    screen::draw_key_bar(p);
    screen::set_attribute(p, p.screen.attr.screen);
    screen::draw_screen(p, kFrameScreen);
    screen::set_attribute(p, p.screen.attr.window);
    screen::draw_screen(p, kFileMenuScreen);
    p.screen.remembered_choice = p.returns.file_menu_choice;
    int k = screen::run_menu(p, kFileMenuScreen);
    p.returns.file_menu_choice = p.screen.remembered_choice;
    switch (k) {
      case '1': copy_returns(p, 'C'); break;
      case '2': delete_returns(p); break;
      case '3': restore_returns(p); break;
      case '4': copy_returns(p, 'M'); break;
      case key::kEsc:
      case key::kF10:
      case 'Q':
      case 'q':
        screen::restore_region(p, 3, 1, 22, 80, saved.data());
        return;
      default:
        screen::show_message(p, screen::Msg::kInvalidValue);
        continue;
    }
    screen::restore_region(p, 3, 1, 22, 80, saved.data());
  }
}

}  // namespace returns
