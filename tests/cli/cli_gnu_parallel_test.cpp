// The recipe for many machines, run on this one: GNU parallel starts one check --json a return
// (on the machine ":", this one) and gathers their lines in the files' order; what it gathers
// is what one check --json over all the returns writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/cli_run.h"

using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_shell;
using testing_support::save_simple_return;

namespace {

constexpr int kReturns = 12;

TEST(CliGnuParallel, GatheredJsonLinesEqualOneCheckOverAllTheReturns) {
  ASSERT_EQ(run_shell("/", "command -v parallel").status, 0) << "GNU parallel is not installed (./test installs it)";
  ReturnFixture fx;
  const std::filesystem::path dir = fx.session.dir(), returns = dir / "RETURNS";
  std::filesystem::copy_file(std::filesystem::path(CA94_PROGRAM_DIR) / "ca94", dir / "ca94");
  std::filesystem::create_directory(returns);
  for (int k = 0; k < kReturns; ++k) {
    std::string name = "R" + std::to_string(100 + k);
    save_simple_return(fx, name, "FILER", 1500000 + 373211 * k, 120000 * (k % 5));
    std::filesystem::rename(dir / (name + ".CA4"), returns / (name + ".CA4"));
  }
  std::ofstream(returns / "BROKEN.CA4") << "no return";
  const std::string program = "'" + (dir / "ca94").string() + "'";

  // parallel keeps its notes under the home directory: the session's, not the user's.
  CliRun gathered = run_shell(returns, "HOME='" + dir.string() + "' parallel --will-cite -S : -j 4 --keep-order " +
                                           program + " check --json {} ::: *.CA4");
  CliRun one = run_shell(returns, program + " check --json *.CA4");
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(gathered.status, 1) << "parallel counts the one job that failed: " << gathered.err;
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), kReturns + 1) << one.out;
  EXPECT_NE(one.out.find("{\"file\":\"BROKEN.CA4\",\"error\":"), std::string::npos) << one.out;
  EXPECT_EQ(gathered.out, one.out);
}

}  // namespace
