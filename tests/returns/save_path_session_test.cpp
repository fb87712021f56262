// Where a save puts the return: typing past the last field of a screen stays in that field,
// the save screen's data path is checked as the configuration checks its paths, and the
// return's files are named directory, separator, name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPathRefused = "Drive and/or path invalid.";
constexpr int kSaveDataPathRow = 10;

// The characters of an options file line after its key letter ("B" gives the data path).
std::string option_line(const Session& s, char key) {
  std::string text = s.read_file("CA94.OPT");
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find("\r\n", at);
    if (text[at] == key) return text.substr(at + 1, end - at - 1);
    at = end + 2;
  }
  return "(no line)";
}

std::string trimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

// The description in a return file's header record.
std::string saved_description(const Session& s, const std::string& file) {
  return s.read_file(file).substr(16, 25);
}

// A new Form 540 with the save screen open on the file name.
void at_the_file_name(Session& s) {
  s.start();
  s.type("11");
  s.type("ANN");
  s.press({key::kF2, key::kEnter});
}

// Twenty-eight characters into the 25 of the description: the last three stay in the
// description's last place, the data path is untouched, and the return is saved where the
// title and the lists say.
TEST(SaveScreen, ALongDescriptionStaysInItsField) {
  Session s;
  at_the_file_name(s);
  s.type("TEST");
  s.press({key::kEnter});
  s.type("ABCDEFGHIJKLMNOPQRSTUVWXYZ12");
  EXPECT_EQ(s.text(kSaveDataPathRow, 30, 32), "C:\\") << s.dump();
  s.press({key::kF2});
  ASSERT_EQ(s.text(1, 55, 64), "[TEST    ]") << s.dump();
  ASSERT_TRUE(s.file_exists("TEST.CA4")) << s.dump();
  EXPECT_EQ(saved_description(s, "TEST.CA4"), "ABCDEFGHIJKLMNOPQRSTUVWX2");
  for (const auto& entry : fs::directory_iterator(s.dir()))
    EXPECT_EQ(entry.path().filename().string().find("Z12"), std::string::npos) << entry.path();
  s.press({key::kEsc});
  s.press({'Q', 'Q'});
  EXPECT_EQ(s.finish(), 0);
  EXPECT_EQ(trimmed(option_line(s, 'B')), "C:\\");
}

// The last field of the configuration's paths and settings: a second digit typed into the
// one-place sort order replaces it instead of landing in the data path.
TEST(ConfigurationScreen, TypingPastTheLastFieldStaysInIt) {
  Session s;
  s.keys().push_text("41\r\r\r\r\r\r23");
  for (int k : {key::kEsc, int{'Q'}, int{'Q'}}) s.keys().push_key(k);
  EXPECT_EQ(s.run(), 0) << s.dump();
  EXPECT_EQ(trimmed(option_line(s, 'B')), "C:\\");
  EXPECT_EQ(option_line(s, 'F').substr(1, 1), "3");
}

// The options file of a program that has run once, with another data path.
std::string options_with_data_path(const std::string& path) {
  Session first;
  first.keys().push_key('Q');
  EXPECT_EQ(first.run(), 0);
  std::string text = first.read_file("CA94.OPT");
  size_t at = text.find("\r\nB") + 3;
  std::string field = path;
  field.resize(34, ' ');
  return text.replace(at, text.find("\r\n", at) - at, field);
}

// A data path that does not exist is refused, with the cursor left on it and nothing saved:
// typed and saved at once with F2, or kept from the options file and saved from the name.
TEST(SaveScreen, ADataPathThatDoesNotExistIsRefused) {
  for (bool from_the_options : {false, true}) {
    SCOPED_TRACE(from_the_options);
    Session s;
    if (from_the_options) s.write_file("CA94.OPT", options_with_data_path("C:\\GONE"));
    s.start();
    s.type("11");
    s.type("ANN");
    s.press({key::kF2});
    if (from_the_options) {
      s.press({key::kEnter});
      s.type("ONE");
    } else {
      s.type("C:\\NOSUCH");
    }
    s.press({key::kF2});
    EXPECT_EQ(s.text(24, 3, 28), kPathRefused) << s.dump();
    EXPECT_EQ(s.program().console.cursor().row, kSaveDataPathRow) << s.dump();
    EXPECT_TRUE(s.screen_contains("SAVE TAX RETURN")) << s.dump();
    for (const auto& entry : fs::recursive_directory_iterator(s.dir()))
      EXPECT_NE(entry.path().extension(), ".CA4") << entry.path();
    s.finish();
  }
}

}  // namespace
