// The program's check over 1,000 largest returns (support/largest_return.h), each file
// different: every amount of one return moved by the file's number. Reported: the ratio of one
// worker's time to that of the workers run, and the peak memory checking 1,000 and 10,000 such
// files, which must stay flat.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "varied_returns.h"

namespace {

namespace fs = std::filesystem;
using bench_support::processors;
using bench_support::VariedReturns;

constexpr int kReturns = 1000;
constexpr int kManyReturns = 10000;

struct CheckRun {
  double seconds = 0;
  long peak_kib = 0;
  bool ok = false;
};

// The program, as a user runs it, checking the returns of a directory with that many workers:
// its time and its peak resident memory.
CheckRun check(const fs::path& dir, int jobs) {
  CheckRun run;
  std::string workers = std::to_string(jobs);
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execl(CA94_PROGRAM_DIR "/ca94", "ca94", "check", "-j", workers.c_str(), dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  run.ok = child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peak_kib = usage.ru_maxrss;
  return run;
}

void BM_CheckLargestReturns(benchmark::State& state) {
  VariedReturns returns(kReturns);
  const int jobs = static_cast<int>(state.range(0));
  double total = 0;
  for (auto _ : state) {
    CheckRun run = check(returns.dir, jobs);
    if (!run.ok) state.SkipWithError("a return was not checked");
    total += run.seconds;
    state.SetIterationTime(run.seconds);
  }
  double one = 0;
  for (int k = 0; k < 3; ++k) one += check(returns.dir, 1).seconds / 3;
  state.counters["threads"] = jobs;
  state.counters["ratio_to_one_thread"] = one / (total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CheckLargestReturns)->Arg(processors())->Arg(4)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_CheckPeakMemory(benchmark::State& state) {
  VariedReturns few(kReturns), many(kManyReturns);
  CheckRun few_run, many_run;
  for (auto _ : state) {
    few_run = check(few.dir, processors());
    many_run = check(many.dir, processors());
    if (!few_run.ok || !many_run.ok) state.SkipWithError("the check failed");
  }
  state.counters["peak_kib_1000"] = static_cast<double>(few_run.peak_kib);
  state.counters["peak_kib_10000"] = static_cast<double>(many_run.peak_kib);
  state.counters["rss_ratio"] = static_cast<double>(many_run.peak_kib) / static_cast<double>(few_run.peak_kib);
}
BENCHMARK(BM_CheckPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
