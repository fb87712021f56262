// The summary of the return.
#pragma once

namespace forms {

struct FormsContext;

// Alt-T: the summary of the return on the summary screen.
void summary_screen(FormsContext& p);

}  // namespace forms
