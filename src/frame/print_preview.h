// The print preview: the pages a print job laid out in memory, shown one at a time on the
// screen before anything is sent.
#pragma once

#include <vector>

#include "print/printed_pages.h"

struct Program;

namespace frame {

// PgDn and PgUp turn the pages, Up and Down (and the wheel) scroll a page longer than the
// screen, Home and End go to its top and bottom, Esc or F10 leaves.
void show_print_preview(Program& p, const std::vector<print::PrintedPage>& pages);

}  // namespace frame
