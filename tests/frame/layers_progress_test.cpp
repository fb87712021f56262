// The computations never draw: a recalculation tells its progress and an overflow through the
// callback that the frame sets, and the screen shows only what that callback draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "support/session.h"

using calc::RecalcProgress;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;

struct Recorded {
  std::vector<RecalcProgress> stages;
  std::string message_line;  // line 24 as it stood when the callback was told
};

// A new Form 540 return in a program started on the real data files.
Program& start_form_540(Session& s) {
  Program& p = s.program();
  frame::start_up(p, {});
  frame::prepare_temp_file(p, '1');
  frame::clear_return_state(p);
  s.keys().push_key(key::kEsc);  // leave the form loop new_return starts
  frame::new_return(p, forms::kForm540);
  return p;
}

// Its progress recorded instead of shown.
struct Return {
  Return() : p(start_form_540(s)) {
    p.recalc.progress = [this](calc::CalcContext&, RecalcProgress stage) {
      seen.stages.push_back(stage);
      seen.message_line = s.text(24);
    };
  }
  void enter(int line, int32_t amount) { forms::set_amount(calc::Lines::main_form(p).place(line), amount); }
  Session s;
  Program& p;
  Recorded seen;
};

TEST(LayersProgress, ARecalculationReportsThroughTheCallbackAndDrawsNothingItself) {
  struct Case {
    const char* what;
    bool whole;        // recalc_all, else recalc_from the main form
    int32_t federal_agi;
    std::vector<RecalcProgress> stages;
  } cases[] = {
      {"the whole return", true, 100, {RecalcProgress::kStarted, RecalcProgress::kFinished}},
      {"the whole return, overflowing", true, std::numeric_limits<int32_t>::max(),
       {RecalcProgress::kStarted, RecalcProgress::kFinished, RecalcProgress::kOverflowed}},
      {"one copy", false, 100, {}},
      {"one copy, overflowing", false, std::numeric_limits<int32_t>::max(), {RecalcProgress::kOverflowed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Return r;
    r.enter(form540::kFederalAgi, c.federal_agi);
    r.enter(form540::kAdditions, c.federal_agi);
    std::string before = r.s.text(24);
    if (c.whole) {
      calc::recalc_all(r.p);
    } else {
      calc::recalc_from(r.p, 0);
    }
    EXPECT_EQ(r.seen.stages, c.stages);
    if (!c.stages.empty()) EXPECT_EQ(r.seen.message_line, before);
    EXPECT_EQ(r.s.text(24), before);
  }
}

// The frame's callback, which the program installs when it is made, shows the recalculation on line 24 while it
// runs and clears the line after it.
TEST(LayersProgress, TheFrameShowsTheRecalculationOnTheMessageLine) {
  Session s;
  Program& p = start_form_540(s);
  std::string while_running;
  auto installed = p.recalc.progress;
  p.recalc.progress = [&](calc::CalcContext& c, RecalcProgress stage) {
    installed(c, stage);
    if (stage == RecalcProgress::kStarted) while_running = s.text(24);
  };
  calc::recalc_all(p);
  EXPECT_EQ(while_running, "  Re-calculating.." + std::string(62, ' '));
  EXPECT_EQ(s.text(24), std::string(80, ' '));
}

}  // namespace
