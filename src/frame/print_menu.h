// Printing from the frame: F7 in the form loop and main-menu choice "2".
#pragma once

#include "help/help_printing.h"
#include "print/print.h"

struct Program;

namespace frame {

// F7: the print menu, then the return in memory by its choice.
void print_current_return(Program& p);
// Main menu "2": returns chosen from the return directory, each loaded and printed in turn.
void print_menu(Program& p);
// Printing from the help viewer: the print job's context and the return's print file path.
help::Printing help_printing(Program& p);
// What the print job shows: its progress, its pauses and a missing print file.
void show_print_report(calc::CalcContext& c, const print::ReportInfo& r);

}  // namespace frame
