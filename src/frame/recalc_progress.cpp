#include "frame/recalc_progress.h"

#include <cstdint>

#include "screen/screen_context.h"
#include "screen/screen.h"

namespace frame {
namespace {

// A result too large for its line shows as stars; line 24 says why.
constexpr const char* kOverflowMessage = "Computed amount exceeds Velkor limits";

}  // namespace

void show_recalc_progress(screen::ScreenContext& p, calc::RecalcProgress stage) {
  switch (stage) {
    case calc::RecalcProgress::kStarted:
      screen::set_attribute(p, static_cast<uint8_t>(p.screen.attr.message | 8));
      screen::clear_region(p, 0, 24, 1, 24, 80);
      screen::put_text(p, 24, 3, "Re-calculating..");
      p.console.flush();
      break;
    case calc::RecalcProgress::kFinished:
      screen::set_attribute(p, p.screen.attr.msgline);
      screen::clear_region(p, 0, 24, 1, 24, 80);
      break;
    case calc::RecalcProgress::kOverflowed:
      screen::show_error(p, kOverflowMessage);
      break;
  }
}

}  // namespace frame
