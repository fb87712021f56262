// The command line: check, recalculate, print, export and import return files without the full
// screen, many at a time.
#pragma once

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// Whether the program's first argument is the command line's (a command, an option, or a word
// mistyped for one) rather than the full screen's (a main-menu key, or -I).
bool wants_command_line(const std::string& first_argument);

// Runs the command line's arguments (after the program name) with the program directory as
// drive C: and CA94_DRIVES's mappings; results go to out, problems and progress to err, and a
// file list "-" is read from in. The exit status: 0 when every file was done, 1 when one was
// not, 2 for arguments it cannot take.
int run(const std::vector<std::string>& arguments, const std::string& program_dir, const std::string& drives,
        std::ostream& out, std::ostream& err, bool err_is_terminal, std::istream& in = std::cin);

}  // namespace cli
