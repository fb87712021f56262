// A return with unsaved changes outlives a terminal that goes away: when the program is asked
// to end it keeps the return in its recovery file, and the next start offers to take it up.
#include <string>

#include "frame/form_loop.h"
#include "forms/registry.h"
#include "forms/storage_file.h"
#include "frame/frame.h"
#include "frame/options.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace frame {
namespace {

constexpr int kFrameScreen = 1;

}  // namespace

void end_on_request(Program& p, int /*signal*/) {
  // Line 24 is what stays in the terminal after the end: only what is said here.
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 24, 1, 24, 80);
  if (return_in_memory(p) && !p.session.saved) returns::save_recovery(p);
  // What the exit sequence does, but for the closing screen nobody may be there to see.
  write_options(p);
  forms::delete_temp_file(p);
}

void offer_recovery(Program& p) {
  std::string name = returns::find_recovery(p);
  if (name.empty()) return;
  std::string question = name == returns::kUnnamedRecovery
                             ? "A new return was not saved when the program stopped. Recover it?"
                             : "Return " + name + " was not saved when the program stopped. Recover it?";
  screen::set_attribute(p, p.screen.attr.screen);
  screen::draw_screen(p, kFrameScreen);
  // No: the file stays, and is offered again at the next start.
  if (!screen::ask_yes_no(p, question)) return;
  if (!prepare_temp_file(p, '2')) return;
  clear_return_state(p);
  if (!returns::load_recovery(p, name).ok()) return;
  form_loop(p, 0);
}

}  // namespace frame
