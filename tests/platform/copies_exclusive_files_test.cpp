// Exclusive creation under fixed names: nothing that already stands under the name is followed,
// reused or deleted unless it is a plain file, and a claimed file is one program's alone.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/dosfs.h"

namespace fs = std::filesystem;

namespace {

struct Drive {
  Drive() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("ca94-exclusive-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    dos.map_drive('C', dir.string());
  }
  ~Drive() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
  std::string read(const std::string& name) const {
    std::ifstream in(dir / name);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
  platform::DosFs dos;
};

enum Standing { kNothing, kPlainFile, kLink, kDanglingLink, kDirectory };

// Puts something under the name TEMP!.S94; a link points at TARGET.TXT ("keep" when it exists).
void plant(const Drive& d, Standing what) {
  fs::path name = d.dir / "TEMP!.S94";
  if (what == kPlainFile) d.write("TEMP!.S94", "left behind");
  if (what == kLink) d.write("TARGET.TXT", "keep");
  if (what == kLink || what == kDanglingLink) fs::create_symlink(d.dir / "TARGET.TXT", name);
  if (what == kDirectory) fs::create_directory(name);
}

TEST(ExclusiveFiles, ClaimTakesANewOrAbandonedNameOnly) {
  for (Standing what : {kNothing, kPlainFile, kLink, kDanglingLink, kDirectory}) {
    Drive d;
    plant(d, what);
    errno = 0;
    FILE* f = d.dos.claim("C:\\TEMP!.S94");
    bool claimable = what == kNothing || what == kPlainFile;
    ASSERT_EQ(f != nullptr, claimable) << what;
    if (!f) {
      EXPECT_EQ(errno, EEXIST) << what;
      continue;
    }
    EXPECT_EQ(platform::file_end(f), 0) << what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d.dir / "TEMP!.S94")));

    // Held: another program (another claim) cannot have it, and it stays as it is.
    ASSERT_TRUE(platform::write_at(f, 0, "mine", 4));
    platform::DosFs other;
    other.map_drive('C', d.dir.string());
    errno = 0;
    EXPECT_EQ(other.claim("C:\\TEMP!.S94"), nullptr);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(d.read("TEMP!.S94"), "mine");

    d.dos.discard_claimed(f, "C:\\TEMP!.S94");
    EXPECT_FALSE(fs::exists(d.dir / "TEMP!.S94"));
    FILE* again = other.claim("C:\\TEMP!.S94");
    EXPECT_NE(again, nullptr);
    if (again) other.discard_claimed(again, "C:\\TEMP!.S94");
  }
}

// Discarding deletes the claimed file only: a name that meanwhile names something else stays.
TEST(ExclusiveFiles, DiscardLeavesANameThatNoLongerNamesTheFile) {
  Drive d;
  FILE* f = d.dos.claim("C:\\TEMP!.S94");
  ASSERT_NE(f, nullptr);
  fs::rename(d.dir / "TEMP!.S94", d.dir / "MOVED.S94");
  d.write("TEMP!.S94", "someone else's");
  d.dos.discard_claimed(f, "C:\\TEMP!.S94");
  EXPECT_EQ(d.read("TEMP!.S94"), "someone else's");
}

}  // namespace
