#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <sstream>

#include "platform/process.h"

namespace platform {
namespace {

// Bytes held before they are written: a device or a program gets the job in blocks.
constexpr size_t kHeldBytes = 4096;
// How long a port that takes no bytes is waited for before it counts as not ready.
constexpr int kPortWaitMs = 1000;
// The most of a program's first line that is kept (line 24 shows no more).
constexpr size_t kSaidLength = 76;

std::vector<std::string> split_blanks(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// In the child, between fork and exec: the pipe becomes standard input, standard output and
// error go to the kept file, nothing else of ours is inherited.
[[noreturn]] void exec_program(int read_fd, int said_fd, const std::vector<std::string>& words) {
  dup2(read_fd, 0);
  if (said_fd >= 0) {
    dup2(said_fd, 1);
    dup2(said_fd, 2);
  }
  close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
  default_signals_for_child();
  std::vector<char*> argv;
  for (const auto& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// One write. A program that has gone away makes it fail, not end this program: SIGPIPE is held
// back while writing and a pending one is taken off again.
ssize_t write_port(int fd, const char* data, size_t size) {
  sigset_t pipe_signal, old;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old);
  ssize_t n;
  while ((n = write(fd, data, size)) < 0 && errno == EINTR) {
  }
  int error = errno;
  if (n < 0 && error == EPIPE) {
    timespec zero{};
    sigtimedwait(&pipe_signal, nullptr, &zero);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  errno = error;
  return n;
}

// The first line of what the program wrote, its end of line dropped.
std::string first_line(int fd) {
  char buffer[kSaidLength];
  ssize_t n = pread(fd, buffer, sizeof buffer, 0);
  if (n <= 0) return std::string();
  std::string text(buffer, static_cast<size_t>(n));
  text = text.substr(0, text.find_first_of("\r\n"));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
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
  if (port.fd >= 0) return true;
  if (port.destination.empty()) return false;
  if (is_program(port.destination)) return start_program(port);
  // A pipe with no reader refuses at once (ENXIO) instead of waiting for one.
  port.fd = ::open(port.destination.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  return port.fd >= 0;
}

bool Printers::start_program(Port& port) {
  std::vector<std::string> words = split_blanks(port.destination.substr(1));
  if (words.empty()) return false;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  port.said_fd = memfd_create("ca94-printer-program", MFD_CLOEXEC);
  pid_t pid = fork();
  if (pid == 0) exec_program(fds[0], port.said_fd, words);
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    if (port.said_fd >= 0) close(port.said_fd);
    port.said_fd = -1;
    return false;
  }
  port.child = pid;
  port.fd = fds[1];
  return true;
}

bool Printers::write_held(Port& port, int wait_ms) {
  size_t done = 0;
  while (done < port.held.size()) {
    ssize_t n = write_port(port.fd, port.held.data() + done, port.held.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN) {
      port.failed = true;
      port.held.clear();
      return false;
    }
    pollfd ready{port.fd, POLLOUT, 0};
    int polled;
    while ((polled = poll(&ready, 1, wait_ms)) < 0 && errno == EINTR) {
    }
    if (polled <= 0) break;
  }
  port.held.erase(0, done);
  return port.held.empty();
}

uint8_t Printers::status(int port) {
  if (!mapped(port) || !open(ports_[port - 1])) return kPrinterTimeOut | kPrinterIoError;
  return kPrinterSelected | kPrinterNotBusy;
}

Delivery Printers::print_char(int port, uint8_t byte) {
  if (!mapped(port)) return Delivery::kLost;
  Port& p = ports_[port - 1];
  if (!open(p)) {
    p.failed = true;
    return Delivery::kLost;
  }
  if (p.held.size() >= kHeldBytes && !write_held(p, kPortWaitMs))
    return p.failed ? Delivery::kLost : Delivery::kNotReady;
  p.held.push_back(static_cast<char>(byte));
  return Delivery::kTaken;
}

bool Printers::finish(int port) {
  if (port < 1 || port > 4) return false;
  Port& p = ports_[port - 1];
  if (p.fd >= 0 && !write_held(p, kPortWaitMs)) p.failed = true;
  bool ok = !p.failed;
  p.held.clear();
  if (p.fd >= 0) {
    ok = close(p.fd) == 0 && ok;
    p.fd = -1;
  }
  if (p.child >= 0) {
    int status = 0;
    while (waitpid(p.child, &status, 0) < 0 && errno == EINTR) {
    }
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    p.child = -1;
    p.said = p.said_fd >= 0 ? first_line(p.said_fd) : std::string();
  }
  if (p.said_fd >= 0) {
    close(p.said_fd);
    p.said_fd = -1;
  }
  p.failed = false;
  return ok;
}

void Printers::abandon(int port) {
  if (port >= 1 && port <= 4) ports_[port - 1].held.clear();
  finish(port);
}

const std::string& Printers::program_said(int port) const {
  static const std::string kNothing;
  return port >= 1 && port <= 4 ? ports_[port - 1].said : kNothing;
}

}  // namespace platform
