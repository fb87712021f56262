// The audit report through the keys: Alt-K, F5 "K" and the help menu's "2" show it in the help
// viewer; F2 there prints it, as it prints any help text; two programs on one directory each
// see their own report; a report too long for the viewer is cut with a notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "help/help_limits.h"
#include "help/help_text.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

std::string window_row(const Session& s, int row) {
  std::string t = s.text(row, 24, 79);
  return t.substr(0, t.find_last_not_of(' ') + 1);
}

// Types into a line of Form 540's first page from wherever the cursor is.
void type_line(Session& s, int line, const std::string& text) {
  s.press({key::kAlt1});
  s.press(s.keys_to_line(1, line));
  s.type(text);
  s.press({key::kEnter});
}

// A new Form 540 of a single filer with the name, number and address filled in.
void complete_540(Session& s) {
  s.start();
  s.type("11");
  type_line(s, forms::form540::kFirstName, "JOHN");
  type_line(s, forms::form540::kLastName, "SMITH");
  type_line(s, forms::form540::kSsn, "123456789");
  type_line(s, forms::form540::kAddress, "12 ELM STREET");
  type_line(s, forms::form540::kCity, "FRESNO");
  type_line(s, forms::form540::kState, "CA");
  type_line(s, forms::form540::kZip, "93701");
  type_line(s, forms::form540::kFilingStatus, "1");
}

TEST(AuditSession, AltKF5KAndTheHelpMenuShowTheReportAndEscReturnsToTheForm) {
  const std::vector<int> ways[] = {{key::kAltK}, {key::kF5, 'K'}, {key::kF1, '2'}};
  for (const std::vector<int>& way : ways) {
    SCOPED_TRACE(testing::PrintToString(way));
    Session s;
    complete_540(s);
    std::string form = s.dump();
    s.press(way);
    EXPECT_EQ(window_row(s, 3), "NOTHING TO REPORT") << s.dump();
    EXPECT_EQ(s.text(23, 42, 60), " END OF HELP TOPIC ");
    EXPECT_EQ(s.text(25, 9, 16), "F2Print ");
    EXPECT_EQ(s.text(25, 73, 80), "F0Return");
    EXPECT_TRUE(s.file_exists("CAAUDIT.RPT"));
    s.press({key::kEsc});
    EXPECT_EQ(s.dump(), form);
    EXPECT_FALSE(s.file_exists("CAAUDIT.RPT"));
    EXPECT_EQ(s.keys().bells(), 0);
  }
}

TEST(AuditSession, TheReportNamesWhatIsMissingInTheOrderOfTheChecks) {
  Session s;
  s.start();
  s.type("11");
  type_line(s, forms::form540::kFilingStatus, "2");
  s.press({key::kAltK});
  // The number, the address, then the joint return's spouse: name before number.
  std::vector<std::string> headings;
  for (int row = 3; row <= 22; ++row) {
    std::string r = window_row(s, row);
    if (r.starts_with("FILING STATUS 2") || r.starts_with("ADDRESS") || r.starts_with("TAXPAYER'S"))
      headings.push_back(r);
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.",
                                                "ADDRESS IS INCOMPLETE.",
                                                "FILING STATUS 2, BUT THE SPOUSE'S NAME IS MISSING.",
                                                "FILING STATUS 2 OR 3, BUT THE SPOUSE'S SOCIAL SECURITY"}))
      << s.dump();
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("PG  1 of  6")) << s.dump();
  EXPECT_EQ(s.keys().bells(), 0);
}

TEST(AuditSession, TwoProgramsOnOneDirectoryEachShowTheirOwnReport) {
  Session a;
  a.start();
  a.type("11");
  a.press({key::kAltK});
  ASSERT_EQ(window_row(a, 3), "TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.") << a.dump();

  Session b;
  b.program().fs.map_drive('C', a.dir().string());
  complete_540(b);
  b.press({key::kAltK});
  EXPECT_EQ(window_row(b, 3), "NOTHING TO REPORT") << b.dump();
  EXPECT_TRUE(a.file_exists("CAAUDIT.RPT"));
  EXPECT_TRUE(a.file_exists("CAAUDIT1.RPT"));
  b.press({key::kEsc});
  EXPECT_FALSE(a.file_exists("CAAUDIT1.RPT"));
  EXPECT_TRUE(a.file_exists("CAAUDIT.RPT"));

  a.press({key::kPgDn, key::kHome});
  EXPECT_EQ(window_row(a, 3), "TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.") << a.dump();
  a.press({key::kEsc});
  EXPECT_FALSE(a.file_exists("CAAUDIT.RPT"));
}

// F7, then the print options: the print file instead of the printer; back to the form.
void print_to_file(Session& s) {
  s.press({key::kF7});
  s.press({'2'});
  s.press({key::kPgDn});
  s.press({key::kEnter, key::kEnter, key::kEnter});
  s.type("N");
  s.press({key::kEsc, key::kEsc});
}

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    out.push_back(bytes.substr(at, end - at));
  return out;
}

TEST(AuditSession, F2InTheViewerPrintsTheTopicAndTheReportIntoThePrintFile) {
  Session s;
  complete_540(s);
  print_to_file(s);
  s.press({key::kF1, '1', key::kF2});
  ASSERT_TRUE(s.file_exists("TAX.LDT")) << s.dump();
  std::vector<std::string> help = lines_of(s.read_file("TAX.LDT"));
  ASSERT_GT(help.size(), 4u);
  EXPECT_EQ(help[0], "(1994) VELKOR HELP");
  EXPECT_EQ(help[1], "");
  EXPECT_EQ(help[2], "");
  EXPECT_EQ(help[3], "FORM 540  California Resident Income Tax Return");
  EXPECT_EQ(help.back(), "\f");
  // Pages of 56 lines (an empty line after the last may make it 57), each under the heading
  // after a form feed.
  std::vector<size_t> headings;
  for (size_t i = 0; i < help.size(); ++i)
    if (help[i].ends_with("(1994) VELKOR HELP")) headings.push_back(i);
  ASSERT_GT(headings.size(), 1u);
  for (size_t k = 1; k < headings.size(); ++k) {
    EXPECT_EQ(help[headings[k]], "\f(1994) VELKOR HELP");
    EXPECT_GE(headings[k] - headings[k - 1], 59u);
    EXPECT_LE(headings[k] - headings[k - 1], 60u);
  }
  // The window is as it was.
  EXPECT_EQ(window_row(s, 3), "FORM 540  California Resident Income Tax Return") << s.dump();
  s.press({key::kEsc});

  s.press({key::kAltK, key::kF2});
  EXPECT_EQ(lines_of(s.read_file("TAX.LDT")),
            (std::vector<std::string>{"(1994) VELKOR AUDIT       JOHN SMITH", "", "", "NOTHING TO REPORT", "\f"}));
  s.press({key::kEsc});
  EXPECT_EQ(s.keys().bells(), 0);
}

// The longest report a return can have fits the viewer; one longer than its buffer (an edited
// message file) is shown up to the buffer's end with a notice, never beyond.
TEST(AuditSession, AReportTooLongForTheViewerEndsWithTheNotice) {
  Session s;
  std::string messages;
  for (const char* code : {"014", "005"}) {
    messages += std::string("#") + code + "\n";
    for (int i = 0; i < 1500; ++i) messages += std::string(code) + " explanation line " + std::to_string(i) + "\n";
  }
  s.write_file("CA94.MSG", messages);
  s.start();
  s.type("11");
  s.press({key::kAltK, key::kEnd});
  EXPECT_EQ(window_row(s, 22), help::kCutNotice) << s.dump();
  EXPECT_EQ(s.text(23, 42, 60), " END OF HELP TOPIC ");
  s.press({key::kEsc});
  EXPECT_TRUE(s.screen_contains("PG  1 of  6")) << s.dump();
}

}  // namespace
