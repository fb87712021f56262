// What the program gets from the host: the console, the clock, the drives and the printer ports. The lowest layer
// of the program context; each layer above adds its own state to it.
#pragma once

#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dosfs.h"
#include "platform/printer.h"

namespace platform {

struct Host {
  Host(std::unique_ptr<ConsoleBackend> backend, std::unique_ptr<Clock> clock_)
      : console(std::move(backend)), clock(std::move(clock_)) {}

  Console console;
  std::unique_ptr<Clock> clock;
  DosFs fs;
  Printers printers;
  // What the program prints on standard output once the terminal is restored, when it ends on
  // a fault of its own.
  std::string exit_report;
};

}  // namespace platform
