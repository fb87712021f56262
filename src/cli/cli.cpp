#include "cli/cli.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <thread>

#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/transfer.h"
#include "frame/frame.h"
#include "frame/frame_state.h"
#include "platform/dosfs.h"

namespace cli {
namespace {

constexpr int kUsageError = 2;

const std::vector<std::string> kCommands = {"check", "recalc", "print", "export", "import"};

std::string version() { return "ca94 " + frame::version_label(frame::FrameState{}.build_date); }

int default_jobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace

bool wants_command_line(const std::string& first_argument) {
  return std::ranges::find(kCommands, first_argument) != kCommands.end() || first_argument == "--help" ||
         first_argument == "-h" || first_argument == "--version";
}

int run(const std::vector<std::string>& arguments, const std::string& program_dir, const std::string& drives,
        std::ostream& out, std::ostream& err, bool err_is_terminal) {
  CLI::App app{
      "Velkor CA94, 1994 California personal income tax returns, without the full screen.\n"
      "Started without a command (or with a main-menu key, or -I), the program opens its full screen.",
      "ca94"};
  app.set_version_flag("--version", version());
  app.require_subcommand(1, 1);
  app.footer("A directory stands for the return files (*.CA4) in it. Exit status: 0 when every return was done,\n"
             "1 when one was not, 2 for arguments the command cannot take.");

  std::vector<std::string> files;
  int jobs = default_jobs();
  auto many = [&](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("FILE", files, "return files (NAME.CA4) or directories of them")->required();
    command->add_option("-j,--jobs", jobs, "returns worked on at the same time (default: one per processor)")
        ->check(CLI::Range(1, 256));
    return command;
  };
  CLI::App* check =
      many("check", "print each return's tax, refund or amount owed and audit report findings (no file changes)");
  CLI::App* recalc = many("recalc", "recalculate each return and save it back");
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

  FileList list = return_files(files);
  for (const std::string& problem : list.problems) err << "ca94: " << problem << "\n";
  struct Command {
    CLI::App* app;
    FileTask task;
    const char* verb;
  };
  for (const Command& c : {Command{check, check_return, "check"}, Command{recalc, recalc_return, "recalc"},
                           Command{print,
                                   [&](Worker& w, const ReturnFile& f) {
                                     return print_return(w, f, to_pdf ? PrintTo::kPdfFile : PrintTo::kPrintFile);
                                   },
                                   "print"}}) {
    if (!c.app->parsed()) continue;
    int failed = run_batch(list.files, jobs, setup, c.task, c.verb, streams);
    return failed > 0 || !list.problems.empty() ? 1 : 0;
  }
  return kUsageError;
}

}  // namespace cli
