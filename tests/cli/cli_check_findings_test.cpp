// check lists each return's audit report findings under its tax line: the code and the headline
// of its explanation from the message file (its lines in capitals, however many).
#include <gtest/gtest.h>

#include <string>

#include "calc/record_lines.h"
#include "forms/layouts/main_forms.h"
#include "support/cli_run.h"

using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_cli;
using testing_support::save_as;

namespace {

// Saves a Form 540 return whose identification lines vary from case to case, runs check on the
// saved file and compares what follows the tax line with exact text. Each Identification holds two
// inputs and that text, and each row of the suite at the end is one run with its own
// ReturnFixture. The lines must be set before save_as, since check is given the file. A separate
// test covers a return with a spouse, in text and JSON.
struct Identification {
  const char* ssn;
  const char* address;
  // Everything after the tax line, indents and newlines included; empty means that check prints
  // the tax line alone.
  const char* findings;
};

class CliCheckFindings : public ::testing::TestWithParam<Identification> {};

TEST_P(CliCheckFindings, ListsTheCodesWithTheFirstLineOfTheirExplanation) {
  const Identification& id = GetParam();
  ReturnFixture fx;
  fx.new_return(1);
  calc::Lines m = calc::Lines::main_form(fx.p());
  m.set_text(forms::form540::kFirstName, "ANN");
  m.set_ch(forms::form540::kFilingStatus, '1');
  m.set_amount(forms::form540::kFederalAgi, 4500000);
  m.set_text(forms::form540::kSsn, id.ssn);
  m.set_text(forms::form540::kAddress, id.address);
  // City, state and ZIP code are filled in every case, so finding 005 depends on the street
  // address alone.
  m.set_text(forms::form540::kCity, "FRESNO");
  m.set_text(forms::form540::kState, "CA");
  m.set_text(forms::form540::kZip, "93701");
  save_as(fx, "SMITH");
  std::string file = (fx.session.dir() / "SMITH.CA4").string();
  CliRun r = run_cli(fx.session, {"check", file});
  EXPECT_EQ(r.status, 0) << r.err;
  // rfind from position 0 matches only at the start. A mismatch ends the test here, as the split
  // at the first newline means nothing without a tax line.
  ASSERT_EQ(r.out.rfind(file + ": tax ", 0), 0u) << r.out;
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), id.findings);
  EXPECT_EQ(r.err, "");
}

// A headline that the message file wraps onto a second line is given whole, in the text and in
// the JSON line alike.
TEST(CliCheckFindingsHeadline, AHeadlineOfTwoLinesIsGivenWhole) {
  ReturnFixture fx;
  fx.new_return(1);
  calc::Lines m = calc::Lines::main_form(fx.p());
  m.set_text(forms::form540::kFirstName, "ANN");
  m.set_text(forms::form540::kSpouseFirstName, "BOB");
  m.set_ch(forms::form540::kFilingStatus, '2');
  m.set_amount(forms::form540::kFederalAgi, 4500000);
  m.set_text(forms::form540::kSsn, "123456789");
  m.set_text(forms::form540::kAddress, "12 OAK ST");
  m.set_text(forms::form540::kCity, "FRESNO");
  m.set_text(forms::form540::kState, "CA");
  m.set_text(forms::form540::kZip, "93701");
  save_as(fx, "SMITH");
  std::string file = (fx.session.dir() / "SMITH.CA4").string();
  const std::string headline = "FILING STATUS 2 OR 3, BUT THE SPOUSE'S SOCIAL SECURITY NUMBER IS MISSING.";
  CliRun r = run_cli(fx.session, {"check", file});
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), "  004 " + headline + "\n") << r.out;
  CliRun json = run_cli(fx.session, {"check", "--json", file});
  // The pattern stops after the text value, so the finding's object may hold further keys.
  EXPECT_NE(json.out.find("{\"code\":\"004\",\"text\":\"" + headline + "\""), std::string::npos) << json.out;
}

INSTANTIATE_TEST_SUITE_P(
    Returns, CliCheckFindings,
    ::testing::Values(Identification{"123456789", "12 OAK ST", ""},
                      Identification{"", "12 OAK ST", "  014 TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.\n"},
                      Identification{"", "", "  014 TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.\n"
                                             "  005 ADDRESS IS INCOMPLETE.\n"}));

}  // namespace
