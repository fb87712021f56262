// The data compiler's outputs: a data file is either the old one or the whole new one, never
// part of one, however the writing ends.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/output_file.h"

namespace {

namespace fs = std::filesystem;

// A disk that fills up after a few bytes: files may grow no further than the limit, and a write
// past it fails instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_{};
  void (*old_handler_)(int);
};

struct Scratch {
  Scratch() : dir(fs::temp_directory_path() / ("ca94_output_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Scratch() { fs::remove_all(dir); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path dir;
};

TEST(CompilerOutput, AWriteThatFailsLeavesTheOldFileWhole) {
  Scratch s;
  const std::string path = (s.dir / "CA94.S94").string();
  ASSERT_TRUE(compiler::write_output(path, "the old data file"));
  const std::string big(64 * 1024, 'x');
  {
    FileSizeLimit full(4096);
    EXPECT_FALSE(compiler::write_output(path, big));
  }
  EXPECT_EQ(s.read("CA94.S94"), "the old data file");
  EXPECT_EQ(s.names(), std::vector<std::string>{"CA94.S94"});

  EXPECT_TRUE(compiler::write_output(path, big));
  EXPECT_EQ(s.read("CA94.S94"), big);
  EXPECT_EQ(s.names(), std::vector<std::string>{"CA94.S94"});
}

}  // namespace
