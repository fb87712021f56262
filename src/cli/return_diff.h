// diff: what differs between two return files, form copy by form copy and line by line, and
// what that does to the tax and to the amount overpaid or owed.
#pragma once

#include <string>

#include "cli/batch.h"
#include "cli/worker.h"

namespace cli {

// The exit status, as diff's: 0 when the returns are the same, 1 when they differ, 2 when one
// of them cannot be read (nothing is written to the output then).
int diff_returns(const Setup& setup, const std::string& first, const std::string& second, bool json,
                 Streams& streams);

}  // namespace cli
