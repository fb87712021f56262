// Running a command over many return files: worker threads, each with a program context of its
// own, take the files one after another; what each file gives is written in the files' order,
// results to the output and problems to the error stream, with a progress line on a terminal.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/return_files.h"
#include "cli/worker.h"

namespace cli {

struct Streams {
  std::ostream& out;
  std::ostream& err;
  bool progress = false;  // the error stream is a terminal
};

struct FileResult {
  std::string output;  // lines for the output
  std::string notes;   // lines for the error stream that are no failure
  std::string error;   // empty when the file was done
};

inline FileResult failure(std::string why) {
  FileResult r;
  r.error = std::move(why);
  return r;
}
inline FileResult done(std::string output) {
  FileResult r;
  r.output = std::move(output);
  return r;
}

using FileTask = std::function<FileResult(Worker&, const ReturnFile&)>;
// The output's own line for a file that was not done, in an output that names every file (the
// error stream says why in any case).
using FailureOutput = std::function<std::string(const ReturnFile&, const std::string& why)>;

// Runs the task on every file with up to `jobs` threads; the number of files that failed.
int run_batch(const FileList& files, int jobs, const Setup& setup, const FileTask& task,
              const std::string& verb, Streams& streams, const FailureOutput& failure_output = {});

}  // namespace cli
