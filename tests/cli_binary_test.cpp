// The real program from a shell: commands keep the full screen away, results alone go to the
// standard output, and the exit status says whether every return was done.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/cli_run.h"

using testing_support::ReturnFixture;
using testing_support::save_simple_return;

namespace {

struct Shell {
  int status = -1;
  std::string out, err;
};

std::string contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the program copied into the session's program directory, from the returns directory.
Shell run_program(const ReturnFixture& fx, const std::string& arguments) {
  const std::filesystem::path dir = fx.session.dir();
  std::string command = "cd '" + (dir / "RETURNS").string() + "' && '" + (dir / "ca94").string() + "' " + arguments +
                        " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "' </dev/null";
  int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(dir / "out.txt"), contents(dir / "err.txt")};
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
  Shell r = run_program(fx, "check .");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("./SMITH.CA4: tax ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1),
            "  014 TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.\n  005 ADDRESS IS INCOMPLETE.\n");
  EXPECT_EQ(r.err, "ca94: ./BROKEN.CA4: not a return file, or a damaged one: Error loading tax return\n");
}

TEST_F(CliBinary, ExportGoesToTheStandardOutputAndFilesNamedFromTheCallersDirectory) {
  Shell r = run_program(fx, "export SMITH.CA4");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\n  \"description\"", 0), 0u) << r.out;
  std::ofstream(fx.session.dir() / "RETURNS" / "SMITH.JSON") << r.out;
  Shell imported = run_program(fx, "import SMITH.JSON copy");
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_TRUE(std::filesystem::exists(fx.session.dir() / "RETURNS" / "COPY.CA4"));
}

TEST_F(CliBinary, HelpVersionAndBadArguments) {
  Shell help = run_program(fx, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: ca94 [OPTIONS] SUBCOMMAND"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("recalc"), std::string::npos);
  Shell version = run_program(fx, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ca94 CA94PER.1226\n");
  Shell bad = run_program(fx, "check --frobnicate SMITH.CA4");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("--frobnicate"), std::string::npos) << bad.err;
  Shell none = run_program(fx, "recalc");
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
}

}  // namespace
