// The command line's print of 100 largest returns to PDF files (bench/varied_returns.h), with
// one worker per processor and with four, each against one worker in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "varied_returns.h"

namespace {

using bench_support::processors;
using bench_support::VariedReturns;

constexpr int kReturns = 100;

// Seconds for printing every return to its PDF file; false when one failed.
bool print_all(VariedReturns& returns, int jobs, double& seconds) {
  std::ostringstream out, err;
  auto start = std::chrono::steady_clock::now();
  int status = cli::run({"print", "--pdf", "-j", std::to_string(jobs), returns.dir.string()},
                        returns.largest.fx.session.dir().string(), "", out, err, false);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return status == 0;
}

void BM_PrintPdfReturns(benchmark::State& state) {
  VariedReturns returns(kReturns);
  const int jobs = static_cast<int>(state.range(0));
  double total = 0;
  for (auto _ : state) {
    double seconds = 0;
    if (!print_all(returns, jobs, seconds)) state.SkipWithError("a return was not printed");
    total += seconds;
    state.SetIterationTime(seconds);
  }
  double one = 0;
  print_all(returns, 1, one);
  state.counters["threads"] = jobs;
  state.counters["ratio_to_one_thread"] = one / (total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PrintPdfReturns)->Arg(processors())->Arg(4)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
