// Help for the form being worked on and for the program's screens, through a small menu; the
// audit report (help/audit_report.h); the calculator (help/calculator.h).
#pragma once

namespace help {

struct Printing;

// F1 in a form: the help menu. form is the form being shown and page its page, where its topic
// opens. The audit report (choice 2) loads the forms it checks: the caller loads its own form
// again after.
void help_menu(Printing& out, int form, int page);

}  // namespace help
