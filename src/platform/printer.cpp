#include "platform/printer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <sstream>

#include "platform/process.h"

namespace platform {
namespace {

std::vector<std::string> split_blanks(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// In the child, between fork and exec: the pipe becomes standard input, nothing else of ours
// is inherited.
[[noreturn]] void exec_program(int read_fd, const std::vector<std::string>& words) {
  dup2(read_fd, 0);
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  default_signals_for_child();
  std::vector<char*> argv;
  for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// A write to a program that has gone away must fail, not end this program: SIGPIPE is held
// back while writing and a pending one is taken off again.
bool write_to_pipe(int fd, uint8_t byte) {
  sigset_t pipe_signal, old;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old);
  ssize_t n;
  while ((n = write(fd, &byte, 1)) < 0 && errno == EINTR) {
  }
  if (n < 0 && errno == EPIPE) {
    timespec zero{};
    sigtimedwait(&pipe_signal, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return n == 1;
}

}  // namespace

Printers::~Printers() {
  for (int port = 1; port <= 4; ++port) finish(port);
}

void Printers::map_port(int port, const std::string& destination) {
  if (port < 1 || port > 4) return;
  finish(port);
  ports_[port - 1].destination = destination;
}

void Printers::map_from_setting(const std::string& setting) {
  size_t start = 0;
  while (start <= setting.size()) {
    size_t end = setting.find(';', start);
    if (end == std::string::npos) end = setting.size();
    std::string item = setting.substr(start, end - start);
    if (item.size() >= 3 && item[1] == '=' && item[0] >= '1' && item[0] <= '4') map_port(item[0] - '0', item.substr(2));
    start = end + 1;
  }
}

bool Printers::mapped(int port) const { return port >= 1 && port <= 4 && !ports_[port - 1].destination.empty(); }

bool Printers::open(Port& port) {
  if (port.file || port.pipe_fd >= 0) return true;
  if (port.destination.empty()) return false;
  if (!is_program(port.destination)) {
    port.file = std::fopen(port.destination.c_str(), "ab");
    return port.file != nullptr;
  }
  std::vector<std::string> words = split_blanks(port.destination.substr(1));
  if (words.empty()) return false;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) exec_program(fds[0], words);
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    return false;
  }
  port.child = pid;
  port.pipe_fd = fds[1];
  return true;
}

uint8_t Printers::status(int port) {
  if (!mapped(port) || !open(ports_[port - 1])) return kPrinterTimeOut | kPrinterIoError;
  return kPrinterSelected | kPrinterNotBusy;
}

bool Printers::print_char(int port, uint8_t byte) {
  if (!mapped(port)) return false;
  Port& p = ports_[port - 1];
  bool ok = open(p) && (p.file ? std::fputc(byte, p.file) != EOF : write_to_pipe(p.pipe_fd, byte));
  if (!ok) p.failed = true;
  return ok;
}

bool Printers::finish(int port) {
  if (port < 1 || port > 4) return false;
  Port& p = ports_[port - 1];
  bool ok = !p.failed;
  if (p.file) {
    ok = std::fclose(p.file) == 0 && ok;
    p.file = nullptr;
  }
  if (p.pipe_fd >= 0) {
    close(p.pipe_fd);
    p.pipe_fd = -1;
    int status = 0;
    while (waitpid(p.child, &status, 0) < 0 && errno == EINTR) {
    }
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    p.child = -1;
  }
  p.failed = false;
  return ok;
}

}  // namespace platform
