// Statements on Form 540 through the keys of a started session: making one, looking at one,
// saving the return, loading it into a fresh program and leaving; the temp storage files that
// the programs leave in a directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/session.h"

namespace testing_support {

constexpr int kStatementForm = 28;
constexpr int kLine12 = 38;  // Form 540 line 12, state wages, with a statement on F6
constexpr int kLine13 = 39;  // line 13, federal adjusted gross income, likewise

// F6 on a line of Form 540 and, when a description is given, its first row typed; then Esc.
void statement_on(Session& s, int line, const std::string& description, const std::string& amount);
// Whether F6 on the line shows a statement whose first row reads the description and amount
// (then Esc).
::testing::AssertionResult statement_shows(Session& s, int line, const std::string& description,
                                           const std::string& amount);
// F2 from a form: the save screen, the name, F2.
void save_as(Session& s, const std::string& name);
// Starts the session and loads a copy of a return saved in another session's directory.
void load_in(Session& s, const Session& from, const std::string& name);
// From the main form of a return with unsaved changes: out of the return and out of the program.
void quit_unsaved(Session& s);
// The temp storage files standing in a directory (any number after "TEMP!"), sorted.
std::vector<std::string> temp_storage_files(const std::filesystem::path& dir);

}  // namespace testing_support
