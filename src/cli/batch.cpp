#include "cli/batch.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/headless_console.h"
#include "platform/program_exit.h"

namespace cli {
namespace {

// A task that meets a question the headless console cannot answer, or a program error, ends
// for its file; the worker goes on with the next one, which starts from a fresh return.
FileResult run_guarded(Worker& worker, const ReturnFile& file, const FileTask& task) {
  try {
    return task(worker, file);
  } catch (const platform::InputExhausted&) {
    return failure("stopped at a question that needs the full screen: " + worker.message("no message"));
  } catch (const ProgramExit&) {
    return failure(worker.message("the program stopped"));
  } catch (const std::exception& e) {
    return failure(e.what());
  }
}

// The results wait in a ring of a few per worker, each for its turn in the files' order: a
// worker that would run further ahead of the file next to be written waits, so memory stays
// the same for any number of files.
class Batch {
 public:
  Batch(const FileList& files, size_t workers, const std::string& verb, Streams& streams,
        const FailureOutput& failure_output)
      : files_(files), window_(std::min(files.size(), workers * kResultsPerWorker)), results_(std::max<size_t>(window_, 1)),
        verb_(verb), streams_(streams), failure_output_(failure_output) {}

  void work(const Setup& setup, const FileTask& task) {
    Worker worker(setup);
    if (!worker.failure().empty()) {
      std::lock_guard lock(mutex_);
      start_failure_ = worker.failure();
      return;
    }
    for (;;) {
      size_t i;
      {
        std::unique_lock lock(mutex_);
        turn_.wait(lock, [&] { return next_file_ >= files_.size() || next_file_ < shown_ + window_; });
        if (next_file_ >= files_.size()) return;
        i = next_file_++;
      }
      ReturnFile file = files_.file(i);
      FileResult r = with_failure_output(run_guarded(worker, file, task), file);
      std::lock_guard lock(mutex_);
      results_[i % results_.size()] = std::move(r);
      ++done_;
      show_ready();
    }
  }

  // Files no worker could take, because none started.
  void fail_rest() {
    for (size_t i = next_file_; i < files_.size(); ++i) {
      results_[i % results_.size()] = with_failure_output(failure(start_failure_), files_.file(i));
      show_ready();
    }
  }

  void finish() {
    if (progress_width_ > 0) streams_.err << '\r' << std::string(progress_width_, ' ') << '\r' << std::flush;
  }

  int failed() const { return failed_; }

 private:
  static constexpr size_t kResultsPerWorker = 32;

  FileResult with_failure_output(FileResult r, const ReturnFile& file) const {
    if (!r.error.empty() && failure_output_) r.output = failure_output_(file, r.error);
    return r;
  }

  // Under the lock: writes the results that stand next in the files' order.
  void show_ready() {
    bool wrote = false;
    while (shown_ < files_.size() && results_[shown_ % results_.size()]) {
      std::optional<FileResult>& slot = results_[shown_ % results_.size()];
      const FileResult& r = *slot;
      if (!wrote) finish();
      wrote = true;
      streams_.out << r.output;
      streams_.err << r.notes;
      if (!r.error.empty()) {
        streams_.err << "ca94: " << files_.shown(shown_) << ": " << r.error << "\n";
        ++failed_;
      }
      slot.reset();
      ++shown_;
    }
    if (wrote) turn_.notify_all();
    streams_.out.flush();
    if (streams_.progress && shown_ < files_.size()) {
      std::string line = "ca94 " + verb_ + ": " + std::to_string(done_) + " of " + std::to_string(files_.size());
      progress_width_ = std::max(progress_width_, line.size());
      streams_.err << '\r' << line << std::flush;
    }
  }

  const FileList& files_;
  const size_t window_;
  std::vector<std::optional<FileResult>> results_;
  const std::string& verb_;
  Streams& streams_;
  const FailureOutput& failure_output_;
  std::mutex mutex_;
  std::condition_variable turn_;
  size_t next_file_ = 0, shown_ = 0, done_ = 0;
  size_t progress_width_ = 0;
  int failed_ = 0;
  std::string start_failure_;
};

}  // namespace

int run_batch(const FileList& files, int jobs, const Setup& setup, const FileTask& task,
              const std::string& verb, Streams& streams, const FailureOutput& failure_output) {
  size_t threads = std::clamp<size_t>(static_cast<size_t>(std::max(jobs, 1)), 1, std::max<size_t>(files.size(), 1));
  Batch batch(files, threads, verb, streams, failure_output);
  std::vector<std::thread> workers;
  for (size_t t = 0; t < threads; ++t) workers.emplace_back([&] { batch.work(setup, task); });
  for (std::thread& w : workers) w.join();
  batch.fail_rest();
  batch.finish();
  return batch.failed();
}

}  // namespace cli
