// The program started on a pseudo-terminal of 80 by 25 until its main menu shows, then "Q":
// the CPU time it took, against a program that only opens and closes the same curses screen on
// the same kind of terminal.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kMainMenu = "MAIN MENU";

double seconds_of(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// Runs the program on a new pseudo-terminal; once its output shows `wait_for` (nothing: at
// once), `keys` are typed. The CPU time of the program, user and system; negative when it did
// not end well.
double cpu_of_run(const char* program, const std::string& wait_for, const std::string& keys) {
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child == 0) {
    setenv("TERM", "xterm", 1);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child < 0) return -1;
  std::string seen;
  bool typed = false;
  char buffer[4096];
  for (;;) {
    if (!typed && seen.find(wait_for) != std::string::npos) {
      typed = write(master, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
      seen.clear();
    }
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (!typed) seen.append(buffer, static_cast<size_t>(n));
  }
  int status = 0;
  rusage usage{};
  pid_t ended = wait4(child, &status, 0, &usage);
  close(master);
  if (ended != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || (!keys.empty() && !typed)) return -1;
  return seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
}

void BM_StartUpToMainMenu(benchmark::State& state) {
  double program = 0, empty = 0;
  for (auto _ : state) {
    double run = cpu_of_run(CA94_PROGRAM_DIR "/ca94", kMainMenu, "Q");
    double reference = cpu_of_run(CA94_EMPTY_SCREEN, "", "");
    if (run < 0 || reference < 0) {
      state.SkipWithError("a program did not start and end on the pseudo-terminal");
      return;
    }
    program += run;
    empty += reference;
    state.SetIterationTime(run);
  }
  state.counters["empty_screen_ms"] = empty / static_cast<double>(state.iterations()) * 1e3;
  state.counters["ratio_to_empty_screen"] = program / empty;
}
BENCHMARK(BM_StartUpToMainMenu)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
