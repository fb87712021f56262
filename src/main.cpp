// Program entry: a command line command when the first argument names one, else the program on
// the real terminal, with drive C: as the program's own directory.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "frame/frame.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/terminal_console.h"
#include "frame/program.h"
#include "screen/screen.h"

namespace {

std::string executable_dir(const char* argv0) {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string path = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string(argv0);
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The text of a screen row as the terminal would show it, trailing blanks dropped.
std::string row_text(const Program& p, int row, int from_col) {
  std::string s;
  for (int c = from_col; c <= platform::kCols; ++c) s += static_cast<char>(p.console.cell(row, c).ch);
  return trimmed(s);
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = executable_dir(argv[0]);
  platform::ignore_file_size_signal();
  // A command works on files named from the caller's directory, so it stays there.
  if (argc > 1 && cli::wants_command_line(argv[1])) {
    const char* drives = std::getenv("CA94_DRIVES");
    return cli::run({argv + 1, argv + argc}, dir, drives ? drives : "", std::cout, std::cerr, isatty(2));
  }
  if (chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "ca94: cannot change to %s\n", dir.c_str());
    return 8;
  }
  std::unique_ptr<platform::TerminalBackend> backend;
  try {
    backend = std::make_unique<platform::TerminalBackend>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ca94: %s\n", e.what());
    return 1;
  }
  platform::install_terminal_restore_handlers();
  Program p(std::move(backend), std::make_unique<platform::HostClock>());
  p.fs.map_drive('C', dir);
  if (const char* drives = std::getenv("CA94_DRIVES")) frame::map_drives(p, drives);
  if (const char* printers = std::getenv("CA94_PRINTERS")) p.printers.map_from_setting(printers);

  std::vector<std::string> args;
  if (argc > 1) args.push_back(argv[1]);
  int code = frame::run(p, args);

  p.console.suspend();
  if (code == 0) {
    // The closing screen stays readable in the terminal once the full-screen mode has ended.
    for (const auto& line : frame::kClosingLines)
      std::printf("%*s%s\n\n", line.col - 1, "", line.text);
    // Out before the terminal backend is torn down, which may still write to the terminal.
    std::fflush(stdout);
  } else {
    std::fputs(p.exit_report.c_str(), stdout);
    std::fflush(stdout);
    std::string message = row_text(p, 24, 3);
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  }
  return code;
}
