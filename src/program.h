// The program context: everything a DOS program would keep in globals, in one object that a
// test can create afresh with a headless console, a fixed clock and its own drive table.
#pragma once

#include <memory>

#include "calc/recalc_state.h"
#include "calc/results.h"
#include "forms/form_engine.h"
#include "forms/form_table.h"
#include "forms/options.h"
#include "forms/session_state.h"
#include "frame/frame_state.h"
#include "frame/recalc_progress.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dosfs.h"
#include "platform/program_exit.h"
#include "returns/returns.h"
#include "screen/screen_state.h"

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
  forms::Options options;
  forms::SessionState session;
  forms::FormTable form_table;
  forms::FormEngine forms;
  calc::CrossFormResults results;
  calc::RecalcState recalc;
  returns::ReturnsState returns;
};
