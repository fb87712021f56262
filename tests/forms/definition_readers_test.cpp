// The readers of the program's own data files on broken input: the record stream of screens and
// form sections, a form's section against what the program relies on, and whole files that the
// program refuses at start-up with message 0.
#include <gtest/gtest.h>

#include <string>

#include "forms/definition_section.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "platform/keys.h"
#include "screen/definitions.h"
#include "support/bare_program.h"
#include "support/session.h"

using testing_support::choice_item;
using testing_support::screen_start;
using testing_support::Session;
using testing_support::text_item;

namespace {

// Builds one field record: row, column, type, width and a fifth byte. With the default 0xFF the
// record ends there, so field(3, 3, 5, 12) is the five bytes 03 03 05 0C FF. Any other fifth byte
// is followed by the string and a closing 0xFF, even when the string is empty.
std::string field(int row, int col, int kind, int length, int extra = 0xFF, const std::string& string = "") {
  // The casts are needed because a braced list does not narrow a run-time int to char.
  std::string r{static_cast<char>(row), static_cast<char>(col), static_cast<char>(kind), static_cast<char>(length),
                static_cast<char>(extra)};
  if (extra != 0xFF) r += string + "\xFF";
  return r;
}

const uint8_t* bytes_of(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// Page tables and a set that a read must leave alone when it fails.
struct Tables {
  Tables() {
    // 7 and the last page 3 are marks: a reader that writes to the tables before it has found the
    // stream sound replaces them, and untouched() then reports it.
    for (size_t i = 0; i < pages.first_item.size(); ++i) pages.first_item[i] = pages.first_field[i] = 7;
    set.last_page = 3;
  }
  bool untouched() const {
    for (size_t i = 0; i < pages.first_item.size(); ++i)
      if (pages.first_item[i] != 7 || pages.first_field[i] != 7) return false;
    return set.items.empty() && set.fields.empty() && set.last_page == 3;
  }
  screen::DefinitionSet set;
  screen::PageTables pages;
};

TEST(DefinitionRecords, BrokenStreamsAreRefusedAndChangeNothing) {
  // 256 items on one page is one more than the 255 that the last case names. They are built
  // beforehand because the table of cases cannot hold a loop.
  std::string many_items = screen_start(1);
  for (int i = 0; i < 256; ++i) many_items += text_item(2, 2, "x");
  struct Case {
    const char* what;
    std::string bytes;
    int base;
  } cases[] = {
      {"nothing at all", "", 0},
      {"a page start without its number", "-", 0},
      {"an item cut short", screen_start(1) + "\x05\x05", 0},
      {"a text without its end", screen_start(1) + "\x05\x05\x0A" "abc", 0},
      {"a field cut short", screen_start(1) + "\x05\x05\x00\x0A", 0},
      {"a field string without its end", screen_start(1) + std::string("\x05\x05\x00\x0A\x00" "ab", 7), 0},
      {"records before the first page", text_item(2, 2, "x") + screen_start(1), 0},
      {"pages out of order", screen_start(3) + text_item(2, 2, "x") + screen_start(2), 0},
      {"a page twice", screen_start(3) + screen_start(3), 0},
      {"a screen number of a form page", screen_start(50), 0},
      {"a form page 0", screen_start(0) + field(3, 3, 5, 12), 50},
      {"a form page past the page tables", screen_start(207) + field(3, 3, 5, 12), 50},
      {"row 0", screen_start(1) + text_item(0, 5, "x"), 0},
      {"row 26", screen_start(1) + field(26, 5, 0, 5), 0},
      {"column 81", screen_start(1) + choice_item(5, 81, "x"), 0},
      {"a field past column 80", screen_start(1) + field(5, 75, 0, 10), 0},
      {"a field of no width", screen_start(1) + field(5, 5, 0, 0), 0},
      {"an amount narrower than its value", screen_start(1) + field(5, 5, 5, 2), 0},
      {"more than 255 items", many_items, 0},
  };
  // Each case gets fresh tables, so what one failed read leaves behind cannot show up in the next
  // case.
  for (const Case& c : cases) {
    Tables t;
    // The base tells the two uses of the stream apart. With 0 it is read as the screen file, where
    // page 50 is refused; with 50 it is read as a form section, where page 0 is refused.
    EXPECT_FALSE(screen::read_definition_records(bytes_of(c.bytes), c.bytes.size(), c.base, t.set, t.pages))
        << c.what;
    // Returning false is not enough. In "pages out of order" page 3 and its item are sound and
    // come before the fault, so a reader that stored records as it met them would fail here.
    EXPECT_TRUE(t.untouched()) << c.what;
  }
}

// Screens 2 and 5 get one item and one field each. The other screens must come out as empty
// ranges, begin equal to end, so that code walking a screen number missing from the file finds
// nothing to draw or edit.
TEST(DefinitionRecords, ScreensTheFileDoesNotHoldAreEmpty) {
  Tables t;
  std::string bytes = screen_start(2) + text_item(2, 2, "a") + field(3, 3, 0, 5) + screen_start(5) +
                      text_item(4, 4, "b") + field(5, 5, 5, 12);  // no "~": read to the end
  ASSERT_TRUE(screen::read_definition_records(bytes_of(bytes), bytes.size(), 0, t.set, t.pages));
  ASSERT_EQ(t.set.fields.size(), 2u);
  for (int s = 0; s <= screen::kLastScreenNumber; ++s) {
    int items = screen::page_item_end(t.pages, s) - screen::page_item_begin(t.pages, s);
    int fields = screen::page_field_end(t.pages, s) - screen::page_field_begin(t.pages, s);
    EXPECT_EQ(items, s == 2 || s == 5 ? 1 : 0) << s;
    EXPECT_EQ(fields, s == 2 || s == 5 ? 1 : 0) << s;
  }
  // Fields of the screens lie one after the other in the set: screen 2 holds index 0, the empty
  // screens 3 and 4 add nothing, so screen 5 begins at 1.
  EXPECT_EQ(screen::page_field_begin(t.pages, 5), 1);
  // The pages of the forms are not the screen file's.
  EXPECT_EQ(t.pages.first_field[screen::kLastScreenNumber + 2], 7);
}

// Gives n amount lines (type 5, width 12) in column 60 on rows 5, 6 and so on. Six lines end on
// row 10, which leaves row 12 free for the line that some cases add. Keep n below 22: the 22nd
// line would fall on row 26, which the record reader refuses.
std::string amounts(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += field(5 + i, 60, 5, 12);
  return s;
}

// These streams are well formed as records; what is tested is whether the lines suit the form.
// Form 26 is held against its fixed layout of kLines amounts, form 7 against the room in its
// record: six amounts fit and a seventh does not. In the two supporting form cases the fifth byte
// of the field, 3 or 33, is the form number that is refused.
TEST(FormSection, LinesThatTheProgramCannotUseAreRefused) {
  struct Case {
    const char* what;
    int form;
    std::string bytes;
    bool sound;
  } cases[] = {
      {"the estimated payments as laid out", 26, screen_start(1) + amounts(forms::estimated_payments_form::kLines) + "~", true},
      {"a line short of the layout", 26, screen_start(1) + amounts(forms::estimated_payments_form::kLines - 1) + "~", false},
      {"a line of another type", 26, screen_start(1) + amounts(6) + field(12, 60, 0, 12) + "~", false},
      {"a main form named as supporting form", 26,
       screen_start(1) + amounts(6) + field(12, 60, 5, 12, 3) + "~", false},
      {"a supporting form past the last", 26, screen_start(1) + amounts(6) + field(12, 60, 5, 12, 33) + "~", false},
      {"no lines", 7, screen_start(1) + text_item(3, 3, "x") + "~", false},
      {"a last page without lines", 7, screen_start(1) + amounts(1) + screen_start(2) + "~", false},
      {"lines that fit the record", 7, screen_start(1) + amounts(6) + "~", true},
      {"lines past the end of the record", 7, screen_start(1) + amounts(7) + "~", false},
  };
  for (const Case& c : cases) {
    Tables t;
    bool sound = forms::read_section(c.form, bytes_of(c.bytes), c.bytes.size(), 50, t.set, t.pages);
    EXPECT_EQ(sound, c.sound) << c.what;
    // Only a refused section must leave the tables alone; a sound one fills them, so the check
    // would fail there.
    if (!sound) EXPECT_TRUE(t.untouched()) << c.what;
  }
}

// The screen file's save screen with a fourth field, which nothing would give a place.
std::string with_extra_save_field(const std::string& file) {
  // Looks for the 0xFF that closes a record, followed by the start of page 4. The new field goes
  // in behind these three bytes and so becomes the first record of that page.
  size_t at = file.find("\xFF-\x04");
  // An empty result means that the place was not found. The test asserts that the bytes are not
  // empty, so a changed screen file stops it instead of passing unnoticed.
  if (at == std::string::npos) return std::string();
  return file.substr(0, at + 3) + field(20, 10, 0, 5) + file.substr(at + 3);
}

// Overwrites one entry of the offset table at the head of the definitions, four bytes with the
// lowest first. Form 26 has bytes 100 to 103, and offset 8 is stored as 08 00 00 00. The file is
// taken by value, so the caller's copy stays sound for the next case.
std::string with_offset(std::string file, int form, uint32_t offset) {
  for (int k = 0; k < 4; ++k) file[static_cast<size_t>(4 * (form - 1) + k)] = static_cast<char>(offset >> (8 * k));
  return file;
}

TEST(DamagedDataFiles, AreRefusedAtStartUpWithMessage0) {
  // This session is there for its intact data files; the damaged ones are made from them and
  // written into a new session for each case.
  Session built;
  const std::string definitions = built.read_file("CA94.S94");
  const std::string list = built.read_file("CAFORMS.S94");
  const std::string screens = built.read_file("CASCRN1.S94");
  struct Case {
    const char* what;
    const char* file;
    std::string bytes;
  } cases[] = {
      {"definitions cut at 57 %", "CA94.S94", definitions.substr(0, definitions.size() * 57 / 100)},
      {"a section offset past the end", "CA94.S94", with_offset(definitions, 26, static_cast<uint32_t>(definitions.size()))},
      {"a section offset inside the header", "CA94.S94", with_offset(definitions, 26, 8)},
      {"a form list line without its five fields", "CAFORMS.S94", "CASCRN,Velkor Screens,N,0\n" + list.substr(list.find('\n') + 1)},
      {"a form list copies field that is no number", "CAFORMS.S94", std::string(list).replace(list.find(",N,0,"), 5, ",N,x,")},
      {"a form list without the lines of the last forms", "CAFORMS.S94", list.substr(0, list.size() / 2)},
      {"a form list with more lines than forms", "CAFORMS.S94", list + "A,B,N,1,C,\nA,B,N,1,C,\n"},
      {"a save screen with a field too many", "CASCRN1.S94", with_extra_save_field(screens)},
      {"screens cut inside a text", "CASCRN1.S94", screens.substr(0, screens.find("MAIN") + 2)},
      {"a code group line without its width", "CA94.KEY", "#ST\nCA\n"},
      {"a code file that does not begin with a group", "CA94.KEY", "CA\n#ST   02\nNV\n"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.bytes.empty()) << c.what;
    Session s;
    s.write_file(c.file, c.bytes);
    // The keys are queued before run(), which hands back the program's result and so leaves no
    // later moment to type.
    s.keys().push_text("11");
    EXPECT_EQ(s.run(), 8) << c.what << "\n" << s.dump();
    EXPECT_TRUE(s.screen_contains("Program disk not in B: or not installed")) << c.what << "\n" << s.dump();
  }
}

}  // namespace

// The definition readers when the form definition file goes away or comes back during a session:
// the return in memory stays as it is, the failure is reported, and the next read tries again.

namespace {

constexpr const char* kDiskMessage = "Program disk not in B: or not installed";

// Reads the amount from the main form's record, not from the screen, so it also works while
// another form or the list is shown. Amounts are in hundredths: 1234.50 is 123450.
int32_t main_amount(Session& s, int line) {
  return forms::get_amount(s.program().forms.main_record.data() + forms::fixed_binding(1)[line].offset);
}

// A new Form 540 with wages of 1234.50, the cursor on the federal AGI line (which opens a
// statement with F6).
void start_return_with_wages(Session& s) {
  std::vector<int> to_wages = s.keys_to_line(1, forms::form540::kStateWages);
  s.start();
  s.type("11");
  s.press(to_wages);
  s.type("1234.5");
  // Tab leaves the line, and leaving is what turns the typed text into the stored amount. It also
  // moves the cursor on to the line where F6 opens a statement.
  s.press({key::kTab});
  // A failed ASSERT returns from this helper alone, not from the test that called it, and it
  // compiles only because the helper returns void.
  ASSERT_EQ(main_amount(s, forms::form540::kStateWages), 123450) << s.dump();
}

TEST(DefinitionsGoneMidSession, OpeningAFormFailsAndTheReturnStaysUntilTheFileIsBack) {
  struct Case {
    const char* how;
    std::vector<int> keys;
    std::string search;  // typed into the forms list after the keys
    const char* title;   // on the form that opens
  } cases[] = {
      {"F6 on a line", {key::kF6}, "", "Form 540 Line 13"},
      {"the forms list", {key::kF8}, "est", "Estimated"},
  };
  for (const Case& c : cases) {
    Session s;
    // The bytes have to be kept before the file is removed, since the same contents are written
    // back later in the same session.
    const std::string definitions = s.read_file("CA94.S94");
    start_return_with_wages(s);
    s.remove_file("CA94.S94");
    s.press(c.keys);
    if (!c.search.empty()) {
      s.type(c.search);
      s.press({key::kEnter});
    }
    Program& p = s.program();
    EXPECT_TRUE(s.screen_contains(kDiskMessage)) << c.how << "\n" << s.dump();
    EXPECT_EQ(main_amount(s, forms::form540::kStateWages), 123450) << c.how;
    // The failed opening must not leave a new copy behind; the retry below then adds exactly one.
    EXPECT_EQ(p.forms.last_copy, testing_support::kNewReturnCopies) << c.how;
    // From the forms list one Esc leads back to the main form. With F6 no list is open, so the
    // wages must be in view without it.
    if (!c.search.empty()) s.press({key::kEsc});
    EXPECT_TRUE(s.screen_contains("1234.50")) << c.how << "\n" << s.dump();

    s.write_file("CA94.S94", definitions);
    // The same keys again, without a restart: a reader that remembered its failure would not open
    // the form now.
    s.press(c.keys);
    if (!c.search.empty()) {
      s.type(c.search);
      s.press({key::kEnter});
    }
    EXPECT_EQ(p.forms.last_copy, testing_support::kNewReturnCopies + 1) << c.how << "\n" << s.dump();
    EXPECT_TRUE(s.screen_contains(c.title)) << c.how << "\n" << s.dump();
    // Closes the opened form; the forms list beneath it needs an Esc of its own.
    s.press({key::kEsc});
    if (!c.search.empty()) s.press({key::kEsc});
    // Saving is the last proof that the failure did no harm: the return, now with its added copy,
    // must still go to disk as T9.CA4.
    s.press({key::kF2, key::kEnter});
    s.type("T9");
    s.press({key::kF2});
    EXPECT_TRUE(s.file_exists("T9.CA4")) << c.how << "\n" << s.dump();
    EXPECT_FALSE(s.screen_contains("Can't write tax return to disk")) << c.how << "\n" << s.dump();
    EXPECT_EQ(main_amount(s, forms::form540::kStateWages), 123450) << c.how;
    s.finish();
  }
}

}  // namespace
