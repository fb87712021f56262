// The federal-return import on returns set up through the form engine: what each federal form
// fills in each main form, the per-owner totals of wage and distribution statements, what an
// import replaces and keeps, the damaged files it refuses, and the return saved and loaded again.
#include <gtest/gtest.h>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "frame/frame.h"
#include "import/import.h"
#include "import/importer.h"
#include "platform/program_exit.h"
#include "platform/keys.h"
#include "returns/returns.h"
#include "support/federal_file_writer.h"
#include "support/new_return.h"

using calc::Lines;
using calc::Money;
using testing_support::FederalFileWriter;
using testing_support::Session;

namespace {

namespace form540 = forms::form540;
namespace form540a = forms::form540a;
namespace form540nr = forms::form540nr;
namespace form540ez = forms::form540ez;
namespace excess_sdi_form = forms::excess_sdi_form;

struct Return : testing_support::NewReturn {
  using NewReturn::NewReturn;
  Money at(int line) { return m().amount(line); }
  std::string text(int line) {
    std::string t = m().text(line);
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
  // Writes the federal file and imports it: the import's result.
  screen::Result import(const FederalFileWriter& w, const std::string& name = "SMITH.R94") {
    s.write_file(name, w.contents());
    return import::import_federal_file(p, "C:\\" + name);
  }
  bool has(int form) const { return copies(form) > 0; }
  std::string message() { return s.text(24); }
};

// A federal Form 1040 of a single taxpayer with a W-2 in California.
FederalFileWriter single_filer() {
  FederalFileWriter w;
  w.header("Smith federal 1994");
  w.copy(1).text(0, "JOHN").text(1, "SMITH").text(2, "555-12-3456").ch(23, '1').money(155, 4500000);
  w.copy(43).ch(0, '1').text(42, "CA").money(44, 4500000).money(45, 120000);
  return w;
}

TEST(Import, Form540TakesNamesStatusIncomeWagesAndWithholding) {
  Return r(forms::kForm540);
  ASSERT_TRUE(r.import(single_filer()).ok());
  EXPECT_EQ(r.text(form540::kFirstName), "JOHN");
  EXPECT_EQ(r.text(form540::kLastName), "SMITH");
  EXPECT_EQ(r.text(form540::kSsn), "555-12-3456");
  EXPECT_EQ(r.m().ch(form540::kFilingStatus), '1');
  EXPECT_EQ(r.at(form540::kFederalAgi), 4500000);
  EXPECT_EQ(r.at(form540::kStateWages), 4500000);
  EXPECT_EQ(r.at(form540::kWithholding), 120000);
  EXPECT_EQ(r.p.session.return_text, "Smith federal 1994       ");
  EXPECT_FALSE(r.p.session.saved);
  // The return is recalculated: the tax follows the imported income.
  EXPECT_GT(r.at(form540::kTax), 0);
}

TEST(Import, Form540aAnd540nrTakeTheirOwnLines) {
  Return a(forms::kForm540a);
  ASSERT_TRUE(a.import(single_filer()).ok());
  EXPECT_EQ(a.text(form540a::kFirstName), "JOHN");
  EXPECT_EQ(a.m().ch(form540a::kFilingStatus), '1');
  EXPECT_EQ(a.at(form540a::kFederalAgi), 4500000);
  EXPECT_EQ(a.at(form540a::kWithholding), 120000);

  Return nr(forms::kForm540nr);
  ASSERT_TRUE(nr.import(single_filer()).ok());
  EXPECT_EQ(nr.m().ch(form540nr::kFilingStatus), '1');
  EXPECT_EQ(nr.at(form540nr::kFederalAgi), 4500000);
  EXPECT_EQ(nr.at(form540nr::kStateWages), 4500000);
  EXPECT_EQ(nr.at(form540nr::kWithholding), 120000);
}

TEST(Import, Form540ezTurnsAHeadOfHouseholdStatusIntoSingle) {
  Return r(forms::kForm540ez);
  FederalFileWriter w;
  w.copy(1).text(0, "ANN").ch(23, '4').money(155, 1800000);
  w.copy(43).ch(0, '1').text(42, "CA").money(44, 1800000).money(45, 30000);
  ASSERT_TRUE(r.import(w).ok());
  EXPECT_EQ(r.text(form540ez::kFirstName), "ANN");
  EXPECT_EQ(r.m().ch(form540ez::kFilingStatus), '1');
  EXPECT_EQ(r.at(form540ez::kFederalAgi), 1800000);
  EXPECT_EQ(r.at(form540ez::kWithholding), 30000);
  EXPECT_FALSE(r.has(forms::kScheduleCa));
  EXPECT_FALSE(r.has(forms::kScreeningWorksheet));
}

// The paid preparer from federal form 85 on every main form: its "N" reaches the one-character
// "fill from the configuration" line, so the federal preparer's code and texts stay instead of
// the configured preparer's. A "Y" lets the configuration fill them; a longer text does not fit
// the one-character line and leaves it to the computation.
TEST(Import, ThePreparerLinesOfEveryMainForm) {
  struct MainForm {
    int form;
    int use_configuration;  // then the code and the nine texts, in the federal fields' order
  };
  const MainForm main_forms[] = {
      {forms::kForm540, form540::kUsePreparerConfiguration},
      {forms::kForm540a, form540a::kUsePreparerConfiguration},
      {forms::kForm540ez, form540ez::kUsePreparerConfiguration},
      {forms::kForm540nr, form540nr::kUsePreparerConfiguration},
  };
  // The preparer lines take federal fields 3, 8, 2, 4, 5, 6, 7, 9 and 10 in the form's order.
  const int federal_fields[] = {3, 8, 2, 4, 5, 6, 7, 9, 10};
  const char* federal_texts[] = {"PAT PREPARER", "95-1234567", "PAT & CO", "1 MAIN ST", "FRESNO",
                                 "CA", "93701", "555-44-3333", "209-555-0100"};
  struct Case {
    const char* answer;
    char stored;
    bool federal_preparer;
  };
  const Case cases[] = {{"N", 'N', true}, {"Y", 'Y', false}, {"NO", 'Y', false}};
  for (const MainForm& mf : main_forms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(mf.form) + " " + c.answer);
      Return r(mf.form);
      r.p.options.preparer_name = "CONFIGURED PREPARER";
      r.p.options.screen5_settings[0] = 'X';
      FederalFileWriter w;
      w.copy(85).text(0, c.answer).ch(1, 'S');
      for (int k = 0; k < 9; ++k) w.text(federal_fields[k], federal_texts[k]);
      ASSERT_TRUE(r.import(w).ok());
      EXPECT_EQ(r.m().ch(mf.use_configuration), c.stored);
      EXPECT_EQ(r.m().ch(mf.use_configuration + 1), c.federal_preparer ? 'S' : 'X');
      EXPECT_EQ(r.text(mf.use_configuration + 2), c.federal_preparer ? "PAT PREPARER" : "CONFIGURED PREPARER");
      if (c.federal_preparer)
        for (int k = 1; k < 9; ++k) EXPECT_EQ(r.text(mf.use_configuration + 2 + k), federal_texts[k]) << k;
    }
  }
}

// A text goes into a text line, and one character of it into a one-character line; never into
// an amount, whose four bytes it would overrun.
TEST(Import, ATextReachesTextAndOneCharacterLinesOnly) {
  struct Case {
    const char* text;
    int line;
    const char* stored;  // the line's text, its one character, or its amount in cents
  };
  const Case cases[] = {
      {"ANN", form540::kFirstName, "ANN"},
      {"X", form540::kNoFederalReturnBox, "X"},
      {"XX", form540::kNoFederalReturnBox, " "},
      {"12345", form540::kStateWages, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Return r(forms::kForm540);
    FederalFileWriter w;
    w.copy(1).text(0, c.text);
    r.s.write_file("X.R94", w.contents());
    import::FederalReturn federal;
    ASSERT_EQ(import::read_federal_file(r.p, "C:\\X.R94", federal), import::FederalReadResult::kRead);
    const import::MappingEntry entry[] = {{1, 0, 'A', forms::kForm540, static_cast<int16_t>(c.line), import::kStateLine}};
    import::Importer importer(r.p, entry, {});
    importer.read(federal);
    Lines m = r.m();
    std::string stored = m.type(c.line) == 'A'   ? r.text(c.line)
                         : m.type(c.line) == 'B' ? std::string(1, m.ch(c.line))
                                                 : std::to_string(m.amount(c.line));
    EXPECT_EQ(stored, c.stored);
  }
}

// Wage statements by owner and state: California wages and tax, other states' wages, the
// "Sched C, line 1" statements that carry no wages, and the state disability insurance.
TEST(Import, WageStatementsAddUpByOwnerAndState) {
  struct Case {
    const char* what;
    int main_form;
    std::function<void(FederalFileWriter&)> statements;
    Money state_wages, withholding;
  };
  const Case cases[] = {
      {"spouse in New York, Form 540", forms::kForm540,
       [](FederalFileWriter& w) { w.copy(43).ch(0, '2').text(42, "NY").money(44, 100000).money(45, 5000); },
       100000, 0},
      {"spouse in New York, Form 540NR", forms::kForm540nr,
       [](FederalFileWriter& w) { w.copy(43).ch(0, '2').text(42, "NY").money(44, 100000).money(45, 5000); },
       0, 0},
      {"Schedule C statement", forms::kForm540,
       [](FederalFileWriter& w) {
         w.copy(43).ch(0, '1').text(1, "Sched C, line 1").text(42, "CA").money(44, 700000).money(45, 20000);
       },
       0, 20000},
      {"two states on one statement", forms::kForm540nr,
       [](FederalFileWriter& w) {
         w.copy(43).ch(0, '1').text(42, "OR").money(44, 300000).money(45, 9000).text(46, "CA").money(48, 200000).money(49, 4000);
       },
       200000, 4000},
      {"owner neither taxpayer nor spouse", forms::kForm540,
       [](FederalFileWriter& w) { w.copy(43).ch(0, '3').text(42, "CA").money(44, 100000).money(45, 5000); },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Return r(c.main_form);
    FederalFileWriter w;
    c.statements(w);
    ASSERT_TRUE(r.import(w).ok());
    int wages = c.main_form == forms::kForm540 ? form540::kStateWages : form540nr::kStateWages;
    int withholding = c.main_form == forms::kForm540 ? form540::kWithholding : form540nr::kWithholding;
    EXPECT_EQ(r.at(wages), c.state_wages);
    EXPECT_EQ(r.at(withholding), c.withholding);
  }
}

TEST(Import, StateDisabilityInsuranceAboveTheMaximumAddsTheExcessSdiWorksheet) {
  auto statement = [](FederalFileWriter& w, char owner, int32_t sdi) {
    w.copy(43).ch(0, owner).text(42, "CA").money(44, 2000000).text(50, "SDI").money(52, sdi);
  };
  {
    Return r(forms::kForm540);
    FederalFileWriter w;
    statement(w, '1', 30000);
    statement(w, '1', 20000);
    ASSERT_TRUE(r.import(w).ok());
    ASSERT_TRUE(r.has(forms::kExcessSdiForm));
    EXPECT_EQ(r.first_copy(forms::kExcessSdiForm).amount(excess_sdi_form::kYourWithheld), 50000);
    EXPECT_EQ(r.first_copy(forms::kExcessSdiForm).amount(excess_sdi_form::kSpouseWithheld), 0);
  }
  {
    // One statement counts at most the year's maximum for its owner: not above it, no worksheet,
    // and a worksheet an earlier import made goes.
    Return r(forms::kForm540);
    forms::add_copy_by_reference(r.p, forms::kExcessSdiForm);
    FederalFileWriter w;
    statement(w, '2', 60000);
    ASSERT_TRUE(r.import(w).ok());
    EXPECT_FALSE(r.has(forms::kExcessSdiForm));
  }
  {
    Return r(forms::kForm540);
    FederalFileWriter w;
    statement(w, '2', 60000);
    statement(w, '2', 100);
    ASSERT_TRUE(r.import(w).ok());
    ASSERT_TRUE(r.has(forms::kExcessSdiForm));
    EXPECT_EQ(r.first_copy(forms::kExcessSdiForm).amount(excess_sdi_form::kSpouseWithheld), 41397);
  }
}

TEST(Import, OneOrTwoDependentsMoveToTheMainFormThreeStayOnTheStatement) {
  {
    Return r(forms::kForm540);
    FederalFileWriter w;
    w.copy(1).text(33, "AMY SMITH").text(38, "DAUGHTER").text(41, "BEN SMITH").text(46, "SON");
    ASSERT_TRUE(r.import(w).ok());
    EXPECT_FALSE(r.has(forms::kDependentsStatement));
    EXPECT_EQ(r.text(form540::kFirstDependentName), "AMY SMITH");
    EXPECT_EQ(r.text(form540::kFirstDependentRelationship), "DAUGHTER");
    EXPECT_EQ(r.text(form540::kSecondDependentName), "BEN SMITH");
    EXPECT_EQ(r.text(form540::kSecondDependentRelationship), "SON");
    EXPECT_EQ(r.m().count(form540::kDependentsCount), 2);
  }
  {
    Return r(forms::kForm540a);
    FederalFileWriter w;
    w.copy(1).text(33, "AMY").text(38, "DAUGHTER").text(41, "BEN").text(46, "SON").text(49, "CAL").text(54, "SON");
    ASSERT_TRUE(r.import(w).ok());
    ASSERT_TRUE(r.has(forms::kDependentsStatement));
    EXPECT_EQ(r.text(form540a::kFirstDependentName), "See Statement");
    EXPECT_EQ(r.text(form540a::kSecondDependentName), "");
    EXPECT_EQ(r.m().count(form540a::kDependentsCount), 3);
  }
}

// What the preparer typed where no table reaches stays; what the tables fill is replaced, and
// importing the same file twice gives the same return.
TEST(Import, ReplacesWhatTheTablesFillAndKeepsTheRest) {
  Return r(forms::kForm540);
  r.m().set_text(form540::kFirstName, "TYPED");
  r.m().set_amount(form540::kEstimatedPayments, 50000);
  r.m().set_amount(form540::kWithholding, 99900);
  ASSERT_TRUE(r.import(single_filer()).ok());
  EXPECT_EQ(r.text(form540::kFirstName), "JOHN");
  EXPECT_EQ(r.at(form540::kEstimatedPayments), 50000);
  EXPECT_EQ(r.at(form540::kWithholding), 120000);
  std::vector<uint8_t> once = r.p.forms.main_record;
  ASSERT_TRUE(r.import(single_filer()).ok());
  EXPECT_EQ(r.p.forms.main_record, once);
}

TEST(Import, ADamagedOrMissingFileChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(FederalFileWriter&)> damage;
    const char* message;
  };
  const Case cases[] = {
      {"a record body of 256 bytes", [](FederalFileWriter& w) { w.raw({2, 1, 'D'}).raw(std::vector<uint8_t>(255, 0)); },
       "Error loading tax return"},
      {"a length below 2", [](FederalFileWriter& w) { w.raw({1, 0}); }, "Error loading tax return"},
      {"a file that ends inside a record", [](FederalFileWriter& w) { w.raw({40, 0, 'D', 1, 2}); },
       "Error loading tax return"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Return r(forms::kForm540);
    r.m().set_text(form540::kFirstName, "KEPT");
    FederalFileWriter w = single_filer();
    c.damage(w);
    std::vector<uint8_t> before = r.p.forms.main_record;
    EXPECT_FALSE(r.import(w).ok());
    EXPECT_NE(r.message().find(c.message), std::string::npos) << r.message();
    EXPECT_EQ(r.p.forms.main_record, before);
    EXPECT_TRUE(r.p.session.saved);
  }
  Return r(forms::kForm540);
  EXPECT_FALSE(import::import_federal_file(r.p, "C:\\NOSUCH.R94").ok());
  EXPECT_NE(r.message().find("Disk drive error"), std::string::npos) << r.message();
}

TEST(Import, ReadingStopsAtTheTotalsRecord) {
  Return r(forms::kForm540);
  FederalFileWriter w = single_filer();
  w.totals();
  w.copy(1).text(0, "AFTER");
  ASSERT_TRUE(r.import(w).ok());
  EXPECT_EQ(r.text(form540::kFirstName), "JOHN");
}

TEST(Import, AnImportedReturnSavesAndLoadsAsItWas) {
  Return r(forms::kForm540);
  FederalFileWriter w = single_filer();
  w.copy(1).text(33, "AMY").text(38, "DAUGHTER").text(41, "BEN").text(46, "SON").text(49, "CAL").text(54, "SON");
  ASSERT_TRUE(r.import(w).ok());
  std::vector<uint8_t> main = r.p.forms.main_record;
  r.p.session.return_file_name = "SMITH   ";
  ASSERT_TRUE(returns::save_return(r.p).ok());
  ASSERT_TRUE(returns::load_return(r.p).ok());
  EXPECT_EQ(r.p.forms.main_record, main);
  ASSERT_TRUE(r.has(forms::kDependentsStatement));
  EXPECT_EQ(r.first_copy(forms::kDependentsStatement).text(forms::dependents_statement::kFirstName + 4).substr(0, 3), "CAL");
}

}  // namespace

namespace {

// Entries of kinds the import does not know: one in a main-form table ends the program with
// exit code 3 and the report on standard output; one in the federal-values table is reported
// and the import goes on.
TEST(Import, UnknownKindsOfTableEntries) {
  Return r(forms::kForm540);
  FederalFileWriter w;
  w.copy(1).text(0, "JOHN");
  r.s.write_file("X.R94", w.contents());
  import::FederalReturn federal;
  ASSERT_EQ(import::read_federal_file(r.p, "C:\\X.R94", federal), import::FederalReadResult::kRead);

  const import::MappingEntry bad_state[] = {{1, 0, 'Q', forms::kForm540, 0, import::kStateLine}};
  import::Importer state(r.p, bad_state, {});
  try {
    state.read(federal);
    ADD_FAILURE() << "no exit";
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.code, 3);
    EXPECT_EQ(r.p.exit_report, "\nCAPRIME TYPE UNKNOWN - Q\n");
  }

  const import::MappingEntry bad_value[] = {{1, 0, 99, 0, import::kNoLine, import::kByCode}};
  import::Importer values(r.p, import::main_form_table(forms::kForm540), bad_value);
  values.read(federal);
  EXPECT_NE(r.message().find("PRIMEST TYPE UNKNOWN - c (99)"), std::string::npos) << r.message();
  EXPECT_EQ(r.text(form540::kFirstName), "JOHN");
}

}  // namespace
