// Saving: the save screen, the question about an existing file, and the save itself. The new
// contents always go to NAME.$$$ first and reach the disk before they replace NAME.CA4 in one
// rename, so the file on disk is at every instant the old return or the new one.
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "platform/durable_files.h"
#include "platform/new_files.h"
#include "returns/returns_context.h"
#include "returns/field_buffers.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"
#include "platform/dosfs.h"

namespace returns {
namespace {

constexpr int kFrameScreen = 1;
constexpr int kSaveScreen = 4;
constexpr int kReplaceScreen = 5;

// A typed name as the disk will hold it: blanks dropped (paths never hold them) and in upper
// case, as files are created.
std::string name_as_saved(const std::string& typed) {
  std::string name;
  for (char c : typed) {
    if (c == ' ') continue;
    name += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return fitted(name, kFileNameLength);
}

}  // namespace

bool valid_file_name(const std::string& name) {
  static const std::string kRefused = "\"*+,./:;<=>?[\\]|";
  bool any = false;
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ' ') continue;
    if (c < 32 || c == 127 || kRefused.find(ch) != std::string::npos) return false;
    any = true;
  }
  return any;
}

Result ask_replace(ReturnsContext& p, const std::string& return_path, const std::string& backup_path) {
  for (;;) {
    screen::clear_keys(p);
    screen::add_active_key(p, key::kEsc);
    screen::add_active_key(p, key::kEnter);
    screen::draw_key_bar(p);
    screen::draw_screen(p, kReplaceScreen);
    p.screen.remembered_choice = 0;
    // The menu ends on the key of its choice: '1' keeps the old file as the backup, '2' replaces
    // it, '3' cancels.
    int k = screen::run_menu(p, kReplaceScreen);
    switch (k) {
      case '1':
        // The backup is a second name for the old file, made before anything replaces it.
        p.fs.remove(backup_path);
        if (!platform::link_or_copy(p.fs, return_path, backup_path) ||
            !platform::sync_directory_of(p.fs, backup_path))
          return screen::show_failure(p, screen::Msg::kCantWriteReturn);
        return Result::done();
      case '2':
        return Result::done();
      case '3':
      case key::kEsc:
        return Result::cancelled();
      default:
        p.console.bell();
        break;
    }
  }
}

Result replace_with_new(ReturnsContext& p, const std::string& directory, const std::string& name,
                        const std::string& extension) {
  std::string final_path = platform::make_path(directory, name, extension);
  std::string temp_path = platform::make_path(directory, name, ".$$$");
  int form = p.forms.loaded_form;
  int copy = form >= 1 && form <= forms::kLastForm ? p.form_table[form].current_copy : 0;
  Result written = write_return(p, temp_path, final_path);
  if (form >= 1 && form <= forms::kLastForm) {
    forms::load_form(p, form);
    forms::select_copy(p, form, copy);
  }
  return written;
}

Result save_return(ReturnsContext& p) {
  const std::string& dir = p.options.data_path;
  const std::string& name = p.session.return_file_name;
  if (!valid_file_name(name)) return screen::show_failure(p, screen::Msg::kInvalidFilename);
  std::string final_path = platform::make_path(dir, name, ".CA4");
  std::string backup_path = platform::make_path(dir, name, ".BCA");

  p.fs.reset_critical_error();
  if (platform::write_protected(p.fs, final_path)) return screen::show_failure(p, screen::Msg::kDiskDriveError);
  // Whether the file exists is a question of its name alone: a return that may not be
  // written is there all the same, and is refused rather than replaced.
  if (p.fs.exists(final_path)) {
    if (platform::is_read_only(p.fs, final_path)) return screen::show_failure(p, screen::Msg::kCantWriteReturn);
    Result answer = ask_replace(p, final_path, backup_path);
    if (!answer.ok()) return answer;
  } else if (p.fs.critical_error() != platform::kNoCriticalError) {
    return screen::show_failure(p, screen::Msg::kDiskDriveError);
  }
  return replace_with_new(p, dir, name, ".CA4");
}

Result save_screen(ReturnsContext& p) {
  std::string remembered = p.session.return_file_name;
  const std::string remembered_path = p.options.data_path, remembered_text = p.session.return_text;
  auto& fields = p.screen.screen_set.fields;
  int begin = forms::page_first_line(p, 0, kSaveScreen), end = forms::page_end_line(p, 0, kSaveScreen);
  if (end - begin < 3) return Result::failed();
  std::vector<uint8_t> path = field_buffer(p.options.data_path, fields[begin].length);
  std::vector<uint8_t> name = field_buffer(p.session.return_file_name, fields[begin + 1].length);
  std::vector<uint8_t> text = field_buffer(p.session.return_text, fields[begin + 2].length);
  // The form loop's screen and keys, given back however the dialog ends.
  std::vector<uint8_t> beneath(static_cast<size_t>(platform::kRows * platform::kCols * 2));
  screen::save_region(p, 1, 1, platform::kRows, platform::kCols, beneath.data());
  const screen::KeyBar caller_keys = screen::current_keys(p);
  auto leave = [&](Result result) {
    screen::restore_region(p, 1, 1, platform::kRows, platform::kCols, beneath.data());
    screen::restore_keys(p, caller_keys);
    screen::show_cursor(p, true);
    return result;
  };
  int start = begin;
  for (;;) {
    screen::clear_keys(p);
    screen::set_key(p, 2, screen::kLabelGo);
    screen::set_key(p, 10, screen::kLabelReturn);
    for (int k : {key::kEsc, int{'+'}}) screen::add_active_key(p, k);
    screen::draw_key_bar(p);
    screen::set_attribute(p, p.screen.attr.screen);
    screen::draw_screen(p, kFrameScreen);
    screen::draw_screen(p, kSaveScreen);
    fields[begin].value = path.data();
    fields[begin + 1].value = name.data();
    fields[begin + 2].value = text.data();
    forms::select_tables(p, 0);
    forms::draw_page(p, 0, kSaveScreen, false);
    int k = forms::screen_entry(p, kSaveScreen, 0, start);
    for (int i = begin; i < end; ++i) fields[i].value = nullptr;
    if (k == key::kEsc || k == key::kF10) {
      // Nothing was saved: the return keeps the name, path and description it had.
      p.session.return_file_name = remembered;
      p.options.data_path = remembered_path;
      p.session.return_text = remembered_text;
      return leave(Result::cancelled());
    }
    if (k != key::kF2 && k != '+') {
      p.console.bell();
      continue;
    }
    // The path is checked when the cursor leaves it; one kept from before, or left by F2
    // from another field, is checked here. A bare drive becomes its root.
    forms::select_tables(p, 0);
    fields[begin].value = path.data();
    bool path_usable = forms::check_screen_field(p, begin, kSaveScreen) == 1;
    fields[begin].value = nullptr;
    if (!path_usable) {
      start = begin;
      continue;
    }
    std::string dir = trim_right(buffer_text(path));
    std::string used = name_as_saved(buffer_text(name));
    name = field_buffer(used, fields[begin + 1].length);
    p.options.data_path = dir;
    p.session.return_file_name = used;
    p.session.return_text = fitted(buffer_text(text), kDescriptionLength);
    if (save_return(p).ok()) {
      if (p.session.return_file_name != remembered) p.returns.reread_directory = true;
      return leave(Result::done());
    }
    // A drive that failed sends the user back to the path; anything else to the name.
    start = p.fs.critical_error() != platform::kNoCriticalError ? begin : begin + 1;
  }
}

Result save_command(ReturnsContext& p, int copy_index) {
  calc::recalc_from(p, copy_index);
  int form = p.forms.current_form;
  Result r = save_screen(p);
  // Leaving the save screen without saving leaves the return as saved as it was.
  if (r.ok()) p.session.saved = true;
  forms::select_tables(p, form);
  return r;
}

}  // namespace returns
