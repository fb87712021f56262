// The PDF destination through the keys: a Form 540A printed to TAX.PDF, read back with
// pdftotext and drawn with pdftoppm; Draft pages, and Data pages over the form's captions.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"
#include "support/pdf_text.h"

using testing_support::Session;

using testing_support::command_output;

namespace {

constexpr int k540A = 2;

// Pages split at form feeds; the empty text after the last one is no page.
std::vector<std::string> pages_of(const std::string& text) {
  std::vector<std::string> pages;
  std::istringstream in(text);
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \r\n") == std::string::npos) pages.pop_back();
  return pages;
}

// An amount in cents as the printed forms show it: 52,431.00.
std::string printed_amount(int32_t cents) {
  std::string digits = std::to_string(std::abs(cents) / 100);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  char tail[8];
  std::snprintf(tail, sizeof tail, ".%02d", std::abs(cents) % 100);
  return (cents < 0 ? "-" : "") + digits + tail;
}

// The non-zero money amounts of the 540A in memory.
std::vector<std::string> amounts_of_return(Session& s) {
  std::vector<std::string> out;
  auto layout = forms::fixed_binding(k540A);
  for (const forms::LineBinding& b : layout) {
    if (b.type != '$' && b.type != 'Z') continue;
    int32_t v = forms::get_amount(s.program().forms.main_record.data() + b.offset);
    if (v != 0) out.push_back(printed_amount(v));
  }
  return out;
}

void enter(Session& s, int line, const std::string& text) {
  s.press({key::kAlt1});
  s.press(s.keys_to_line(k540A, line));
  s.type(text);
  s.press({key::kEnter});
}

// A Form 540A with a name, income and payments, recalculated.
void new_540a(Session& s) {
  s.start();
  s.type("1A");
  s.type("MARY");
  s.press({key::kEnter});
  enter(s, forms::form540a::kFederalAgi, "48250.75");
  enter(s, forms::form540a::kWithholding, "2105.50");
  enter(s, forms::form540a::kEstimatedPayments, "400");
  s.press({key::kF4});
}

// From the print menu: the print options' second screen, the destination fields set.
void set_destination(Session& s, char to_printer, char to_pdf, char main_mode = '1') {
  s.press({'2'});
  s.type(std::string(1, main_mode));
  s.press({key::kPgDn});
  s.press({key::kEnter, key::kEnter, key::kEnter});
  s.type(std::string(1, to_printer));
  for (int i = 0; i < 5; ++i) s.press({key::kEnter});
  s.type(std::string(1, to_pdf));
  s.press({key::kEsc});
}

void print_whole_return(Session& s, char to_printer, char to_pdf, char main_mode = '1') {
  s.press({key::kF7});
  set_destination(s, to_printer, to_pdf, main_mode);
  s.press({'3'});
}

TEST(PdfOutput, EveryAmountOfTheReturnStandsOnItsPageAsInThePrintFile) {
  Session s;
  new_540a(s);
  print_whole_return(s, 'N', 'N');
  s.press({key::kF7});
  set_destination(s, 'N', 'Y');
  EXPECT_TRUE(s.screen_contains("Draft; Substitute; to PDF")) << s.dump();
  s.press({'3'});
  ASSERT_TRUE(s.file_exists("TAX.PDF"));
  std::vector<std::string> amounts = amounts_of_return(s);
  s.finish();
  ASSERT_GE(amounts.size(), 5u);

  std::string pdf = (s.dir() / "TAX.PDF").string();
  EXPECT_NE(command_output("pdfinfo '" + pdf + "'").find("612 x 792 pts (letter)"), std::string::npos);
  std::vector<std::string> printed = pages_of(s.read_file("TAX.LDT"));
  std::vector<std::string> drawn = pages_of(command_output("pdftotext -layout '" + pdf + "' -"));
  ASSERT_EQ(drawn.size(), printed.size());
  for (const std::string& amount : amounts) {
    SCOPED_TRACE(amount);
    bool anywhere = false;
    for (size_t page = 0; page < printed.size(); ++page) {
      if (printed[page].find(amount) == std::string::npos) continue;
      anywhere = true;
      EXPECT_NE(drawn[page].find(amount), std::string::npos) << "page " << page + 1;
    }
    EXPECT_TRUE(anywhere);
  }
  // Columns line up as on the printer: the name stands under its caption, and no control byte
  // of the driver is drawn.
  const std::string& first = drawn[0];
  size_t caption = first.find("First name and initial");
  ASSERT_NE(caption, std::string::npos) << first;
  size_t line_start = first.rfind('\n', caption) + 1;
  size_t next_line = first.find('\n', caption) + 1;
  EXPECT_EQ(first.compare(next_line + (caption - line_start), 4, "MARY"), 0) << first;
  EXPECT_EQ(drawn[0].find('\x1b'), std::string::npos);
}

TEST(PdfOutput, ADataPageIsDrawnOverTheFormsCaptionsInGrey) {
  Session s;
  new_540a(s);
  print_whole_return(s, 'Y', 'Y', '2');
  ASSERT_TRUE(s.file_exists("TAX.PDF"));
  s.finish();
  std::string pdf = (s.dir() / "TAX.PDF").string();
  std::string text = command_output("pdftotext -layout '" + pdf + "' -");
  // The values of the Data section, and the captions of the Draft section beneath them.
  EXPECT_NE(text.find("48,250.75"), std::string::npos) << text;
  EXPECT_NE(text.find("MARY"), std::string::npos);
  EXPECT_NE(text.find("First name and initial"), std::string::npos);

  // Drawn: page 1 at 72 dots an inch, grey levels; the captions grey, the values black.
  std::string image = command_output("pdftoppm -r 72 -gray -f 1 -l 1 '" + pdf + "'");
  ASSERT_EQ(image.rfind("P5", 0), 0u);
  std::istringstream header(image);
  std::string magic;
  int width = 0, height = 0, max = 0;
  header >> magic >> width >> height >> max;
  ASSERT_GT(width * height, 0);
  std::string pixels = image.substr(image.size() - static_cast<size_t>(width * height));
  int black = 0, grey = 0;
  for (unsigned char px : pixels) {
    if (px < 80) ++black;
    else if (px >= 120 && px < 230) ++grey;
  }
  EXPECT_GT(black, 0) << grey;
  EXPECT_GT(grey, black);
}

}  // namespace
