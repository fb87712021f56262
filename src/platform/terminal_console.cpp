#include "platform/terminal_console.h"

// Wide-character curses, as functions: its macros (timeout, bell ...) clash with our names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/cp437.h"
#include "platform/terminfo_keys.h"

namespace platform {
namespace {

// How long an Esc waits for the rest of a sequence before it counts as the Esc key.
constexpr std::chrono::milliseconds kEscDelay{50};

constexpr char kTooSmallNotice[] = "Please enlarge the terminal to 80x25";

// The PC's colour numbers in curses terms (the PC has blue where ANSI has red).
constexpr short kPcToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                  COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// How light each PC colour looks, for choosing reverse video on a terminal without colours.
constexpr int kPcGrey[8] = {0, 1, 4, 5, 2, 3, 6, 7};

// Signal handlers can reach only process-wide state, so what they need lives here: the
// reset bytes captured while the terminal was taken, and the self-pipe for window changes.
// A single TerminalBackend owns the terminal at a time.
struct RestoreState {
  volatile sig_atomic_t active = 0;  // the terminal is in curses mode now
  int fd = -1;
  char reset[256] = {};
  size_t reset_length = 0;
  termios mode{};
  bool have_mode = false;
};

RestoreState g_restore;
volatile sig_atomic_t g_wake_fd = -1;
volatile sig_atomic_t g_end_signal = 0;  // the signal that asked the program to end
volatile sig_atomic_t g_take_back = 0;   // the program was stopped and continued: retake the terminal

// Ctrl-Z: raw mode turns the terminal's own suspend character off, so it arrives as a key.
constexpr int kSuspendKey = 26;

// Async-signal-safe: write(2) and tcsetattr only.
void restore_terminal_now() {
  if (!g_restore.active) return;
  g_restore.active = 0;
  size_t done = 0;
  while (done < g_restore.reset_length) {
    ssize_t n = write(g_restore.fd, g_restore.reset + done, g_restore.reset_length - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (g_restore.have_mode) tcsetattr(g_restore.fd, TCSANOW, &g_restore.mode);
}

void on_fatal_signal(int sig) {
  restore_terminal_now();
  // The handler was installed with SA_RESETHAND: the re-raised signal takes its default action
  // as soon as this handler returns.
  raise(sig);
}

// Async-signal-safe: wakes a key wait through the self-pipe.
void wake_key_wait() {
  int fd = g_wake_fd;
  if (fd >= 0) {
    char byte = 'w';
    ssize_t ignored = write(fd, &byte, 1);
    (void)ignored;
  }
}

void on_window_change(int) {
  int saved = errno;
  wake_key_wait();
  errno = saved;
}

// The request is left to the key wait. A hangup often comes twice (from the terminal and from
// the kernel when the session ends): later requests change nothing.
void on_end_signal(int sig) {
  int saved = errno;
  if (g_end_signal == 0) g_end_signal = sig;
  wake_key_wait();
  errno = saved;
}

// Stopping: the terminal goes back to the shell first, then the default action stops the
// process; once continued, the key wait takes the terminal back. A process group that no shell
// controls is never stopped (the system discards the signal), and the program just goes on.
void on_stop_signal(int sig) {
  int saved = errno;
  bool taken = g_restore.active;
  restore_terminal_now();
  struct sigaction stop {}, mine {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(sig, &stop, &mine);
  raise(sig);
  sigset_t pending;
  sigemptyset(&pending);
  sigaddset(&pending, sig);
  // The signal is held while its handler runs: letting it through stops the process here.
  sigprocmask(SIG_UNBLOCK, &pending, nullptr);
  sigprocmask(SIG_BLOCK, &pending, nullptr);
  sigaction(sig, &mine, nullptr);
  if (taken) {
    g_take_back = 1;
    wake_key_wait();
  }
  errno = saved;
}

// A stop the program could not see coming (SIGSTOP) may leave the terminal in any state.
void on_continue(int) {
  int saved = errno;
  if (g_restore.active) {
    g_take_back = 1;
    wake_key_wait();
  }
  errno = saved;
}

void append_capability(const char* name) {
  const char* text = terminfo_string(name);
  if (text == nullptr) return;
  size_t length = std::strlen(text);
  if (g_restore.reset_length + length > sizeof g_restore.reset) return;
  std::memcpy(g_restore.reset + g_restore.reset_length, text, length);
  g_restore.reset_length += length;
}

// The mouse is asked for only where the terminal's entry says it reports xterm-style (its
// kmous string begins Esc [): the reports then come in with the key bytes and are decoded with
// them. Elsewhere nothing is asked and the keys work alone.
bool reports_mouse() {
  const char* text = terminfo_string("kmous");
  return text != nullptr && std::strncmp(text, "\033[", 2) == 0;
}

// The string that turns the reports off again, for the restore on a fatal signal.
void append_mouse_off() {
  const char* xm = terminfo_string("XM");
  const char* off = xm != nullptr ? tiparm(xm, 0) : "\033[?1000l";
  if (off == nullptr) return;
  size_t length = std::strlen(off);
  if (g_restore.reset_length + length > sizeof g_restore.reset) return;
  std::memcpy(g_restore.reset + g_restore.reset_length, off, length);
  g_restore.reset_length += length;
}

// ncursesw draws Unicode only under a UTF-8 character type; a bare C locale (common in
// containers and under tmux started without LANG) gets C.UTF-8 instead.
void use_utf8_ctype() {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  if (std::strcmp(codeset, "ANSI_X3.4-1968") == 0 || std::strcmp(codeset, "ASCII") == 0)
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalBackend::TerminalBackend() {
  use_utf8_ctype();

  FILE* in = stdin;
  FILE* out = stdout;
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    tty_ = std::fopen("/dev/tty", "r+");
    if (tty_ == nullptr) throw std::runtime_error("no terminal to run on");
    in = out = tty_;
  }
  in_fd_ = fileno(in);
  out_fd_ = fileno(out);

  termios shell_mode{};
  bool have_mode = tcgetattr(in_fd_, &shell_mode) == 0;

  screen_ = newterm(nullptr, out, in);
  if (screen_ == nullptr) {
    if (tty_ != nullptr) std::fclose(tty_);
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use terminal type ") + (term ? term : "(unset)"));
  }
  set_term(static_cast<SCREEN*>(screen_));
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  // Keys are read from the descriptor and decoded here, never by curses, with the terminal's
  // own key strings added to the built-in ones; and curses must not cut an update short because
  // input is waiting. With the keypad off curses sends rmkx, keeping the terminal in its normal
  // key mode.
  keypad(stdscr, FALSE);
  decoder_ = KeyDecoder(terminfo_keys());
  typeahead(-1);
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);

  colours_ = has_colors();
  if (colours_) {
    start_color();
    use_default_colors();
    sixteen_colours_ = COLORS >= 16;
  }
  blink_ = (termattrs() & A_BLINK) != 0;
  changed_cells_.emplace([this](uint8_t attr) { return look_of(attr); });

  g_restore.fd = out_fd_;
  g_restore.mode = shell_mode;
  g_restore.have_mode = have_mode;
  g_restore.reset_length = 0;
  append_capability("sgr0");
  append_capability("cnorm");
  append_capability("rmcup");
  // Curses sends the terminal's own string that turns the reports on, and turns them off when
  // the terminal is given back.
  if (reports_mouse() && mousemask(BUTTON1_PRESSED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr) != 0)
    append_mouse_off();
  g_restore.active = 1;

  int fds[2];
  if (pipe(fds) == 0) {
    for (int fd : fds) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    wake_read_fd_ = fds[0];
    wake_write_fd_ = fds[1];
    g_wake_fd = wake_write_fd_;
    struct sigaction action {};
    action.sa_handler = on_window_change;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &action, &old_winch_);
  }

  apply_size();
}

TerminalBackend::~TerminalBackend() {
  if (!suspended_) endwin();
  g_restore.active = 0;
  delscreen(static_cast<SCREEN*>(screen_));
  if (wake_read_fd_ >= 0) {
    sigaction(SIGWINCH, &old_winch_, nullptr);
    g_wake_fd = -1;
    close(wake_read_fd_);
    close(wake_write_fd_);
  }
  if (tty_ != nullptr) std::fclose(tty_);
}

void TerminalBackend::present(const CellGrid& cells, const CursorState& cursor) {
  wanted_ = cells;
  wanted_cursor_ = cursor;
  render();
}

bool TerminalBackend::take_back_after_stop() {
  if (!g_take_back) return false;
  g_take_back = 0;
  if (suspended_) return false;
  // What the shell left in the terminal is unknown: curses gives it up and takes it again,
  // with the program's modes, and every cell is drawn anew.
  suspend();
  resume();
  return true;
}

void TerminalBackend::render() {
  if (suspended_ || take_back_after_stop() || too_small_) return;
  if (shown_valid_ && changed_cells_->usable()) {
    if (send_changes()) return;
    // What curses last drew is no longer on the terminal: it draws every cell anew.
    shown_valid_ = false;
    clearok(curscr, TRUE);
  }
  if (!shown_valid_) erase();
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c)
      if (!shown_valid_ || wanted_[r][c] != shown_[r][c]) draw_cell(r, c, wanted_[r][c]);
  shown_ = wanted_;
  shown_cursor_ = wanted_cursor_;
  shown_valid_ = true;

  move(std::clamp(wanted_cursor_.row, 1, kRows) - 1, std::clamp(wanted_cursor_.col, 1, kCols) - 1);
  int visibility = wanted_cursor_.visible ? 1 : 0;
  if (visibility != cursor_shown_) {
    curs_set(visibility);
    cursor_shown_ = visibility;
  }
  refresh();
}

bool TerminalBackend::send_changes() {
  changes_.clear();
  if (!changed_cells_->encode(shown_, shown_cursor_, wanted_, wanted_cursor_, changes_)) return false;
  size_t done = 0;
  while (done < changes_.size()) {
    ssize_t n = write(out_fd_, changes_.data() + done, changes_.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{out_fd_, POLLOUT, 0};
      poll(&out, 1, -1);
    } else {
      break;  // the terminal is gone; the key wait reports it
    }
  }
  shown_ = wanted_;
  shown_cursor_ = wanted_cursor_;
  int visibility = wanted_cursor_.visible ? 1 : 0;
  if (visibility != cursor_shown_) {
    curs_set(visibility);
    cursor_shown_ = visibility;
  }
  return true;
}

CellLook TerminalBackend::look_of(uint8_t attr) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  CellLook look;
  if (colours_) {
    int curses_fg = kPcToCurses[fg & 7];
    if (fg & 8) {
      if (sixteen_colours_)
        curses_fg += 8;
      else
        look.bold = true;
    }
    // A terminal with too few pairs shows the rest in its default colours.
    if (colour_pair(curses_fg, kPcToCurses[bg]) != 0) {
      look.fg = static_cast<short>(curses_fg);
      look.bg = kPcToCurses[bg];
    }
  } else {
    look.reverse = kPcGrey[bg] > kPcGrey[fg & 7];
    look.bold = (fg & 8) != 0;
  }
  look.blink = (attr & 0x80) && blink_;
  return look;
}

void TerminalBackend::draw_cell(int row, int col, const Cell& cell) {
  CellLook look = look_of(cell.attr);
  attr_t attrs = A_NORMAL;
  if (look.bold) attrs |= A_BOLD;
  if (look.reverse) attrs |= A_REVERSE;
  if (look.blink) attrs |= A_BLINK;
  short pair = look.fg < 0 ? 0 : colour_pair(look.fg, look.bg);
  wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
  cchar_t glyph;
  setcchar(&glyph, text, attrs, pair, nullptr);
  // The bottom-right cell cannot advance the cursor and reports an error, but is drawn.
  mvadd_wch(row, col, &glyph);
}

short TerminalBackend::colour_pair(int fg, int bg) {
  auto found = pairs_.find({fg, bg});
  if (found != pairs_.end()) return found->second;
  int number = static_cast<int>(pairs_.size()) + 1;
  // A terminal with too few pairs shows the rest in its default colours.
  if (number >= COLOR_PAIRS) return 0;
  init_pair(static_cast<short>(number), static_cast<short>(fg), static_cast<short>(bg));
  pairs_.emplace(std::make_pair(fg, bg), static_cast<short>(number));
  return static_cast<short>(number);
}

void TerminalBackend::apply_size() {
  winsize size{};
  if (ioctl(out_fd_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS))
    resizeterm(size.ws_row, size.ws_col);
  too_small_ = LINES < kRows || COLS < kCols;
  shown_valid_ = false;
  clearok(curscr, TRUE);
  if (too_small_) {
    erase();
    mvaddnstr(0, 0, kTooSmallNotice, COLS);
    curs_set(0);
    cursor_shown_ = 0;
    refresh();
  } else {
    render();
  }
}

bool TerminalBackend::key_waiting() {
  while (!next_key_) {
    next_key_ = decoder_.next_key();
    if (!next_key_) return false;
    if (*next_key_ == KeyDecoder::kRefusedCharacter) {
      if (!too_small_) beep();
      next_key_.reset();
    } else if (*next_key_ == kSuspendKey) {
      next_key_.reset();
      // As the terminal's own suspend character does: the whole job stops.
      kill(0, SIGTSTP);
    }
  }
  return true;
}

void TerminalBackend::read_input() {
  uint8_t buffer[256];
  ssize_t n = read(in_fd_, buffer, sizeof buffer);
  if (n > 0) {
    for (ssize_t i = 0; i < n; ++i) decoder_.feed(buffer[i]);
    last_byte_ = Clock::now();
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // The terminal is gone (end of file or a read error): the same as a hangup.
  if (g_end_signal == 0) g_end_signal = SIGHUP;
}

bool TerminalBackend::wait_input(int timeout_ms) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  bool polled = false;
  for (;;) {
    if (g_end_signal != 0) return false;
    take_back_after_stop();
    if (key_waiting()) return true;
    Clock::time_point now = Clock::now();
    if (decoder_.pending_prefix() && now >= last_byte_ + kEscDelay) {
      decoder_.timeout();
      continue;
    }
    if (polled && timeout_ms >= 0 && now >= deadline) return false;

    int poll_ms = -1;
    auto until = [&](Clock::time_point wake) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(wake - now).count();
      int ms = static_cast<int>(std::max<decltype(left)>(left, 0));
      poll_ms = poll_ms < 0 ? ms : std::min(poll_ms, ms);
    };
    if (timeout_ms >= 0) until(deadline);
    if (decoder_.pending_prefix()) until(last_byte_ + kEscDelay);

    pollfd fds[2] = {{in_fd_, POLLIN, 0}, {wake_read_fd_, POLLIN, 0}};
    int ready = poll(fds, wake_read_fd_ >= 0 ? 2 : 1, poll_ms);
    polled = true;
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("cannot wait for terminal input");
    }
    if (wake_read_fd_ >= 0 && (fds[1].revents & POLLIN)) {
      char drained[64];
      while (read(wake_read_fd_, drained, sizeof drained) > 0) {
      }
      if (!suspended_ && !take_back_after_stop()) apply_size();
    }
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) read_input();
  }
}

int TerminalBackend::take_key() {
  while (!key_waiting()) wait_input(-1);
  int code = *next_key_;
  next_key_.reset();
  return code;
}

void TerminalBackend::bell() { beep(); }

int TerminalBackend::end_request() const { return g_end_signal; }

void TerminalBackend::suspend() {
  if (suspended_) return;
  g_restore.active = 0;
  endwin();
  suspended_ = true;
}

void TerminalBackend::resume() {
  if (!suspended_) return;
  suspended_ = false;
  refresh();
  g_restore.active = 1;
  cursor_shown_ = -1;
  apply_size();
}

void install_terminal_restore_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int sig : {SIGSEGV, SIGABRT}) {
    struct sigaction action {};
    action.sa_handler = on_fatal_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(sig, &action, nullptr);
  }
  constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
  for (int sig : kEndSignals) {
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    for (int other : kEndSignals) sigaddset(&action.sa_mask, other);
    sigaction(sig, &action, nullptr);
  }
  struct sigaction stop {};
  stop.sa_handler = on_stop_signal;
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &stop, nullptr);
  struct sigaction resume {};
  resume.sa_handler = on_continue;
  sigemptyset(&resume.sa_mask);
  resume.sa_flags = SA_RESTART;
  sigaction(SIGCONT, &resume, nullptr);
  // std::exit skips the destructors of objects still alive on the stack.
  std::atexit(restore_terminal_now);
}

}  // namespace platform
