// Running the command line in-process on a session's program directory, and return files made
// for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/return_fixture.h"

namespace testing_support {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// The command line's arguments, with the session's directory as the program directory and the
// input as the standard input.
CliRun run_cli(const Session& session, const std::vector<std::string>& arguments, const std::string& input = "");

// The shell command run in the directory, with nothing on its standard input, and what it wrote.
CliRun run_shell(const std::filesystem::path& dir, const std::string& command);

// A new return of the main form (Form 540 unless told) of a single filer: first name, federal
// AGI and withholding in cents, saved as NAME.CA4 in the program directory without being
// recalculated.
void save_simple_return(ReturnFixture& fx, const std::string& name, const std::string& first_name, int32_t agi,
                        int32_t withheld, int main_form = 1);
// Saves the return in memory as NAME.CA4 in the program directory.
void save_as(ReturnFixture& fx, const std::string& name);

// The return file's bytes without its save stamp (the date and time of the save).
std::string without_stamp(const std::string& file);

}  // namespace testing_support
