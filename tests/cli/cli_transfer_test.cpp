// export and import: JSON that names every stored line, a return that comes back byte for byte,
// and bad JSON refused with a message naming the line, with no file written.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/layouts/main_forms.h"
#include "forms/registry.h"
#include "support/cli_run.h"
#include "support/largest_return.h"

using testing_support::CliRun;
using testing_support::LargestReturn;
using testing_support::ReturnFixture;
using testing_support::run_cli;
using testing_support::save_as;
using testing_support::save_simple_return;
using testing_support::without_stamp;

namespace {

// Builds returns in a fixture's session directory, sends them through the export and import
// commands, and judges the outcome by files, output and exit status. What import saves is compared
// with the file exported, or with the same return entered through the fixture and computed there.
// Where import must refuse, the tests look at the message and at the files that must be absent or
// unchanged. Import takes its target without an extension and adds .CA4 itself, so targets are
// written COPY or NEW and read back as COPY.CA4 or NEW.CA4.
std::string path(const ReturnFixture& fx, const std::string& name) { return (fx.session.dir() / name).string(); }

// Exports NAME.CA4 to NAME.JSON and imports it as COPY.CA4.
void round_trip(ReturnFixture& fx, const std::string& name) {
  CliRun exported = run_cli(fx.session, {"export", path(fx, name + ".CA4")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  fx.session.write_file(name + ".JSON", exported.out);
  // Without --replace import refuses a target that exists, so this helper works once per fixture.
  // A failed ASSERT leaves the helper, not the test that called it.
  CliRun imported = run_cli(fx.session, {"import", path(fx, name + ".JSON"), path(fx, "COPY")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, path(fx, "COPY.CA4") + "\n");
  EXPECT_EQ(imported.err, "");
}

// Amounts are whole cents: 4500000 is 45,000.00 and has type $. Text lines hold strings, and so
// does the filing status, "1" and not 1. FirstName is compared as a whole object, so a member too
// many fails as well as one missing.
TEST(CliTransfer, ExportNamesEachStoredLineWithItsTypeValueAndFlags) {
  ReturnFixture fx;
  save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
  CliRun r = run_cli(fx.session, {"export", path(fx, "SMITH.CA4")});
  ASSERT_EQ(r.status, 0) << r.err;
  nlohmann::json j = nlohmann::json::parse(r.out);
  const nlohmann::json& main = j["forms"][0];
  EXPECT_EQ(main["form"], 1);
  EXPECT_EQ(main["copy"], 1);
  nlohmann::json by_name;
  // Lines are looked up by name because their place in the list is not fixed here; those without a
  // name all fall under "?", where the last one wins.
  for (const nlohmann::json& line : main["lines"]) by_name[line.value("name", "?")] = line;
  EXPECT_EQ(by_name["FirstName"],
            (nlohmann::json{{"index", forms::form540::kFirstName}, {"name", "FirstName"}, {"type", "A"}, {"value", "ANN"}, {"flags", 0}}));
  EXPECT_EQ(by_name["FederalAgi"]["value"], 4500000);
  EXPECT_EQ(by_name["FederalAgi"]["type"], "$");
  EXPECT_EQ(by_name["FilingStatus"]["value"], "1");
  // A new return holds its main form and the copies it starts with, and the export must list them
  // all.
  EXPECT_EQ(j["forms"].size(), 1u + testing_support::kNewReturnCopies);
}

// The import computes the return it saves; a return saved as the program saves it, computed,
// computes to itself and comes back byte for byte.
TEST(CliTransfer, ExportThenImportGivesTheSameReturnFile) {
  ReturnFixture fx;
  save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
  calc::recalc_all(fx.p());
  save_as(fx, "SMITH");
  round_trip(fx, "SMITH");
  EXPECT_EQ(without_stamp(fx.file("COPY.CA4")), without_stamp(fx.file("SMITH.CA4")));
}

TEST(CliTransfer, TheLargestReturnRoundTripsByteForByte) {
  LargestReturn largest;
  ReturnFixture& fx = largest.fx;
  calc::recalc_all(fx.p());
  save_as(fx, "LARGEST");
  round_trip(fx, "LARGEST");
  // Guards the test itself: a fixture that shrank would still round-trip, but would no longer try
  // a large file.
  ASSERT_GT(fx.file("LARGEST.CA4").size(), 20000u);
  EXPECT_EQ(without_stamp(fx.file("COPY.CA4")), without_stamp(fx.file("LARGEST.CA4")));
}

// JSON from other software may leave out the cross-form results and the line names; the return
// is then computed before it is saved.
TEST(CliTransfer, ImportWithoutResultsComputesTheReturn) {
  ReturnFixture fx;
  // The lines are given by name alone, with no index, type or flags, and the main form is form 2,
  // so this also covers a main form other than the 540.
  fx.session.write_file("NEW.JSON", R"({"forms": [{"form": 2, "copy": 1, "lines": [
      {"name": "FilingStatus", "value": "1"}, {"name": "FederalAgi", "value": 4500000}]}]})");
  CliRun imported = run_cli(fx.session, {"import", path(fx, "NEW.JSON"), path(fx, "NEW")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  CliRun checked = run_cli(fx.session, {"export", path(fx, "NEW.CA4")});
  nlohmann::json j = nlohmann::json::parse(checked.out);
  // Stays false both when the line is absent and when its amount is zero, so either one fails the
  // test.
  bool taxed = false;
  for (const nlohmann::json& line : j["forms"][0]["lines"])
    if (line.value("name", "") == "TaxAfterCredits") taxed = line["value"].get<int>() > 0;
  EXPECT_TRUE(taxed) << checked.out;
}

// The main form's line at the index in an exported return.
nlohmann::json& main_line(nlohmann::json& j, int index) {
  // Hands back a reference into j, so an assignment through it edits the document. The index is a
  // member of each line, not its position in the list, hence the search.
  for (nlohmann::json& line : j["forms"][0]["lines"])
    if (line["index"] == index) return line;
  // An index that is not there throws and so fails the test, where returning some other line would
  // let the edit go astray unnoticed.
  throw std::runtime_error("no such line");
}

// An exported return whose withholding was changed is computed when it is imported: it prints
// as the return typed with that withholding does, not with the figures it was exported with.
TEST(CliTransfer, AnEditedExportIsComputedBeforeItIsSaved) {
  ReturnFixture fx;
  // Two returns alike but for the withholding, 4,000.00 and 5,000.00; the first is then edited to
  // match the second.
  for (auto [name, withheld] : {std::pair{"SMITH", 400000}, std::pair{"TYPED", 500000}}) {
    save_simple_return(fx, name, "ANN", 4500000, withheld);
    calc::recalc_all(fx.p());
    save_as(fx, name);
  }
  CliRun exported = run_cli(fx.session, {"export", path(fx, "SMITH.CA4")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  nlohmann::json j = nlohmann::json::parse(exported.out);
  // Just this value changes; the computed lines and the results in the JSON still belong to
  // 400000, and import has to replace them.
  main_line(j, forms::form540::kWithholding)["value"] = 500000;
  fx.session.write_file("SMITH.JSON", j.dump(2));
  // SMITH.CA4 is still there from the setup, so --replace is needed.
  CliRun imported = run_cli(fx.session, {"import", path(fx, "SMITH.JSON"), path(fx, "SMITH"), "--replace"});
  ASSERT_EQ(imported.status, 0) << imported.err;

  for (const char* name : {"SMITH.CA4", "TYPED.CA4"}) {
    CliRun printed = run_cli(fx.session, {"print", "--ldt", path(fx, name)});
    ASSERT_EQ(printed.status, 0) << printed.err;
  }
  EXPECT_EQ(fx.file("SMITH.LDT"), fx.file("TYPED.LDT"));
  // Each output starts with the path of its own file; that much is cut off, as the names differ
  // and the rest must not.
  EXPECT_EQ(run_cli(fx.session, {"check", path(fx, "SMITH.CA4")}).out.substr(path(fx, "SMITH.CA4").size()),
            run_cli(fx.session, {"check", path(fx, "TYPED.CA4")}).out.substr(path(fx, "TYPED.CA4").size()));
}

// JSON without results is a new return: it gets the exemption credit screening worksheet that
// every new Form 540 starts with, and its exemption credits are computed.
TEST(CliTransfer, ImportWithoutResultsStartsAsANewReturn) {
  ReturnFixture fx;
  fx.session.write_file("NEW.JSON", R"({"forms": [{"form": 1, "copy": 1, "lines": [
      {"name": "FilingStatus", "value": "1"}, {"name": "FederalAgi", "value": 4500000},
      {"name": "StateWages", "value": 4500000}, {"name": "Withholding", "value": 400000}]}]})");
  CliRun imported = run_cli(fx.session, {"import", path(fx, "NEW.JSON"), path(fx, "NEW")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  nlohmann::json j = nlohmann::json::parse(run_cli(fx.session, {"export", path(fx, "NEW.CA4")}).out);
  ASSERT_EQ(j["forms"].size(), 1u + testing_support::kNewReturnCopies);
  EXPECT_EQ(j["forms"][1]["form"], forms::kScreeningWorksheet);

  // The same return typed on a new Form 540: the same forms and the same figures (JSON gives
  // its main form no line tag).
  save_simple_return(fx, "TYPED", "", 4500000, 400000);
  calc::Lines::main_form(fx.p()).set_amount(forms::form540::kStateWages, 4500000);
  calc::recalc_all(fx.p());
  save_as(fx, "TYPED");
  nlohmann::json typed = nlohmann::json::parse(run_cli(fx.session, {"export", path(fx, "TYPED.CA4")}).out);
  // The tag is erased from a copy, so j stays as exported for the checks below.
  nlohmann::json imported_json = j;
  for (nlohmann::json* e : {&typed, &imported_json}) (*e)["forms"][0].erase("tag");
  EXPECT_EQ(imported_json, typed);
  // Equal returns could both hold a zero credit, so the amount itself must be above zero.
  bool credited = false;
  for (const nlohmann::json& line : j["forms"][0]["lines"])
    if (line["index"] == forms::form540::kExemptionCredits) credited = line["value"].get<int>() > 0;
  EXPECT_TRUE(credited) << j.dump(1);
}

// Each case spoils one thing in a good export and expects the whole error stream, word for word. A
// change to a message in import therefore needs the same change here.
TEST(CliTransfer, BadJsonIsRefusedNamingTheLineAndNothingIsWritten) {
  ReturnFixture fx;
  save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
  CliRun exported = run_cli(fx.session, {"export", path(fx, "SMITH.CA4")});
  ASSERT_EQ(exported.status, 0);
  nlohmann::json good = nlohmann::json::parse(exported.out);
  // The main form's line at the index, whatever place it has in the list.
  auto line_at = [](nlohmann::json& j, int index) -> nlohmann::json& {
    for (nlohmann::json& line : j["forms"][0]["lines"])
      if (line["index"] == index) return line;
    throw std::runtime_error("no such line");
  };
  struct Case {
    // Edits the JSON in place; the message is what must follow "ca94: " and the file's path.
    std::function<void(nlohmann::json&)> spoil;
    std::string message;
  };
  const int agi = forms::form540::kFederalAgi, first = forms::form540::kFirstName;
  // The messages for FirstName write its index as a plain 0, so they hold as long as kFirstName is
  // 0.
  const std::string main_form = "form copy 1 (form 1), line ";
  // Several cases sit just past a rule: 21 letters where 20 fit, or two digits of results where
  // 2044 are due, which is 1022 bytes. An index of 5000 names no line, so its message says "a
  // line" instead of a number. The line given twice is reported without its name.
  const std::vector<Case> cases = {
      {[&](nlohmann::json& j) { line_at(j, agi)["value"] = "45000.00"; },
       main_form + std::to_string(agi) + " (FederalAgi): \"value\" must be a whole number from -2147483648 to "
                                         "2147483647 (an amount in its smallest unit, cents for money)"},
      {[&](nlohmann::json& j) { line_at(j, first)["value"] = std::string(21, 'A'); },
       main_form + "0 (FirstName): \"value\" is longer than 20 characters"},
      {[&](nlohmann::json& j) { line_at(j, first)["value"] = "\xE2\x82\xAC"; },
       main_form + "0 (FirstName): \"value\" holds a character the program cannot keep"},
      {[&](nlohmann::json& j) { line_at(j, agi)["type"] = "A"; },
       main_form + std::to_string(agi) + " (FederalAgi): the line's type is $"},
      {[&](nlohmann::json& j) { line_at(j, agi)["name"] = "City"; },
       main_form + std::to_string(agi) + " (FederalAgi): the name \"City\" is another line's"},
      {[&](nlohmann::json& j) { line_at(j, agi)["flags"] = 100; },
       main_form + std::to_string(agi) + " (FederalAgi): the flags name an attached copy the return has not"},
      {[&](nlohmann::json& j) { line_at(j, agi).erase("value"); },
       main_form + std::to_string(agi) + " (FederalAgi): \"value\" is missing"},
      {[&](nlohmann::json& j) { line_at(j, agi)["index"] = 5000; },
       "form copy 1 (form 1), a line: \"index\" must be a whole number from 0 to 127"},
      {[&](nlohmann::json& j) { j["forms"][0]["lines"].push_back(line_at(j, agi)); },
       main_form + std::to_string(agi) + ": the line is given twice"},
      {[&](nlohmann::json& j) { j["forms"][0]["form"] = 28; },
       "form copy 1 (form 28): the first copy must be a main form (1 to 4)"},
      {[&](nlohmann::json& j) { j["forms"][1]["parent"]["copy"] = 7; },
       "the form copies do not hold together (a parent copy, a next copy or a depth is wrong, or a form has more "
       "copies than it may)"},
      {[&](nlohmann::json& j) { j["results"] = "00"; },
       "\"results\" must be 2044 hexadecimal digits (lower case)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh copy for each case, so that one fault does not carry over into the next and change
    // its message.
    nlohmann::json spoilt = good;
    c.spoil(spoilt);
    fx.session.write_file("BAD.JSON", spoilt.dump());
    CliRun r = run_cli(fx.session, {"import", path(fx, "BAD.JSON"), path(fx, "BAD")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ca94: " + path(fx, "BAD.JSON") + ": " + c.message + "\n");
    // A refusal must leave nothing under the target's name, neither the return nor a BAD.$$$ file.
    EXPECT_FALSE(fx.session.file_exists("BAD.CA4"));
    EXPECT_FALSE(fx.session.file_exists("BAD.$$$"));
  }
}

// Goes through the refusals in turn: JSON that ends early, a target that exists, and a name that
// cannot be a return's. SMITH.CA4 is the target of the first three imports and must keep its bytes
// through them.
TEST(CliTransfer, ImportRefusesWhatIsNoJsonAndKeepsAnExistingReturn) {
  ReturnFixture fx;
  save_simple_return(fx, "SMITH", "ANN", 4500000, 400000);
  std::string before = fx.file("SMITH.CA4");
  // The text is 22 characters long, so the parser runs out at column 23, the place the message
  // gives.
  fx.session.write_file("TORN.JSON", R"({"forms": [{"form": 1,)");
  // With --replace the existing file is no ground for refusal, so the JSON alone must stop the
  // import before SMITH.CA4 is touched.
  CliRun torn = run_cli(fx.session, {"import", path(fx, "TORN.JSON"), path(fx, "SMITH"), "--replace"});
  EXPECT_EQ(torn.status, 1);
  EXPECT_EQ(torn.err, "ca94: " + path(fx, "TORN.JSON") +
                          ": not JSON: it ends early, at line 1 column 23 (string literal expected)\n");
  CliRun exported = run_cli(fx.session, {"export", path(fx, "SMITH.CA4")});
  // An export cut off inside its results: one line says where, not the thousands of digits read.
  fx.session.write_file("CUT.JSON", exported.out.substr(0, exported.out.find("\"results\"") + 300));
  CliRun cut = run_cli(fx.session, {"import", path(fx, "CUT.JSON"), path(fx, "SMITH"), "--replace"});
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.err.rfind("ca94: " + path(fx, "CUT.JSON") + ": not JSON: it ends early, at line ", 0), 0u) << cut.err;
  EXPECT_NE(cut.err.find(", inside a text ('\"' expected)\n"), std::string::npos) << cut.err;
  EXPECT_EQ(std::count(cut.err.begin(), cut.err.end(), '\n'), 1);
  // The limit covers the path too. A message that repeated the digits read, nearly 300 of them,
  // would exceed it.
  EXPECT_LT(cut.err.size(), 200u) << cut.err;
  fx.session.write_file("SMITH.JSON", exported.out);
  // This JSON is whole, so what stops the import is the existing file and the lack of --replace.
  CliRun again = run_cli(fx.session, {"import", path(fx, "SMITH.JSON"), path(fx, "SMITH")});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "ca94: " + path(fx, "SMITH") + ": the return file exists; --replace replaces it\n");
  EXPECT_EQ(fx.file("SMITH.CA4"), before);
  // The same good JSON again, and no such file exists, so the refusal can come from the name
  // alone. It exits with 1, like the other refusals here.
  CliRun name = run_cli(fx.session, {"import", path(fx, "SMITH.JSON"), path(fx, "TOOLONGNAME")});
  EXPECT_EQ(name.status, 1);
  EXPECT_NE(name.err.find("not a return name"), std::string::npos);
}

}  // namespace
