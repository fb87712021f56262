#include "support/session.h"

#include <fstream>
#include <random>
#include <sstream>

#include "forms/formhdlr.h"
#include "forms/navigation.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "platform/clock.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

bool is_data_file(const fs::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".S94" || ext == ".KEY" || ext == ".DRV" || ext == ".P94" || ext == ".H94" ||
         ext == ".MSG" || ext == ".HP" || ext == ".DRW";
}

}  // namespace

Session::Session() {
  std::random_device rd;
  dir_ = fs::temp_directory_path() / ("ca94-session-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir_);
  for (const auto& e : fs::directory_iterator(CA94_PROGRAM_DIR))
    if (e.is_regular_file() && is_data_file(e.path())) fs::copy_file(e.path(), dir_ / e.path().filename());
  auto backend = std::make_unique<platform::HeadlessBackend>();
  backend_ = backend.get();
  program_ = std::make_unique<Program>(
      std::move(backend), std::make_unique<platform::FixedClock>(platform::DateTime{1995, 4, 10, 14, 30, 0}));
  program_->fs.map_drive('C', dir_.string());
}

Session::~Session() {
  if (thread_.joinable()) finish();
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

int Session::run(const std::vector<std::string>& args) {
  try {
    return frame::run(*program_, args);
  } catch (const platform::InputExhausted&) {
    return -1;
  }
}

void Session::start(const std::vector<std::string>& args) {
  backend_->set_threaded(true);
  thread_ = std::thread([this, args] {
    exit_code_ = run(args);
    ended_ = exit_code_ != -1;
    backend_->mark_ended();
  });
  settle();
}

void Session::press(const std::vector<int>& keys) {
  for (int k : keys) backend_->push_key(k);
  settle();
}

void Session::type(const std::string& text) {
  backend_->push_text(text);
  settle();
}

void Session::settle() { backend_->wait_until_idle(); }

int Session::finish() {
  backend_->close_input();
  if (thread_.joinable()) thread_.join();
  return exit_code_;
}

std::string Session::text(int row, int from, int to) const {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(program_->console.cell(row, c).ch);
  return s;
}

uint8_t Session::attr(int row, int col) const { return program_->console.cell(row, col).attr; }

std::string Session::dump() const {
  std::string s;
  for (int r = 1; r <= platform::kRows; ++r) s += text(r) + "\n";
  return s;
}

bool Session::screen_contains(const std::string& s) const {
  for (int r = 1; r <= platform::kRows; ++r)
    if (text(r).find(s) != std::string::npos) return true;
  return false;
}

namespace {

// A second program over the same directory, with the form's definitions loaded, to look up
// where its lines are.
std::unique_ptr<Program> program_with_form(const fs::path& dir, int form) {
  auto p = std::make_unique<Program>(std::make_unique<platform::HeadlessBackend>(),
                                     std::make_unique<platform::FixedClock>(platform::DateTime{}));
  p->fs.map_drive('C', dir.string());
  forms::read_form_list(*p);
  forms::load_form(*p, form);
  return p;
}

}  // namespace

std::vector<int> Session::keys_to_line(int form, int line) const {
  auto p = program_with_form(dir_, form);
  forms::Pages pages = forms::pages_of(*p, form);
  int page = forms::page_of(*p, pages, line);
  std::vector<int> keys;
  if (page != 1) keys.push_back(key::kAlt1 + page - 1);
  int at = forms::first_line(*p, pages, page);
  for (int guard = 0; at != line && guard < 256; ++guard) {
    keys.push_back(key::kEnter);
    at = forms::next_line(*p, pages, page, at);
  }
  return keys;
}

std::pair<int, int> Session::line_position(int form, int line) const {
  auto p = program_with_form(dir_, form);
  const screen::Field& f = p->forms.form_set.fields.at(line);
  return {f.row, f.col};
}

void Session::write_file(const std::string& name, const std::string& contents) const {
  std::ofstream(dir_ / name, std::ios::binary) << contents;
}

bool Session::file_exists(const std::string& name) const { return fs::exists(dir_ / name); }

std::string Session::read_file(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Session::remove_file(const std::string& name) const { fs::remove(dir_ / name); }

}  // namespace testing_support
