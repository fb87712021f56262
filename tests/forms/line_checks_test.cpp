// Checks of stored values by their field strings: form lines (check_line) and screen fields
// (check_screen_field).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include "forms/filing_status.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "screen/screen.h"
#include "support/bare_program.h"

using namespace testing_support;

namespace {

// The filing status of a Form 540 return, where the checks read it.
void set_filing_status(Program& p, char status) {
  p.forms.copies[0].form = 1;
  auto layout = forms::fixed_binding(1);
  // A failed ASSERT leaves only this helper, not the test that called it. It keeps the line index
  // below from running past the layout.
  ASSERT_GT(layout.size(), static_cast<size_t>(forms::filing_status_line(1)));
  p.forms.main_record[layout[forms::filing_status_line(1)].offset] = static_cast<uint8_t>(status);
}


// The program points at this object's set, and the fields point into its values, so a fixture must
// stay where it was built and not be copied. The 256 bytes hold at most eight lines.
struct Fixture {
  // Lines of the given types and field strings on rows 3, 4, ...; values 32 bytes apart.
  void add(int type, int width, const char* field_string) {
    screen::Field f;
    // The count is taken before the push, so the first line gets row 3 and value offset 0, the
    // second row 4 and offset 32.
    f.row = static_cast<uint8_t>(3 + set.fields.size());
    f.col = 20;
    f.type = static_cast<uint8_t>(type);
    f.length = static_cast<uint8_t>(width);
    // A null pointer must not reach the std::string assignment; skipping it leaves the line
    // without a field string.
    if (field_string) f.field_string = field_string;
    f.value = values.data() + 32 * set.fields.size();
    set.fields.push_back(f);
    bp->forms.current_set = &set;
  }
  // No closing zero is copied; the array starts zeroed, which supplies it. More than 32 characters
  // would run into the next line's value.
  void put(int i, const std::string& text) {
    std::copy(text.begin(), text.end(), set.fields[i].value);
  }
  // A text gives back its full width. Other types give one byte, which is what a kChar line stores
  // whatever its width on screen.
  std::string text(int i) const {
    const screen::Field& f = set.fields[i];
    return std::string(f.value, f.value + (f.value_type() == forms::kText ? f.length : 1));
  }
  std::string message_line() const { return bp.text(24, 3, 52); }

  BareProgram bp;
  screen::DefinitionSet set;
  std::array<uint8_t, 256> values{};
};

// The first character of the message text is dropped, as it isn't among the characters compared.
// The rest is padded or cut to 50, the width that message_line reads from columns 3 to 52.
std::string message(int n) {
  std::string t = std::string(screen::message_text(screen::Msg{n})).substr(1);
  t.resize(50, ' ');
  return t;
}

struct LineCase {
  const char* field_string;
  int type;
  int width;
  const char* value;
  char filing_status;
  int message;  // 0: accepted
  // Checked for refused values too, because a check may change a value and still refuse it: "qab"
  // under SDX gets message 2 but is stored as "QAB".
  const char* stored;  // the value after the check
};

TEST(CheckLine, ByFieldString) {
  using namespace forms;
  // A blank EE becomes "1"; a blank YSJ becomes "1" under status 1 and "3" under status 2. A
  // choice that exists but doesn't fit the status gets message 21, as EE "2" does under status 1,
  // and one outside the choices gets 2. DT1 accepts dates from 01/01/94 and DT2 from 01/01/95,
  // with year 00 counted as later than both. Words such as "VARIOUS" pass as dates, but a
  // half-filled date gets 31.
  const LineCase cases[] = {
      {"EE", kChar, 1, " ", '1', 0, "1"},
      {"EE", kChar, 1, "1", '1', 0, "1"},
      {"EE", kChar, 1, "2", '1', 21, "2"},
      {"EE", kChar, 1, "2", '2', 0, "2"},
      {"EE", kChar, 1, "3", '2', 2, "3"},
      {"YSJ", kChar, 1, " ", '1', 0, "1"},
      {"YSJ", kChar, 1, " ", '2', 0, "3"},
      {"YSJ", kChar, 1, "3", '4', 21, "3"},
      {"YSJ", kChar, 1, "2", '2', 0, "2"},
      {"YSJ", kChar, 1, "4", '2', 2, "4"},
      {"X", kChar, 1, "x", '1', 0, "X"},
      {"X", kChar, 1, "_", '1', 0, "_"},
      {"X", kChar, 1, "Y", '1', 2, "Y"},
      {"SDX", kText, 3, "dab", '1', 0, "DAB"},
      {"SDX", kText, 3, "qab", '1', 2, "QAB"},
      {"UP", kText, 4, "ab1c", '1', 0, "AB1C"},
      {"1-4", kChar, 1, "4", '1', 0, "4"},
      {"1-4", kChar, 1, "5", '1', 2, "5"},
      {"1-4", kChar, 1, "0", '1', 2, "0"},
      {"1-7", kChar, 1, "7", '1', 0, "7"},
      {"SSN", kText, 11, "123-45-6789", '1', 0, "123-45-6789"},
      {"SSN", kText, 11, "123 45 678 ", '1', 0, "123 45 678 "},
      {"SSN", kText, 11, "nra        ", '1', 0, "nra        "},
      {"SSN", kText, 11, "ssa205(C)  ", '1', 0, "ssa205(C)  "},
      {"SSN", kText, 11, "APPLIED FOR", '1', 0, "APPLIED FOR"},
      {"SSN", kText, 11, "          x", '1', 0, "          x"},
      {"SSN", kText, 11, "NRA2       ", '1', 2, "NRA2       "},
      {"SSN", kText, 11, "123_45-6789", '1', 2, "123_45-6789"},
      {"MDY", kText, 8, "04/15/94", '1', 0, "04/15/94"},
      {"MDY", kText, 8, "13/15/94", '1', 31, "13/15/94"},
      {"MDY", kText, 8, "02/32/94", '1', 31, "02/32/94"},
      {"MDY", kText, 8, " 4/15/94", '1', 31, " 4/15/94"},
      {"MDY", kText, 8, "04/15/  ", '1', 31, "04/15/  "},
      {"MDY", kText, 8, "See Stmt", '1', 0, "See Stmt"},
      {"MDY", kText, 8, "VARIOUS ", '1', 0, "VARIOUS "},
      {"MDY", kText, 8, "        ", '1', 0, "        "},
      {"MY", kText, 5, "03/94", '1', 0, "03/94"},
      {"MY", kText, 5, "00/94", '1', 31, "00/94"},
      {"DT1", kText, 8, "12/31/93", '1', 35, "12/31/93"},
      {"DT1", kText, 8, "01/01/94", '1', 0, "01/01/94"},
      {"DT1", kText, 8, "12/31/00", '1', 0, "12/31/00"},
      {"DT1", kText, 8, "12/32/95", '1', 31, "12/32/95"},
      {"DT2", kText, 8, "12/31/94", '1', 36, "12/31/94"},
      {"DT2", kText, 8, "01/01/95", '1', 0, "01/01/95"},
      {"WAGES", kText, 5, "what?", '1', 0, "what?"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(std::string(c.field_string) + " \"" + c.value + "\" status " + c.filing_status);
    // A new fixture for each case, so that no message or stored value from the case before can be
    // mistaken for this one's.
    Fixture fx;
    fx.add(c.type, c.width, c.field_string);
    fx.put(0, c.value);
    set_filing_status(*fx.bp, c.filing_status);
    EXPECT_EQ(forms::check_line(*fx.bp, 1, 0), c.message == 0 ? 1 : 0);
    EXPECT_EQ(fx.message_line(), c.message == 0 ? std::string(50, ' ') : message(c.message));
    EXPECT_EQ(fx.text(0), c.stored);
  }
}

// Zero is accepted as a month, while 13 and 32 are just past the last month and day.
TEST(CheckLine, MonthAndDayNumbers) {
  const std::tuple<const char*, int16_t, int> cases[] = {
      {"mm", 12, 1}, {"mm", 13, 0}, {"dd", 31, 1}, {"dd", 32, 0}, {"mm", 0, 1},
  };
  for (auto [fs, v, ok] : cases) {
    Fixture fx;
    fx.add(forms::kInt16, 2, fs);
    forms::set_int16(fx.set.fields[0].value, v);
    EXPECT_EQ(forms::check_line(*fx.bp, 1, 0), ok) << fs << " " << v;
  }
}

// The line is three wide on screen but stores one byte. Upper-casing by width would turn the
// neighbouring 'q' into 'Q'.
TEST(CheckLine, UpperCasingAOneCharacterLineLeavesTheNextValueAlone) {
  for (const char* field_string : {"UP", "SDX"}) {
    Fixture fx;
    fx.add(forms::kChar, 3, field_string);
    fx.put(0, "s");
    fx.values[1] = 'q';
    EXPECT_EQ(forms::check_line(*fx.bp, 1, 0), 1) << field_string;
    EXPECT_EQ(fx.values[0], 'S') << field_string;
    EXPECT_EQ(fx.values[1], 'q') << field_string;
  }
}

TEST(CheckLine, LineWithoutFieldStringIsAlwaysAccepted) {
  Fixture fx;
  fx.add(forms::kText, 4, nullptr);
  fx.put(0, "!?*#");
  EXPECT_EQ(forms::check_line(*fx.bp, 1, 0), 1);
}

namespace fs = std::filesystem;

struct DriveFixture : Fixture {
  DriveFixture() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("ca94-checks-" + std::to_string(rd()) + std::to_string(rd()));
    // TAX is the one directory on the mapped drive. It lets "C:\tax" pass whatever its case, while
    // "C:\NOPE" gets message 24.
    fs::create_directories(dir / "TAX");
    bp->fs.map_drive('C', dir.string());
  }
  ~DriveFixture() { fs::remove_all(dir); }
  fs::path dir;
};

struct ScreenCase {
  const char* field_string;
  int type;
  int width;
  const char* value;
  int message;
  const char* stored;
};

TEST(CheckScreenField, ByFieldString) {
  using namespace forms;
  // A bare drive letter is completed, so "c" is stored as "C:\", and "a:" becomes "A:\" and passes
  // although only C: is mapped. A path on the unmapped D: gets 24. CLR takes 0 to 15 or blank,
  // with an underscore counting as a blank.
  const ScreenCase cases[] = {
      {"X", kChar, 1, "X", 0, "X"},
      {"X", kChar, 1, " ", 0, " "},
      {"X", kChar, 1, "Q", 2, "Q"},
      {"DIR", kText, 12, "            ", 0, "            "},
      {"DIR", kText, 12, "c           ", 0, "C:\\         "},
      {"DIR", kText, 12, "a:          ", 0, "A:\\         "},
      {"DIR", kText, 12, "C:\\tax      ", 0, "C:\\tax      "},
      {"DIR", kText, 12, "C:\\NOPE     ", 24, "C:\\NOPE     "},
      {"DIR", kText, 12, "D:\\TAX      ", 24, "D:\\TAX      "},
      {"DIR", kText, 12, "1:\\         ", 24, "1:\\         "},
      {"1-3", kChar, 1, "3", 0, "3"},
      {"1-3", kChar, 1, "4", 2, "4"},
      {"1-9", kChar, 1, "9", 0, "9"},
      {"AD", kChar, 1, "d", 0, "D"},
      {"AD", kChar, 1, "x", 2, "X"},
      {"CLR", kText, 2, "15", 0, "15"},
      {"CLR", kText, 2, "7_", 0, "7_"},
      {"CLR", kText, 2, "  ", 0, "  "},
      {"CLR", kText, 2, "16", 2, "16"},
      {"CLR", kText, 2, "1a", 2, "1a"},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(std::string(c.field_string) + " \"" + c.value + "\"");
    DriveFixture fx;
    fx.add(c.type, c.width, c.field_string);
    fx.put(0, c.value);
    EXPECT_EQ(forms::check_screen_field(*fx.bp, 0, 3), c.message == 0 ? 1 : 0);
    EXPECT_EQ(fx.message_line(), c.message == 0 ? std::string(50, ' ') : message(c.message));
    EXPECT_EQ(fx.text(0), c.stored);
  }
}

// The test draws nothing itself, so the completed text at columns 20 to 25 must come from the
// check.
TEST(CheckScreenField, CompletedDriveIsShownOnTheField) {
  DriveFixture fx;
  fx.add(forms::kText, 6, "DIR");
  fx.put(0, "c     ");
  ASSERT_EQ(forms::check_screen_field(*fx.bp, 0, 3), 1);
  EXPECT_EQ(fx.bp.text(3, 20, 25), "C:\\   ");
}

TEST(CheckScreenField, ToDriveMustDifferFromTheFromDrive) {
  // The last number is the expected message, 0 meaning accepted. "a" is refused after "A:\"
  // because completion and case are settled before the two are compared. A different drive still
  // has to pass the directory check, so "C:\NO" gets 24.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"A:\\    ", "a      ", 8},
      {"C:\\tax ", "c:\\TAX ", 8},
      {"A:\\    ", "B      ", 0},
      {"A:\\    ", "C:\\NO  ", 24},
  };
  for (auto [from, to, msg] : cases) {
    SCOPED_TRACE(std::string(from) + " -> " + to);
    DriveFixture fx;
    fx.add(forms::kText, 7, "DIR");
    fx.add(forms::kText, 7, "TO");
    fx.put(0, from);
    fx.put(1, to);
    EXPECT_EQ(forms::check_screen_field(*fx.bp, 1, 3), msg == 0 ? 1 : 0);
    EXPECT_EQ(fx.message_line(), msg == 0 ? std::string(50, ' ') : message(msg));
  }
}

}  // namespace

// Dates whose day their month does not have, in any year a two-digit year names, and boxes
// ticked with a lower-case x.
using testing_support::BareProgram;

namespace {

// The set and the value buffer belong to this object and the program points at them, so it must
// not be copied. The text may be at most 32 bytes long.
struct OneLine {
  OneLine(int type, int width, const char* field_string, const std::string& text) {
    screen::Field f;
    f.row = 3;
    f.col = 20;
    f.type = static_cast<uint8_t>(type);
    f.length = static_cast<uint8_t>(width);
    f.field_string = field_string;
    f.value = values.data();
    std::copy(text.begin(), text.end(), values.begin());
    set.fields.push_back(f);
    bp->forms.current_set = &set;
    bp->forms.copies[0].form = 1;
  }
  BareProgram bp;
  screen::DefinitionSet set;
  std::array<uint8_t, 32> values{};
};

struct DateCase {
  const char* field_string;
  const char* date;
  int message;  // 0: accepted
};

TEST(LineChecksEntry, ADayItsMonthDoesNotHaveIsABadDate) {
  // Year 00 has a February 29 and so is taken as 2000, since 1900 was no leap year. An impossible
  // day gets message 31 under DT1 and DT2 as well, and February 30 is refused even in the leap
  // year 92.
  const DateCase cases[] = {
      {"MDY", "02/31/94", 31}, {"MDY", "02/30/92", 31}, {"MDY", "02/29/94", 31}, {"MDY", "02/29/92", 0},
      {"MDY", "02/29/00", 0},  {"MDY", "02/29/01", 31}, {"MDY", "02/29/96", 0},  {"MDY", "02/28/94", 0},
      {"MDY", "04/31/94", 31}, {"MDY", "04/30/94", 0},  {"MDY", "06/31/94", 31}, {"MDY", "09/31/94", 31},
      {"MDY", "11/31/94", 31}, {"MDY", "01/31/94", 0},  {"MDY", "03/31/94", 0},  {"MDY", "05/31/94", 0},
      {"MDY", "07/31/94", 0},  {"MDY", "08/31/94", 0},  {"MDY", "10/31/94", 0},  {"MDY", "12/31/94", 0},
      {"MDY", "02/00/94", 31}, {"DT1", "02/31/95", 31}, {"DT1", "02/29/96", 0},  {"DT2", "04/31/95", 31},
      {"DT2", "02/29/00", 0},  {"DT2", "02/29/99", 31},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(std::string(c.field_string) + " " + c.date);
    OneLine line(forms::kText, 8, c.field_string, c.date);
    EXPECT_EQ(forms::check_line(*line.bp, 1, 0), c.message == 0 ? 1 : 0);
    // Columns 3 to 47 are 45 characters, and the expected text isn't padded, so message 31 must
    // fill them exactly.
    std::string shown = line.bp.text(24, 3, 47);
    EXPECT_EQ(shown, c.message == 0 ? std::string(45, ' ')
                                    : std::string(screen::message_text(screen::Msg{c.message})).substr(1));
  }
}

TEST(LineChecksEntry, ALowerCaseXIsStoredInUpperCase) {
  for (const char* typed : {"x", "X"}) {
    OneLine line(forms::kChar, 1, "X", typed);
    EXPECT_EQ(forms::check_line(*line.bp, 1, 0), 1) << typed;
    EXPECT_EQ(line.values[0], 'X') << typed;
  }
}

}  // namespace
