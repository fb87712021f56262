// Thrown to end the program with an exit code (a fatal message, or the exit sequence); the
// entry point catches it after the terminal has been restored.
#pragma once

#include <stdexcept>

struct ProgramExit : std::runtime_error {
  explicit ProgramExit(int c) : std::runtime_error("program exit"), code(c) {}
  int code;
};
