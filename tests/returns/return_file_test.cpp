// The return file at the byte level, and saving: what is written, what survives a failure and
// which message a bad name or drive gives.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "frame/program.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "support/return_fixture.h"
#include "support/session.h"
#include "platform/dosfs.h"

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

std::string message(int n) { return std::string(screen::message_text(screen::Msg{n}) + 1); }

bool line24_shows(ReturnFixture& fx, int n) {
  return fx.session.text(24).find(message(n)) != std::string::npos;
}

void name_return(ReturnFixture& fx, const std::string& name) {
  std::string n = name;
  n.resize(8, ' ');
  fx.p().session.return_file_name = n;
}

void set_text(screen::Field& f, const std::string& s) {
  std::string t = s;
  t.resize(f.length, ' ');
  std::copy(t.begin(), t.end(), f.value);
  f.value[f.length] = 0;
}

TEST(ReturnFile, MainFormOnlyGivesHeaderCopyFieldsAndTotals) {
  // Form 540A: a new Form 540 return carries a worksheet beside its main form.
  ReturnFixture fx(2);
  Program& p = fx.p();
  p.session.return_text = "Smith household          ";
  int money = fx.line_of_type('$');
  ASSERT_GE(money, 0);
  forms::set_amount(forms::line(p, money).value, 123456);
  name_return(fx, "SMITH");
  ASSERT_TRUE(returns::save_return(p).ok());

  std::vector<Record> r = records_of(fx.file("SMITH.CA4"));
  ASSERT_GE(r.size(), 5u);
  EXPECT_EQ(r[0].bytes, std::string("\x29\x00H04/10/9514:30Smith household          ", 41));
  // Form 540A, copy 1, no parent, blank line tag, no next copy, depth 0, a blank copy name,
  // the reserved bytes, and no temp file position.
  EXPECT_EQ(r[1].bytes, std::string("\x29\x00" "F" "\x02\x01\x00\x00\x00\x00" "   \x00" "\x00\x00", 15) +
                            std::string(20, ' ') + std::string("\x00\x00\xFF\xFF\xFF\xFF", 6));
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
    int32_t amount;     // of a money or integer line
    uint8_t flags;
    bool written;
  } cases[] = {
      {'A', "          ", 0, 0, false}, {'A', "x", 0, 0, true},       {'Y', "_", 0, 0, false},
      {'Y', "Y", 0, 0, true},          {'$', "", 0, 0, false},        {'$', "", 0, 0x80, true},
      {'$', "", -1, 0, true},          {'A', "", 0, 0x80, true},      {'B', " ", 0, 0, false},
      {'B', "X", 0, 0, true},          {'I', "", 0, 0, false},        {'I', "", 3, 0, true},
      {'Y', "_", 0, 0x80, true},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    int i = fx.line_of_type(c.type, c.type == 'A' ? 10 : -1);
    if (i < 0) i = fx.line_of_type(c.type);
    ASSERT_GE(i, 0) << c.type;
    screen::Field& f = forms::line(p, i);
    if (c.type == 'A') set_text(f, c.value);
    else if (c.type == 'Y' || c.type == 'B') f.value[0] = static_cast<uint8_t>(c.value[0]);
    else if (c.type == 'I') forms::set_int16(f.value, static_cast<int16_t>(c.amount));
    else forms::set_amount(f.value, c.amount);
    p.forms.current_flags[i] = c.flags;
    name_return(fx, "RULES");
    ASSERT_TRUE(returns::save_return(p).ok());
    bool found = false;
    for (const Record& r : records_of(fx.file("RULES.CA4"))) {
      if (r.type != 'D') continue;
      int index = static_cast<uint8_t>(r.bytes[3]) | (static_cast<uint8_t>(r.bytes[4]) << 8);
      if (index != i) continue;
      found = true;
      EXPECT_EQ(static_cast<uint8_t>(r.bytes[6]), c.flags);
      size_t size = c.type == 'A' ? f.length + 1u : c.type == 'I' ? 2u : c.type == '$' ? 4u : 1u;
      EXPECT_EQ(r.bytes.size(), 7 + size) << c.type;
      EXPECT_EQ(r.bytes.substr(7), std::string(reinterpret_cast<const char*>(f.value), size)) << c.type;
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
  p.session.return_text = "Round trip               ";
  name_return(fx, "TRIP");
  ASSERT_TRUE(returns::save_return(p).ok());
  std::string saved = fx.file("TRIP.CA4");
  std::vector<Record> records = records_of(saved);
  auto statement = std::find_if(records.begin(), records.end(),
                                [](const Record& r) { return r.type == 'F' && r.bytes[3] == 28; });
  ASSERT_NE(statement, records.end());
  // Form 28, copy 1, attached to copy 1 of Form 540 at the amount line, the next copy of the
  // chain, one level below the main form.
  const std::string& e = statement->bytes;
  EXPECT_EQ(std::vector<int>(e.begin() + 3, e.begin() + 8), (std::vector<int>{28, 1, 1, 1, amount_line}));
  EXPECT_EQ(static_cast<uint8_t>(e[13]), second);
  EXPECT_EQ(e[14], 1);

  ReturnFixture again;
  Program& q = again.p();
  std::filesystem::copy_file(fx.session.dir() / "TRIP.CA4", again.session.dir() / "TRIP.CA4");
  name_return(again, "TRIP");
  ASSERT_TRUE(returns::load_return(q).ok()) << again.session.text(24);
  EXPECT_EQ(q.forms.last_copy, p.forms.last_copy);
  EXPECT_EQ(q.form_table[28].copies_in_use, 2);
  EXPECT_EQ(q.session.return_text, "Round trip               ");
  EXPECT_EQ(q.results.standard_deduction, 254000);
  again.open_copy(first);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(forms::line(q, desc).value), 20), "Interest, First Bank");
  EXPECT_EQ(forms::get_amount(forms::line(q, amount).value), 4200);
  again.open_copy(second);
  EXPECT_EQ(forms::get_amount(forms::line(q, amount).value), -77);
  std::filesystem::remove(again.session.dir() / "TRIP.CA4");
  ASSERT_TRUE(returns::save_return(q).ok());
  EXPECT_EQ(again.file("TRIP.CA4"), saved);
}

TEST(Saving, AnswerOneKeepsTheOldFileAsTheBackup) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("KEEP.CA4", "old contents");
  fx.session.write_file("KEEP.BCA", "older backup");
  name_return(fx, "KEEP");
  fx.session.keys().push_key('1');
  ASSERT_TRUE(returns::save_return(p).ok());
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
    EXPECT_EQ(returns::save_return(p).ok(), answer == '2');
    EXPECT_EQ(fx.file("BOTH.CA4") == "old contents", answer == '3');
    EXPECT_FALSE(fx.session.file_exists("BOTH.BCA"));
  }
}

// The disk fills up while the new contents are written: the old file stays where it was.
TEST(Saving, AFailingWriteLeavesTheOldReturnInPlace) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("FULL.CA4", "old contents");
  name_return(fx, "FULL");
  fx.session.keys().push_key('1');
  // A file size limit stands in for the full disk: writes past it fail.
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 64;
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  returns::Result saved = returns::save_return(p);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved.ok());
  EXPECT_TRUE(line24_shows(fx, 5)) << fx.session.text(24);
  EXPECT_EQ(fx.file("FULL.CA4"), "old contents");
  EXPECT_EQ(fx.file("FULL.BCA"), "old contents");
}

TEST(Saving, NamesThatAreNotDosNamesAreRefused) {
  for (const char* name : {"..", "A/B", "A\\B", "C:X", "*", "A?", "A.B", "\x01X", "        "}) {
    ReturnFixture fx;
    Program& p = fx.p();
    name_return(fx, name);
    EXPECT_FALSE(returns::save_return(p).ok()) << name;
    EXPECT_TRUE(line24_shows(fx, 6)) << name << ": " << fx.session.text(24);
  }
  for (const char* name : {"SMITH", "a1-_$~!", "X"}) EXPECT_TRUE(returns::valid_file_name(name)) << name;
}

TEST(Saving, AnUnmappedDriveGivesDiskDriveError) {
  ReturnFixture fx;
  Program& p = fx.p();
  p.options.data_path = "Q:\\";
  name_return(fx, "SMITH");
  EXPECT_FALSE(returns::save_return(p).ok());
  EXPECT_TRUE(line24_shows(fx, 10)) << fx.session.text(24);
}

// The save screen completes a bare drive letter to the root of that drive before saving.
TEST(SaveScreen, ADriveAloneBecomesItsRoot) {
  for (const char* typed : {"C", "C:", "C:\\"}) {
    ReturnFixture fx;
    Program& p = fx.p();
    p.options.data_path = typed;
    name_return(fx, "DRIVE");
    fx.session.keys().push_key(key::kF2);
    EXPECT_TRUE(returns::save_screen(p).ok()) << typed << ": " << fx.session.text(24);
    EXPECT_EQ(p.options.data_path, "C:\\") << typed;
    EXPECT_TRUE(fx.session.file_exists("DRIVE.CA4")) << typed;
  }
}

// Esc leaves without saving; a save under another name has the directory read again.
TEST(SaveScreen, EscAndANewName) {
  ReturnFixture fx;
  Program& p = fx.p();
  name_return(fx, "OLD");
  p.returns.reread_directory = false;
  fx.session.keys().push_key(key::kEsc);
  EXPECT_FALSE(returns::save_screen(p).ok());
  EXPECT_FALSE(fx.session.file_exists("OLD.CA4"));
  fx.session.keys().push_key(key::kF2);
  EXPECT_TRUE(returns::save_screen(p).ok());
  EXPECT_TRUE(fx.session.file_exists("OLD.CA4"));
  EXPECT_FALSE(p.returns.reread_directory);
  fx.session.keys().push_key(key::kEnter);
  fx.session.keys().push_text("NEWNAME");
  fx.session.keys().push_key(key::kF2);
  EXPECT_TRUE(returns::save_screen(p).ok()) << fx.session.dump();
  EXPECT_EQ(p.session.return_file_name, "NEWNAME ");
  EXPECT_TRUE(fx.session.file_exists("NEWNAME.CA4"));
  EXPECT_TRUE(p.returns.reread_directory);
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
      // A directory and a name are always joined by a separator.
      {"Z12", "TEST", ".CA4", "Z12\\TEST.CA4"},   {"C:\\TAX\\", "SMITH", ".CA4", "C:\\TAX\\SMITH.CA4"},
      {"", "SMITH", ".CA4", "SMITH.CA4"},         {"Z12", "", "", "Z12\\"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::make_path(c.dir, c.name, c.ext), c.path);
}

// Loading: files that break the layout give message 28 and leave no return in memory.
TEST(Loading, MalformedFilesAreRefused) {
  ReturnFixture fx;
  Program& p = fx.p();
  name_return(fx, "GOOD");
  ASSERT_TRUE(returns::save_return(p).ok());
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
    EXPECT_FALSE(returns::load_return(p).ok()) << c.what;
    EXPECT_TRUE(line24_shows(fx, 28)) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(p.forms.copies[0].form, 0) << c.what;
    p.screen.message_shown = false;
  }
  name_return(fx, "NONE");
  EXPECT_FALSE(returns::load_return(p).ok());
  EXPECT_TRUE(line24_shows(fx, 10));
}

// The type letters of a field record and of the form's line must agree whenever either is a
// text, a box, a yes/no line or a 16-bit integer; the 4-byte types stand in for one another.
TEST(Loading, TypeLettersOfFieldRecords) {
  // Form 540A, whose new return holds the main form alone: the field records put in at the end
  // are the main form's.
  ReturnFixture fx(2);
  Program& p = fx.p();
  name_return(fx, "GOOD");
  ASSERT_TRUE(returns::save_return(p).ok());
  const std::string good = fx.file("GOOD.CA4");
  // After the main form's own field records, which would otherwise overwrite the value.
  const size_t field_at = good.size() - 1022 - 3;
  static const std::string kLetters = "ABYIN$%Z@X";
  struct Case {
    char stored;
    char defined;
    bool loads;
  } cases[] = {
      {'$', 'Z', true},  {'Z', '$', true},  {'%', '$', true},  {'N', 'Z', true},  {'Y', 'Y', true},
      {'$', 'A', false}, {'A', '$', false}, {'Y', 'B', false}, {'B', 'Y', false}, {'I', '$', false},
      {'$', 'I', false}, {'B', 'A', false},
  };
  for (const Case& c : cases) {
    int index = fx.line_of_type(c.defined);
    ASSERT_GE(index, 0) << c.defined;
    const screen::Field& f = forms::line(p, index);
    // A value of the size the line takes, so that only the letters decide.
    size_t size = c.defined == 'A' ? f.length + 1u : c.defined == 'I' ? 2u : c.defined == 'B' || c.defined == 'Y' ? 1u : 4u;
    std::string value = c.defined == 'Y' ? "Y" : std::string(size, '\x01');
    std::string record(2, '\0');
    record[0] = static_cast<char>(7 + size);
    record += 'D';
    record += static_cast<char>(index & 0xFF);
    record += static_cast<char>(index >> 8);
    record += static_cast<char>(kLetters.find(c.stored));
    record += '\0';
    fx.session.write_file("TYPES.CA4", good.substr(0, field_at) + record + value + good.substr(field_at));
    name_return(fx, "TYPES");
    p.screen.message_shown = false;
    EXPECT_EQ(returns::load_return(p).ok(), c.loads) << c.stored << " into " << c.defined;
    EXPECT_EQ(line24_shows(fx, 28), !c.loads) << c.stored << " into " << c.defined;
    if (c.loads) {
      forms::select_tables(p, 1);
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(forms::line(p, index).value), size), value)
          << c.stored << " into " << c.defined;
    }
  }
}

// A form that takes one copy cannot come twice.
TEST(Loading, ASecondCopyOfASingleCopyFormIsRefused) {
  ReturnFixture fx;
  Program& p = fx.p();
  ASSERT_EQ(p.form_table[25].max_copies, 1);
  ASSERT_GT(forms::add_copy_by_reference(p, 25), 0);
  name_return(fx, "DEPS");
  ASSERT_TRUE(returns::save_return(p).ok());
  const std::string once = fx.file("DEPS.CA4");
  std::vector<Record> r = records_of(once);
  auto dependents = std::find_if(r.begin(), r.end(), [](const Record& x) { return x.type == 'F' && x.bytes[3] == 25; });
  ASSERT_NE(dependents, r.end());
  ASSERT_TRUE(returns::load_return(p).ok()) << fx.session.text(24);
  size_t block_at = once.size() - 1022 - 3;
  fx.session.write_file("DEPS.CA4", once.substr(0, block_at) + dependents->bytes + once.substr(block_at));
  EXPECT_FALSE(returns::load_return(p).ok());
  EXPECT_TRUE(line24_shows(fx, 28)) << fx.session.text(24);
  EXPECT_EQ(p.forms.copies[0].form, 0);
}

// A stamp that begins with "TAX" has the whole return recalculated after loading; any other
// stamp leaves the values as the file holds them.
TEST(Loading, ATaxStampRecalculatesTheReturn) {
  for (const char* stamp : {"TAX", "TAX99999", "04/10/95", "TA/10/95"}) {
    ReturnFixture fx;
    Program& p = fx.p();
    const auto& fields = p.forms.current_set->fields;
    std::vector<int> money;
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].value && fields[i].value_type() == 5) money.push_back(static_cast<int>(i));
    ASSERT_FALSE(money.empty());
    // Every amount, computed ones included, holds a value no computation would give.
    for (int i : money) forms::set_amount(forms::line(p, i).value, 777);
    name_return(fx, "STAMP");
    ASSERT_TRUE(returns::save_return(p).ok());
    std::string file = fx.file("STAMP.CA4");
    file.replace(3, std::string(stamp).size(), stamp);
    fx.session.write_file("STAMP.CA4", file);
    ASSERT_TRUE(returns::load_return(p).ok()) << fx.session.text(24);
    forms::select_tables(p, 1);
    int changed = 0;
    for (int i : money) changed += forms::get_amount(forms::line(p, i).value) != 777;
    if (std::string(stamp).rfind("TAX", 0) == 0) EXPECT_GT(changed, 0) << stamp;
    else EXPECT_EQ(changed, 0) << stamp;
  }
}

// Records of other types are passed over, with the bytes that follow the "I", "B" and "A" ones.
TEST(Loading, StampAndDescriptionAndSkippedRecords) {
  ReturnFixture fx;
  Program& p = fx.p();
  int money = fx.line_of_type('$');
  forms::set_amount(forms::line(p, money).value, 500);
  p.session.return_text = std::string("Described") + std::string(16, ' ');
  name_return(fx, "STAMP");
  ASSERT_TRUE(returns::save_return(p).ok());
  std::string file = fx.file("STAMP.CA4");
  // The skipped bytes look like records that would fail the load if they were read.
  std::string bad(7920, '\x01');
  std::string other = file.substr(0, 41) + std::string("\x03\x00Z", 3) + std::string("\x03\x00" "A", 3) + "\x01\x01\x01\x01" +
                      std::string("\x03\x00I", 3) + bad + std::string("\x03\x00" "B", 3) + bad + file.substr(41);
  fx.session.write_file("STAMP.CA4", other);
  forms::set_amount(forms::line(p, money).value, 0);
  ASSERT_TRUE(returns::load_return(p).ok()) << fx.session.text(24);
  EXPECT_EQ(p.session.return_text, std::string("Described") + std::string(16, ' '));
  EXPECT_EQ(p.forms.copies[0].form, 1);
  forms::select_tables(p, 1);
  EXPECT_EQ(forms::get_amount(forms::line(p, money).value), 500);
}

}  // namespace

// Saving, loading and managing return files where a preparer's files or mistakes meet the
// program: read-only returns and disks, damaged copy tables, names the disk spells its own
// way, planted temporary files, and what the screens say afterwards.
using testing_support::Session;

namespace {

namespace fs = std::filesystem;

bool line24_shows(const std::string& row, int n) { return row.find(message(n)) != std::string::npos; }

void name_return(Program& p, const std::string& name) {
  std::string n = name;
  n.resize(8, ' ');
  p.session.return_file_name = n;
}

std::string describe(const std::string& text) {
  std::string t = text;
  t.resize(25, ' ');
  return t;
}

// Where the k-th copy record (from 0) of a return file starts.
size_t copy_record_at(const std::string& file, int k) {
  size_t at = 0;
  while (at + 3 <= file.size()) {
    if (file[at + 2] == 'F' && k-- == 0) return at;
    at += static_cast<uint8_t>(file[at]) | (static_cast<uint8_t>(file[at + 1]) << 8);
  }
  return std::string::npos;
}

// A return file of the fixture's return, saved under the name with the description.
std::string saved_return(ReturnFixture& fx, const std::string& name, const std::string& text) {
  Program& p = fx.p();
  p.session.return_text = describe(text);
  name_return(p, name);
  EXPECT_TRUE(returns::save_return(p).ok()) << fx.session.text(24);
  return fx.file(name + ".CA4");
}

// The fixture's return saved with a statement attached, so its file holds two copy records.
std::string return_with_statement(ReturnFixture& fx) {
  Program& p = fx.p();
  int c = forms::add_copy(p, 28, 0, fx.line_of_type('$'));
  EXPECT_GT(c, 0);
  fx.open_copy(c);
  forms::set_amount(forms::line(p, fx.line_of_type('$')).value, 1234);
  forms::load_form(p, 1);
  return saved_return(fx, "TWO", "Two copies");
}

// --- Saving over a return that cannot be written, and on a disk that cannot be written ------

// A read-only return is refused without the replace question and keeps its contents; nothing
// else appears beside it.
TEST(ReadOnlyReturns, AreRefusedAndLeftUntouched) {
  ReturnFixture fx;
  Program& p = fx.p();
  fx.session.write_file("T04.CA4", "the old return");
  fs::permissions(fx.session.dir() / "T04.CA4", fs::perms::owner_read | fs::perms::group_read);
  name_return(p, "T04");
  fx.session.keys().push_key('2');  // would answer "replace without a backup" if asked
  EXPECT_FALSE(returns::save_return(p).ok());
  EXPECT_TRUE(line24_shows(fx.session.text(24), 11)) << fx.session.text(24);
  EXPECT_TRUE(fx.session.keys().keys_left()) << "the replace question was asked";
  EXPECT_EQ(fx.file("T04.CA4"), "the old return");
  EXPECT_FALSE(fx.session.file_exists("T04.BCA"));
  EXPECT_FALSE(fx.session.file_exists("T04.$$$"));
}

// A directory that takes no files is a drive failure, whether the return is new or not.
TEST(ReadOnlyReturns, AWriteProtectedDirectoryIsADriveError) {
  for (bool existing : {false, true}) {
    ReturnFixture fx;
    Program& p = fx.p();
    fs::create_directory(fx.session.dir() / "LOCKED");
    if (existing) fx.session.write_file("LOCKED/T04.CA4", "the old return");
    fs::permissions(fx.session.dir() / "LOCKED", fs::perms::owner_read | fs::perms::owner_exec);
    p.options.data_path = "C:\\LOCKED";
    name_return(p, "T04");
    fx.session.keys().push_key('2');
    EXPECT_FALSE(returns::save_return(p).ok()) << existing;
    std::string row = fx.session.text(24);
    EXPECT_TRUE(line24_shows(row, 10)) << existing << ": " << row;
    EXPECT_FALSE(line24_shows(row, 6)) << existing << ": " << row;
    fs::permissions(fx.session.dir() / "LOCKED", fs::perms::owner_all);
    EXPECT_EQ(fs::exists(fx.session.dir() / "LOCKED" / "T04.CA4"), existing);
    if (existing) {
      EXPECT_EQ(fx.file("LOCKED/T04.CA4"), "the old return");
    }
  }
}

// --- The copy table of a return file -----------------------------------------------------

// Every copy-table entry is checked, the main form's as well: its copy number, its depth and
// its link to the next copy.
TEST(ReturnCopyTable, EveryEntryIsChecked) {
  struct Case {
    const char* what;
    int entry;      // 0: the main form's record, 1: the statement's
    size_t offset;  // within the entry
    char value;
  } cases[] = {
      {"main form copy number 0", 0, 1, 0}, {"main form copy number 2", 0, 1, 2},
      {"main form depth 64", 0, 11, 64},     {"main form depth 1", 0, 11, 1},
      {"main form linked on", 0, 10, 1},     {"statement depth 2 under depth 0", 1, 11, 2},
      {"statement depth 0", 1, 11, 0},       {"statement linked to the main form", 1, 10, 0},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    std::string good = return_with_statement(fx);
    size_t record = copy_record_at(good, static_cast<int>(c.entry));
    ASSERT_NE(record, std::string::npos);
    std::string bad = good;
    bad[record + 3 + c.offset] = c.value;
    fx.session.write_file("BAD.CA4", bad);
    name_return(p, "BAD");
    EXPECT_FALSE(returns::load_return(p).ok()) << c.what;
    EXPECT_TRUE(line24_shows(fx.session.text(24), 28)) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(p.forms.copies[0].form, 0) << c.what;
  }
}

// A file cut off before its totals record is damaged, not a return with values missing.
TEST(ReturnCopyTable, AFileThatEndsBeforeItsTotalsIsRefused) {
  ReturnFixture fx;
  Program& p = fx.p();
  std::string good = return_with_statement(fx);
  size_t totals = good.size() - 1022 - 3;
  ASSERT_EQ(good.substr(totals, 3), std::string("\x03\x00S", 3));
  for (size_t cut : {totals, copy_record_at(good, 1)}) {
    fx.session.write_file("CUT.CA4", good.substr(0, cut));
    name_return(p, "CUT");
    EXPECT_FALSE(returns::load_return(p).ok()) << cut;
    EXPECT_TRUE(line24_shows(fx.session.text(24), 28)) << cut << ": " << fx.session.text(24);
  }
  fx.session.write_file("WHOLE.CA4", good);
  name_return(p, "WHOLE");
  EXPECT_TRUE(returns::load_return(p).ok()) << fx.session.text(24);
}

// A copy table that the loader would refuse is never written: the save fails with a message
// and the file on disk stays as it was.
TEST(ReturnCopyTable, ATableTheLoaderWouldRefuseIsNeverWritten) {
  struct Case {
    const char* what;
    void (*spoil)(Program&, int text_line);
  } cases[] = {
      {"main form copy number 0", [](Program& p, int) { p.forms.copies[0].copy_number = 0; }},
      {"main form depth 64", [](Program& p, int) { p.forms.copies[0].depth = 64; }},
      {"statement one level too deep", [](Program& p, int) { p.forms.copies[1].depth = 2; }},
      {"a line naming a copy past the last", [](Program& p, int line) { p.forms.current_flags[line] = 5; }},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    Program& p = fx.p();
    std::string good = return_with_statement(fx);
    forms::load_form(p, 1);
    c.spoil(p, fx.line_of_type('A'));
    name_return(p, "TWO");
    fx.session.keys().push_key('2');
    EXPECT_FALSE(returns::save_return(p).ok()) << c.what;
    EXPECT_TRUE(line24_shows(fx.session.text(24), 11)) << c.what << ": " << fx.session.text(24);
    EXPECT_EQ(fx.file("TWO.CA4"), good) << c.what;
    EXPECT_FALSE(fx.session.file_exists("TWO.$$$")) << c.what;
  }
}

// --- Names as the disk spells them --------------------------------------------------------

// Two files whose names differ only by a blank are two returns: each operation reaches the
// one that was listed, and only that one.
TEST(ListedNames, AFileIsReachedByItsOwnName) {
  struct Case {
    const char* what;
    returns::Result (*run)(returns::ReturnsContext&);
    std::vector<int> keys;
  } cases[] = {
      {"delete", returns::delete_returns, {key::kEnter, 'Y'}},
      {"restore", returns::restore_returns, {key::kEnter}},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    for (const char* name : {"MY RET", "MYRET"}) {
      fx.session.write_file(std::string(name) + ".CA4", std::string("return ") + name);
      fx.session.write_file(std::string(name) + ".BCA", std::string("backup ") + name);
    }
    for (int k : c.keys) fx.session.keys().push_key(k);
    c.run(fx.p());
    ASSERT_EQ(fx.p().returns.directory.size(), 2u) << c.what;
    EXPECT_EQ(fx.p().returns.directory[0].name, "MY RET") << c.what;
    EXPECT_EQ(fx.file("MYRET.CA4"), "return MYRET") << c.what;
    EXPECT_EQ(fx.file("MYRET.BCA"), "backup MYRET") << c.what;
    if (std::string(c.what) == "delete") EXPECT_FALSE(fx.session.file_exists("MY RET.CA4"));
    else EXPECT_EQ(fx.file("MY RET.CA4"), "backup MY RET");
  }
}

TEST(ListedNames, CopyingAndLoadingReachTheListedFile) {
  ReturnFixture fx;
  Program& p = fx.p();
  saved_return(fx, "MYRET", "The other return");
  std::string mine = saved_return(fx, "MINE", "The one with a blank");
  fs::rename(fx.session.dir() / "MINE.CA4", fx.session.dir() / "MY RET.CA4");
  fs::create_directory(fx.session.dir() / "OUT");

  p.returns.reread_directory = true;
  for (int k : {key::kEnter}) fx.session.keys().push_key(k);
  fx.session.keys().push_text("C:\\OUT");
  for (int k : {key::kF2, key::kEnter}) fx.session.keys().push_key(k);
  returns::copy_returns(p, 'C');
  EXPECT_EQ(fx.file("OUT/MY RET.CA4"), mine);
  EXPECT_FALSE(fx.session.file_exists("OUT/MYRET.CA4"));

  p.returns.reread_directory = true;
  fx.session.keys().push_key(key::kEnter);
  ASSERT_TRUE(returns::load_command(p).ok()) << fx.session.text(24);
  EXPECT_EQ(p.session.return_text, describe("The one with a blank"));
  EXPECT_EQ(p.session.return_file_name, "MY RET  ");
}

// Names that no return file name can stand for are not listed.
TEST(ListedNames, NamesTheProgramCannotReachAreLeftOut) {
  ReturnFixture fx;
  for (const char* name : {"LONGERTHAN8.CA4", "TWO.DOTS.CA4", "BACK\\SL.CA4", "TAB\tX.CA4", " .CA4", "GOOD.CA4"})
    fx.session.write_file(name, "x");
  std::string dir = "C:\\";
  EXPECT_EQ(returns::read_directory(fx.p(), dir, ".CA4"), 1);
  ASSERT_EQ(fx.p().returns.directory.size(), 1u);
  EXPECT_EQ(fx.p().returns.directory[0].name, "GOOD");
}

// --- The save's temporary file ---------------------------------------------------------------

// Whatever stands under the temporary name never receives the return and never blocks the
// save: a link (itself, not what it points to), a pipe or an empty directory is taken away, and
// a plain file left there by an interrupted save is replaced.
TEST(TemporaryFile, IsCreatedAfreshAndNeverThroughALink) {
  enum Planted { kLink, kDanglingLink, kPipe, kEmptyDirectory, kLeftBehind };
  for (Planted planted : {kLink, kDanglingLink, kPipe, kEmptyDirectory, kLeftBehind}) {
    ReturnFixture fx;
    Program& p = fx.p();
    const fs::path temp = fx.session.dir() / "PLANT.$$$";
    if (planted == kLink) fx.session.write_file("VICTIM", "not a return");
    if (planted == kLink || planted == kDanglingLink) fs::create_symlink(fx.session.dir() / "VICTIM", temp);
    if (planted == kPipe) ASSERT_EQ(mkfifo(temp.c_str(), 0600), 0);
    if (planted == kEmptyDirectory) fs::create_directory(temp);
    if (planted == kLeftBehind) fx.session.write_file("PLANT.$$$", "left by a save that was cut short");
    name_return(p, "PLANT");
    EXPECT_TRUE(returns::save_return(p).ok()) << planted << ": " << fx.session.text(24);
    if (planted == kLink) EXPECT_EQ(fx.file("VICTIM"), "not a return");
    if (planted == kDanglingLink) EXPECT_FALSE(fx.session.file_exists("VICTIM"));
    EXPECT_EQ(fx.file("PLANT.CA4").substr(2, 1), "H") << planted;
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp))) << planted;
  }
}

// A directory with files in it is not the save's to take away: the save is refused and the
// directory stays as it is.
TEST(TemporaryFile, AFullDirectoryUnderTheNameIsLeftAlone) {
  ReturnFixture fx;
  Program& p = fx.p();
  fs::create_directory(fx.session.dir() / "FULL.$$$");
  fx.session.write_file("FULL.$$$/KEEP", "keep");
  name_return(p, "FULL");
  EXPECT_FALSE(returns::save_return(p).ok());
  EXPECT_NE(fx.session.text(24).find("Can't write tax return to disk"), std::string::npos) << fx.session.text(24);
  EXPECT_EQ(fx.file("FULL.$$$/KEEP"), "keep");
  EXPECT_FALSE(fx.session.file_exists("FULL.CA4"));
}

// --- The save screen ---------------------------------------------------------------------------

// After "Invalid filename" the cursor is back on the file name: what is typed next is the name.
TEST(SaveScreen, AnInvalidNameTakesTheCursorBackToTheName) {
  ReturnFixture fx;
  Program& p = fx.p();
  name_return(p, "");
  fx.session.keys().push_key(key::kEnter);
  fx.session.keys().push_text("A.B");
  fx.session.keys().push_key(key::kF2);
  fx.session.keys().push_text("GOOD");
  fx.session.keys().push_key(key::kF2);
  EXPECT_TRUE(returns::save_screen(p).ok()) << fx.session.dump();
  EXPECT_TRUE(fx.session.file_exists("GOOD.CA4"));
  EXPECT_EQ(p.options.data_path, "C:\\");
}

// A name typed with blanks and in lower case is saved without the blanks, in upper case, and
// the title shows that name.
TEST(SaveScreen, TheTitleShowsTheNameThatWasUsed) {
  Session s;
  s.start();
  s.type("11");
  s.press({key::kF2, key::kEnter});
  s.type("ab cd");
  s.press({key::kF2});
  EXPECT_TRUE(s.file_exists("ABCD.CA4"));
  EXPECT_EQ(s.text(1, 55, 64), "[ABCD    ]") << s.dump();
  EXPECT_EQ(s.program().session.return_file_name, "ABCD    ");
  s.finish();
}

// Leaving the save screen, with Esc or by saving, gives the form its screen back.
TEST(SaveScreen, LeavingItGivesTheFormItsScreenBack) {
  Session s;
  s.start();
  s.type("11");
  s.type("SMOKEY");
  const std::string form = s.dump();
  s.press({key::kF2, key::kEsc});
  EXPECT_EQ(s.dump(), form);
  s.press({key::kF2, key::kEnter});
  s.type("KEPT");
  s.press({key::kF2});
  ASSERT_TRUE(s.file_exists("KEPT.CA4"));
  for (int row = 2; row <= 25; ++row) EXPECT_EQ(s.text(row), form.substr((row - 1) * 81, 80)) << row;
  s.finish();
}

// --- What the lists and file management leave on the screen ----------------------------------

// Leaving a list, or changing to a directory without returns, gives the menu its own key bar
// back: no "Go" or "ChgDir" label is left over.
TEST(ReturnLists, LeaveNoLabelsBehind) {
  Session s;
  s.write_file("A.CA4", "x");
  fs::create_directory(s.dir() / "EMPTY");
  s.start();
  s.type("12");
  s.press({key::kEsc});
  EXPECT_EQ(s.text(25).find("ChgDir"), std::string::npos) << s.text(25);
  s.type("2");
  s.press({key::kF3});
  s.type("C:\\EMPTY");
  s.press({key::kF2});
  EXPECT_TRUE(line24_shows(s.text(24), 13)) << s.dump();
  EXPECT_EQ(s.text(25).find("Go"), std::string::npos) << s.text(25);
  EXPECT_EQ(s.text(25).find("ChgDir"), std::string::npos) << s.text(25);
  s.finish();
}

// Copy, move, delete and restore end by saying what they did.
TEST(FileManagement, SaysWhatWasDone) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // from the file management menu
    const char* typed;      // the copy screen's TO directory
    const char* said;
  } cases[] = {
      {"copy", {'1', key::kEnter}, "C:\\OUT", "2 tax returns copied"},
      {"move", {'4', key::kEnter}, "C:\\OUT", "2 tax returns moved"},
      {"copy onto itself", {'1', key::kEnter}, "C:\\.", "No tax returns copied"},
      {"delete", {'2'}, nullptr, "2 tax returns deleted"},
      {"restore", {'3'}, nullptr, "1 tax return restored"},
  };
  for (const Case& c : cases) {
    ReturnFixture fx;
    fs::create_directory(fx.session.dir() / "OUT");
    fx.session.write_file("A.CA4", "a");
    fx.session.write_file("B.CA4", "b");
    fx.session.write_file("B.BCA", "b backup");
    for (int k : c.keys) fx.session.keys().push_key(k);
    if (c.typed) {
      fx.session.keys().push_text(c.typed);
      fx.session.keys().push_key(key::kF2);
    }
    fx.session.keys().push_key(key::kF9);
    fx.session.keys().push_key(key::kEnter);
    if (std::string(c.what) == "delete") fx.session.keys().push_key('Y');
    try {
      returns::file_menu(fx.p());
    } catch (const platform::InputExhausted&) {
    }
    EXPECT_NE(fx.session.text(24).find(c.said), std::string::npos) << c.what << ": " << fx.session.text(24);
  }
}

// A move that runs out of room says how many files moved and why the rest did not.
TEST(FileManagement, SaysWhatFailed) {
  ReturnFixture fx;
  fs::create_directory(fx.session.dir() / "OUT");
  for (const char* n : {"A", "B", "C"}) fx.session.write_file(std::string(n) + ".CA4", n);
  fs::create_symlink("/dev/full", fx.session.dir() / "OUT" / "B.CA4");
  for (int k : {key::kEnter}) fx.session.keys().push_key(k);
  fx.session.keys().push_text("C:\\OUT");
  for (int k : {key::kF2, key::kF9, key::kEnter}) fx.session.keys().push_key(k);
  returns::copy_returns(fx.p(), 'M');
  EXPECT_NE(fx.session.text(24).find("2 of 3 moved: " + message(5)), std::string::npos) << fx.session.text(24);
}

}  // namespace
