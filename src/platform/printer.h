// The parallel printer ports LPT1 to LPT4. Each port goes where the setting CA94_PRINTERS maps it
// ("1=/dev/usb/lp0;2=|lp -o raw"): a file or device that the bytes are appended to, or a program
// (after "|", its arguments split at blanks, started directly without a shell) that takes them
// on its standard input. A port that is not mapped is a printer that is not ready.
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
  // Sends one byte; false when it could not be delivered (the job's output is then incomplete).
  bool print_char(int port, uint8_t byte);
  // Ends the job on a port: the file is flushed and closed, the program's input closed and the
  // program waited for. False when some output of the job was lost.
  bool finish(int port);

 private:
  struct Port {
    std::string destination;  // empty: not mapped
    std::FILE* file = nullptr;
    int pipe_fd = -1;
    pid_t child = -1;
    bool failed = false;
  };
  bool open(Port& port);
  static bool is_program(const std::string& destination) { return !destination.empty() && destination[0] == '|'; }

  std::array<Port, 4> ports_;
};

}  // namespace platform
