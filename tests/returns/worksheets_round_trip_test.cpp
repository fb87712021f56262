// The notes, filing and client information worksheets and Form 5805 in a saved return: every
// line typed into them, the penalty and the dated payments come back when the return is loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "returns/returns.h"
#include "support/return_fixture.h"

using calc::Lines;
using testing_support::ReturnFixture;

namespace {

// Fills worksheets with generated values, saves the return, loads the file into a second fixture
// and compares the lines as text. Form 5805 takes a different path: a few inputs are set, a
// recalculation derives the rest, and its lines are recorded only after that. Reading and writing
// go through the currently loaded form, so a copy must be opened before its lines are touched. The
// name set here is padded with blanks to eight characters, and both the save and the load depend
// on it.
void name_return(ReturnFixture& fx, const std::string& name) {
  std::string n = name;
  n.resize(8, ' ');
  fx.p().session.return_file_name = n;
}

// A value for every line of the loaded form, different from line to line.
void fill(Lines& f, int lines, int seed) {
  for (int i = 0; i < lines; ++i) {
    switch (f.type(i)) {
      case 'A': f.set_text(i, "N" + std::to_string(seed + i)); break;
      case 'B': f.set_ch(i, 'X'); break;
      // Alternates by line number, so odd lines hold Y and even lines N.
      case 'Y': f.set_ch(i, i % 2 ? 'Y' : 'N'); break;
      default: f.set_amount(i, 100 * (seed + i)); break;
    }
  }
}

// Every line as text, for comparing two copies of a form.
std::vector<std::string> lines_of(Lines& f, int lines) {
  // Text lines are kept as they are, B and Y lines become a one-character string, and other types
  // become decimal digits, so one vector can hold them all.
  std::vector<std::string> v;
  for (int i = 0; i < lines; ++i)
    v.push_back(f.type(i) == 'A' ? f.text(i) : f.type(i) == 'B' || f.type(i) == 'Y' ? std::string(1, f.ch(i))
                                                                                   : std::to_string(f.amount(i)));
  return v;
}

TEST(WorksheetsRoundTrip, EveryLineComesBack) {
  const int worksheets[] = {forms::kNotesWorksheet, forms::kFilingWorksheet, forms::kClientInformationForm};
  ReturnFixture fx;
  Program& p = fx.p();
  Lines::main_form(p).set_ch(forms::form540::kFilingStatus, '1');
  Lines::main_form(p).set_amount(forms::form540::kFederalAgi, 4000000);
  std::vector<std::vector<std::string>> typed;
  for (int form : worksheets) {
    int c = forms::add_copy_by_reference(p, form);
    ASSERT_GT(c, 0) << form;
    fx.open_copy(c);
    Lines f = Lines::loaded(p);
    int n = forms::line_count(p);
    fill(f, n, 10 * form);
    // Pushed in the order of the worksheets array, which lets the check after loading pair
    // typed[k] with worksheets[k].
    typed.push_back(lines_of(f, n));
  }
  int penalty_copy = forms::add_copy_by_reference(p, forms::kForm5805);
  fx.open_copy(penalty_copy);
  Lines::loaded(p).set_amount(forms::form5805::kPriorYearTax, 160000);
  Lines::loaded(p).set_amount(forms::form5805::kFourthInstallmentPayment, 30000);
  Lines::loaded(p).set_text(forms::form5805::kFourthInstallmentDate, "01/10/95");
  calc::recalc_all(p);
  // Opened again after the recalculation, so the recorded lines include what it worked out.
  fx.open_copy(penalty_copy);
  Lines saved_5805 = Lines::loaded(p);
  std::vector<std::string> penalty_lines = lines_of(saved_5805, forms::form5805::kLines);
  calc::Amount penalty = Lines::main_form(p).amount(forms::form540::kPenalty);
  // A zero penalty would let the later comparison pass without showing that anything was restored.
  ASSERT_GT(penalty, 0);
  calc::CrossFormResults results = p.results;
  name_return(fx, "SHEETS");
  ASSERT_TRUE(returns::save_return(p).ok());

  // A separate program and directory: matching values have to come from the copied file, not from
  // memory left by the save.
  ReturnFixture again;
  Program& q = again.p();
  std::filesystem::copy_file(fx.session.dir() / "SHEETS.CA4", again.session.dir() / "SHEETS.CA4");
  name_return(again, "SHEETS");
  ASSERT_TRUE(returns::load_return(q).ok()) << again.session.text(24);
  EXPECT_EQ(q.results, results);
  EXPECT_EQ(Lines::main_form(q).amount(forms::form540::kPenalty), penalty);
  for (size_t k = 0; k < std::size(worksheets); ++k) {
    int form = worksheets[k];
    // Exactly one copy must exist before copy 1 is looked up; a lost or doubled worksheet stops
    // the test here.
    ASSERT_EQ(q.form_table[form].copies_in_use, 1) << form;
    again.open_copy(forms::copy_of(q, form, 1));
    Lines f = Lines::loaded(q);
    EXPECT_EQ(lines_of(f, forms::line_count(q)), typed[k]) << form;
  }
  again.open_copy(forms::copy_of(q, forms::kForm5805, 1));
  Lines loaded_5805 = Lines::loaded(q);
  EXPECT_EQ(lines_of(loaded_5805, forms::form5805::kLines), penalty_lines);
}

}  // namespace
