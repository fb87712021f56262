// Saving and loading the largest return: every line of the main form filled and the statement
// form at its copy limit, each statement full. Goal: each well under 5 ms.
#include <benchmark/benchmark.h>

#include <cstring>

#include "forms/formhdlr.h"
#include "support/fill_form.h"
#include "frame/frame.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "support/return_fixture.h"

namespace {

using testing_support::fill_loaded_form;

struct MaximalReturn {
  MaximalReturn() {
    Program& p = fx.p();
    fill_loaded_form(p, 12345);
    int amount_line = fx.line_of_type('$');
    int limit = p.form_table[28].max_copies;
    for (int k = 0; k < limit && p.forms.last_copy < forms::kMaxCopies - 1; ++k) {
      int c = forms::add_copy(p, 28, 0, amount_line);
      fx.open_copy(c);
      fill_loaded_form(p, 12345);
      forms::load_form(p, 1);
    }
    p.session.return_file_name = "MAXIMAL ";
    returns::save_return(p);
  }
  testing_support::ReturnFixture fx;
};

void BM_SaveMaximalReturn(benchmark::State& state) {
  MaximalReturn m;
  Program& p = m.fx.p();
  for (auto _ : state) benchmark::DoNotOptimize(returns::write_return(p, "C:\\BENCH.$$$", "C:\\BENCH.CA4"));
}
BENCHMARK(BM_SaveMaximalReturn)->Unit(benchmark::kMillisecond);

void BM_LoadMaximalReturn(benchmark::State& state) {
  MaximalReturn m;
  Program& p = m.fx.p();
  for (auto _ : state) {
    frame::prepare_temp_file(p, '2');
    p.session.return_file_name = "MAXIMAL ";
    benchmark::DoNotOptimize(returns::load_return(p));
  }
}
BENCHMARK(BM_LoadMaximalReturn)->Unit(benchmark::kMillisecond);

}  // namespace
