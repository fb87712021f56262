// The return directory: reading, caching and sorting, the list with its descriptions, F3 to
// another directory, and loading the chosen return.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/keys.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

namespace fs = std::filesystem;

// The first character of each message text is left out of what the tests look for on row 24.
std::string message(int n) { return std::string(screen::message_text(screen::Msg{n}) + 1); }

// Sets the file's time back from the present by the given minutes, so an order by date does not
// depend on how fast the files are written.
void file_at(ReturnFixture& fx, const std::string& name, int minutes_ago, const std::string& contents = "x") {
  fx.session.write_file(name, contents);
  fs::last_write_time(fx.session.dir() / name,
                      fs::file_time_type::clock::now() - std::chrono::minutes(minutes_ago));
}

// Each name is followed by a blank, the last one too, so the expected lists in SortOrders end in a
// blank.
std::string names(const Program& p) {
  std::string s;
  for (const auto& e : p.returns.directory) s += e.name + " ";
  return s;
}

TEST(Directory, SortOrders) {
  struct Case {
    char order;
    const char* listed;
  } cases[] = {{'2', "A C b "}, {'3', "b C A "}, {'4', "A C b "}, {'1', nullptr}};
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    file_at(fx, "b.CA4", 30);
    file_at(fx, "A.CA4", 10);
    file_at(fx, "C.CA4", 20);
    // Has another extension, so the count below must stay 3.
    fx.session.write_file("D.BCA", "not a return");
    p.options.settings[forms::kDirectorySortOrder] = c.order;
    EXPECT_EQ(returns::read_directory(p, "C:\\", ".CA4"), 3);
    if (c.listed) EXPECT_EQ(names(p), c.listed) << c.order;
  }
}

TEST(Directory, SixHundredFilesListFiveHundred) {
  ReturnFixture fx;
  Program& p = fx.p();
  // R0 to R599 are at most four characters long, so no name is left out for its length and the
  // limit alone brings 600 down to 500.
  for (int i = 0; i < 600; ++i) fx.session.write_file("R" + std::to_string(i) + ".CA4", "x");
  EXPECT_EQ(returns::read_directory(p, "C:\\", ".CA4"), 500);
  EXPECT_NE(fx.session.text(24).find(message(26)), std::string::npos) << fx.session.text(24);
}

// Both cases return 0; the message is what tells a directory without returns (13) from a drive
// that is not mapped (10).
TEST(Directory, EmptyDirectoryAndUnmappedDrive) {
  struct Case {
    const char* dir;
    int message;
  } cases[] = {{"C:\\", 13}, {"Q:\\", 10}};
  for (const Case& c : cases) {
    ReturnFixture fx;
    EXPECT_EQ(returns::read_directory(fx.p(), c.dir, ".CA4"), 0);
    EXPECT_NE(fx.session.text(24).find(message(c.message)), std::string::npos) << c.dir;
  }
}

// The table is kept: a second listing only checks that its first file is still there.
TEST(Directory, TheSecondListingReadsOnlyTheFirstEntry) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("A.CA4", "x");
  fx.session.write_file("B.CA4", "x");
  ASSERT_EQ(returns::read_directory(p, "C:\\", ".CA4"), 2);
  fx.session.write_file("C.CA4", "x");
  // C is on the disk but not in the kept table, whose first file A still exists, so the count
  // stays 2.
  EXPECT_EQ(returns::read_directory(p, "C:\\", ".CA4"), 2);
  fx.session.remove_file("A.CA4");
  EXPECT_EQ(returns::read_directory(p, "C:\\", ".CA4"), 2);  // B and C, read again
  // The first entry, B, is still there, so without this flag the kept table would answer 2 and D
  // would be missed.
  p.returns.reread_directory = true;
  fx.session.write_file("D.CA4", "x");
  EXPECT_EQ(returns::read_directory(p, "C:\\", ".CA4"), 3);
}

TEST(FileList, DescriptionsDatesAndTimes) {
  ReturnFixture fx;
  Program& p = fx.p();
  // The explicit length 16 keeps the zero byte inside the literal: 2 length bytes, 'H', 8 of date
  // and 5 of time. With 25 characters of description the record is 41 bytes, which is the 0x29 it
  // starts with.
  std::string header = std::string("\x29\x00H04/10/9514:30", 16) + "Smith household          ";
  fx.session.write_file("AGOOD.CA4", header);
  // One byte short of the 41-byte header. This file and the next, whose record type is 'F' instead
  // of 'H', are still listed, but with a blank description.
  fx.session.write_file("BSHORT.CA4", header.substr(0, 40));
  fx.session.write_file("CNOTH.CA4", std::string(header).replace(2, 1, "F"));
  fs::last_write_time(fx.session.dir() / "AGOOD.CA4", fs::file_time_type::clock::now());
  fx.session.keys().push_key(key::kEsc);
  std::string dir = "C:\\", marks;
  EXPECT_EQ(returns::choose_files(p, dir, ".CA4", 'C', marks).outcome, returns::Outcome::kCancelled);
  EXPECT_EQ(fx.session.text(6, 9, 13), "AGOOD");
  EXPECT_EQ(fx.session.text(6, 37, 61), "Smith household          ");
  EXPECT_EQ(fx.session.text(7, 37, 61), std::string(25, ' '));
  EXPECT_EQ(fx.session.text(8, 37, 61), std::string(25, ' '));
  // Only the separators are checked, because the date and time come from the clock.
  EXPECT_EQ(fx.session.text(6, 22, 22), "-");
  EXPECT_EQ(fx.session.text(6, 31, 31), ":");
  EXPECT_NE(fx.session.dump().find("LOAD A TAX RETURN"), std::string::npos) << fx.session.dump();
}

// Paging down reads the descriptions of the files that come into view.
TEST(FileList, PagingDownShowsTheDescriptionsOfTheNewRows) {
  ReturnFixture fx;
  Program& p = fx.p();
  for (int i = 0; i < 40; ++i) {
    // Two digits throughout, R10 to R49, so each name fills exactly columns 9 to 11.
    std::string name = "R" + std::to_string(10 + i);
    std::string text = "Return of " + name;
    text.resize(25, ' ');
    fx.session.write_file(name + ".CA4", std::string("\x29\x00H04/10/9514:30", 16) + text);
  }
  fx.session.keys().push_key(key::kPgDn);
  fx.session.keys().push_key(key::kEsc);
  std::string dir = "C:\\", marks;
  EXPECT_EQ(returns::choose_files(p, dir, ".CA4", 'D', marks).outcome, returns::Outcome::kCancelled);
  // Makes sure the page has moved; otherwise the loop below would pass on the first page as well.
  ASSERT_NE(fx.session.text(6, 9, 11), "R10") << fx.session.dump();
  for (int row = 6; row <= 21; ++row) {
    // The expected description is built from the name on the same row, so the check holds however
    // far PgDn moves.
    std::string name = fx.session.text(row, 9, 11);
    ASSERT_EQ(name[0], 'R') << fx.session.dump();
    EXPECT_EQ(fx.session.text(row, 37, 49), "Return of " + name) << row;
  }
}

// F3 to a directory without returns: message 13, and the caller's directory comes back with
// nothing marked.
TEST(FileList, ChangingToAnEmptyDirectoryPutsTheDirectoryBack) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("A.CA4", "x");
  fs::create_directory(fx.session.dir() / "EMPTY");
  fx.session.keys().push_key(key::kF3);
  fx.session.keys().push_text("C:\\EMPTY");
  fx.session.keys().push_key(key::kF2);
  std::string dir = "C:\\", marks;
  // The result is ok although nothing was chosen, so a caller has to look at the marks: 500
  // blanks, one for each place in the table.
  EXPECT_TRUE(returns::choose_files(p, dir, ".CA4", 'D', marks).ok());
  EXPECT_EQ(dir, "C:\\");
  EXPECT_EQ(marks, std::string(500, ' '));
  EXPECT_NE(fx.session.text(24).find(message(13)), std::string::npos) << fx.session.text(24);
}

TEST(FileList, EscInChangeDirectoryStillListsTheEditedDirectory) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("A.CA4", "x");
  fs::create_directory(fx.session.dir() / "OTHER");
  fx.session.write_file("OTHER/X.CA4", "x");
  fx.session.keys().push_key(key::kF3);
  fx.session.keys().push_text("C:\\OTHER");
  // Esc does not undo the typed directory; the list that follows shows it, and Enter then takes
  // its only file.
  fx.session.keys().push_key(key::kEsc);
  fx.session.keys().push_key(key::kEnter);
  std::string dir = "C:\\", marks;
  EXPECT_TRUE(returns::choose_files(p, dir, ".CA4", 'C', marks).ok());
  EXPECT_EQ(dir, "C:\\OTHER");
  ASSERT_EQ(p.returns.directory.size(), 1u);
  EXPECT_EQ(p.returns.directory[0].name, "X");
  // Enter alone marks the entry under the cursor. The cast is needed because 251 would be negative
  // in a signed char.
  EXPECT_EQ(static_cast<uint8_t>(marks[0]), 251);
}

// Enter without marking loads the return under the cursor.
TEST(LoadList, EnterLoadsTheEntryUnderTheCursor) {
  ReturnFixture fx;
  Program& p = fx.p();
  for (const char* name : {"FIRST", "SECOND"}) {
    // Both fields have a fixed width: "FIRST" gets 20 blanks to make 25 and, for the file name, 3
    // blanks to make 8.
    p.session.return_text = std::string(name) + std::string(25 - std::string(name).size(), ' ');
    p.session.return_file_name = std::string(name) + std::string(8 - std::string(name).size(), ' ');
    ASSERT_TRUE(returns::save_return(p).ok());
  }
  p.returns.reread_directory = true;
  fx.session.keys().push_key(key::kDown);
  fx.session.keys().push_key(key::kEnter);
  EXPECT_TRUE(returns::load_command(p).ok()) << fx.session.text(24);
  EXPECT_EQ(p.session.return_file_name, "SECOND  ");
  EXPECT_EQ(p.session.return_text.substr(0, 6), "SECOND");
  EXPECT_EQ(p.forms.copies[0].form, 1);
}

}  // namespace
