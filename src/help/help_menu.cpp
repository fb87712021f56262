#include "help/help.h"

#include "calc/calc_context.h"
#include "help/audit_report.h"
#include "help/help_printing.h"
#include "help/help_text.h"
#include "help/help_viewer.h"
#include "screen/key_map.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace help {
namespace {

constexpr int kMenuScreen = 10;
// kInvalid: a key the menu has no row for.
enum class Action { kFormHelp, kAuditReport, kScreenHelp, kPrintingHelp, kLeave, kInvalid };
using screen::KeyBinding;
// The choices come back as their letters; the screens' help of choices 3 to 5, 7 and 8 opens at
// the page two below the choice's number.
constexpr KeyBinding<Action> kMenuKeys[] = {
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelReturn, .action = Action::kLeave},
    {.key = 'Q', .other_key = 'q', .action = Action::kLeave},
    {.key = '1', .action = Action::kFormHelp},
    {.key = '2', .action = Action::kAuditReport},
    {.key = '3', .action = Action::kScreenHelp},
    {.key = '4', .action = Action::kScreenHelp},
    {.key = '5', .action = Action::kScreenHelp},
    {.key = '6', .action = Action::kPrintingHelp},
    {.key = '7', .action = Action::kScreenHelp},
    {.key = '8', .action = Action::kScreenHelp},
};
constexpr const char* kFormHelp = "CA94.H94";
constexpr const char* kScreenHelp = "CASCRN1.H94";
constexpr const char* kPrintingHelp = "CASCRN2.H94";
constexpr int kPrintingPage = 4;

void show(Printing& out, int topic, const char* file, int page) {
  calc::CalcContext& p = out.c.p;
  HelpText text;
  if (!load_help_text(p, text, topic, file)) return;
  set_viewer_keys(p);
  screen::draw_key_bar(p);
  view_help(p, text, page, [&] { print_help_text(out, text); });
}

}  // namespace

void help_menu(Printing& out, int form, int page) {
  calc::CalcContext& p = out.c.p;
  screen::switch_screen_file(p, "CASCRN3.S94");
  screen::set_keys(p, kMenuKeys);
  screen::draw_key_bar(p);
  screen::draw_screen(p, kMenuScreen);
  p.screen.remembered_choice = 0;
  // Every key comes back, so that one the menu does not take is refused with a message and the
  // menu stays for the next.
  for (bool chosen = false; !chosen;) {
    int k = screen::run_menu_selection(p, kMenuScreen, true);
    const KeyBinding<Action>* row = screen::find_key(kMenuKeys, k);
    chosen = true;
    switch (row ? row->action : Action::kInvalid) {
      case Action::kFormHelp:
        show(out, form, kFormHelp, page);
        break;
      case Action::kAuditReport:
        audit_report(out);
        break;
      case Action::kScreenHelp:
        show(out, 0, kScreenHelp, k - '0' - 2);
        break;
      case Action::kPrintingHelp:
        show(out, 0, kPrintingHelp, kPrintingPage);
        break;
      case Action::kLeave:
        break;
      case Action::kInvalid:
        screen::show_message(p, screen::Msg::kInvalidValue);
        chosen = false;
        break;
    }
  }
  screen::switch_screen_file(p, "CASCRN1.S94");
}

}  // namespace help
