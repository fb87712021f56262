// A whole program session on the headless console: a fresh program directory (a copy of the
// built one) as drive C:, a fixed clock, scripted keys, and the 80x25 screen to look at.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/headless_console.h"
#include "frame/program.h"

namespace testing_support {

// A new Form 540 or 540NR return starts with one copy beside its main form: the exemption
// credit screening worksheet, copy 1.
constexpr int kNewReturnCopies = 1;

class Session {
 public:
  // Copies the data files of the built program directory into a temporary directory.
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Program& program() { return *program_; }
  platform::HeadlessBackend& keys() { return *backend_; }
  const std::filesystem::path& dir() const { return dir_; }

  // Runs the program until it ends (its exit code) or the scripted keys run out (-1).
  int run(const std::vector<std::string>& args = {});

  // The program on a thread of its own: start it, press keys or type text and let it settle (wait until it
  // waits for a key or has ended) before looking at the screen, then finish: the input is
  // closed and the exit code returned (-1 when the program was still waiting for keys).
  void start(const std::vector<std::string>& args = {});
  void press(const std::vector<int>& keys);
  void type(const std::string& text);
  void settle();
  bool ended() const { return ended_; }
  int finish();

  // Text of a row (columns from..to, 1-based, inclusive) and the attribute of a cell.
  std::string text(int row, int from = 1, int to = 80) const;
  uint8_t attr(int row, int col) const;
  // The whole screen, rows joined by newlines, for failure messages.
  std::string dump() const;
  bool screen_contains(const std::string& s) const;

  // The keys that take a form loop, just started on a copy of the form, to the given line:
  // a page key, then Enter until the line (Tab moves within wide text lines).
  std::vector<int> keys_to_line(int form, int line) const;
  // Where a line of a form stands on its page: row and column.
  std::pair<int, int> line_position(int form, int line) const;

  void write_file(const std::string& name, const std::string& contents) const;
  bool file_exists(const std::string& name) const;
  std::string read_file(const std::string& name) const;
  void remove_file(const std::string& name) const;

 private:
  std::filesystem::path dir_;
  std::thread thread_;
  int exit_code_ = -1;
  std::atomic<bool> ended_{false};
  platform::HeadlessBackend* backend_;
  std::unique_ptr<Program> program_;
};

}  // namespace testing_support
