// The pages of a print job laid out in memory: lines, carriage returns, form feeds, control
// bytes, and the captions that go beneath a Data copy's pages.
#include <gtest/gtest.h>

#include <string>

#include "print/printed_pages.h"

namespace {

void send(print::PageCapture& c, const std::string& bytes) {
  for (char b : bytes) c.put(static_cast<uint8_t>(b));
}

TEST(PdfPages, FormFeedsSplitPagesAndControlBytesAreNotDrawn) {
  print::PageCapture c;
  send(c, "Line one\r\n\x1b\x0f  two\r\n\f");
  send(c, "Page two\r\n\f");
  ASSERT_EQ(c.pages().size(), 2u);  // nothing follows the last form feed: no third page
  EXPECT_EQ(c.pages()[0].lines, (std::vector<std::string>{"Line one", "  two"}));
  EXPECT_EQ(c.pages()[1].lines, (std::vector<std::string>{"Page two"}));
}

TEST(PdfPages, ACarriageReturnStrikesOverAndBlanksLeaveWhatWasThere) {
  print::PageCapture c;
  send(c, "NAME     \r     SMITH\r\n");
  EXPECT_EQ(c.pages()[0].lines, (std::vector<std::string>{"NAME SMITH"}));
}

TEST(PdfPages, CaptionsGoBeneathTheCopysPagesInOrderAndNoFurther) {
  print::PageCapture c;
  c.begin_underlay();
  send(c, "Caption A\r\n\fCaption B\r\n\f");
  c.end_underlay();
  send(c, "value a\r\n\fvalue b\r\n\f");
  c.end_copy();
  send(c, "draft page\r\n\f");
  ASSERT_EQ(c.pages().size(), 3u);
  EXPECT_EQ(c.pages()[0].underlay, (std::vector<std::string>{"Caption A"}));
  EXPECT_EQ(c.pages()[1].underlay, (std::vector<std::string>{"Caption B"}));
  EXPECT_TRUE(c.pages()[2].underlay.empty());
}

}  // namespace
