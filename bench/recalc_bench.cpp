// Recalculating the largest return (support/largest_return.h): a full recalculation against one
// pass over as many bytes as its records, and the redraw after a keystroke on the main form.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "program.h"
#include "support/largest_return.h"

namespace {

using testing_support::LargestReturn;

// The bytes of the return's records in memory: the main form's, the working area and home
// blocks of the other forms, and the swapped-out copies'.
size_t record_bytes(const Program& p) {
  size_t n = p.forms.main_record.size() + p.forms.working_area.size() + p.forms.swapped_records.size();
  for (const auto& block : p.forms.home_blocks) n += block.size();
  return n;
}

// One pass that reads and writes every byte of as many bytes as the return's records.
double pass_seconds(std::vector<uint8_t>& bytes) {
  auto start = std::chrono::steady_clock::now();
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(b * 3 + 1);
  benchmark::DoNotOptimize(bytes.data());
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_RecalcAllLargestReturn(benchmark::State& state) {
  LargestReturn r;
  Program& p = r.fx.p();
  std::vector<uint8_t> bytes(record_bytes(p));
  double recalc = 0, pass = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    calc::recalc_all(p);
    recalc += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    pass += pass_seconds(bytes);
    state.ResumeTiming();
  }
  state.counters["copies"] = p.forms.last_copy + 1;
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["ratio_to_pass"] = recalc / pass;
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
