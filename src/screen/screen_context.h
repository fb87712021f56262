// The context the screen layer works in: the host and the screen's own state.
#pragma once

#include "platform/host.h"
#include "platform/program_exit.h"
#include "screen/screen_state.h"

namespace screen {

struct ScreenContext : platform::Host {
  using Host::Host;

  ScreenState screen;
};

}  // namespace screen
