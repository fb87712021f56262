// The help viewer: a framed window on the right of the screen that shows a loaded help text
// twenty lines at a time and moves through it line by line and page by page.
#pragma once

#include <cstddef>
#include <functional>

#include "help/help_text.h"

namespace screen {
struct ScreenContext;
}

namespace help {

// Draws up to twenty lines of the text from pos in the window, with the scroll bar and, once the
// text's end is shown, the end notice; returns the position after the last line drawn.
size_t draw_help_page(screen::ScreenContext& p, const HelpText& text, size_t pos);

// The viewer's key bar and keys, set by the caller before it draws the key bar.
void set_viewer_keys(screen::ScreenContext& p);
// Shows the text from the start of the page and moves through it until Esc or F10; F2 prints
// it and leaves the window as it is.
void view_help(screen::ScreenContext& p, const HelpText& text, int page, const std::function<void()>& print);

}  // namespace help
