// The main forms printed through the keys in Draft, Data and Laser modes, and the laser merge
// files' compiler.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/layouts/main_forms.h"
#include "platform/keys.h"
#include "support/session.h"
#include "tools/compiler.h"

using testing_support::Session;

namespace {

// Each row drives one form through a whole session and then says what its Draft print must hold.
// amount_caption has to be the start of the amount's printed line after two blanks, leading blank
// included: " 8  Federal" is looked for as "   8  Federal".
struct MainForm {
  const char* menu_key;  // on the new-return menu
  int form;
  int first_name, amount;  // the lines typed
  const char* amount_caption;
  std::vector<std::string> captions;  // in the order the paper form has them
};

// The list is built once, on the first call. Form 540 must stay first, since the Data and Laser
// tests take main_forms()[0] and expect its print files and captions. A heading such as "FORM 540"
// that comes again in captions stands for a later page.
const std::vector<MainForm>& main_forms() {
  static const std::vector<MainForm> forms{
      {"1", 1, forms::form540::kFirstName, forms::form540::kStateWages, "12  State wages from your Form(s) W-2",
       {"FORM 540", "Filing status", "Exemptions", " 7  Personal", "11  Total exemptions", "Taxable income",
        "12  State wages", "19  Taxable income", "FORM 540", "Tax", "20  Tax", "Credits", "33  Line 25 less",
        "Other taxes", "37  Total tax", "Payments", "42  Total payments", "46  Amount you owe", "FORM 540",
        "Contributions", "47  Seniors Special Fund", "64  Mark X", "Signatures", "Your signature",
        "Paid preparer's use only"}},
      {"A", 2, forms::form540a::kFirstName, forms::form540a::kFederalAgi, "12  Federal adjusted gross income",
       {"FORM 540A", "Filing status", "Exemptions", "Adjusted gross income", "12  Federal adjusted",
        "13  Total adjustments", "FORM 540A", "14  Adjusted gross income", "23  Total tax", "31  Amount you owe",
        "FORM 540A", "Contributions", "37  Penalty", "Your signature"}},
      {"Z", 3, forms::form540ez::kFirstName, forms::form540ez::kFederalAgi, " 8  Federal adjusted gross income",
       {"FORM 540EZ", "Filing status", " 6  Someone else", " 8  Federal adjusted", "13  Tax after credits",
        "FORM 540EZ", "14  California income tax withheld", "30  Amount you owe after", "Your signature"}},
      {"N", 4, forms::form540nr::kFirstName, forms::form540nr::kStateWages, "12  California wages",
       {"FORM 540NR", "Filing status", "Exemptions", "11  Total exemptions", "12  California wages",
        "20  California AGI", "FORM 540NR", "21  Tax on line 19", "40  Tax after credits", "52  Amount you owe",
        "FORM 540NR", "53  California Seniors", "68  Penalty", "Your signature"}},
  };
  return forms;
}

// Splits at newlines and drops one carriage return from the end of each line. A form feed is not a
// separator here, so it stays at the front of the line that follows it.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

// A new return of the form with a first name and one amount, printed whole in the print mode
// into TAX.LDT (worksheets left out); the print file's bytes.
std::string print_return(const MainForm& f, char mode) {
  Session s;
  // The print mode is the third character of the options line, '1' for Draft, '2' for Data and '3'
  // for Laser. The file is written before start() so that the program finds it there when it
  // starts.
  s.write_file("CA94.OPT", std::string("D1") + mode + "4111NNNNNNYYNNYYYNNN\r\n");
  s.start();
  s.type(std::string("1") + f.menu_key);
  s.press(s.keys_to_line(f.form, f.first_name));
  s.type("JOHN");
  s.press({key::kEnter});
  s.press(s.keys_to_line(f.form, f.amount));
  s.type("52431");
  s.press({key::kEnter});
  s.press({key::kF7});
  s.press({'3'});
  std::string out = s.read_file("TAX.LDT");
  s.finish();
  return out;
}

// Binary mode keeps every byte, so the result can be searched for in the print output as it is. A
// file that cannot be opened gives an empty string.
std::string program_file(const std::string& name) {
  std::ifstream in(std::string(CA94_PROGRAM_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts without overlap, going on after the whole of each match: "aa" is found twice in "aaaa".
// The part must not be empty, since the search moves on by its length.
size_t count_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(PrintMainForms, DraftHoldsThePaperFormsCaptionsInOrderAndTheAmountInTheRightColumn) {
  for (const MainForm& f : main_forms()) {
    SCOPED_TRACE(f.menu_key);
    std::vector<std::string> lines = lines_of(print_return(f, '1'));
    // The position is never set back between captions, and this is what checks their order. The
    // next caption may match on the same line as the last one, but not above it; after one missing
    // caption the rest fail too.
    size_t at = 0;
    for (const std::string& caption : f.captions) {
      while (at < lines.size() && lines[at].find(caption) == std::string::npos) ++at;
      EXPECT_LT(at, lines.size()) << "caption out of order or missing: " << caption;
    }
    bool amount = false, name = false;
    for (const std::string& l : lines) {
      EXPECT_LE(l.size(), 80u) << l;
      // The amount takes 13 characters from column 65, so substr(65) must be exactly the padded
      // amount with nothing after it. If several lines start with the caption, the last one
      // decides, while the name needs only one match.
      if (l.starts_with(std::string("  ") + f.amount_caption)) amount = l.substr(65) == "    52,431.00";
      name = name || l == "  JOHN";
    }
    EXPECT_TRUE(amount);
    EXPECT_TRUE(name);
  }
}

TEST(PrintMainForms, DataPrintsTheValuesAloneWhereDraftPrintsThem) {
  std::vector<std::string> lines = lines_of(print_return(main_forms()[0], '2'));
  std::string all;
  for (const std::string& l : lines) all += l;
  EXPECT_EQ(all.find("State wages"), std::string::npos);
  EXPECT_EQ(all.find("FORM 540"), std::string::npos);
  // Whole lines are compared: 65 blanks stand where Draft has the caption, which keeps the amount
  // in the same column, and a trailing blank would fail the count.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(65, ' ') + "    52,431.00"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "  JOHN"), 1);
}

TEST(PrintMainForms, LaserDrawsEachPageOnceUnderTheValuesTwoColumnsLeft) {
  std::string out = print_return(main_forms()[0], '3');
  for (const char* page : {"CA540P1.HP", "CA540P2.HP", "CA540P3.HP"}) {
    std::string image = program_file(page);
    // An image of fair size is required first, because an empty one would be found anywhere and
    // make the count meaningless.
    ASSERT_GT(image.size(), 100u) << page;
    EXPECT_EQ(count_of(out, image), 1u) << page;
    // Each page's image stands at the start of its page, before the values.
    size_t at = out.find(image);
    EXPECT_TRUE(at == 0 || (at != std::string::npos && out[at - 1] == '\f')) << page;
    // The image is taken out so that its bytes do not mix with the lines compared below. The check
    // for npos is needed because erase throws on a position past the end.
    if (at != std::string::npos) out.erase(at, image.size());
  }
  std::vector<std::string> lines = lines_of(out);
  // Two columns further left than in Draft: the amount moves from column 65 to 63, and the name
  // from column 2 to 0.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(63, ' ') + "    52,431.00"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "JOHN"), 1);
  EXPECT_EQ(out.find("State wages"), std::string::npos);
}

TEST(LaserCompiler, WritesTheEscapesAndMovesFromTheStartOfTheFirstRow) {
  compiler::Diagnostics problems;
  std::optional<std::string> hp = compiler::compile_laser_file(
      {"t.hp.txt",
       "# a heading\n"
       "pcl ESC \"E\" 27 \"&l6D\"\n"
       "font univers 10 bold\n"
       "text 2 5 \"Tax\"\n"
       "rule 2 3 4 3\n"
       "shade 1 3 3 10\n"
       "box 3 66 66\n"},
      problems);
  ASSERT_TRUE(hp) << (problems.empty() ? "" : problems[0].format());
  // In PCL, &f0S saves the cursor position and &f1S takes it back. The pair returns to the start
  // of the first row and saves it again, so each signed move is measured from there and not from
  // the item drawn before.
  const std::string e = "\x1b", home = e + "&f1S" + e + "&f0S";
  // Column 3 is x 0, a column is 30 dots and a row 50. Text at row 2, column 5 goes to x (5 - 3) *
  // 30 = 60, y 50. A row's cell runs from 38 dots above its baseline to 12 below, hence -38 for
  // the shade on row 1 and 62 for the rule under row 2. The box around column 66 starts 6 dots
  // before x 1890 and is 30 + 12 = 42 wide.
  EXPECT_EQ(*hp, e + "&f0S" + e + "E" + e + "&l6D" + e + "(s1p10v0s3b4148T" +
                     home + e + "*p+60x+50YTax" +
                     home + e + "*p+0x+62Y" + e + "*c60a3b0P" +
                     home + e + "*p+0x-38Y" + e + "*c30a50b10g2P" +
                     home + e + "*p+1884x+62Y" + e + "*c42a2b0P" +
                     home + e + "*p+1884x+110Y" + e + "*c42a2b0P" +
                     home + e + "*p+1884x+62Y" + e + "*c2a50b0P" +
                     home + e + "*p+1924x+62Y" + e + "*c2a50b0P" +
                     e + "&f1S" + e + "(s0p10h12v0s0b3T");
}

TEST(LaserCompiler, RefusesWhatTheLaserPageCannotDraw) {
  struct Case {
    const char* source;
    const char* problem;
  } cases[] = {
      {"text 4 2 \"Name\"\n", "columns 2 to 5 are not on the Laser page"},
      {"rule 4 3 83 2\n", "columns 3 to 83 are not on the Laser page"},
      {"font arial 10\n", "a font is univers, times or courier"},
      {"pcl ESC \"E\n", "a text without its closing quote"},
      {"line 1 3 4\n", "expected: pcl, font, text, rule, box or shade"},
  };
  for (const Case& c : cases) {
    compiler::Diagnostics problems;
    EXPECT_FALSE(compiler::compile_laser_file({"t.hp.txt", c.source}, problems)) << c.source;
    // Stops the test before problems[0] is read from an empty list.
    ASSERT_EQ(problems.size(), 1u) << c.source;
    EXPECT_EQ(problems[0].message, c.problem);
    EXPECT_EQ(problems[0].line, 1);
  }
}

}  // namespace
