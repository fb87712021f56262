// What line 24 shows while and after the return is recalculated.
#pragma once

#include "calc/recalc_state.h"

struct Program;

namespace frame {

void show_recalc_progress(Program& p, calc::RecalcProgress stage);

}  // namespace frame
