#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/command_names.h"
#include "cli/return_diff.h"
#include "cli/return_summary.h"
#include "cli/transfer.h"
#include "frame/frame.h"
#include "frame/frame_state.h"
#include "platform/dosfs.h"

namespace cli {
namespace {

constexpr int kUsageError = 2;

std::string version() { return "ca94 " + frame::version_label(frame::FrameState{}.build_date); }

int default_jobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// The paths of the file list ("-": the standard input) after the files named, or why the list
// cannot be read.
std::string add_listed_paths(const std::string& list, std::istream& in, FileList& files) {
  if (list == "-") return read_path_list(in, files) ? std::string() : "cannot read the standard input";
  std::error_code error;
  if (std::filesystem::is_directory(list, error)) return "a directory, not a file list";
  std::ifstream listed(list);
  if (!listed) return "cannot read the file list (" + std::string(std::strerror(errno)) + ")";
  return read_path_list(listed, files) ? std::string() : "cannot read the file list to its end";
}

// An argument that names no return file fails in its place among the others.
FileTask on_named_files(FileTask task) {
  return [task = std::move(task)](Worker& w, const ReturnFile& f) {
    return f.problem.empty() ? task(w, f) : failure(f.problem);
  };
}

}  // namespace

bool wants_command_line(const std::string& first_argument) {
  // One character is a main-menu key, and -I the full screen's own option; anything longer is
  // the command line's to take or to refuse.
  if (first_argument.size() < 2) return false;
  return first_argument != "-I" && first_argument != "-i";
}

int run(const std::vector<std::string>& arguments, const std::string& program_dir, const std::string& drives,
        std::ostream& out, std::ostream& err, bool err_is_terminal, std::istream& in) {
  // A word the program does not know is said to be one, before anything else is asked of it.
  if (!arguments.empty() && !is_command(arguments.front()) && !is_program_option(arguments.front())) {
    const std::string& word = arguments.front();
    err << "ca94: unknown " << (word.starts_with("-") ? "option" : "command") << " \"" << word << "\"";
    if (std::optional<std::string> near = nearest_command(word); near && !word.starts_with("-"))
      err << "; did you mean \"" << *near << "\"?";
    err << " (ca94 --help lists the commands)\n";
    return kUsageError;
  }
  CLI::App app{
      "Velkor CA94, 1994 California personal income tax returns, without the full screen.\n"
      "Started without a command (or with a main-menu key, or -I), the program opens its full screen.",
      "ca94"};
  app.set_version_flag("--version", version());
  app.require_subcommand(1, 1);
  app.footer("A directory stands for the return files (*.CA4) in it. Exit status: 0 when every return was done,\n"
             "1 when one was not, 2 for arguments the command cannot take.");

  std::vector<std::string> files;
  std::string files_from;
  int jobs = default_jobs();
  bool json = false;
  auto many = [&](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("FILE", files, "return files (NAME.CA4) or directories of them");
    command
        ->add_option("--files-from", files_from,
                     "also the return files listed in LIST, one a line (-: the standard input)")
        ->option_text("LIST");
    command->add_option("-j,--jobs", jobs, "returns worked on at the same time (default: one per processor)")
        ->check(CLI::Range(1, 256));
    return command;
  };
  const char* kJson = "one JSON object a line for each return (file, form, tax, overpaid, refund, owed in cents)";
  CLI::App* check =
      many("check", "print each return's tax, refund or amount owed and audit report findings (no file changes)");
  check->add_flag("--json", json, kJson);
  CLI::App* recalc = many("recalc", "recalculate each return and save it back");
  recalc->add_flag("--json", json, kJson);
  CLI::App* print =
      many("print", "print each return as the print menu prints the whole return, to its print file or a PDF file");
  bool to_pdf = false;
  CLI::Option* ldt =
      print->add_flag("--ldt")->description("to the print file: print path + name + .LDT (the default)");
  print->add_flag("--pdf", to_pdf, "to a PDF file, as the print option \"print to a PDF file\" does")
      ->excludes(ldt);

  std::string file, json_file, name;
  bool replace = false;
  CLI::App* exporting = app.add_subcommand("export", "write a return as JSON to the standard output");
  exporting->add_option("FILE", file, "the return file")->required();
  CLI::App* importing = app.add_subcommand("import", "build the return file NAME.CA4 from JSON");
  importing->add_option("JSON", json_file, "the JSON file, as export writes it")->required();
  importing->add_option("NAME", name, "the return's name (up to 8 characters), with a directory before it if need be")
      ->required();
  importing->add_flag("--replace", replace, "replace NAME.CA4 when it exists");

  std::string first, second;
  CLI::App* diff = app.add_subcommand(
      "diff", "what differs between two returns, line by line, and its effect on the tax (exit 0: same, 1: differ)");
  diff->add_option("A", first, "the first return file");
  diff->add_option("B", second, "the second return file");
  diff->add_flag("--json", json, "the differences as one JSON document");
  diff->footer("Exit status: 0 when the returns are the same, 1 when they differ, 2 when one cannot be read.");

  try {
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(std::move(reversed));
  } catch (const CLI::ParseError& e) {
    int code = app.exit(e, out, err);
    return code == 0 ? 0 : kUsageError;
  }

  for (const std::string& entry : platform::DosFs().map_drives_from_setting(drives))
    err << "ca94: CA94_DRIVES entry \"" << entry << "\" is not LETTER=/absolute/directory; it maps no drive\n";
  Setup setup{program_dir, drives};
  Streams streams{out, err, err_is_terminal};
  if (exporting->parsed()) return export_return(setup, file, streams);
  if (importing->parsed()) return import_return(setup, json_file, name, replace, streams);
  if (diff->parsed()) {
    if (second.empty()) {
      err << "ca94: diff compares two return files: ca94 diff A.CA4 B.CA4\n";
      return kUsageError;
    }
    return diff_returns(setup, first, second, json, streams);
  }

  CLI::App* command = app.get_subcommands().front();
  FileList list = return_files(files);
  if (!files_from.empty()) {
    if (std::string why = add_listed_paths(files_from, in, list); !why.empty()) {
      err << "ca94: " << files_from << ": " << why << "\n";
      return kUsageError;
    }
  } else if (files.empty()) {
    err << "ca94 " << command->get_name() << ": name the return files, or --files-from LIST\n";
    return kUsageError;
  }
  Output output = json ? Output::kJsonLines : Output::kText;
  FileTask task;
  if (command == check) task = [output](Worker& w, const ReturnFile& f) { return check_return(w, f, output); };
  if (command == recalc) task = [output](Worker& w, const ReturnFile& f) { return recalc_return(w, f, output); };
  if (command == print)
    task = [to_pdf](Worker& w, const ReturnFile& f) {
      return print_return(w, f, to_pdf ? PrintTo::kPdfFile : PrintTo::kPrintFile);
    };
  FailureOutput failure_output;
  if (json)
    failure_output = [](const ReturnFile& f, const std::string& why) { return failure_json_line(f.shown, why); };
  int failed = run_batch(list, jobs, setup, on_named_files(task), command->get_name(), streams, failure_output);
  return failed > 0 ? 1 : 0;
}

}  // namespace cli
