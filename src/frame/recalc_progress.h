// What line 24 shows while and after the return is recalculated.
#pragma once

#include "calc/recalc_state.h"

namespace screen {
struct ScreenContext;
}  // namespace screen

namespace frame {

void show_recalc_progress(screen::ScreenContext& p, calc::RecalcProgress stage);

}  // namespace frame
