// Printer ports that would hold the program up: a pipe with nobody reading it, one whose reader
// stops taking bytes, and a print program that talks on its standard output or error. None of
// them hangs the program or writes over its screen; the preparer is told on line 24.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotReady = "Printer not ready. Correct and press any key.";

// A Form 540 for JOHN printed whole from F7 to LPT1.
void print_to_lpt1(Session& s) {
  s.write_file("CA94.OPT", "S21\r\n");
  s.start();
  s.type("11");
  s.type("JOHN");
  s.press({key::kEnter, key::kF7, '3'});
}

std::string make_fifo(const Session& s) {
  std::string path = (s.dir() / "printer.fifo").string();
  EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
  return path;
}

void make_program(const fs::path& file, const std::string& script) {
  std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
  fs::permissions(file, fs::perms::owner_all);
}

TEST(PrinterPorts, APipeThatNobodyReadsIsAPrinterNotReady) {
  Session s;
  s.program().printers.map_port(1, make_fifo(s));
  print_to_lpt1(s);
  EXPECT_TRUE(s.screen_contains(kNotReady)) << s.dump();
  s.press({' '});
  EXPECT_TRUE(s.screen_contains(kNotReady)) << s.dump();
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("First name")) << s.dump();
  EXPECT_FALSE(s.screen_contains(kNotReady)) << s.dump();
  s.finish();
}

// The reader takes the first bytes, then nothing: in the middle of the job the port is a
// printer that is not ready, and Esc gives the job up.
TEST(PrinterPorts, APortThatStopsTakingBytesIsAskedAboutAndEscGivesUp) {
  Session s;
  std::string fifo = make_fifo(s);
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  fcntl(reader, F_SETPIPE_SZ, 4096);
  s.program().printers.map_port(1, fifo);
  print_to_lpt1(s);
  EXPECT_TRUE(s.screen_contains(kNotReady)) << s.dump();
  char some[1024];
  EXPECT_GT(read(reader, some, sizeof some), 0);
  s.press({' '});
  EXPECT_TRUE(s.screen_contains(kNotReady)) << s.dump();
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("First name")) << s.dump();
  EXPECT_FALSE(s.screen_contains(kNotReady)) << s.dump();
  s.finish();
  close(reader);
}

// What a print program says goes to line 24: its first line, as an error when it failed.
TEST(PrinterPorts, APrintProgramsWordsGoToLine24) {
  struct Case {
    const char* script;
    const char* shown;
  } cases[] = {
      {"cat > /dev/null\necho 'request id is LASER-7 (1 file(s))'", "request id is LASER-7 (1 file(s))"},
      {"cat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\necho second line >&2\nexit 1",
       "lp: The printer or class does not exist."},
  };
  for (const Case& c : cases) {
    Session s;
    fs::path program = s.dir() / "spool";
    make_program(program, c.script);
    s.program().printers.map_port(1, "|" + program.string());
    print_to_lpt1(s);
    EXPECT_NE(s.text(24).find(c.shown), std::string::npos) << s.dump();
    EXPECT_FALSE(s.screen_contains("second line")) << s.dump();
    s.finish();
  }
}

}  // namespace
