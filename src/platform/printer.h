// The parallel printer ports LPT1 to LPT4. Each port goes where the setting CA94_PRINTERS maps it
// ("1=/dev/usb/lp0;2=|lp -o raw"): a file or device that the bytes are appended to, or a program
// (after "|", its arguments split at blanks, started directly without a shell) that takes them
// on its standard input. A port that is not mapped is a printer that is not ready. Nothing
// here waits for a port without end: a destination is opened without blocking (a pipe that
// nobody reads is not ready), and one that takes no bytes for a while is a printer that is
// not ready. What a program writes on its standard output and error is kept, never shown over
// the screen.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Status bits of a port, as the BIOS printer service reports them.
constexpr uint8_t kPrinterTimeOut = 0x01;
constexpr uint8_t kPrinterIoError = 0x08;
constexpr uint8_t kPrinterSelected = 0x10;
constexpr uint8_t kPrinterOutOfPaper = 0x20;
constexpr uint8_t kPrinterAcknowledge = 0x40;
constexpr uint8_t kPrinterNotBusy = 0x80;

// What became of a byte sent to a port.
enum class Delivery {
  kTaken,     // the port has it
  kNotReady,  // the port takes nothing now; the byte may be sent again
  kLost,      // the port failed; the job's output is incomplete
};

class Printers {
 public:
  Printers() = default;
  Printers(const Printers&) = delete;
  Printers& operator=(const Printers&) = delete;
  ~Printers();

  // Ports 1 to 4; a destination "|program args" is a program, anything else a file.
  void map_port(int port, const std::string& destination);
  void map_from_setting(const std::string& setting);
  bool mapped(int port) const;

  // The status byte of a port: time-out and I/O error when it is not mapped or its destination
  // cannot be opened.
  uint8_t status(int port);
  Delivery print_char(int port, uint8_t byte);
  // Ends the job on a port: what is held is sent (waiting no longer than for a byte), the file
  // closed, the program's input closed and the program waited for. False when some output of
  // the job was lost.
  bool finish(int port);
  // Ends the job on a port as finish does, but what is still held is dropped.
  void abandon(int port);
  // The first line that the program of the port's last finished job wrote on its standard
  // output or error; empty when it wrote nothing (or the port is not a program).
  const std::string& program_said(int port) const;

 private:
  struct Port {
    std::string destination;  // empty: not mapped
    int fd = -1;              // the file, device or the program's input
    pid_t child = -1;
    int said_fd = -1;         // where the program's output and errors go
    std::string held;         // bytes not yet written
    std::string said;
    bool failed = false;
  };
  bool open(Port& port);
  bool start_program(Port& port);
  // Writes out what is held, waiting up to the wait for the port to take it; false when some
  // of it is still held.
  bool write_held(Port& port, int wait_ms);
  static bool is_program(const std::string& destination) { return !destination.empty() && destination[0] == '|'; }

  std::array<Port, 4> ports_;
};

}  // namespace platform
