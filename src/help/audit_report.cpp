#include "help/audit_report.h"

#include <string>

#include "calc/calc_context.h"
#include "calc/recalc.h"
#include "help/audit_checks.h"
#include "help/help_printing.h"
#include "help/help_text.h"
#include "help/help_viewer.h"
#include "help/message_file.h"
#include "platform/dosfs.h"
#include "platform/numbered_files.h"
#include "screen/screen.h"

namespace help {

bool write_audit_report(calc::CalcContext& p, FILE* report) {
  std::string text;
  for (const Finding& f : audit_findings(p)) copy_message(p, text, f.code, f.item);
  if (text.empty()) text = std::string("NOTHING TO REPORT") + static_cast<char>(kEndOfLine);
  return std::fwrite(text.data(), 1, text.size(), report) == text.size() && std::fflush(report) == 0;
}

void audit_report(Printing& out) {
  calc::CalcContext& p = out.c.p;
  set_viewer_keys(p);
  screen::switch_screen_file(p, "CASCRN3.S94");
  calc::recalc_all(p);
  std::string name;
  if (FILE* report = platform::claim_numbered(p.fs, kReportFile, name)) {
    HelpText text;
    if (write_audit_report(p, report) && load_help_text(p, text, 0, name)) {
      text.kind = 'A';
      screen::draw_key_bar(p);
      view_help(p, text, 1, [&] { print_help_text(out, text); });
    }
    p.fs.discard_claimed(report, name);
  }
  screen::switch_screen_file(p, "CASCRN1.S94");
}

}  // namespace help
