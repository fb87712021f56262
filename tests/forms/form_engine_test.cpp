// The form engine on handmade definition files: reading, global pages, the definition cache,
// binding, blanking, line pictures and the temp storage file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "support/bare_program.h"

using namespace testing_support;

namespace {

namespace fs = std::filesystem;

// The bytes are row, column, kind, length and then the tail, which is a lone 0xFF when none is
// given: field(3, 10, 5, 12) yields 03 0A 05 0C FF. Building from a character list keeps a kind of
// 0, which a C string would take as its end.
std::string field(int row, int col, int kind, int length_byte, const std::string& extra_and_string = "\xFF") {
  return std::string{static_cast<char>(row), static_cast<char>(col), static_cast<char>(kind),
                     static_cast<char>(length_byte)} + extra_and_string;
}

// Low byte first: 132 becomes 84 00 00 00. The cast to unsigned makes the shifts well defined for
// negative values too.
std::string le32(int32_t v) {
  std::string s(4, 0);
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

// A program whose drive C: holds a CA94.S94 with the given sections (form number -> bytes).
struct FormFixture {
  // The file starts with 33 four-byte offsets, so the first section lands at 132 and the next at
  // 132 plus the first one's size. A form without a section keeps offset 0. Form numbers must be 1
  // to 33, as they index the offsets directly.
  explicit FormFixture(const std::vector<std::pair<int, std::string>>& sections) {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("ca94-forms-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir);
    std::string header, body;
    std::vector<int32_t> offsets(33, 0);
    int32_t at = 4 * 33;
    for (const auto& [form, bytes] : sections) {
      offsets[form - 1] = at;
      body += bytes;
      at += static_cast<int32_t>(bytes.size());
    }
    for (int32_t o : offsets) header += le32(o);
    // Binary mode matters: column 10 is byte 0x0A, which text mode on Windows would widen to two
    // bytes and so shift the later offsets. The unnamed stream closes at the end of the statement,
    // so the file is complete before a form is loaded.
    std::ofstream(dir / "CA94.S94", std::ios::binary) << header << body;
    bp->fs.map_drive('C', dir.string());
    // The offsets go straight into the form table, so these tests load forms without calling
    // read_form_list first.
    for (int f = 0; f < 33; ++f) bp->form_table[f + 1].definition_offset = offsets[f];
  }
  ~FormFixture() { fs::remove_all(dir); }
  Program& p() { return *bp; }

  fs::path dir;
  BareProgram bp;
};

// Form 6: one page of three lines (text, money, int), form 30: three pages with page 2 missing.
std::string form6() {
  return screen_start(1) + text_item(2, 5, "Asset") + field(3, 10, 0, 20) + field(4, 10, 5, 12) +
         field(5, 10, 3, 3) + "~";
}
std::string form30() {
  return screen_start(1) + field(3, 10, 5, 12) + screen_start(3) + field(4, 10, 5, 12) + field(5, 10, 0, 5) + "~";
}

TEST(Definitions, GlobalPagesAndTheCache) {
  FormFixture fx({{6, form6()}, {30, form30()}});
  Program& p = fx.p();
  ASSERT_EQ(forms::load_form(p, 30), 1);
  // Global pages are given out in order of loading, not of form number. Form 30, loaded first,
  // starts at 50. Form 6 then starts at 50 + 3 + 1 = 54, the missing page 2 being counted as well.
  EXPECT_EQ(p.form_table[30].first_global_page, 50);
  EXPECT_EQ(p.form_table[30].last_page, 3);
  EXPECT_EQ(p.form_table[30].last_line, 2);
  EXPECT_EQ(forms::page_first_line(p, 30, 3), 1);
  EXPECT_EQ(forms::page_end_line(p, 30, 3), 3);
  ASSERT_EQ(forms::load_form(p, 6), 1);
  EXPECT_EQ(p.form_table[6].first_global_page, 50 + 3 + 1);
  // Back to 30 comes from the cache: the file is gone and the load still works, silently.
  fs::remove(fx.dir / "CA94.S94");
  // Messages appear at row 24 from column 3, so an 'x' that is still there after the load shows
  // that no message was written.
  p.console.put(24, 3, 'x', 7);
  ASSERT_EQ(forms::load_form(p, 30), 1);
  EXPECT_EQ(p.forms.form_set.fields.size(), 3u);
  EXPECT_EQ(p.console.cell(24, 3).ch, 'x');
  EXPECT_EQ(forms::load_form(p, 12), 0);  // never read and no file
}

TEST(Definitions, SequentialBindingAndBlanking) {
  FormFixture fx({{6, form6()}});
  Program& p = fx.p();
  ASSERT_EQ(forms::load_form(p, 6), 1);
  const auto& f = p.forms.form_set.fields;
  uint8_t* base = p.forms.working_area.data();
  EXPECT_EQ(f[0].value, base);
  // The 20 characters and their closing zero take 0 to 20, and 21 is rounded up to 22. The
  // four-byte amount fills 22 to 25, which puts the int at 26.
  EXPECT_EQ(f[1].value, base + 22);  // 21 bytes of text, then an even offset
  EXPECT_EQ(f[2].value, base + 26);
  // Filling past all three values with 'z' makes sure that the blanks and zeros found below were
  // put there by blank_form.
  std::fill(base, base + 30, 'z');
  p.forms.current_flags[1] = 0x85;
  forms::blank_form(p, 6);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(base), 20), std::string(20, ' '));
  EXPECT_EQ(base[20], 0);
  EXPECT_EQ(forms::get_amount(f[1].value), 0);
  EXPECT_EQ(forms::get_int16(f[2].value), 0);
  EXPECT_EQ(p.forms.current_flags[1], 0);
}

TEST(Definitions, StatementFormBinding) {
  auto b = forms::fixed_binding(28);
  ASSERT_EQ(b.size(), 99u);
  EXPECT_EQ(b[0].offset, 0);
  EXPECT_EQ(b[33].offset, 0);
  EXPECT_EQ(b[67].offset, 42);
  EXPECT_EQ(b[68].offset, 46);
  EXPECT_EQ(b[3].offset, 87);
  EXPECT_EQ(b[4].offset, 1482);
  EXPECT_EQ(b[36].offset, 87 + 31 * 15);
  EXPECT_EQ(b[98].offset, 1482 + 4 * 44);
}

screen::Field make_field(int type, int width, uint8_t* value, std::optional<std::string> fs = std::nullopt) {
  screen::Field f;
  f.type = static_cast<uint8_t>(type);
  f.length = static_cast<uint8_t>(width);
  f.value = value;
  f.field_string = std::move(fs);
  return f;
}

TEST(Display, LinePictures) {
  uint8_t v[64] = {};
  struct Case {
    int type;
    int width;
    // Money and dollar types hold cents: 123456 is drawn as 1234.56 or, without the cents, as
    // 1234. and kWhole draws the number as it stands. A picture too wide for its line becomes
    // asterisks, and zero is blank for kMoney but 0.00 for kMoneyZ.
    int32_t amount;
    std::string expected;
  } numbers[] = {
      {forms::kMoneyZ, 8, 0, "    0.00"},  {forms::kMoney, 8, 0, "        "},
      {forms::kMoney, 8, 123456, " 1234.56"}, {forms::kMoney, 6, 5, "   .05"},
      {forms::kMoney, 6, -5, "  -.05"},   {forms::kMoney, 8, -1234, "  -12.34"},
      {forms::kDollars, 8, 123456, "   1234."}, {forms::kDollars, 4, 50, "  0."},
      {forms::kWhole, 5, -7, "   -7"},     {forms::kWhole, 5, 0, "     "},
      {forms::kHundredthsZ, 6, 0, "  0.00"}, {forms::kMoney, 4, 123456, "****"},
  };
  for (const auto& c : numbers) {
    forms::set_amount(v, c.amount);
    EXPECT_EQ(forms::field_picture(make_field(c.type, c.width, v), false), c.expected) << c.amount;
  }
  forms::set_int16(v, 0);
  EXPECT_EQ(forms::field_picture(make_field(forms::kInt16, 3, v), false), "___");
  forms::set_int16(v, 7);
  EXPECT_EQ(forms::field_picture(make_field(forms::kInt16, 3, v), false), "  7");

  struct TextCase {
    std::string stored;
    std::optional<std::string> field_string;
    std::string expected;
  } texts[] = {
      {"           ", "SSN", "___-__-____"},      {"123-45-6789", "SSN", "123-45-6789"},
      {"        ", "MDY", "__/__/__"},            {"     ", "MY", "__/__"},
      {"            ", "PH", "___-___-____"},     {"          ", "EID", "__-_______"},
      {" ab  ", std::nullopt, " ab__"},           {"ab   ", std::nullopt, "ab   "},
  };
  for (const auto& c : texts) {
    // Clearing first leaves a zero after the text and nothing of a longer text from an earlier
    // case.
    std::memset(v, 0, sizeof v);
    std::memcpy(v, c.stored.data(), c.stored.size());
    EXPECT_EQ(forms::field_picture(make_field(forms::kText, static_cast<int>(c.stored.size()), v, c.field_string), false),
              c.expected);
  }
  // With the second argument true, a blank text stays blank instead of showing underscores.
  std::memcpy(v, "     ", 5);
  EXPECT_EQ(forms::field_picture(make_field(forms::kText, 5, v), true), "     ");
}

TEST(Display, MarksTitleAndPageCounter) {
  FormFixture fx({{6, form6()}});
  Program& p = fx.p();
  p.form_table[6].title = std::string(20, 'T');
  p.session.return_file_name = "SMITH   ";
  ASSERT_EQ(forms::load_form(p, 6), 1);
  forms::blank_form(p, 6);
  p.forms.current_flags[1] = 0x85;
  p.forms.current_flags[2] = 0x03;
  forms::draw_page(p, 6, 1, true);
  forms::draw_form_frame(p, 6, 1);
  EXPECT_EQ(fx.bp.text(1, 1, 12), "CA94PER.1226");
  EXPECT_EQ(fx.bp.text(1, 30, 49), std::string(20, 'T'));
  EXPECT_EQ(fx.bp.text(1, 55, 64), "[SMITH   ]");
  EXPECT_EQ(fx.bp.text(24, 69, 79), "PG  1 of  1");
  EXPECT_EQ(fx.bp.text(4, 7, 7), "O");
  EXPECT_EQ(fx.bp.text(5, 7, 7), "*");
  EXPECT_EQ(fx.bp.text(2, 5, 9), "Asset");
  EXPECT_EQ(fx.bp.text(3, 10, 29), std::string(20, '_'));
}

TEST(Storage, SwapsCopiesThroughTheTempFile) {
  FormFixture fx({{6, form6()}});
  Program& p = fx.p();
  p.options.temp_storage_mode = forms::TempStorageMode::kKeptOpen;
  p.session.temp_file_path = "C:\\TEMP!.S94";
  p.session.temp_file = p.fs.claim(p.session.temp_file_path);
  ASSERT_NE(p.session.temp_file, nullptr);
  p.form_table[6].max_copies = 5;
  p.forms.copies[1].form = 6;
  p.forms.copies[2].form = 6;
  ASSERT_EQ(forms::load_form(p, 6), 1);
  forms::blank_form(p, 6);
  ASSERT_EQ(forms::select_copy(p, 6, 1), 1);
  forms::set_amount(p.forms.form_set.fields[1].value, 4200);
  // The copy that is already current: nothing is written.
  ASSERT_EQ(forms::select_copy(p, 6, 1), 1);
  EXPECT_EQ(fs::file_size(fx.dir / "TEMP!.S94"), 0u);
  // Copy 2 was never written: copy 1 goes to the end of the file, copy 2 starts blank.
  ASSERT_EQ(forms::select_copy(p, 6, 2), 1);
  // Without the flush the record could still sit in the stream's buffer and file_size would miss
  // it.
  std::fflush(p.session.temp_file);
  // A swapped record is the form's values and its three lines' flags.
  const auto record = static_cast<size_t>(forms::form_data_size(6)) + 3u;
  EXPECT_EQ(fs::file_size(fx.dir / "TEMP!.S94"), record);
  EXPECT_EQ(p.forms.copies[1].temp_position, 0);
  EXPECT_EQ(forms::get_amount(p.forms.form_set.fields[1].value), 0);
  forms::set_amount(p.forms.form_set.fields[1].value, 77);
  // Going back first writes copy 2 behind copy 1's record, then reads copy 1 from position 0. That
  // is why 4200 returns and copy 2's position equals one record length.
  ASSERT_EQ(forms::select_copy(p, 6, 1), 1);
  EXPECT_EQ(forms::get_amount(p.forms.form_set.fields[1].value), 4200);
  EXPECT_EQ(p.forms.copies[2].temp_position, static_cast<int32_t>(record));
  // The file has to be closed before the fixture removes its directory, since Windows won't delete
  // an open file.
  std::fclose(p.session.temp_file);
  p.session.temp_file = nullptr;
}

TEST(Storage, TooLittleRoomInModeOneFailsWritesWithMessage19) {
  FormFixture fx({{6, form6()}});
  Program& p = fx.p();
  p.options.temp_storage_mode = forms::TempStorageMode::kOnDemand;
  p.session.temp_file_path = "C:\\TEMP!.S94";
  p.form_table[6].max_copies = 5;
  p.forms.copies[1].form = 6;
  p.forms.copies[2].form = 6;
  ASSERT_EQ(forms::load_form(p, 6), 1);
  ASSERT_EQ(forms::select_copy(p, 6, 1), 1);
  // This write succeeds while there is room, so the same call failing below is due to the disk
  // figures alone. It also leaves a record for read_copy, which must still work after the refused
  // write.
  ASSERT_EQ(forms::write_copy(p, 1), 1);
  p.fs.impose_disk_figures('C', 19000, 1000000);
  EXPECT_EQ(forms::write_copy(p, 1), 0);
  EXPECT_EQ(fx.bp.text(24, 3, 30), "Error with temp storage file");
  EXPECT_EQ(forms::read_copy(p, 1), 1);
}

}  // namespace
