// The help files and the message file as delivered: a topic for every form with a page mark for
// every page of its form, a part of the general help for every screen of the screen files, and
// an explanation for every code the audit report can find.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "forms/limits.h"
#include "help/help_text.h"
#include "help/message_file.h"
#include "support/return_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The file opens with a table of four-byte offsets, lowest byte first, one per form from form 1
// on: form 3 is read from bytes 8 to 11. Nothing here checks the range, so the form must be at
// least 1 and the file long enough to hold its entry.
uint32_t offset_of(const std::string& file, int form) {
  const auto* b = reinterpret_cast<const uint8_t*>(file.data()) + 4 * (form - 1);
  // The top byte is widened to unsigned before its shift: as a plain int, a value of 128 or more
  // shifted by 24 would run into the sign bit.
  return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

// The number of pages of every form that has a source.
std::map<int, int> form_pages() {
  std::map<int, int> pages;
  for (const auto& e : fs::directory_iterator(fs::path(CA94_SOURCE_DIR) / "data" / "forms")) {
    if (e.path().extension() != ".frm") continue;
    std::istringstream in(file_text(e.path()));
    std::string line;
    // A page line counts for the last form line above it, so one source may hold several forms;
    // the number starts again at 0 with each file.
    int form = 0;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, std::regex("^form (\\d+)"))) form = std::stoi(m[1]);
      if (line.starts_with("page ")) ++pages[form];
    }
  }
  return pages;
}

TEST(HelpFiles, EveryFormHasATopicWithAMarkForEachOfItsPages) {
  const std::string file = file_text(fs::path(CA94_PROGRAM_DIR) / "CA94.H94");
  ASSERT_GT(file.size(), 4u * help::kIndexedTopics);
  const std::map<int, int> pages = form_pages();
  // With no sources found, the page loop below would check nothing and still pass.
  EXPECT_GE(pages.size(), 9u);
  for (int form = 1; form <= forms::kLastForm; ++form) {
    SCOPED_TRACE(form);
    uint32_t offset = offset_of(file, form);
    ASSERT_NE(offset, 0u);
    ASSERT_LT(offset, file.size());
    help::HelpText text;
    // The view runs on to the end of the file, so the reader has to find the end of the topic
    // itself.
    help::read_help_text(std::string_view(file).substr(offset), text);
    EXPECT_GT(text.end(), 100u);
    EXPECT_LE(text.end(), help::kTextCapacity);
    // A form without a source skips the mark checks. The marks must rise strictly: a form of three
    // pages needs page 2 beyond page 1 and page 3 beyond page 2, and two equal marks fail.
    auto it = pages.find(form);
    for (int page = 2; it != pages.end() && page <= it->second; ++page)
      EXPECT_GT(text.pages[page], text.pages[page - 1]) << "page " << page;
  }
  // An entry of 0 stands for no topic, which is why the loop asserts a nonzero offset before it
  // reads.
  EXPECT_EQ(offset_of(file, 33), 0u);
}

TEST(HelpFiles, EveryScreenOfTheScreenFilesIsExplained) {
  const fs::path data = fs::path(CA94_SOURCE_DIR) / "data";
  std::set<std::pair<std::string, int>> explained;
  for (const char* help : {"cascrn1.hlp", "cascrn2.hlp"}) {
    std::istringstream in(file_text(data / "help" / help));
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
      if (std::regex_search(line, m, std::regex("^\\.screen (\\S+) (\\d+)"))) explained.insert({m[1], std::stoi(m[2])});
  }
  for (const char* screens : {"CASCRN1", "CASCRN2", "CASCRN3"}) {
    std::string source = screens;
    for (char& c : source) c = static_cast<char>(std::tolower(c));
    std::istringstream in(file_text(data / "screens" / (source + ".scr")));
    std::string line;
    std::smatch m;
    int seen = 0;
    while (std::getline(in, line)) {
      if (!std::regex_search(line, m, std::regex("^screen (\\d+)"))) continue;
      ++seen;
      int number = std::stoi(m[1]);
      // The help names a screen file in capitals with .S94, while its source is in small letters
      // with .scr: screen 5 of cascrn1.scr is looked up as CASCRN1.S94 and 5.
      EXPECT_TRUE(explained.count({std::string(screens) + ".S94", number})) << screens << " screen " << number;
    }
    EXPECT_GT(seen, 0) << screens;
  }
}

// Every code the audit report tests, in its order.
const char* const kAuditCodes[] = {"016",    "014",    "005",    "001",    "002",      "003",
                                   "004",    "007",    "011",    "012",    "015",      "006",
                                   "008",    "CAD1-1", "CAD1-2", "CAD1-4", "CAD1-5",   "CAP-1",
                                   "CA3800-1", "5805-1", "CAWS10-1", "CAWS10-2"};

TEST(HelpFiles, EveryAuditCodeHasAnExplanationThatFitsTheWindow) {
  testing_support::ReturnFixture r;
  const std::string separator = std::string(" ") + static_cast<char>(help::kEndOfLine);
  for (const char* code : kAuditCodes) {
    SCOPED_TRACE(code);
    std::string out;
    help::copy_message(r.p(), out, code, "");
    // The separator alone would pass the next check, so more than 20 characters are asked for
    // besides it.
    ASSERT_GT(out.size(), separator.size() + 20);
    EXPECT_TRUE(out.ends_with(separator));
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line, static_cast<char>(help::kEndOfLine)))
      EXPECT_LE(line.size(), static_cast<size_t>(help::kWindowColumns)) << line;
  }
}

TEST(HelpFiles, AnExplanationEndsWithItsItemAndAnUnknownCodeAddsNothing) {
  testing_support::ReturnFixture r;
  const char eol = static_cast<char>(help::kEndOfLine);
  std::string out;
  // The blanks that pad the item are dropped before the closing parenthesis.
  help::copy_message(r.p(), out, "CAD1-4", "RENTAL HOUSE    ");
  EXPECT_TRUE(out.ends_with(std::string("  (RENTAL HOUSE)") + eol + " " + eol)) << out;
  std::string nothing;
  // CAD1-3 is not among the audit codes above: with no explanation found, the item is not written
  // either.
  help::copy_message(r.p(), nothing, "CAD1-3", "RENTAL HOUSE");
  EXPECT_EQ(nothing, "");
  // Removed last, since the two calls above need the message file.
  r.session.remove_file("CA94.MSG");
  std::string notice;
  help::copy_message(r.p(), notice, "014", "");
  EXPECT_EQ(notice, std::string(help::kNoMessageFile) + eol);
}

}  // namespace
