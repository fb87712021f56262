// The audit report: the findings of the checks on the return in memory, with the explanations of
// the message file, written as help text to a report file of this program's own and shown in
// the help viewer, from which F2 prints it.
#pragma once

#include <cstdio>

namespace calc {
struct CalcContext;
}

namespace help {

struct Printing;

// The report file's name in the program directory; a second program running there writes
// "CAAUDIT1.RPT" (and so on) instead, so that neither reads or deletes the other's.
constexpr const char* kReportFile = "CAAUDIT.RPT";

// Runs the checks and writes the report into the open file: the explanation of each finding,
// or the one line "NOTHING TO REPORT". False when it could not be written.
bool write_audit_report(calc::CalcContext& p, FILE* report);

// Recalculates the return, writes the report, shows it until Esc or F10 and deletes the file.
// The forms checked are loaded in turn: the caller loads its own form again after.
void audit_report(Printing& out);

}  // namespace help
