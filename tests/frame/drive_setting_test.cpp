// The drive setting (CA94_DRIVES) and the temp path checked when the program starts or starts a
// return: an entry that cannot be a drive is refused by name at once, not found out at the
// first save; a temp directory that takes no files says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/cli.h"
#include "frame/frame.h"
#include "platform/keys.h"
#include "frame/program.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace fs = std::filesystem;

TEST(DriveSetting, AnEntryThatIsNotALetterAndAnAbsoluteDirectoryIsRefusedByName) {
  struct Case {
    const char* entry;
    const char* shown;  // on line 24
  } cases[] = {
      {"D=taxes", "CA94_DRIVES: \"D=taxes\" is not X=/directory"},
      {"D:/srv/taxes", "CA94_DRIVES: \"D:/srv/taxes\" is not X=/directory"},
      {"DD=/srv", "CA94_DRIVES: \"DD=/srv\" is not X=/directory"},
      {"=/srv", "CA94_DRIVES: \"=/srv\" is not X=/directory"},
      {"D=../a/very/long/relative/way", "CA94_DRIVES: \"D=../a/very/lon...\" is not X=/directory"},
  };
  for (const Case& c : cases) {
    Session s;
    fs::create_directory(s.dir() / "e");
    frame::map_drives(s.program(), std::string(c.entry) + ";E=" + (s.dir() / "e").string() + ";");
    EXPECT_EQ(s.run(), -1);
    EXPECT_TRUE(s.screen_contains("MAIN MENU")) << s.dump();
    const std::string shown = c.shown;
    EXPECT_EQ(s.text(24, 3, 2 + static_cast<int>(shown.size())), shown) << s.dump();
    EXPECT_FALSE(s.program().fs.drive_mapped('D')) << c.entry;
    EXPECT_EQ(s.program().fs.drive_root('E'), (s.dir() / "e").string()) << c.entry;
  }
}

TEST(DriveSetting, TheCommandLineNamesTheRefusedEntry) {
  Session s;
  std::ostringstream out, err;
  cli::run({"check", s.dir().string()}, s.dir().string(), "D=taxes;E=/tmp", out, err, false);
  EXPECT_NE(err.str().find("ca94: CA94_DRIVES entry \"D=taxes\" is not LETTER=/absolute/directory; it maps no drive\n"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(err.str().find("E=/tmp"), std::string::npos) << err.str();
}

// A temp path whose directory takes no files (a write-protected disk) is no invalid drive.
TEST(TempPath, ADirectoryThatCannotBeWrittenSaysSo) {
  Session s;
  fs::create_directory(s.dir() / "RO");
  fs::permissions(s.dir() / "RO", fs::perms::owner_read | fs::perms::owner_exec);
  s.write_file("CA94.OPT", "CC:\\RO\\\r\n");
  s.start();
  s.type("11");
  EXPECT_NE(s.text(24).find("Temp work directory cannot be written"), std::string::npos) << s.dump();
  EXPECT_FALSE(s.screen_contains("Invalid drive for temp work file")) << s.dump();
  EXPECT_TRUE(fs::is_empty(s.dir() / "RO"));
  s.press({key::kEsc, 'Q'});
  EXPECT_EQ(s.finish(), 0);
  fs::permissions(s.dir() / "RO", fs::perms::owner_all);
}

}  // namespace
