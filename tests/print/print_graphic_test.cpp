// Graphic mode: the main forms print from their "GX" files straight to the printer, every value
// between the driver's control strings M and L, printed over its line's texts.
#include <gtest/gtest.h>

#include <string>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/print_fixture.h"

using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;
constexpr int kM = 'M' - 'A', kL = 'L' - 'A';

// A Form 540 with a name, a last name and the state wages, printed in the print mode.
std::string print_540(PrintFixture& r, char mode) {
  r.text(form540::kFirstName, "JOHN");
  r.text(form540::kLastName, "DOE");
  r.amount(form540::kStateWages, 5243100);
  r.setting(print::kPrintMode, mode);
  return r.print();
}

TEST(PrintGraphic, Form540PrintsItsCaptionsThenEachValueBetweenTheDriversMAndL) {
  PrintFixture r;
  std::string out = print_540(r, '4');
  print::PrintContext c = r.context();
  const std::string m = print::control_string(c, kM), l = print::control_string(c, kL);
  ASSERT_FALSE(m.empty());
  ASSERT_FALSE(l.empty());
  for (const char* caption : {"FORM 540    California Resident Income Tax Return  1994          Page 1 of 3",
                              "Filing status", "Your signature", "Paid preparer's use only"})
    EXPECT_NE(out.find(caption), std::string::npos) << caption;
  for (const std::string value : {"JOHN", "DOE"}) {
    size_t at = out.find(m + value);
    ASSERT_NE(at, std::string::npos) << value;
    size_t end = out.find(l, at);
    ASSERT_NE(end, std::string::npos) << value;
    std::string inside = out.substr(at + m.size(), end - at - m.size());
    EXPECT_EQ(inside.substr(0, inside.find_last_not_of(' ') + 1), value);
  }
  // The line's texts, a carriage return, then the value moved to its column by a carriage
  // return and blanks; the line then ends as every line does.
  const std::string wages = "  12  State wages from your Form(s) W-2 . . . . . . . . .   12 |\r\r" +
                            std::string(65, ' ') + m + "    52,431.00" + l + "\r\n";
  EXPECT_NE(out.find(wages), std::string::npos);
  EXPECT_EQ(out.find('\x1a'), std::string::npos);
  EXPECT_EQ(out.find("CA540P1"), std::string::npos);
}

TEST(PrintGraphic, AMissingGraphicFileStopsWithThePrintFileMessage) {
  PrintFixture r;
  r.fx.session.remove_file("GXCA540.P94");
  r.fx.session.keys().push_key(key::kEnter);  // the key the message waits for
  std::string out = print_540(r, '4');
  EXPECT_EQ(out.find("JOHN"), std::string::npos);
  EXPECT_EQ(r.fx.session.text(13, 26, 52), "Error with    B:GXCA540.P94") << r.fx.session.dump();
}

}  // namespace
