// The real program from a shell: commands keep the full screen away, results alone go to the
// standard output, and the exit status says whether every return was done.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/cli_run.h"

using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_shell;
using testing_support::save_simple_return;

namespace {

// Runs the program copied into the session's program directory, from the returns directory.
CliRun run_program(const ReturnFixture& fx, const std::string& arguments) {
  return run_shell(fx.session.dir() / "RETURNS", "'" + (fx.session.dir() / "ca94").string() + "' " + arguments);
}

struct CliBinary : ::testing::Test {
  void SetUp() override {
    std::filesystem::copy_file(std::filesystem::path(CA94_PROGRAM_DIR) / "ca94", fx.session.dir() / "ca94");
    std::filesystem::create_directory(fx.session.dir() / "RETURNS");
    save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
    std::filesystem::rename(fx.session.dir() / "SMITH.CA4", fx.session.dir() / "RETURNS" / "SMITH.CA4");
    std::ofstream(fx.session.dir() / "RETURNS" / "BROKEN.CA4") << "no return";
  }
  ReturnFixture fx;
};

TEST_F(CliBinary, ADirectoryOfReturnsIsCheckedFromTheShell) {
  CliRun r = run_program(fx, "check .");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("./SMITH.CA4: tax ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1),
            "  014 TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.\n  005 ADDRESS IS INCOMPLETE.\n");
  EXPECT_EQ(r.err, "ca94: ./BROKEN.CA4: not a return file, or a damaged one: Error loading tax return\n");
}

TEST_F(CliBinary, ExportGoesToTheStandardOutputAndFilesNamedFromTheCallersDirectory) {
  CliRun r = run_program(fx, "export SMITH.CA4");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"description\"", 0), 0u) << r.out;
  std::ofstream(fx.session.dir() / "RETURNS" / "SMITH.JSON") << r.out;
  CliRun imported = run_program(fx, "import SMITH.JSON copy");
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_TRUE(std::filesystem::exists(fx.session.dir() / "RETURNS" / "COPY.CA4"));
}

TEST_F(CliBinary, HelpVersionAndBadArguments) {
  CliRun help = run_program(fx, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: ca94 [OPTIONS] SUBCOMMAND"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("recalc"), std::string::npos);
  CliRun version = run_program(fx, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ca94 CA94PER.1226\n");
  CliRun bad = run_program(fx, "check --frobnicate SMITH.CA4");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("--frobnicate"), std::string::npos) << bad.err;
  CliRun none = run_program(fx, "recalc");
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
}

// A word of two letters or more that is no command is said to be none, with the command it was
// most likely meant for, and never opens the full screen; one letter is still a main-menu key.
// (Without a terminal, the full screen cannot open at all: setsid takes the terminal away.)
TEST_F(CliBinary, AMistypedCommandIsNamedAndOneLetterIsAMenuKey) {
  struct Case {
    const char* arguments;
    int status;
    const char* message;
  };
  for (const Case& c : {
           Case{"chek taxes", 2,
                "ca94: unknown command \"chek\"; did you mean \"check\"? (ca94 --help lists the commands)\n"},
           Case{"PRINT SMITH.CA4", 2,
                "ca94: unknown command \"PRINT\"; did you mean \"print\"? (ca94 --help lists the commands)\n"},
           Case{"taxes", 2, "ca94: unknown command \"taxes\" (ca94 --help lists the commands)\n"},
           Case{"1", 1, "ca94: no terminal to run on\n"},
           Case{"-I", 1, "ca94: no terminal to run on\n"},
       }) {
    SCOPED_TRACE(c.arguments);
    CliRun r = run_shell(fx.session.dir() / "RETURNS",
                         "setsid -w '" + (fx.session.dir() / "ca94").string() + "' " + c.arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.message);
  }
}

}  // namespace
