#include "cli/worker.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "forms/formhdlr.h"
#include "forms/storage_file.h"
#include "frame/frame.h"
#include "platform/clock.h"
#include "platform/headless_console.h"
#include "platform/program_exit.h"
#include "returns/returns.h"
#include "platform/dosfs.h"

namespace cli {
namespace {

constexpr const char* kProgramDiskMissing = "Program disk not in B: or not installed";

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == 0)) s.pop_back();
  size_t start = s.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : s.substr(start);
}

}  // namespace

Worker::Worker(const Setup& setup) {
  auto backend = std::make_unique<platform::HeadlessBackend>();
  keys_ = backend.get();
  program_ = std::make_unique<Program>(std::move(backend), std::make_unique<platform::HostClock>());
  Program& p = *program_;
  p.fs.map_drive('C', setup.program_dir);
  if (!setup.drives.empty()) frame::map_drives(p, setup.drives);
  try {
    frame::start_up(p, {});
  } catch (const ProgramExit&) {
    failure_ = message(kProgramDiskMissing);
    return;
  }
  for (char letter = 'Z'; letter > 'C' && !return_drive_; --letter)
    if (!p.fs.drive_mapped(letter)) return_drive_ = letter;
  if (!return_drive_) failure_ = "every drive letter is mapped by CA94_DRIVES; the return files need one free";
}

Worker::~Worker() { forms::delete_temp_file(*program_); }

std::string Worker::directory_of(const ReturnFile& file) {
  program_->fs.map_drive(return_drive_, file.host.parent_path().string());
  return std::string(1, return_drive_) + ":\\";
}

std::string Worker::load(const ReturnFile& file) {
  Program& p = *program_;
  // What the host says about a file that cannot be read is plainer than the program's message.
  FILE* readable = std::fopen(file.host.c_str(), "rb");
  if (!readable) return "cannot read the file (" + std::string(std::strerror(errno)) + ")";
  std::fclose(readable);
  // The file of the return before is emptied for this one rather than deleted and claimed anew:
  // claiming searches the temp path for a free name while the other workers claim theirs.
  if (!forms::empty_temp_file(p) && !frame::prepare_temp_file(p, '2')) return "no temp storage file: " + message("the temp path cannot be used");
  frame::clear_return_state(p);
  std::string name = file.name;
  name.resize(returns::kFileNameLength, ' ');
  p.session.return_file_name = name;
  if (!returns::load_return_file(p, platform::make_path(directory_of(file), file.name, file.extension)).ok())
    return "not a return file, or a damaged one: " + message("it cannot be read");
  return std::string();
}

void Worker::answer(int key) { keys_->push_key(key); }

std::string Worker::message(const std::string& fallback) const {
  std::string s;
  for (int c = 3; c <= platform::kCols; ++c) s += static_cast<char>(program_->console.cell(24, c).ch);
  s = trimmed(s);
  return s.empty() ? fallback : s;
}

}  // namespace cli
