// A whole program session on the headless console: a fresh program directory (a copy of the
// built one) as drive C:, a fixed clock, scripted keys, and the 80x25 screen to look at.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "program.h"

namespace testing_support {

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

  // Text of a row (columns from..to, 1-based, inclusive) and the attribute of a cell.
  std::string text(int row, int from = 1, int to = 80) const;
  uint8_t attr(int row, int col) const;
  // The whole screen, rows joined by newlines, for failure messages.
  std::string dump() const;
  bool screen_contains(const std::string& s) const;

  void write_file(const std::string& name, const std::string& contents) const;
  bool file_exists(const std::string& name) const;
  std::string read_file(const std::string& name) const;
  void remove_file(const std::string& name) const;

 private:
  std::filesystem::path dir_;
  platform::HeadlessBackend* backend_;
  std::unique_ptr<Program> program_;
};

}  // namespace testing_support
