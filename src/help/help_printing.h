// Printing a help text or the audit report from the help viewer (F2), through the print job's
// output channel: the printer port or the return's print file.
#pragma once

#include <functional>
#include <string>

#include "help/help_text.h"
#include "print/print.h"

namespace help {

// What printing from help needs of the frame: the print context, and the return's print file
// path (a return without a name takes the name TAX first, as every print job does).
struct Printing {
  print::PrintContext c;
  std::function<std::string()> print_file_path;
};

// Prints the text from its page 1 to its end, under a heading at the top of every page of 56
// lines: "(1994) VELKOR HELP", or for the audit report "(1994) VELKOR AUDIT" and the
// taxpayer's name line.
void print_help_text(Printing& out, const HelpText& text);

}  // namespace help
