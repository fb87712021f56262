// check and recalc with --json: one JSON object a line for each return, in the order the files
// were named, a file that could not be done as a line of its own; and the files taken from a
// file list or the standard input.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "support/cli_run.h"

using nlohmann::json;
using testing_support::CliRun;
using testing_support::ReturnFixture;
using testing_support::run_cli;
using testing_support::save_as;
using testing_support::save_simple_return;

namespace {

std::vector<std::string> text_lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<json> json_lines(const std::string& out) {
  std::vector<json> lines;
  for (const std::string& line : text_lines(out)) lines.push_back(json::parse(line));
  return lines;
}

// What the program computes for the return it has in memory, as the JSON line gives it.
json expected_amounts(ReturnFixture& fx, const std::string& file, const char* form) {
  Program& p = fx.p();
  calc::recalc_all(p);
  auto amount = [&](int line) {
    return forms::get_amount(p.forms.main_record.data() + forms::fixed_binding(forms::kForm540)[line].offset);
  };
  return {{"file", file},
          {"form", form},
          {"tax", amount(forms::form540::kTotalTax)},
          {"overpaid", amount(forms::form540::kOverpaid)},
          {"refund", amount(forms::form540::kRefundAfterContributions)},
          {"owed", amount(forms::form540::kOwedAfterContributions)}};
}

const json kSimpleFindings = json::parse(R"([
  {"code": "014", "text": "TAXPAYER'S SOCIAL SECURITY NUMBER IS MISSING.", "item": ""},
  {"code": "005", "text": "ADDRESS IS INCOMPLETE.", "item": ""}])");

struct JsonLines : ::testing::Test {
  void SetUp() override {
    save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
    smith = expected_amounts(fx, path("SMITH.CA4"), "540");
    save_simple_return(fx, "LEE", "BOB", 9000000, 10000);
    lee = expected_amounts(fx, path("LEE.CA4"), "540");
    fx.new_return(4);
    save_as(fx, "KIM");
  }
  std::string path(const std::string& name) const { return (fx.session.dir() / name).string(); }
  static json with_findings(json j) {
    j["findings"] = kSimpleFindings;
    return j;
  }

  ReturnFixture fx;
  json smith, lee;
};

TEST_F(JsonLines, CheckGivesEachReturnsAmountsAndFindingsInTheFilesOrder) {
  ASSERT_GT(smith["refund"].get<int>(), 0) << smith;
  ASSERT_GT(lee["owed"].get<int>(), 0) << lee;
  CliRun r = run_cli(fx.session, {"check", "--json", "-j", "3", path("LEE.CA4"), path("GONE.CA4"), path("SMITH.CA4"),
                                  path("KIM.CA4")});
  EXPECT_EQ(r.status, 1);
  std::vector<json> lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_EQ(lines[0], with_findings(lee));
  EXPECT_EQ(lines[1], json({{"file", path("GONE.CA4")}, {"error", "cannot read the file (No such file or directory)"}}));
  EXPECT_EQ(lines[2], with_findings(smith));
  EXPECT_EQ(lines[3]["form"], "540NR");
  EXPECT_FALSE(lines[3]["findings"].empty());
  // The members come in their documented order, and the error stream says what it always said.
  EXPECT_EQ(r.out.rfind("{\"file\":\"" + path("LEE.CA4") + "\",\"form\":\"540\",\"tax\":", 0), 0u) << r.out;
  EXPECT_EQ(r.err, "ca94: " + path("GONE.CA4") + ": cannot read the file (No such file or directory)\n");
}

TEST_F(JsonLines, RecalcGivesTheAmountsOfWhatItSaved) {
  CliRun r = run_cli(fx.session, {"recalc", "--json", path("SMITH.CA4"), path("LEE.CA4")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(json_lines(r.out), (std::vector<json>{smith, lee}));
  // Checked again, the saved file gives the same amounts.
  json again = json_lines(run_cli(fx.session, {"check", "--json", path("SMITH.CA4")}).out).at(0);
  again.erase("findings");
  EXPECT_EQ(again, smith);
}

// A list names one path a line: blank lines are skipped, a name that is no return file's gets
// its error line in its place, and the files named on the command line come first.
TEST_F(JsonLines, FileListsFromAFileOrTheStandardInput) {
  std::string list = path("SMITH.CA4") + "\n\n   \n" + path("much too long.CA4") + "\r\n" + path("LEE.CA4");
  fx.session.write_file("LIST.TXT", list);
  CliRun from_file = run_cli(fx.session, {"check", "--json", path("LEE.CA4"), "--files-from", path("LIST.TXT")});
  CliRun from_input = run_cli(fx.session, {"check", "--json", "--files-from", "-"}, list);
  EXPECT_EQ(from_input.status, 1);
  std::vector<json> lines = json_lines(from_input.out);
  ASSERT_EQ(lines.size(), 3u) << from_input.out;
  EXPECT_EQ(lines[0], with_findings(smith));
  EXPECT_EQ(lines[1]["file"], path("much too long.CA4"));
  EXPECT_EQ(lines[1]["error"].get<std::string>().rfind("not a return file name", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], with_findings(lee));
  EXPECT_EQ(from_file.status, 1);
  std::vector<std::string> listed = text_lines(from_input.out);
  listed.insert(listed.begin(), listed.back());
  EXPECT_EQ(text_lines(from_file.out), listed);
}

// What the command cannot take is said in one plain line on the error stream, and nothing is
// done: no output, no file changed.
TEST_F(JsonLines, ArgumentsItCannotTakeDoNothingAndExitWithTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // the whole error stream, or for the option parser's words a part of it
    bool whole;
  };
  std::string before = fx.file("SMITH.CA4");
  for (const Case& c : {
           Case{{"check", "--json", "--files-from", path("NO.TXT")},
                "ca94: " + path("NO.TXT") + ": cannot read the file list (No such file or directory)\n", true},
           Case{{"recalc", "--files-from", path(""), path("SMITH.CA4")},
                "ca94: " + path("") + ": a directory, not a file list\n", true},
           Case{{"recalc", "--json"}, "ca94 recalc: name the return files, or --files-from LIST\n", true},
           Case{{"chek", path("SMITH.CA4")},
                "ca94: unknown command \"chek\"; did you mean \"check\"? (ca94 --help lists the commands)\n", true},
           Case{{"taxes"}, "ca94: unknown command \"taxes\" (ca94 --help lists the commands)\n", true},
           Case{{"--jason"}, "ca94: unknown option \"--jason\" (ca94 --help lists the commands)\n", true},
           Case{{"recalc", "--jsn", path("SMITH.CA4")}, "--jsn", false},
       }) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    CliRun r = run_cli(fx.session, c.arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    if (c.whole) EXPECT_EQ(r.err, c.message);
    else EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  EXPECT_EQ(fx.file("SMITH.CA4"), before);
}

}  // namespace
