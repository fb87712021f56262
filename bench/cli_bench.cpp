// The command line's recalc over a directory of 1,000 copies of the largest return
// (support/largest_return.h): each loaded, recalculated and saved back through the atomic save.
// Goal: under one second with one worker thread per processor; the ratio to one thread is
// reported as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch.h"
#include "cli/commands.h"
#include "support/cli_run.h"
#include "support/largest_return.h"

namespace {

constexpr int kReturns = 1000;

struct ThousandReturns {
  ThousandReturns() {
    testing_support::save_as(largest.fx, "LARGEST");
    std::filesystem::path dir = largest.fx.session.dir() / "CLIENTS";
    std::filesystem::create_directory(dir);
    for (int k = 0; k < kReturns; ++k) {
      std::filesystem::path file = dir / ("R" + std::to_string(1000 + k) + ".CA4");
      std::filesystem::copy_file(largest.fx.session.dir() / "LARGEST.CA4", file);
      paths.push_back(file.string());
    }
    files = cli::return_files(paths).files;
    setup.program_dir = largest.fx.session.dir().string();
  }

  // Seconds for one recalc of every file; false when a file failed.
  bool recalc(int jobs, double& seconds) {
    std::ostringstream out, err;
    cli::Streams streams{out, err, false};
    auto start = std::chrono::steady_clock::now();
    auto recalc_text = [](cli::Worker& w, const cli::ReturnFile& f) {
      return cli::recalc_return(w, f, cli::Output::kText);
    };
    int failed = cli::run_batch(files, jobs, setup, recalc_text, "recalc", streams);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return failed == 0;
  }

  testing_support::LargestReturn largest;
  std::vector<std::string> paths;
  std::vector<cli::ReturnFile> files;
  cli::Setup setup;
};

int processors() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void BM_Recalc1000LargestReturns(benchmark::State& state) {
  ThousandReturns returns;
  const int jobs = static_cast<int>(state.range(0));
  double total = 0;
  for (auto _ : state) {
    double seconds = 0;
    if (!returns.recalc(jobs, seconds)) state.SkipWithError("a return was not recalculated");
    total += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["threads"] = jobs;
  if (jobs > 1) {
    double one = 0;
    returns.recalc(1, one);
    state.counters["ratio_to_one_thread"] = one / (total / static_cast<double>(state.iterations()));
  }
}
BENCHMARK(BM_Recalc1000LargestReturns)->Arg(processors())->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
