// diff: two returns compared form copy by form copy and line by line, by the lines' names, with
// the copies one of them has alone and the effect on the tax and the refund or amount owed;
// exit 0 when they are the same, 1 when they differ, 2 when one cannot be read.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "calc/record_lines.h"
#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/cli_run.h"

using nlohmann::json;
using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_cli;
using testing_support::save_as;
using testing_support::save_simple_return;

namespace {

// Runs diff on saved returns and holds its text, its JSON document and its exit status to exact
// values. Diff::SetUp saves a base return, a copy of it, a changed return and a file that is no
// return. The tests build the expected effect from the amounts that computed takes from the return
// in memory, so it must run before the next return is built. Amounts stay in cents until dollars
// formats them.
struct Amounts {
  int32_t tax, refund;
};

// The recalculated return in memory's tax and refund.
Amounts computed(ReturnFixture& fx) {
  Program& p = fx.p();
  calc::recalc_all(p);
  auto amount = [&](int line) {
    return forms::get_amount(p.forms.main_record.data() + forms::fixed_binding(forms::kForm540)[line].offset);
  };
  // The Refund lines expected below hold only for overpaid returns; one that owes is worded
  // differently.
  EXPECT_GT(amount(forms::form540::kOverpaid), 0);
  return {amount(forms::form540::kTotalTax), amount(forms::form540::kRefundAfterContributions)};
}

// "3,021.00": the amounts of these returns are under a million dollars.
std::string dollars(int32_t cents) {
  char s[32];
  // 302100 cents gives 3, then 3021 % 1000 = 21 padded to 021, then 00: "3,021.00". Below 1,000.00
  // there is no comma.
  if (cents >= 100000) std::snprintf(s, sizeof s, "%d,%03d.%02d", cents / 100000, cents / 100 % 1000, cents % 100);
  else std::snprintf(s, sizeof s, "%d.%02d", cents / 100, cents % 100);
  return s;
}

struct Diff : ::testing::Test {
  void SetUp() override {
    save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
    before = computed(fx);
    std::filesystem::copy_file(fx.session.dir() / "SMITH.CA4", fx.session.dir() / "SAME.CA4");
    // The preparer's change: another first name, a higher AGI, and FTB 3803 attached.
    save_simple_return(fx, "CHANGED", "ANNE", 4600000, 400000);
    // The return just saved as CHANGED is still in memory, so the form joins it and the second
    // save replaces the first file. A failure here keeps the test body from running.
    ASSERT_GT(forms::add_copy(fx.p(), forms::kFtb3803, 0, forms::form540::kFtb3803Tax), 0);
    save_as(fx, "CHANGED");
    after = computed(fx);
    fx.session.write_file("BROKEN.CA4", "no return");
  }
  std::string path(const std::string& name) const { return (fx.session.dir() / name).string(); }

  ReturnFixture fx;
  Amounts before{}, after{};
};

TEST_F(Diff, NamesEachChangedLineTheCopiesOneHasAloneAndTheEffect) {
  // With equal taxes diff would write "(unchanged)", and the Tax line expected below would not
  // match.
  ASSERT_NE(before.tax, after.tax);
  CliRun r = run_cli(fx.session, {"diff", path("SMITH.CA4"), path("CHANGED.CA4")});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "Form 540 line 0 FirstName: \"ANN\" -> \"ANNE\"\n"
                   "Form 540 line 39 FederalAgi: 45,000.00 -> 46,000.00\n"
                   "FTB 3803 copy 1: only in " + path("CHANGED.CA4") + "\n"
                   "Tax: " + dollars(before.tax) + " -> " + dollars(after.tax) + "\n"
                   "Refund: " + dollars(before.refund) + " -> " + dollars(after.refund) + "\n");
  // With the files swapped the values change places, but the extra copy is still credited to
  // CHANGED.CA4.
  CliRun back = run_cli(fx.session, {"diff", path("CHANGED.CA4"), path("SMITH.CA4")});
  EXPECT_EQ(back.status, 1);
  EXPECT_NE(back.out.find("FederalAgi: 46,000.00 -> 45,000.00\nFTB 3803 copy 1: only in " + path("CHANGED.CA4")),
            std::string::npos) << back.out;
}

TEST_F(Diff, ARefundThatBecomesAnAmountOwedSaysSo) {
  save_simple_return(fx, "OWES", "ANN", 4500000, 0);
  calc::recalc_all(fx.p());
  // Read from the OWES return in memory, since before and after hold no amount owed. Only the
  // withholding differs from SMITH, so the tax stays the same.
  int32_t owed =
      forms::get_amount(fx.p().forms.main_record.data() +
                        forms::fixed_binding(forms::kForm540)[forms::form540::kOwedAfterContributions].offset);
  CliRun r = run_cli(fx.session, {"diff", path("SMITH.CA4"), path("OWES.CA4")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Form 540 line 85 Withholding: 4,000.00 -> 0.00\n"
                   "Tax: " + dollars(before.tax) + " (unchanged)\n"
                   "Refund " + dollars(before.refund) + " -> owed " + dollars(owed) + "\n");
}

TEST_F(Diff, JsonGivesTheSameAsOneDocument) {
  CliRun r = run_cli(fx.session, {"diff", "--json", path("SMITH.CA4"), path("CHANGED.CA4")});
  EXPECT_EQ(r.status, 1) << r.err;
  // Compared as parsed JSON: the order of keys does not count, that of the arrays does. Amounts
  // are whole cents, 4500000 for 45,000.00, and only_in names the side instead of the path.
  // Overpaid equals refund because no contribution is taken out.
  json expected = {
      {"a", path("SMITH.CA4")},
      {"b", path("CHANGED.CA4")},
      {"same", false},
      {"copies",
       {{{"form", 1},
         {"title", "Form 540"},
         {"copy", 1},
         {"lines",
          {{{"index", 0}, {"name", "FirstName"}, {"type", "A"}, {"a", "ANN"}, {"b", "ANNE"}},
           {{"index", 39}, {"name", "FederalAgi"}, {"type", "$"}, {"a", 4500000}, {"b", 4600000}}}}},
        {{"form", forms::kFtb3803}, {"title", "FTB 3803"}, {"copy", 1}, {"only_in", "b"}}}},
      {"effect",
       {{"tax", {{"a", before.tax}, {"b", after.tax}}},
        {"overpaid", {{"a", before.refund}, {"b", after.refund}}},
        {"refund", {{"a", before.refund}, {"b", after.refund}}},
        {"owed", {{"a", 0}, {"b", 0}}}}}};
  EXPECT_EQ(json::parse(r.out), expected);
}

TEST_F(Diff, TheSameReturnsSayNothingAndExitWithZero) {
  CliRun r = run_cli(fx.session, {"diff", path("SMITH.CA4"), path("SAME.CA4")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  // Only the text form is silent: with --json the document is still written, with no copies and
  // equal amounts on both sides.
  CliRun j = run_cli(fx.session, {"diff", "--json", path("SMITH.CA4"), path("SAME.CA4")});
  EXPECT_EQ(j.status, 0);
  json doc = json::parse(j.out);
  EXPECT_EQ(doc["same"], true);
  EXPECT_EQ(doc["copies"], json::array());
  EXPECT_EQ(doc["effect"]["tax"], json({{"a", before.tax}, {"b", before.tax}}));
}

TEST_F(Diff, WhatIsNoReturnEndsItWithTwoAndNoOutput) {
  struct Case {
    std::string other;
    std::string message;
  };
  // path("") joins an empty name to the directory, which leaves a slash at its end; the message
  // must repeat it so.
  for (const Case& c : {Case{path("BROKEN.CA4"), "not a return file, or a damaged one: Error loading tax return"},
                        Case{path("GONE.CA4"), "no such file"},
                        Case{path(""), "diff compares two return files, not a directory"}}) {
    // The flag also moves the bad file, second with --json and first without, so both positions
    // are tried.
    for (bool json_output : {false, true}) {
      SCOPED_TRACE(c.other);
      CliRun r = json_output ? run_cli(fx.session, {"diff", "--json", path("SMITH.CA4"), c.other})
                             : run_cli(fx.session, {"diff", c.other, path("SMITH.CA4")});
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "ca94: " + c.other + ": " + c.message + "\n");
    }
  }
  CliRun one = run_cli(fx.session, {"diff", path("SMITH.CA4")});
  EXPECT_EQ(one.status, 2);
  EXPECT_EQ(one.out, "");
  EXPECT_EQ(one.err, "ca94: diff compares two return files: ca94 diff A.CA4 B.CA4\n");
  CliRun none = run_cli(fx.session, {"diff"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, one.err);
}

}  // namespace
