// What each command does to one return file.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "cli/batch.h"

namespace cli {

// What check and recalc write for a return: lines for a reader, or one JSON object a line.
enum class Output { kText, kJsonLines };
// check: the return recalculated in memory, its tax and its refund or amount owed; no file
// changes.
FileResult check_return(Worker& worker, const ReturnFile& file, Output output);
// recalc: the return recalculated and saved back under its own name, as the program saves.
FileResult recalc_return(Worker& worker, const ReturnFile& file, Output output);
enum class PrintTo { kPrintFile, kPdfFile };
// print: the whole return printed by the print options, to its print file (print path + name
// + ".LDT") or to a PDF file (print path + name + ".PDF").
FileResult print_return(Worker& worker, const ReturnFile& file, PrintTo to);

}  // namespace cli
