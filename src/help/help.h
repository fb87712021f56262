// Help for the form being worked on and for the program's screens, through a small menu; the
// calculator (help/calculator.h).
#pragma once

namespace calc {
struct CalcContext;
}

namespace help {

// F1 in a form: the help menu. form is the form being shown and page its page, where its topic
// opens.
void help_menu(calc::CalcContext& p, int form, int page);

}  // namespace help
