#include "help/help.h"

#include "calc/calc_context.h"
#include "help/help_text.h"
#include "help/help_viewer.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace help {
namespace {

constexpr int kMenuScreen = 10;
constexpr int kLabelReturn = 4;
constexpr const char* kFormHelp = "CA94.H94";
constexpr const char* kScreenHelp = "CASCRN1.H94";
constexpr const char* kPrintingHelp = "CASCRN2.H94";
constexpr int kPrintingPage = 4;

void show(calc::CalcContext& p, int topic, const char* file, int page) {
  HelpText text;
  if (!load_help_text(p, text, topic, file)) return;
  screen::clear_keys(p);
  screen::set_key(p, 10, kLabelReturn);
  screen::draw_key_bar(p);
  view_help(p, text, page);
}

}  // namespace

void help_menu(calc::CalcContext& p, int form, int page) {
  screen::switch_screen_file(p, "CASCRN3.S94");
  screen::clear_keys(p);
  screen::set_key(p, 10, kLabelReturn);
  screen::add_active_key(p, key::kEsc);
  screen::draw_key_bar(p);
  screen::draw_screen(p, kMenuScreen);
  p.screen.remembered_choice = 0;
  int k = screen::run_menu(p, kMenuScreen);
  switch (k) {
    case '1':
      show(p, form, kFormHelp, page);
      break;
    case '3':
    case '4':
    case '5':
    case '7':
    case '8':
      show(p, 0, kScreenHelp, k - '0' - 2);
      break;
    case '6':
      show(p, 0, kPrintingHelp, kPrintingPage);
      break;
    case key::kEsc:
    case 'Q':
    case 'q':
    case key::kF2:
    case key::kF10:
      break;
    default:
      screen::show_message(p, screen::Msg::kInvalidValue);
      break;
  }
  screen::switch_screen_file(p, "CASCRN1.S94");
}

}  // namespace help
