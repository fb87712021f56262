// Recalculating the largest return (support/largest_return.h). Goals: a full recalculation under
// 0.15 ms, the redraw after a keystroke on the main form under 2 ms.
#include <benchmark/benchmark.h>

#include <cstring>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "frame/program.h"
#include "support/largest_return.h"

namespace {

using testing_support::LargestReturn;

void BM_RecalcAllLargestReturn(benchmark::State& state) {
  LargestReturn r;
  Program& p = r.fx.p();
  for (auto _ : state) calc::recalc_all(p);
  state.counters["copies"] = p.forms.last_copy + 1;
}
BENCHMARK(BM_RecalcAllLargestReturn)->Unit(benchmark::kMicrosecond);

// What the form loop does when a changed line of the main form is left: recalculate from the
// main form, draw the page and the tax status.
void BM_KeystrokeRedrawOnMainForm(benchmark::State& state) {
  LargestReturn r;
  Program& p = r.fx.p();
  uint8_t* agi_place = p.forms.main_record.data() + forms::fixed_binding(1)[forms::f540::kFederalAgi].offset;
  int32_t agi = 5000000;
  for (auto _ : state) {
    forms::set_amount(agi_place, ++agi);
    calc::recalc_from(p, 0);
    forms::draw_page(p, 1, 1, true);
    forms::draw_tax_summary(p);
    p.console.flush();
  }
}
BENCHMARK(BM_KeystrokeRedrawOnMainForm)->Unit(benchmark::kMicrosecond);

}  // namespace
