// What check and recalc say of a return: its main form, its tax, what it overpaid, its refund
// or the amount it owes, and its audit report findings; as lines for a reader, or as one JSON
// object a line for other software.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/program.h"

namespace cli {

struct FindingText {
  std::string code;
  std::string text;  // the headline of its explanation in the message file
  std::string item;  // what it is about, or empty
};

struct ReturnSummary {
  int main_form = 0;
  int32_t tax = 0, overpaid = 0, refund = 0, owed = 0;  // cents
  std::vector<FindingText> findings;
};

// The amounts of the recalculated return in memory.
ReturnSummary summary_of(Program& p);
// The audit report's findings on the recalculated return in memory.
std::vector<FindingText> findings_of(Program& p);

// Hundredths as "-1234.05"; an amount that overflowed as "overflowed".
std::string money(int32_t cents);
// "540", "540A", "540EZ" or "540NR".
std::string main_form_name(int form);

// "FILE: tax 1234.00 refund 56.00" (or "owed 78.00"), then each finding on a line of its own.
std::string summary_lines(const std::string& file, const ReturnSummary& s);
// One line of JSON: file, form, the amounts in cents, and the findings when asked for.
std::string summary_json_line(const std::string& file, const ReturnSummary& s, bool with_findings);
// One line of JSON for a file that could not be done: file and error.
std::string failure_json_line(const std::string& file, const std::string& why);

}  // namespace cli
