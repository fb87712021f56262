#include "cli/commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "help/audit_checks.h"
#include "help/help_limits.h"
#include "help/message_file.h"
#include "platform/keys.h"
#include "platform/new_files.h"
#include "print/print.h"
#include "returns/returns.h"

namespace cli {
namespace {

// Hundredths as dollars and cents, "-1234.05"; the mark of a line that overflowed as such.
std::string money(int32_t cents) {
  if (cents == forms::kOverflowedAmount) return "overflowed";
  char s[32];
  int64_t v = cents;
  std::snprintf(s, sizeof s, "%s%lld.%02lld", v < 0 ? "-" : "", static_cast<long long>(std::llabs(v) / 100),
                static_cast<long long>(std::llabs(v) % 100));
  return s;
}

// The main form's amount by its Form 540 line: every main form keeps the total tax, the
// amount overpaid and the amounts after contributions in the same places.
int32_t main_amount(Program& p, int line) {
  return forms::get_amount(p.forms.main_record.data() + forms::fixed_binding(forms::kForm540)[line].offset);
}

// "FILE: tax 1234.00 refund 56.00" (or "owed 78.00"), as the status line shows the return.
std::string tax_line(Program& p, const ReturnFile& file) {
  std::string line = file.shown + ": tax " + money(main_amount(p, forms::f540::kTotalTax));
  if (main_amount(p, forms::f540::kOverpaid) > 0)
    return line + " refund " + money(main_amount(p, forms::f540::kRefundAfterContributions)) + "\n";
  return line + " owed " + money(main_amount(p, forms::f540::kOwedAfterContributions)) + "\n";
}

// The audit report's findings, one a line under the tax line: the code and the first line of
// its explanation in the message file, then what it is about.
std::string findings_lines(Program& p) {
  std::string lines;
  for (const help::Finding& f : help::audit_findings(p)) {
    std::string explanation;
    help::copy_message(p, explanation, f.code, "");
    explanation.resize(std::min(explanation.find(static_cast<char>(help::kEndOfLine)), explanation.size()));
    lines += "  " + f.code;
    if (!explanation.empty()) lines += " " + explanation;
    std::string_view item = f.item;
    item = item.substr(0, item.find_last_not_of(' ') + 1);
    if (!item.empty()) lines += " (" + std::string(item) + ")";
    lines += "\n";
  }
  return lines;
}

}  // namespace

FileResult check_return(Worker& worker, const ReturnFile& file) {
  if (std::string why = worker.load(file); !why.empty()) return failure(why);
  Program& p = worker.program();
  calc::recalc_all(p);
  std::string tax = tax_line(p, file);
  return done(tax + findings_lines(p));
}

FileResult recalc_return(Worker& worker, const ReturnFile& file) {
  if (std::string why = worker.load(file); !why.empty()) return failure(why);
  Program& p = worker.program();
  std::string directory = worker.directory_of(file);
  // A return that may not be written is refused, as the save screen refuses it.
  if (platform::is_read_only(p.fs, returns::make_path(directory, file.name, file.extension)))
    return failure("the file is read-only; it was not recalculated");
  calc::recalc_all(p);
  if (returns::replace_with_new(p, directory, file.name, file.extension) != 1)
    return failure("not saved: " + worker.message("the save failed"));
  return done(tax_line(p, file));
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
  std::string path = returns::make_path(p.options.print_path, p.session.return_file_name, pdf ? ".PDF" : ".LDT");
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
