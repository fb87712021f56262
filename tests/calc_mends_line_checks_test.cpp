// Dates whose day their month does not have, in any year a two-digit year names, and boxes
// ticked with a lower-case x.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "forms/formhdlr.h"
#include "screen/screen.h"
#include "support/bare_program.h"

using testing_support::BareProgram;

namespace {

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

TEST(CalcMendsLineChecks, ADayItsMonthDoesNotHaveIsABadDate) {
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
    std::string shown = line.bp.text(24, 3, 47);
    EXPECT_EQ(shown, c.message == 0 ? std::string(45, ' ') : std::string(screen::message_text(c.message)).substr(1));
  }
}

TEST(CalcMendsLineChecks, ALowerCaseXIsStoredInUpperCase) {
  for (const char* typed : {"x", "X"}) {
    OneLine line(forms::kChar, 1, "X", typed);
    EXPECT_EQ(forms::check_line(*line.bp, 1, 0), 1) << typed;
    EXPECT_EQ(line.values[0], 'X') << typed;
  }
}

}  // namespace
