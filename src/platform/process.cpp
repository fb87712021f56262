#include "platform/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

namespace platform {
namespace {

bool lack_of_resources(int error) { return error == ENOMEM || error == EAGAIN || error == E2BIG; }

// In the child, between fork and exec: only async-signal-safe calls. Reports errno through the
// pipe when the program cannot be started.
[[noreturn]] void start_child(const char* file, const char* dir, int report_fd) {
  default_signals_for_child();
  // The terminal and other files of ours are not the program's business.
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  int error = 0;
  if (chdir(dir) != 0) {
    error = errno;
  } else {
    char* const argv[] = {const_cast<char*>(file), nullptr};
    execv(file, argv);
    error = errno;
  }
  ssize_t written = write(report_fd, &error, sizeof error);
  (void)written;
  _exit(127);
}

}  // namespace

void ignore_file_size_signal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

void default_signals_for_child() {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  // Handlers go at exec by themselves; what is ignored would stay ignored.
  for (int sig : {SIGINT, SIGQUIT, SIGXFSZ}) sigaction(sig, &default_action, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
}

bool is_executable_file(const std::string& host_path) {
  struct stat st {};
  return ::stat(host_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(host_path.c_str(), X_OK) == 0;
}

int run_and_wait(const std::string& host_path) {
  std::error_code ec;
  std::filesystem::path program = std::filesystem::absolute(host_path, ec);
  if (ec) return kProgramNotStarted;
  std::string file = program.string();
  std::string dir = program.parent_path().string();

  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return lack_of_resources(errno) ? kNoResources : kProgramNotStarted;

  struct sigaction ignore {}, old_interrupt {}, old_quit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_interrupt);
  sigaction(SIGQUIT, &ignore, &old_quit);

  pid_t pid = fork();
  if (pid == 0) start_child(file.c_str(), dir.c_str(), report[1]);
  int fork_error = errno;
  close(report[1]);

  int result;
  if (pid < 0) {
    result = lack_of_resources(fork_error) ? kNoResources : kProgramNotStarted;
  } else {
    // The pipe closes at exec, so a report arrives only when the program did not start.
    int error = 0;
    ssize_t n;
    while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (n == static_cast<ssize_t>(sizeof error))
      result = lack_of_resources(error) ? kNoResources : kProgramNotStarted;
    else
      result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  close(report[0]);
  sigaction(SIGINT, &old_interrupt, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  return result;
}

}  // namespace platform
