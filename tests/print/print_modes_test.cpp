// Print modes on a crafted print file of the estimate worksheet: Draft prints the text without
// the adjustments, Data the values moved by the horizontal and vertical adjust, Laser two
// columns further left (but on page 3 of form 5) after the page's form image, with the laser
// merge file sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "print/page_drawing.h"
#include "support/print_fixture.h"

using testing_support::CraftedPrintFile;
using testing_support::PrintFixture;

namespace {

namespace form540 = forms::form540;
namespace estimate_worksheet = forms::estimate_worksheet;
constexpr const char* kMerge = "\x1b*p0x0Y";

// Three amounts on page 1, one on page 3; an amount prints in 13 characters, right-aligned.
const int kLines[] = {estimate_worksheet::kAgi, estimate_worksheet::kItemizedDeductions, estimate_worksheet::kOtherTaxes, estimate_worksheet::kFirstDue};
const std::string kValues[] = {"        11.11", "        22.22", "        33.33", "        44.44"};

CraftedPrintFile worksheet() {
  return {"CAES",
          "print 5\npage 1\n|TEXT     {Agi}\n|   {ItemizedDeductions}\n|      {OtherTaxes}{hp:TESTHP}\npage 3\n"
          "|         {FirstDue}\n"};
}

struct Case {
  char mode;
  const char *horizontal, *vertical;
  std::vector<std::string> page1, page3;
};

TEST(PrintModes, DraftDataAndLaserPlaceTheValuesByTheAdjustments) {
  // Every page ends with its last line buffer (empty here) before the form feed.
  const std::string &agi = kValues[0], &itemized = kValues[1], &other = kValues[2], &due = kValues[3];
  const Case cases[] = {
      {'1', "  2", "  2", {"TEXT     " + agi, "   " + itemized, "      " + other, ""}, {"         " + due, ""}},
      {'2', "   ", "   ", {"         " + agi, "   " + itemized, "      " + other, ""}, {"         " + due, ""}},
      {'2', "  2", "   ", {"           " + agi, "     " + itemized, "        " + other, ""}, {"           " + due, ""}},
      {'2', "   ", "2  ", {"      " + other, ""}, {""}},
      {'2', "   ", "-2 ", {"", "", "         " + agi, "   " + itemized, "      " + other, ""},
       {"", "", "         " + due, ""}},
      {'3', "   ", "   ", {"       " + agi, " " + itemized, "    " + other, ""}, {"         " + due, ""}},
      {'3', " -1", "   ", {"      " + agi, itemized, "   " + other, ""}, {"        " + due, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.mode) + " [" + c.horizontal + "] [" + c.vertical + "]");
    PrintFixture r(1, {worksheet()});
    r.fx.session.write_file("TESTHP.HP", kMerge);
    r.add(forms::kEstimateWorksheet, 0, form540::kEstimatedTaxWorksheet);
    for (int i = 0; i < 4; ++i) r.amount(kLines[i], 1111 * (i + 1));
    r.setting(print::kAlternateMode, c.mode);
    r.p().options.horizontal_adjust = c.horizontal;
    r.p().options.vertical_adjust = c.vertical;
    std::string out = r.print();
    auto pages = testing_support::pages_of(out);
    ASSERT_GE(pages.size(), 5u);  // Form 540's three pages, then the worksheet's two
    std::vector<std::string> page1 = pages[pages.size() - 2], page3 = pages.back();
    // Laser mode sends each page's form image, its merge file, before anything else on it.
    auto strip_form_image = [&](std::vector<std::string>& page, char number) {
      if (c.mode != '3') return;
      const std::string image = r.fx.session.read_file(print::drawing_name("CAES", number) + ".HP");
      ASSERT_FALSE(image.empty());
      ASSERT_FALSE(page.empty());
      ASSERT_TRUE(page[0].starts_with(image)) << page[0];
      page[0].erase(0, image.size());
    };
    strip_form_image(page1, '1');
    // The merge file of a print source goes straight out, ahead of the line it stands on.
    if (c.mode == '3') {
      ASSERT_GE(page1.size(), 3u);
      ASSERT_EQ(page1[2].find(kMerge), 0u);
      page1[2].erase(0, std::string(kMerge).size());
    }
    // Page 3 of form 5 starts with control strings A and K on any printer, then its form image.
    print::PrintContext pc = r.context();
    const std::string top = print::control_string(pc, 0) + print::control_string(pc, 10);
    ASSERT_FALSE(top.empty());
    size_t at = c.vertical[0] == '-' ? 2 : 0;
    ASSERT_LT(at, page3.size());
    ASSERT_TRUE(page3[at].starts_with(top)) << page3[at];
    page3[at].erase(0, top.size());
    strip_form_image(page3, '3');
    EXPECT_EQ(page1, c.page1);
    EXPECT_EQ(page3, c.page3);
    EXPECT_EQ(out.find(kMerge) != std::string::npos, c.mode == '3');
  }
}

TEST(PrintModes, AMissingLaserMergeFileSaysSoAndPrintingGoesOn) {
  PrintFixture r(1, {worksheet()});
  r.add(forms::kEstimateWorksheet, 0, form540::kEstimatedTaxWorksheet);
  r.amount(estimate_worksheet::kAgi, 1111);
  r.setting(print::kAlternateMode, '3');
  std::string out = r.print();
  EXPECT_NE(r.fx.session.text(24).find("Plexidraft Software not installed"), std::string::npos);
  EXPECT_NE(out.find("       " + kValues[0]), std::string::npos);
}

}  // namespace
