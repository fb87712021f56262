// A program context of its own for one thread of a command: the program started on the
// headless console in the program directory, with the user's options and drives, and a temp
// storage file of its own, emptied for each return it loads.
#pragma once

#include <memory>
#include <string>

#include "cli/return_files.h"
#include "platform/headless_console.h"
#include "frame/program.h"

namespace cli {

struct Setup {
  std::string program_dir;  // the host directory that is drive C:
  std::string drives;       // CA94_DRIVES
};

class Worker {
 public:
  explicit Worker(const Setup& setup);
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Why the program could not start; empty when it did.
  const std::string& failure() const { return failure_; }
  Program& program() { return *program_; }

  // Makes the return file the return in memory, under its own name: empty, or why not.
  std::string load(const ReturnFile& file);
  // The return file's directory as the program names it, on the drive that reaches it.
  std::string directory_of(const ReturnFile& file);
  // The program's message on line 24, or the fallback when it shows none.
  std::string message(const std::string& fallback) const;
  // The key that answers the program's next wait for a key, as the user at the screen would.
  void answer(int key);

 private:
  platform::HeadlessBackend* keys_;
  std::unique_ptr<Program> program_;
  std::string failure_;
  char return_drive_ = 0;  // the drive the commands reach the return files' directories by
};

}  // namespace cli
