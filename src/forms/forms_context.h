// The context the forms engine works in: the screen layer's, the options, the return's session,
// the form table and the return in memory.
#pragma once

#include "forms/form_engine.h"
#include "forms/form_table.h"
#include "forms/options.h"
#include "forms/session_state.h"
#include "screen/screen_context.h"

namespace forms {

struct FormsContext : screen::ScreenContext {
  using ScreenContext::ScreenContext;

  Options options;
  SessionState session;
  FormTable form_table;
  FormEngine forms;
};

}  // namespace forms
