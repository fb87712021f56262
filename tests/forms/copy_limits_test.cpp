// A form never gets more copies than the form list allows it, whichever way they come: the
// federal import, the forms list and F6, the JSON import; and a return with more is never
// written, since no load would take it back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "import/import.h"
#include "platform/keys.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "support/cli_run.h"
#include "support/federal_file_writer.h"
#include "support/new_return.h"
#include "support/session.h"

using testing_support::FederalFileWriter;
using testing_support::NewReturn;
using testing_support::Session;

namespace {

namespace ftb3803 = forms::ftb3803;
namespace early_distribution = forms::early_distribution;

constexpr int kMaximum = 10;
constexpr const char* kNoMoreForms = "Can't support any more forms";

// Federal copies 1 to n of a federal form that the import carries to FTB 3803 (36) or to the
// early distribution worksheet (29), each with an amount of k dollars.
FederalFileWriter federal_copies(int federal_form, int n) {
  FederalFileWriter w;
  for (int k = 1; k <= n; ++k) {
    w.copy(federal_form, k);
    if (federal_form == 36) w.text(0, "CHILD " + std::to_string(k)).money(4, 100 * k);
    else w.ch(0, '1').money(1, 100 * k);
  }
  return w;
}

struct ImportCase {
  int federal_form;
  int copies_in_file;
  int state_form;
  int amount_line;
  const char* title;
};

const ImportCase kImportCases[] = {
    {36, 11, forms::kFtb3803, ftb3803::kIncome, "FTB 3803"},
    {36, 12, forms::kFtb3803, ftb3803::kIncome, "FTB 3803"},
    {29, 11, forms::kEarlyDistribution, early_distribution::kDistribution, "Early Distrib. Wks"},
};

// The import fills the form's ten copies from the first ten federal copies, says which form
// stopped, and the return saves and loads again with those ten copies.
TEST(CopyLimits, TheFederalImportStopsAtTheFormsMaximum) {
  for (const ImportCase& c : kImportCases) {
    SCOPED_TRACE(std::to_string(c.federal_form) + " x" + std::to_string(c.copies_in_file));
    NewReturn r(forms::kForm540);
    r.s.write_file("FED.R94", federal_copies(c.federal_form, c.copies_in_file).contents());
    ASSERT_TRUE(import::import_federal_file(r.p, "C:\\FED.R94").ok());
    EXPECT_EQ(r.copies(c.state_form), kMaximum);
    EXPECT_NE(r.s.text(24).find(std::string(kNoMoreForms) + ": at most 10 copies of " + c.title), std::string::npos)
        << r.s.text(24);
    for (int k = 1; k <= kMaximum; ++k)
      EXPECT_EQ(r.open(forms::copy_of(r.p, c.state_form, k)).amount(c.amount_line), 100 * k) << k;

    r.p.session.return_file_name = "FED     ";
    ASSERT_TRUE(returns::save_return(r.p).ok()) << r.s.text(24);
    ASSERT_TRUE(returns::load_return(r.p).ok()) << r.s.text(24);
    EXPECT_EQ(r.copies(c.state_form), kMaximum);
  }
}

// Adding a copy by its cross-reference row (the forms list, a computation) and on a line (F6)
// are both refused at the maximum, with the message and without a new copy.
TEST(CopyLimits, AddingACopyStopsAtTheFormsMaximum) {
  for (bool by_reference : {true, false}) {
    SCOPED_TRACE(by_reference);
    NewReturn r(forms::kForm540);
    for (int k = 1; k <= kMaximum; ++k) ASSERT_GT(forms::add_copy_by_reference(r.p, forms::kFtb3803), 0) << k;
    int last = r.p.forms.last_copy;
    forms::load_form(r.p, forms::kForm540);
    int added = by_reference ? forms::add_copy_by_reference(r.p, forms::kFtb3803)
                             : forms::add_copy(r.p, forms::kFtb3803, 0, forms::form540::kFtb3803Tax);
    EXPECT_EQ(added, -2);
    EXPECT_EQ(r.p.forms.last_copy, last);
    EXPECT_EQ(r.copies(forms::kFtb3803), kMaximum);
    EXPECT_NE(r.s.text(24).find(kNoMoreForms), std::string::npos) << r.s.text(24);
  }
}

// A return that holds more copies of a form than it may (however it came to) is not written:
// the save says it cannot write the return and leaves no file.
TEST(CopyLimits, AReturnNoLoadWouldTakeIsNotWritten) {
  NewReturn r(forms::kForm540);
  r.p.form_table[forms::kFtb3803].max_copies = kMaximum + 1;
  for (int k = 1; k <= kMaximum + 1; ++k) ASSERT_GT(forms::add_copy_by_reference(r.p, forms::kFtb3803), 0) << k;
  r.p.form_table[forms::kFtb3803].max_copies = kMaximum;
  r.p.session.return_file_name = "MANY    ";
  EXPECT_FALSE(returns::save_return(r.p).ok());
  EXPECT_NE(r.s.text(24).find("Can't write tax return to disk"), std::string::npos) << r.s.text(24);
  EXPECT_FALSE(r.s.file_exists("MANY.CA4"));
  EXPECT_FALSE(r.s.file_exists("MANY.$$$"));
}

// JSON with an eleventh FTB 3803 copy is refused, naming the copy and the form, and nothing is
// written.
TEST(CopyLimits, TheJsonImportRefusesACopyPastTheMaximum) {
  testing_support::ReturnFixture fx;
  nlohmann::json forms = nlohmann::json::array();
  forms.push_back({{"form", 1}, {"copy", 1}});
  for (int k = 1; k <= kMaximum + 1; ++k)
    forms.push_back({{"form", forms::kFtb3803},
                     {"copy", k},
                     {"next", k <= kMaximum ? k + 1 : k},
                     {"depth", 1},
                     {"parent", {{"form", 1}, {"copy", 1}}}});
  fx.session.write_file("MANY.JSON", nlohmann::json{{"forms", forms}}.dump());
  std::string dir = fx.session.dir().string();
  testing_support::CliRun r = testing_support::run_cli(fx.session, {"import", dir + "/MANY.JSON", dir + "/MANY"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("form copy 12 (form 10): FTB 3803 may have at most 10 copies"), std::string::npos) << r.err;
  EXPECT_FALSE(fx.session.file_exists("MANY.CA4"));
}

// Through the keys: F3 imports the federal return with twelve FTB 3803 copies and line 24 says
// which form stopped; the return is saved and loaded again from the list.
TEST(CopyLimits, AnImportedReturnWithTheMaximumSavesAndLoads) {
  Session s;
  s.write_file("KIDS.R94", federal_copies(36, 12).contents());
  s.start();
  s.type("11");
  s.press({key::kF3, key::kEnter});
  EXPECT_NE(s.text(24).find(std::string(kNoMoreForms) + ": at most 10 copies of FTB 3803"), std::string::npos)
      << s.dump();
  s.press({key::kF2, key::kF2});
  ASSERT_EQ(s.text(1, 55, 64), "[KIDS    ]") << s.dump();
  s.press({key::kEsc});
  s.type("12");
  ASSERT_TRUE(s.screen_contains("KIDS")) << s.dump();
  s.press({key::kEnter});
  EXPECT_EQ(s.text(1, 55, 64), "[KIDS    ]") << s.dump();
  EXPECT_FALSE(s.screen_contains("Error loading tax return")) << s.dump();
  EXPECT_EQ(s.program().form_table[forms::kFtb3803].copies_in_use, kMaximum);
  s.finish();
}

}  // namespace
