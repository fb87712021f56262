// print --pdf writes each return's whole print job to print path + name + ".PDF", the PDF that
// the print option "print to a PDF file" writes; read back with pdftotext.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "support/cli_run.h"
#include "support/pdf_text.h"

using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_cli;
using testing_support::save_simple_return;

using testing_support::command_output;

namespace {

struct CliPrintPdf : ::testing::Test {
  void SetUp() override { save_simple_return(fx, "LEE", "CHRIS", 4500000, 400000, 2); }
  std::string path(const std::string& name) const { return (fx.session.dir() / name).string(); }
  ReturnFixture fx;
};

TEST_F(CliPrintPdf, WritesAPdfThatReadsBackWithTheReturnsAmounts) {
  CliRun r = run_cli(fx.session, {"print", "--pdf", path("LEE.CA4")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, path("LEE.CA4") + ": printed to " + path("LEE.PDF") + "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_FALSE(fx.session.file_exists("LEE.LDT"));
  ASSERT_EQ(fx.file("LEE.PDF").rfind("%PDF-", 0), 0u);
  std::string text = command_output("pdftotext -layout '" + path("LEE.PDF") + "' -");
  EXPECT_NE(text.find("CHRIS"), std::string::npos) << text;
  EXPECT_NE(text.find("45,000.00"), std::string::npos) << text;
}

TEST_F(CliPrintPdf, APdfAndAPrintFileAtOnceIsRefused) {
  CliRun r = run_cli(fx.session, {"print", "--pdf", "--ldt", path("LEE.CA4")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("--ldt excludes --pdf"), std::string::npos) << r.err;
  EXPECT_FALSE(fx.session.file_exists("LEE.PDF"));
}

}  // namespace
