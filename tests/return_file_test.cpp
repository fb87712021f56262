// The return file at the byte level, and saving: what is written, what survives a failure and
// which message a bad name or drive gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

struct Record {
  char type;
  std::string bytes;  // the whole record, its length bytes included
};

// Splits a return file into its records; the 1022-byte block after "S" comes as its own
// pseudo-record of type 'b'.
std::vector<Record> records_of(const std::string& file) {
  std::vector<Record> out;
  size_t at = 0;
  while (at + 2 <= file.size()) {
    size_t length = static_cast<uint8_t>(file[at]) | (static_cast<uint8_t>(file[at + 1]) << 8);
    if (length < 3 || at + length > file.size()) break;
    out.push_back({file[at + 2], file.substr(at, length)});
    at += length;
    if (out.back().type == 'S') {
      out.push_back({'b', file.substr(at, 1022)});
      at += 1022;
    }
  }
  if (at != file.size()) out.push_back({'?', file.substr(at)});
  return out;
}

std::string message(int n) { return std::string(screen::message_text(n) + 1); }

bool line24_shows(ReturnFixture& fx, int n) {
  return fx.session.text(24).find(message(n)) != std::string::npos;
}

void name_return(ReturnFixture& fx, const std::string& name) {
  std::string n = name;
  n.resize(8, ' ');
  fx.p().frame.return_file_name = n;
}

void set_text(screen::Field& f, const std::string& s) {
  std::string t = s;
  t.resize(f.length, ' ');
  std::copy(t.begin(), t.end(), f.value);
  f.value[f.length] = 0;
}

TEST(ReturnFile, MainFormOnlyGivesHeaderCopyFieldsAndTotals) {
  ReturnFixture fx;
  Program& p = fx.p();
  p.frame.return_text = "Smith household          ";
  int money = fx.line_of_type('$');
  ASSERT_GE(money, 0);
  forms::set_amount(forms::line(p, money).value, 123456);
  name_return(fx, "SMITH");
  ASSERT_EQ(returns::save_return(p), 1);

  std::vector<Record> r = records_of(fx.file("SMITH.CA4"));
  ASSERT_GE(r.size(), 5u);
  EXPECT_EQ(r[0].bytes, std::string("\x29\x00H04/10/9514:30Smith household          ", 41));
  EXPECT_EQ(r[1].type, 'F');
  ASSERT_EQ(r[1].bytes.size(), 41u);
  EXPECT_EQ(r[1].bytes[3], 1);                              // form 540
  EXPECT_EQ(r[1].bytes.substr(37), std::string(4, '\xFF'));  // no temp file position
  size_t d = 2;
  bool money_written = false;
  for (; r[d].type == 'D'; ++d) {
    int index = static_cast<uint8_t>(r[d].bytes[3]) | (static_cast<uint8_t>(r[d].bytes[4]) << 8);
    if (index == money) {
      money_written = true;
      EXPECT_EQ(r[d].bytes, std::string("\x0B\x00" "D", 3) + r[d].bytes.substr(3, 4) + std::string("\x40\xE2\x01\x00", 4));
    }
  }
  EXPECT_TRUE(money_written);
  ASSERT_EQ(r.size(), d + 2) << "only the totals record and block after the fields";
  EXPECT_EQ(r[d].bytes, std::string("\x03\x00S", 3));
  EXPECT_EQ(r[d + 1].bytes.size(), 1022u);
  EXPECT_FALSE(fx.session.file_exists("SMITH.$$$"));
  EXPECT_FALSE(fx.session.file_exists("SMITH.BCA"));
}

TEST(ReturnFile, OnlyFieldsThatHoldSomethingOrCarryAFlagAreWritten) {
  struct Case {
    char type;
    std::string value;  // text, or the character of a B/Y line
    int32_t amount;
    uint8_t flags;
    bool written;
  } cases[] = {
      {'A', "          ", 0, 0, false}, {'A', "x", 0, 0, true},       {'Y', "_", 0, 0, false},
      {'Y', "Y", 0, 0, true},          {'$', "", 0, 0, false},        {'$', "", 0, 0x80, true},
      {'$', "", -1, 0, true},          {'A', "", 0, 0x80, true},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    int i = fx.line_of_type(c.type, c.type == 'A' ? 10 : -1);
    if (i < 0) i = fx.line_of_type(c.type);
    ASSERT_GE(i, 0) << c.type;
    screen::Field& f = forms::line(p, i);
    if (c.type == 'A') set_text(f, c.value);
    else if (c.type == 'Y') f.value[0] = static_cast<uint8_t>(c.value[0]);
    else forms::set_amount(f.value, c.amount);
    p.forms.current_flags[i] = c.flags;
    name_return(fx, "RULES");
    ASSERT_EQ(returns::save_return(p), 1);
    bool found = false;
    for (const Record& r : records_of(fx.file("RULES.CA4"))) {
      if (r.type != 'D') continue;
      int index = static_cast<uint8_t>(r.bytes[3]) | (static_cast<uint8_t>(r.bytes[4]) << 8);
      if (index != i) continue;
      found = true;
      EXPECT_EQ(static_cast<uint8_t>(r.bytes[6]), c.flags);
      if (c.type == '$') {
        EXPECT_EQ(r.bytes.substr(7), std::string(reinterpret_cast<const char*>(f.value), 4));
      }
    }
    EXPECT_EQ(found, c.written) << c.type << " '" << c.value << "' flags " << int(c.flags);
  }
}

// A return with statements (several copies of one form, swapped through the temp storage
// file) and a single-copy supporting form comes back identical, and saves to the same bytes.
TEST(ReturnFile, SaveLoadSaveGivesTheSameBytes) {
  ReturnFixture fx;
  Program& p = fx.p();
  int amount_line = fx.line_of_type('$');
  ASSERT_GE(amount_line, 0);
  int first = forms::add_copy(p, 28, 0, amount_line);
  ASSERT_GT(first, 0);
  fx.open_copy(first);
  int desc = fx.line_of_type('A');
  int amount = fx.line_of_type('$');
  ASSERT_GE(desc, 0);
  ASSERT_GE(amount, 0);
  set_text(forms::line(p, desc), "Interest, First Bank");
  forms::set_amount(forms::line(p, amount).value, 4200);
  forms::load_form(p, 1);
  int second = forms::add_copy(p, 28, 0, amount_line + 1);
  ASSERT_GT(second, first);
  fx.open_copy(second);
  set_text(forms::line(p, desc), "Dividends");
  forms::set_amount(forms::line(p, amount).value, -77);
  int dependents = forms::add_copy_by_reference(p, 25);
  ASSERT_GT(dependents, 0);
  fx.open_copy(dependents);
  int dep_text = fx.line_of_type('A');
  ASSERT_GE(dep_text, 0);
  set_text(forms::line(p, dep_text), "ANNA");
  p.results.standard_deduction = 254000;
  p.frame.return_text = "Round trip               ";
  name_return(fx, "TRIP");
  ASSERT_EQ(returns::save_return(p), 1);
  std::string saved = fx.file("TRIP.CA4");

  ReturnFixture again;
  Program& q = again.p();
  std::filesystem::copy_file(fx.session.dir() / "TRIP.CA4", again.session.dir() / "TRIP.CA4");
  name_return(again, "TRIP");
  ASSERT_EQ(returns::load_return(q), 1) << again.session.text(24);
  EXPECT_EQ(q.forms.last_copy, p.forms.last_copy);
  EXPECT_EQ(q.form_table[28].copies_in_use, 2);
  EXPECT_EQ(q.frame.return_text, "Round trip               ");
  EXPECT_EQ(q.results.standard_deduction, 254000);
  again.open_copy(first);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(forms::line(q, desc).value), 20), "Interest, First Bank");
  EXPECT_EQ(forms::get_amount(forms::line(q, amount).value), 4200);
  again.open_copy(second);
  EXPECT_EQ(forms::get_amount(forms::line(q, amount).value), -77);
  std::filesystem::remove(again.session.dir() / "TRIP.CA4");
  ASSERT_EQ(returns::save_return(q), 1);
  EXPECT_EQ(again.file("TRIP.CA4"), saved);
}

TEST(Saving, AnswerOneKeepsTheOldFileAsTheBackup) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("KEEP.CA4", "old contents");
  fx.session.write_file("KEEP.BCA", "older backup");
  name_return(fx, "KEEP");
  fx.session.keys().push_key('1');
  ASSERT_EQ(returns::save_return(p), 1);
  EXPECT_EQ(fx.file("KEEP.BCA"), "old contents");
  EXPECT_EQ(fx.file("KEEP.CA4").substr(2, 1), "H");
  EXPECT_FALSE(fx.session.file_exists("KEEP.$$$"));
}

TEST(Saving, AnswersTwoAndThree) {
  for (char answer : {'2', '3'}) {
    ReturnFixture fx;
    Program& p = fx.p();
    fx.session.write_file("BOTH.CA4", "old contents");
    name_return(fx, "BOTH");
    fx.session.keys().push_key(answer);
    EXPECT_EQ(returns::save_return(p), answer == '2' ? 1 : 0);
    EXPECT_EQ(fx.file("BOTH.CA4") == "old contents", answer == '3');
    EXPECT_FALSE(fx.session.file_exists("BOTH.BCA"));
  }
}

// The disk fills up while the new contents are written: the old file stays where it was.
TEST(Saving, AFailingWriteLeavesTheOldReturnInPlace) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("FULL.CA4", "old contents");
  std::filesystem::create_symlink("/dev/full", fx.session.dir() / "FULL.$$$");
  name_return(fx, "FULL");
  fx.session.keys().push_key('1');
  EXPECT_EQ(returns::save_return(p), 0);
  EXPECT_TRUE(line24_shows(fx, 5)) << fx.session.text(24);
  EXPECT_EQ(fx.file("FULL.CA4"), "old contents");
  EXPECT_EQ(fx.file("FULL.BCA"), "old contents");
}

TEST(Saving, NamesThatAreNotDosNamesAreRefused) {
  for (const char* name : {"..", "A/B", "A\\B", "C:X", "*", "A?", "A.B", "\x01X", "        "}) {
    ReturnFixture fx;
    Program& p = fx.p();
    name_return(fx, name);
    EXPECT_EQ(returns::save_return(p), 0) << name;
    EXPECT_TRUE(line24_shows(fx, 6)) << name << ": " << fx.session.text(24);
  }
  for (const char* name : {"SMITH", "a1-_$~!", "X"}) EXPECT_TRUE(returns::valid_file_name(name)) << name;
}

TEST(Saving, AnUnmappedDriveGivesDiskDriveError) {
  ReturnFixture fx;
  Program& p = fx.p();
  p.frame.options.data_path = "Q:\\";
  name_return(fx, "SMITH");
  EXPECT_EQ(returns::save_return(p), 0);
  EXPECT_TRUE(line24_shows(fx, 10)) << fx.session.text(24);
}

TEST(Paths, MakePath) {
  struct Case {
    const char* dir;
    const char* name;
    const char* ext;
    const char* path;
  } cases[] = {
      {"C:\\", "SMITH", ".CA4", "C:\\SMITH.CA4"}, {"C:\\TAX", "SMITH", ".CA4", "C:\\TAX\\SMITH.CA4"},
      {"C:", "SMITH", ".CA4", "C:SMITH.CA4"},     {" C:\\T AX ", "SM ITH  ", ".BCA", "C:\\TAX\\SMITH.BCA"},
      {"C:\\", "*", ".CA4", "C:\\*.CA4"},
  };
  for (const Case& c : cases) EXPECT_EQ(returns::make_path(c.dir, c.name, c.ext), c.path);
}

// Loading: files that break the layout give message 28 and leave no return in memory.
TEST(Loading, MalformedFilesAreRefused) {
  ReturnFixture fx;
  Program& p = fx.p();
  name_return(fx, "GOOD");
  ASSERT_EQ(returns::save_return(p), 1);
  const std::string good = fx.file("GOOD.CA4");
  std::vector<Record> r = records_of(good);
  size_t copy_at = r[0].bytes.size();
  size_t field_at = copy_at + r[1].bytes.size();
  ASSERT_EQ(r[2].type, 'D');
  int text_line = fx.line_of_type('A');
  int money_line = fx.line_of_type('$');

  auto with = [&](size_t at, const std::string& bytes) { return good.substr(0, at) + bytes + good.substr(at); };
  auto replaced = [&](size_t at, const std::string& bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  auto field = [](int index, char type, const std::string& value) {
    std::string s(2, 0);
    s[0] = static_cast<char>(7 + value.size());
    s += 'D';
    s += static_cast<char>(index & 0xFF);
    s += static_cast<char>(index >> 8);
    s += type;
    s += '\0';
    return s + value;
  };
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"truncated in a record", good.substr(0, field_at + 3)},
      {"truncated in the block", good.substr(0, good.size() - 10)},
      {"odd byte at the end", good + "x"},
      {"length below 3", replaced(0, std::string("\x02\x00", 2))},
      {"length above 258", replaced(0, std::string("\x03\x01", 2))},
      {"no form copy", good.substr(0, copy_at)},
      {"unknown form", replaced(copy_at + 3, std::string(1, '\x21'))},
      {"a supporting form first", replaced(copy_at + 3, std::string(1, '\x0A'))},
      {"field beyond the form", with(field_at, field(250, '\x05', std::string(4, '\0')))},
      {"money into a text line", with(field_at, field(text_line, '\x05', std::string(4, '\1')))},
      {"text into a money line", with(field_at, field(money_line, '\x00', std::string(4, 'a')))},
      {"value too long", with(field_at, field(money_line, '\x05', std::string(6, '\1')))},
      {"field before any copy", with(copy_at, field(money_line, '\x05', std::string(4, '\1')))},
      {"flag naming a missing copy", with(field_at, field(money_line, '\x05', std::string(4, '\1')).replace(6, 1, "\x05"))},
      {"a second main form", with(field_at, r[1].bytes)},
  };
  for (const Case& c : cases) {
    fx.session.write_file("BAD.CA4", c.bytes);
    name_return(fx, "BAD");
    EXPECT_EQ(returns::load_return(p), 0) << c.what;
    EXPECT_TRUE(line24_shows(fx, 28)) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(p.forms.copies[0].form, 0) << c.what;
    p.screen.message_shown = false;
  }
  name_return(fx, "NONE");
  EXPECT_EQ(returns::load_return(p), 0);
  EXPECT_TRUE(line24_shows(fx, 10));
}

// A "TAX" stamp asks for a recalculation after loading; records of other types are passed over.
TEST(Loading, StampAndDescriptionAndSkippedRecords) {
  ReturnFixture fx;
  Program& p = fx.p();
  int money = fx.line_of_type('$');
  forms::set_amount(forms::line(p, money).value, 500);
  p.frame.return_text = std::string("Described") + std::string(16, ' ');
  name_return(fx, "STAMP");
  ASSERT_EQ(returns::save_return(p), 1);
  std::string file = fx.file("STAMP.CA4");
  std::string other = file.substr(0, 41) + std::string("\x03\x00Z", 3) + std::string("\x03\x00" "A", 3) + "1234" + file.substr(41);
  other.replace(3, 3, "TAX");
  fx.session.write_file("STAMP.CA4", other);
  ASSERT_EQ(returns::load_return(p), 1) << fx.session.text(24);
  EXPECT_EQ(p.frame.return_text, std::string("Described") + std::string(16, ' '));
  EXPECT_EQ(p.forms.copies[0].form, 1);
}

}  // namespace
