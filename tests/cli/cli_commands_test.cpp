// The command line's check, recalc and print on a few returns in a program directory, called
// in-process; a file that cannot be read fails alone, with a plain message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "returns/returns.h"
#include "support/cli_run.h"

using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_cli;
using testing_support::save_simple_return;
using testing_support::without_stamp;

namespace {

int32_t main_amount(Program& p, int line) {
  return forms::get_amount(p.forms.main_record.data() + forms::fixed_binding(forms::kForm540)[line].offset);
}

std::string dollars(int32_t cents) {
  return std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
}

// What the program computes for the return it has in memory, in check's words.
std::string expected_line(ReturnFixture& fx, const std::string& shown) {
  Program& p = fx.p();
  calc::recalc_all(p);
  std::string line = shown + ": tax " + dollars(main_amount(p, forms::form540::kTotalTax));
  if (main_amount(p, forms::form540::kOverpaid) > 0)
    return line + " refund " + dollars(main_amount(p, forms::form540::kRefundAfterContributions)) + "\n";
  return line + " owed " + dollars(main_amount(p, forms::form540::kOwedAfterContributions)) + "\n";
}

// What check lists under the tax line of a simple return: no number and no address.
const std::string kSimpleFindings =
    "  014 TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.\n"
    "  005 ADDRESS IS INCOMPLETE.\n";

struct TwoReturns : ::testing::Test {
  void SetUp() override {
    save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
    smith = expected_line(fx, path("SMITH.CA4"));
    save_simple_return(fx, "JONES", "BOB", 9000000, 10000);
    jones = expected_line(fx, path("JONES.CA4"));
  }
  std::string path(const std::string& name) const { return (fx.session.dir() / name).string(); }

  ReturnFixture fx;
  std::string smith, jones;
};

TEST_F(TwoReturns, CheckShowsEachRecalculatedReturnInOrderAndChangesNoFile) {
  ASSERT_NE(smith.find(" refund "), std::string::npos) << smith;
  ASSERT_NE(jones.find(" owed "), std::string::npos) << jones;
  ASSERT_EQ(smith.find(" tax 0.00 "), std::string::npos) << "the returns were saved unrecalculated: " << smith;
  std::string before = fx.file("SMITH.CA4");
  CliRun r = run_cli(fx.session, {"check", path("SMITH.CA4"), path("JONES.CA4")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, smith + kSimpleFindings + jones + kSimpleFindings);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(fx.file("SMITH.CA4"), before);
}

// A contribution takes part of the overpayment: the line names both, the overpaid amount first.
TEST(CheckAmounts, ARefundSmallerThanTheOverpaymentIsShownBesideIt) {
  ReturnFixture fx;
  fx.new_return(forms::kForm540);
  calc::Lines m = calc::Lines::main_form(fx.p());
  m.set_ch(forms::form540::kFilingStatus, '1');
  m.set_amount(forms::form540::kFederalAgi, 4500000);
  m.set_amount(forms::form540::kWithholding, 400000);
  m.set_amount(forms::form540::kFirstFundAmount, 2500);
  save_as(fx, "GIVER");
  Program& p = fx.p();
  calc::recalc_all(p);
  int32_t overpaid = main_amount(p, forms::form540::kOverpaid);
  ASSERT_GT(overpaid, 2500);
  ASSERT_EQ(main_amount(p, forms::form540::kRefundAfterContributions), overpaid - 2500);
  CliRun r = run_cli(fx.session, {"check", (fx.session.dir() / "GIVER.CA4").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1),
            (fx.session.dir() / "GIVER.CA4").string() + ": tax " + dollars(main_amount(p, forms::form540::kTotalTax)) +
                " overpaid " + dollars(overpaid) + " refund " + dollars(overpaid - 2500) + "\n");
}

TEST_F(TwoReturns, ADirectoryStandsForItsReturnFilesInNameOrder) {
  fx.session.write_file("NOTES.TXT", "not a return");
  CliRun r = run_cli(fx.session, {"check", fx.session.dir().string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, jones + kSimpleFindings + smith + kSimpleFindings);
}

// A directory's files are shown under the directory as it was named, also from a file list,
// where a directory stands in its line's place.
TEST_F(TwoReturns, ADirectorysFilesAreShownUnderTheDirectoryAsNamed) {
  const std::string dir = fx.session.dir().string(), relative = std::filesystem::relative(dir).string();
  auto under_relative = [&](std::string line) { return line.replace(0, dir.size(), relative); };
  const std::string both = under_relative(jones) + kSimpleFindings + under_relative(smith) + kSimpleFindings;
  CliRun named = run_cli(fx.session, {"check", relative});
  EXPECT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(named.out, both);
  CliRun listed = run_cli(fx.session, {"check", path("SMITH.CA4"), "--files-from", "-"}, relative + "\n" + path("JONES.CA4") + "\n");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, smith + kSimpleFindings + both + jones + kSimpleFindings);
}

TEST_F(TwoReturns, RecalcSavesTheComputedReturnBackUnderItsName) {
  CliRun r = run_cli(fx.session, {"recalc", path("SMITH.CA4")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, smith);
  EXPECT_FALSE(fx.session.file_exists("SMITH.$$$"));
  // The file now holds what the program computes: loaded without recalculating, it shows the tax.
  Program& p = fx.p();
  ASSERT_TRUE(returns::load_return_file(p, "C:\\SMITH.CA4").ok());
  EXPECT_NE(smith.find(": tax " + dollars(main_amount(p, forms::form540::kTotalTax)) + " refund "), std::string::npos);
  std::string recalculated = fx.file("SMITH.CA4");
  EXPECT_EQ(run_cli(fx.session, {"recalc", path("SMITH.CA4")}).status, 0);
  EXPECT_EQ(without_stamp(fx.file("SMITH.CA4")), without_stamp(recalculated));
}

TEST_F(TwoReturns, RecalcLeavesAReadOnlyReturnAlone) {
  std::filesystem::permissions(path("SMITH.CA4"), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  std::string before = fx.file("SMITH.CA4");
  CliRun r = run_cli(fx.session, {"recalc", path("SMITH.CA4"), path("JONES.CA4")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, jones);
  EXPECT_EQ(r.err, "ca94: " + path("SMITH.CA4") + ": the file is read-only; it was not recalculated\n");
  EXPECT_EQ(fx.file("SMITH.CA4"), before);
}

// Form 540A returns print whole: no form of theirs lacks a print file.
TEST_F(TwoReturns, PrintWritesEachReturnsPrintFileWithItsAmounts) {
  save_simple_return(fx, "LEE", "CHRIS", 4500000, 400000, 2);
  save_simple_return(fx, "KIM", "DANA", 2000000, 0, 2);
  CliRun r = run_cli(fx.session, {"print", "--ldt", path("LEE.CA4"), path("KIM.CA4")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, path("LEE.CA4") + ": printed to " + path("LEE.LDT") + "\n" + path("KIM.CA4") +
                       ": printed to " + path("KIM.LDT") + "\n");
  std::string printed = fx.file("LEE.LDT");
  EXPECT_NE(printed.find("CHRIS"), std::string::npos);
  EXPECT_NE(printed.find("45,000"), std::string::npos);
  EXPECT_NE(fx.file("KIM.LDT").find("DANA"), std::string::npos);
}

// A form without a print file stops the job there, as the print menu's job stops once a key is
// struck: the return is reported as not printed in full. (Every form has one; this program
// directory has lost the exemption credit worksheet's.)
TEST_F(TwoReturns, PrintStopsAtAFormWithoutAPrintFile) {
  fx.session.remove_file("CAEXCR.P94");
  CliRun r = run_cli(fx.session, {"print", path("SMITH.CA4")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(path("SMITH.CA4") + ": printing stopped at a form without a print file ("),
            std::string::npos) << r.err;
  EXPECT_NE(fx.file("SMITH.LDT").find("ANN"), std::string::npos);
}

// Each file that cannot be read fails alone: the others are done, the status says so, and the
// message says what is wrong in plain words.
TEST_F(TwoReturns, AFileThatCannotBeReadFailsAloneWithAPlainMessage) {
  fx.session.write_file("BROKEN.CA4", "this is no return file");
  struct Case {
    std::string file;
    std::string message;
  };
  for (const Case& c : {Case{path("GONE.CA4"), "cannot read the file (No such file or directory)"},
                        Case{path("BROKEN.CA4"), "not a return file, or a damaged one: Error loading tax return"},
                        Case{path("much too long.CA4"), ""},
                        Case{path("NO/SUCH/DIR"), "no such directory"}}) {
    for (const char* command : {"check", "recalc"}) {
      SCOPED_TRACE(std::string(command) + " " + c.file);
      CliRun r = run_cli(fx.session, {command, c.file, path("JONES.CA4")});
      EXPECT_EQ(r.status, 1);
      EXPECT_NE(r.out.find(path("JONES.CA4") + ":"), std::string::npos);
      EXPECT_EQ(r.out.find(c.file), std::string::npos);
      if (!c.message.empty()) EXPECT_EQ(r.err, "ca94: " + c.file + ": " + c.message + "\n");
      else EXPECT_NE(r.err.find("not a return file name"), std::string::npos) << r.err;
    }
  }
}

}  // namespace
