// Recalculating the largest return: a Form 540 with the dependents statement, the estimated
// payments and the excess SDI worksheet (single-copy forms), and statements up to the copy limit
// (a multi-copy form whose copies swap through memory, mirrored in the temp storage file), every
// line filled. Goals: a full recalculation under 0.15 ms, the redraw after a keystroke on the
// main form under 2 ms.
#include <benchmark/benchmark.h>

#include <cstring>

#include "calc/recalc.h"
#include "fill_form.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "program.h"
#include "support/return_fixture.h"

namespace {

using bench_support::fill_loaded_form;

struct LargestReturn {
  LargestReturn() {
    Program& p = fx.p();
    fill_loaded_form(p, 12345);
    p.forms.main_record[forms::fixed_binding(1)[forms::f540::kFilingStatus].offset] = '2';
    for (int form : {25, 26, 27}) {
      int c = forms::add_copy_by_reference(p, form);
      fx.open_copy(c);
      fill_loaded_form(p, 2500);
      forms::load_form(p, 1);
    }
    int limit = p.form_table[28].max_copies;
    for (int k = 0; k < limit && p.forms.last_copy < forms::kMaxCopies - 1; ++k) {
      int c = forms::add_copy(p, 28, 0, forms::f540::kWithholding);
      fx.open_copy(c);
      fill_loaded_form(p, 100 + k);
      forms::load_form(p, 1);
    }
    calc::load_copy(p, 0);
  }
  testing_support::ReturnFixture fx;
};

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
