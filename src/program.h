// The program context: everything a DOS program would keep in globals, in one object that a
// test can create afresh with a headless console, a fixed clock and its own drive table.
#pragma once

#include <memory>
#include <stdexcept>

#include "calc/recalc_state.h"
#include "calc/results.h"
#include "forms/form_engine.h"
#include "forms/form_table.h"
#include "frame/frame_state.h"
#include "frame/recalc_progress.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dosfs.h"
#include "returns/returns.h"
#include "screen/screen_state.h"

// Thrown to end the program with an exit code (a fatal message, or the exit sequence); the
// entry point catches it after the terminal has been restored.
struct ProgramExit : std::runtime_error {
  explicit ProgramExit(int c) : std::runtime_error("program exit"), code(c) {}
  int code;
};

struct Program {
  Program(std::unique_ptr<platform::ConsoleBackend> backend, std::unique_ptr<platform::Clock> clock_)
      : console(std::move(backend)), clock(std::move(clock_)) {
    recalc.progress = frame::show_recalc_progress;
  }

  platform::Console console;
  std::unique_ptr<platform::Clock> clock;
  platform::DosFs fs;
  screen::ScreenState screen;
  frame::FrameState frame;
  forms::FormTable form_table;
  forms::FormEngine forms;
  calc::CrossFormResults results;
  calc::RecalcState recalc;
  returns::ReturnsState returns;
};
