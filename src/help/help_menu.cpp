#include "help/help.h"

#include "calc/calc_context.h"
#include "help/audit_report.h"
#include "help/help_printing.h"
#include "help/help_text.h"
#include "help/help_viewer.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace help {
namespace {

constexpr int kMenuScreen = 10;
constexpr int kLabelReturn = 4, kLabelPrint = 21;
constexpr const char* kFormHelp = "CA94.H94";
constexpr const char* kScreenHelp = "CASCRN1.H94";
constexpr const char* kPrintingHelp = "CASCRN2.H94";
constexpr int kPrintingPage = 4;

void show(Printing& out, int topic, const char* file, int page) {
  calc::CalcContext& p = out.c.p;
  HelpText text;
  if (!load_help_text(p, text, topic, file)) return;
  screen::clear_keys(p);
  screen::set_key(p, 2, kLabelPrint);
  screen::set_key(p, 10, kLabelReturn);
  screen::draw_key_bar(p);
  view_help(p, text, page, [&] { print_help_text(out, text); });
}

}  // namespace

void help_menu(Printing& out, int form, int page) {
  calc::CalcContext& p = out.c.p;
  screen::switch_screen_file(p, "CASCRN3.S94");
  screen::clear_keys(p);
  screen::set_key(p, 10, kLabelReturn);
  screen::add_active_key(p, key::kEsc);
  screen::draw_key_bar(p);
  screen::draw_screen(p, kMenuScreen);
  p.screen.remembered_choice = 0;
  // Every key comes back, so that one the menu does not take is refused with a message and the
  // menu stays for the next.
  for (bool chosen = false; !chosen;) {
    int k = screen::run_menu_selection(p, kMenuScreen, true);
    chosen = true;
    switch (k) {
      case '1':
        show(out, form, kFormHelp, page);
        break;
      case '2':
        audit_report(out);
        break;
      case '3':
      case '4':
      case '5':
      case '7':
      case '8':
        show(out, 0, kScreenHelp, k - '0' - 2);
        break;
      case '6':
        show(out, 0, kPrintingHelp, kPrintingPage);
        break;
      case key::kEsc:
      case 'Q':
      case 'q':
      case key::kF2:
      case key::kF10:
        break;
      default:
        screen::show_message(p, screen::Msg::kInvalidValue);
        chosen = false;
        break;
    }
  }
  screen::switch_screen_file(p, "CASCRN1.S94");
}

}  // namespace help
