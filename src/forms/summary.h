// The summary of the return.
#pragma once

struct Program;

namespace forms {

// Alt-T: the summary of the return on the summary screen.
void summary_screen(Program& p);

}  // namespace forms
