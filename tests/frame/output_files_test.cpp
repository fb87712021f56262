// The files the program writes besides returns (the print file, the PDF file, the options file)
// take the place of what stands under their names, as a save does: a link planted there is
// replaced, never written through, and a file that cannot be written whole leaves the old one.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "frame/options.h"
#include "platform/dosfs_host.h"
#include "print/print.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "support/faulty_files.h"
#include "support/print_fixture.h"

using testing_support::FaultyFiles;
using testing_support::PrintFixture;

namespace {

namespace fs = std::filesystem;

// Prints the fixture's return into its print file (OUT.LDT) or its PDF file (OUT.PDF).
void print_out(PrintFixture& f, bool pdf) {
  f.main_form();
  f.setting(print::kPrintKind, '1');
  f.setting(print::kToPdf, pdf ? 'Y' : 'N');
  print::PrintContext c = f.context();
  print::print_return(c, pdf ? "C:\\OUT.PDF" : "C:\\OUT.LDT");
  print::close_print_output(c);
}

struct Written {
  const char* name;
  const char* starts;  // how the program's file begins
  void (*write)(PrintFixture&);
};

const Written kWritten[] = {
    {"OUT.LDT", "", [](PrintFixture& f) { print_out(f, false); }},
    {"OUT.PDF", "%PDF-", [](PrintFixture& f) { print_out(f, true); }},
    {"CA94.OPT", "A", [](PrintFixture& f) { ASSERT_TRUE(frame::write_options(f.p())); }},
};

TEST(OutputFiles, APlantedLinkIsReplacedNeverWrittenThrough) {
  for (const Written& w : kWritten) {
    PrintFixture f;
    const fs::path dir = f.fx.session.dir();
    f.fx.session.write_file("VICTIM", "not the program's");
    fs::remove(dir / w.name);
    fs::create_symlink(dir / "VICTIM", dir / w.name);
    w.write(f);
    EXPECT_EQ(f.fx.file("VICTIM"), "not the program's") << w.name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / w.name))) << w.name;
    std::string written = f.fx.file(w.name);
    EXPECT_FALSE(written.empty()) << w.name;
    EXPECT_EQ(written.rfind(w.starts, 0), 0u) << w.name;
    EXPECT_FALSE(f.fx.session.file_exists(platform::replacing_name(w.name))) << w.name;
  }
}

// A disk that fills while the print file is written: the message names the print file, the
// print file of the last job stays as it was, and nothing is left under the temporary name.
TEST(OutputFiles, AFullDiskIsReportedAsThePrintFileNotWritten) {
  struct Case {
    const char* what;
    platform::HostCall call;
    int error;
  } cases[] = {
      {"a write", platform::HostCall::kWrite, ENOSPC},
      {"the flush to the disk", platform::HostCall::kFsync, EIO},
      {"the rename", platform::HostCall::kRename, EIO},
  };
  for (const Case& k : cases) {
    PrintFixture f;
    f.fx.session.write_file("OUT.LDT", "the last job");
    auto host = std::make_shared<FaultyFiles>();
    f.p().fs.use_host_files(host);
    host->fail(k.call, 1, k.error);
    print_out(f, false);
    EXPECT_NE(f.fx.session.text(24).find("The print file could not be written"), std::string::npos)
        << k.what << ": " << f.fx.session.text(24);
    EXPECT_EQ(f.fx.file("OUT.LDT"), "the last job") << k.what;
    EXPECT_FALSE(f.fx.session.file_exists("OUT.LD$")) << k.what;
  }
}

TEST(OutputFiles, TheTemporaryNameIsTheExtensionEndingInADollar) {
  EXPECT_EQ(platform::replacing_name("C:\\TAX\\SMITH.LDT"), "C:\\TAX\\SMITH.LD$");
  EXPECT_EQ(platform::replacing_name("CA94.OPT"), "CA94.OP$");
  EXPECT_EQ(platform::replacing_name("C:\\TAX.D\\NOEXT"), "C:\\TAX.D\\NOEXT.$$$");
}

}  // namespace
