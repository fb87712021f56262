// The command line's commands by name, and the one a mistyped word was most likely meant for.
#pragma once

#include <optional>
#include <string>

namespace cli {

bool is_command(const std::string& word);
// --help, -h or --version.
bool is_program_option(const std::string& word);
// The command within two typing slips (a letter wrong, missing, extra or two swapped) of the
// word, ignoring case; none when no command is that near.
std::optional<std::string> nearest_command(const std::string& word);

}  // namespace cli
