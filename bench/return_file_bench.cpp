// Saving and loading the largest return (support/largest_return.h), each against the least the
// host must do for the same bytes: a load against one open, read and close of the file, a save
// against writing the file new, flushing it, renaming it and flushing its directory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/storage_file.h"
#include "frame/frame.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "support/cli_run.h"
#include "support/largest_return.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct SavedLargestReturn {
  SavedLargestReturn() {
    testing_support::save_as(largest.fx, "LARGEST");
    host = (largest.fx.session.dir() / "LARGEST.CA4").string();
  }
  Program& p() { return largest.fx.p(); }
  testing_support::LargestReturn largest;
  std::string host;
};

double read_file_once(const std::string& host, std::vector<char>& buffer) {
  auto start = Clock::now();
  int fd = ::open(host.c_str(), O_RDONLY);
  ssize_t got = ::read(fd, buffer.data(), buffer.size());
  ::close(fd);
  benchmark::DoNotOptimize(got);
  return seconds_since(start);
}

void BM_LoadLargestReturn(benchmark::State& state) {
  SavedLargestReturn r;
  Program& p = r.p();
  std::vector<char> buffer(std::filesystem::file_size(r.host) + 1);
  double load = 0, read = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    // As the command line's workers load each return: the temp storage file emptied first.
    forms::empty_temp_file(p);
    benchmark::DoNotOptimize(returns::load_return_file(p, "C:\\LARGEST.CA4"));
    load += seconds_since(start);
    state.PauseTiming();
    read += read_file_once(r.host, buffer);
    state.ResumeTiming();
  }
  state.counters["copies"] = p.forms.last_copy + 1;
  state.counters["ratio_to_read"] = load / read;
}
BENCHMARK(BM_LoadLargestReturn)->Unit(benchmark::kMicrosecond);

double write_sync_rename(const std::string& dir, const std::vector<char>& bytes) {
  auto start = Clock::now();
  std::string temp = dir + "/COPY.$$$", final_name = dir + "/COPY.CA4";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
  ::fsync(fd);
  ::close(fd);
  ::rename(temp.c_str(), final_name.c_str());
  int dir_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  ::fsync(dir_fd);
  ::close(dir_fd);
  benchmark::DoNotOptimize(wrote);
  return seconds_since(start);
}

void BM_SaveLargestReturn(benchmark::State& state) {
  SavedLargestReturn r;
  Program& p = r.p();
  std::string dir = r.largest.fx.session.dir().string();
  std::vector<char> bytes(std::filesystem::file_size(r.host));
  std::vector<char> buffer(bytes.size() + 1);
  read_file_once(r.host, buffer);
  std::copy(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(bytes.size()), bytes.begin());
  double save = 0, fsync = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(returns::write_return(p, "C:\\BENCH.$$$", "C:\\BENCH.CA4"));
    save += seconds_since(start);
    state.PauseTiming();
    fsync += write_sync_rename(dir, bytes);
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["ratio_to_fsync"] = save / fsync;
}
BENCHMARK(BM_SaveLargestReturn)->Unit(benchmark::kMillisecond);

}  // namespace
