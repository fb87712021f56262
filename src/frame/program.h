// The program context: everything a DOS program would keep in globals, in one object that a
// test can create afresh with a headless console, a fixed clock and its own drive table. Each
// layer's context adds that layer's state to the one below; a layer's functions take their own
// layer's context, so a layer sees only its own state and the state below it.
#pragma once

#include <memory>

#include "frame/frame_state.h"
#include "frame/print_menu.h"
#include "frame/recalc_progress.h"
#include "returns/returns_context.h"

struct Program : returns::ReturnsContext {
  Program(std::unique_ptr<platform::ConsoleBackend> backend, std::unique_ptr<platform::Clock> clock_)
      : ReturnsContext(std::move(backend), std::move(clock_)) {
    recalc.progress = frame::show_recalc_progress;
    print.report = frame::show_print_report;
  }

  frame::FrameState frame;
  print::PrintState print;
};
