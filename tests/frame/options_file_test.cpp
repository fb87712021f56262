// The options file: every option written in its order and format and read back unchanged, the
// colour checks, and files that are short, garbled or missing.
#include <gtest/gtest.h>

#include "frame/options.h"
#include "support/session.h"

using testing_support::Session;

namespace {

forms::Options sample_options() {
  forms::Options o;
  o.federal_data_path = "D:\\FED\\";
  o.data_path = "C:\\TAX\\";
  o.print_path = "C:\\PRINT\\";
  o.temp_path = "D:\\";
  o.print_settings = "2132112NNYYNNYYNNYYYNN";
  o.colours = {1, 7, 15, 7, 11, 11, 3, 0, 15, 14};
  o.settings = "Y4NNAD";
  o.printer_setup = "27 64" + std::string(35, ' ');
  o.horizontal_adjust = " -2";
  o.vertical_adjust = "  5";
  o.screen5_settings = "Y X";
  o.preparer_name = "SMITH & JONES TAX SERVICE     ";
  o.preparer_ssn = "123-45-6789";
  o.print_s = "ABC     ";
  o.printer = "13";
  o.codes_mode = 'M';
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 5; ++c) o.printer_codes[r][c] = (r * 5 + c) * 4 % 256;
  o.companions[1].name = "TX";
  o.companions[1].directory = "C:\\TOOLS\\" + std::string(16, ' ');
  o.companions[1].description = "Tax tools" + std::string(16, ' ');
  o.federal_program_dir = "C:\\VELKR94\\";
  return o;
}

TEST(OptionsFile, WrittenInOrderWithCrLfAndTrailingBlanks) {
  std::string text = frame::format_options(sample_options());
  std::string keys;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    keys += text[start];
    start = end + 2;
  }
  EXPECT_EQ(keys, "ABbCDEFGHIJKLMNOPQRqrsSTUVXYZt");
  EXPECT_NE(text.find("\r\nE01071507111103001514\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nLSMITH & JONES TAX SERVICE     \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nVM  0  4  8 12 16"), std::string::npos);
}

TEST(OptionsFile, RoundTripGivesBackEveryByte) {
  Session s;
  std::string text = frame::format_options(sample_options());
  s.write_file("CA94.OPT", text);
  forms::Options read;
  ASSERT_TRUE(frame::read_options_file(s.program(), "CA94.OPT", read));
  EXPECT_EQ(frame::format_options(read), text);
}

TEST(OptionsFile, BadFilesNeverCrashAndGiveDefaultsWhereTheyCannotBeRead) {
  const std::string files[] = {
      "",
      "garbage\r\n\r\n~~~~\r\nE\r\nD1\r\n",
      "E0107\r\nF\r\nVD1\r\nX\r\n",
      "E9999999999999999999\r\n",
      "E0707070707070707070\r\n",  // text on its own background
      std::string(5000, 'Z'),
  };
  for (const std::string& f : files) {
    Session s;
    s.write_file("CA94.OPT", f);
    s.keys().push_key('Q');
    EXPECT_EQ(s.run(), 0) << f;
    // Unreadable colours fall back to the whole default set of the display.
    const auto& c = s.program().options.colours;
    bool defaults = c == frame::kColourColours;
    if (f.rfind("E07070707", 0) == 0 || f.rfind("E0107", 0) == 0 || f.rfind("E9999", 0) == 0)
      EXPECT_TRUE(defaults) << f;
    EXPECT_EQ(s.program().options.settings.size(), 6u) << f;
    EXPECT_EQ(s.program().options.print_settings.size(), 22u) << f;
  }
}

TEST(Colours, BackgroundCodesAboveSevenLoseTheirBrightBit) {
  Session s;
  forms::Options o = sample_options();
  o.colours = {12, 7, 15, 6, 11, 10, 11, 0, 15, 14};
  s.write_file("CA94.OPT", frame::format_options(o));
  s.keys().push_key('Q');
  ASSERT_EQ(s.run(), 0);
  const screen::Attributes& a = s.program().screen.attr;
  EXPECT_EQ(a.screen, 0x47);   // red background (12 - 8 = 4), light grey text
  EXPECT_EQ(a.window, 0x30);   // background B 11 -> 3
  EXPECT_EQ(a.msgline, 0x47);
  EXPECT_EQ(a.bar, 0x0F);      // bright text on black when background B is not 0
  EXPECT_EQ(a.keylabel, 0x6C); // background A's colour on the field text's colour
  EXPECT_EQ(a.screen & 0x80, 0);
}

}  // namespace
