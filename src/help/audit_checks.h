// The checks of the audit report: entries of the return in memory that do not fit together or
// are missing, each found under a short code whose explanation the message file holds.
#pragma once

#include <string>
#include <vector>

namespace calc {
struct CalcContext;
}

namespace help {

struct Finding {
  std::string code;
  std::string item;  // what the finding is about (a Schedule D-1 sale's description), or empty
};

// Runs every check in its order on the return as it stands (recalculated first by the caller).
// The supporting forms checked are loaded in turn: the caller loads its own form again after.
std::vector<Finding> audit_findings(calc::CalcContext& p);

}  // namespace help
