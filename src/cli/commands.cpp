#include "cli/commands.h"

#include "calc/recalc.h"
#include "cli/return_summary.h"
#include "platform/keys.h"
#include "platform/new_files.h"
#include "print/print.h"
#include "returns/returns.h"
#include "platform/dosfs.h"

namespace cli {
namespace {

// The result of check or recalc in the output's form: the tax line (and the findings) for a
// reader, or one JSON line.
FileResult summary_result(const ReturnFile& file, const ReturnSummary& s, Output output, bool with_findings) {
  return done(output == Output::kJsonLines ? summary_json_line(file.shown, s, with_findings)
                                           : summary_lines(file.shown, s));
}

}  // namespace

FileResult check_return(Worker& worker, const ReturnFile& file, Output output) {
  if (std::string why = worker.load(file); !why.empty()) return failure(why);
  Program& p = worker.program();
  calc::recalc_all(p);
  ReturnSummary s = summary_of(p);
  s.findings = findings_of(p);
  return summary_result(file, s, output, true);
}

FileResult recalc_return(Worker& worker, const ReturnFile& file, Output output) {
  if (std::string why = worker.load(file); !why.empty()) return failure(why);
  Program& p = worker.program();
  std::string directory = worker.directory_of(file);
  // A return that may not be written is refused, as the save screen refuses it.
  if (platform::is_read_only(p.fs, platform::make_path(directory, file.name, file.extension)))
    return failure("the file is read-only; it was not recalculated");
  calc::recalc_all(p);
  if (!returns::replace_with_new(p, directory, file.name, file.extension).ok())
    return failure("not saved: " + worker.message("the save failed"));
  return summary_result(file, summary_of(p), output, false);
}

FileResult print_return(Worker& worker, const ReturnFile& file, PrintTo to) {
  if (std::string why = worker.load(file); !why.empty()) return failure(why);
  Program& p = worker.program();
  // The whole return, to its print file or PDF file; the job's pauses wait for nobody here. A
  // form without a print file stops the job, as it does on the screen once a key is struck.
  const bool pdf = to == PrintTo::kPdfFile;
  p.options.print_settings[print::kPrintKind] = '1';
  p.options.print_settings[print::kToPrinter] = 'N';
  p.options.print_settings[print::kToPdf] = pdf ? 'Y' : 'N';
  std::string missing;
  p.print.report = [&](calc::CalcContext&, const print::ReportInfo& r) {
    if (r.what != print::Report::kMissingFile) return;
    missing = r.title;
    worker.answer(key::kEsc);
  };
  p.print.driver.setup_bytes = print::parse_setup_string(p.options.printer_setup);
  print::PrintContext c{p, p.print};
  std::string path = platform::make_path(p.options.print_path, p.session.return_file_name, pdf ? ".PDF" : ".LDT");
  // Whatever goes wrong on the way shows as a message, as it would on the screen.
  p.screen.message_shown = false;
  int printed = print::print_return(c, path);
  print::close_print_output(c);
  std::optional<std::string> host = p.fs.host_path(path);
  if (!missing.empty())
    return failure("printing stopped at a form without a print file (" + missing + "); the pages before it are in " +
                   (host ? *host : path));
  if (printed == print::kStopped || p.screen.message_shown)
    return failure("not printed: " +
                   worker.message(pdf ? "the PDF file cannot be written" : "the print file cannot be written"));
  return done(file.shown + ": printed to " + (host ? *host : path) + "\n");
}

}  // namespace cli
