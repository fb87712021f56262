// Running another program and waiting for it, as DOS did for a companion program: the program
// file is executed directly (no shell, no command line built from settings) with its own
// directory as the working directory, and the caller waits until it ends.
#pragma once

#include <string>

namespace platform {

// Results of run_and_wait besides the program's exit status (0 to 255; 128 + the signal number
// when a signal ended it).
constexpr int kProgramNotStarted = -1;  // missing, not executable, or not a program
constexpr int kNoResources = -2;        // no memory or process left to start it

// True for a regular file that this process may execute.
bool is_executable_file(const std::string& host_path);

// A write past the file-size limit (ulimit -f) then fails with EFBIG, as on a full disk, instead
// of ending the program.
void ignore_file_size_signal();

// In a child between fork and exec (async-signal-safe): the signals this program ignores or
// holds back are given their default actions and let through again, as a program expects.
void default_signals_for_child();

// Runs the program file with no arguments and waits for it. Interrupt and quit keys typed
// meanwhile go to the program, not to the caller.
int run_and_wait(const std::string& host_path);

}  // namespace platform
