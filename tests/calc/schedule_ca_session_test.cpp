// Schedule CA as a preparer meets it: typed through F6 from Form 540, saved and loaded with
// every form that feeds it, and the per-copy results of the multi-copy schedules following
// their copies when one is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/layouts/schedule_ca.h"
#include "forms/registry.h"
#include "platform/keys.h"
#include "returns/returns.h"
#include "support/schedule_ca_return.h"
#include "support/session.h"

using testing_support::ReturnFixture;
using testing_support::ScheduleCaReturn;
using testing_support::Session;

namespace {

namespace schedule_ca = forms::schedule_ca;
namespace form540 = forms::form540;

void type_line(Session& s, int form, int line, const std::string& text) {
  s.press(s.keys_to_line(form, line));
  s.type(text);
  s.press({key::kTab});
}

// The picture of a line of the form on the screen.
std::string shown(Session& s, int form, int line) {
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col, col + 11);
}

TEST(ScheduleCaSession, ItemizedDeductionsAboveTheThresholdReachForm540) {
  Session s;
  s.start();
  s.press({'1', '1'});
  type_line(s, 1, form540::kFilingStatus, "1");
  type_line(s, 1, form540::kFederalAgi, "150000");
  s.press(s.keys_to_line(1, form540::kSubtractions));
  s.press({key::kF6});
  ASSERT_NE(s.text(1).find("Schedule CA (540)"), std::string::npos) << s.dump();
  type_line(s, 14, schedule_ca::kWagesSubtraction, "1000");
  type_line(s, 14, schedule_ca::kWagesAddition, "500");
  type_line(s, 14, schedule_ca::kFederalItemized, "20000");
  EXPECT_EQ(shown(s, 14, schedule_ca::kItemizedAllowed), "    17447.84") << s.dump();
  auto [row, col] = s.line_position(14, schedule_ca::kItemizedAllowed);
  EXPECT_EQ(s.text(row, col - 3, col - 3), "*") << s.dump();  // the worksheet it attached
  s.press({key::kEsc});
  ASSERT_NE(s.text(1).find("Form 540"), std::string::npos) << s.dump();
  s.press({key::kAlt1 + 1});
  EXPECT_EQ(shown(s, 1, form540::kSubtractions), "     1000.00") << s.dump();
  EXPECT_EQ(shown(s, 1, form540::kAdditions), "      500.00");
  EXPECT_EQ(shown(s, 1, form540::kDeduction), "    17447.84");
  EXPECT_EQ(shown(s, 1, form540::kTaxableIncome), "   132052.16");
  s.press({key::kAlt1 + 2});
  EXPECT_EQ(shown(s, 1, form540::kTaxWithAdditionalTaxes), "    10935.45") << s.dump();
  EXPECT_EQ(s.text(24, 4, 50), "TAX =        10935.45  AMOUNT OWED =   10935.45") << s.dump();
  s.finish();
}

struct CopyImage {
  int form, copy_number, parent_form, parent_copy;
  std::string name, record, flags;
  bool operator==(const CopyImage&) const = default;
};

std::vector<CopyImage> images(ReturnFixture& fx) {
  Program& p = fx.p();
  std::vector<CopyImage> all;
  for (int c = 1; c <= p.forms.last_copy; ++c) {
    fx.open_copy(c);
    const forms::FormCopy& e = p.forms.copies[c];
    const uint8_t* record = p.forms.current_record;
    all.push_back({e.form, e.copy_number, e.parent_form, e.parent_copy, std::string(e.name.begin(), e.name.end()),
                   std::string(record, record + forms::form_info(e.form).data_size),
                   std::string(p.forms.current_flags, p.forms.current_flags + forms::line_count(p))});
  }
  return all;
}

TEST(ScheduleCaSession, EveryFormOfTheScheduleIsSavedAndLoaded) {
  ScheduleCaReturn r('1', 15000000);
  Program& p = r.p();
  int ca = r.add(forms::kScheduleCa);
  r.set(ca, schedule_ca::kWages, 14000000);
  r.set(ca, schedule_ca::kFederalItemized, 2000000);
  int g = r.add(forms::kGainAdjustment);
  r.set(g, forms::gain_adjustment::row(0).first, 700000);
  r.set(g, forms::gain_adjustment::kFederalAmount, 100000);
  for (int k = 1; k <= 2; ++k) {
    int b = r.add(forms::kBasisDifferences);
    r.set(b, forms::basis_differences::row(0).first, 10000 * k);
    r.open_copy(b);
    calc::Lines::loaded(p).set_text(forms::basis_differences::kFirstDescription, "Shares " + std::to_string(k));
    forms::name_copy(p, forms::kBasisDifferences, b);
  }
  int d1 = r.add(forms::kScheduleD1);
  r.set(d1, forms::schedule_d1::kFederalOrdinary, 30000);
  for (int k = 1; k <= 2; ++k) {
    int a = r.add(forms::kD1Attachment);
    r.set(a, forms::d1_attachment::kCaliforniaPrice, 50000 * k);
    r.open_copy(a);
    calc::Lines::loaded(p).set_text(forms::d1_attachment::kDescription, "Truck " + std::to_string(k));
    forms::name_copy(p, forms::kD1Attachment, a);
  }
  r.recalc();
  ASSERT_TRUE(r.attached(forms::kItemizedLimitation));
  for (int form : {forms::kScheduleCa, forms::kGainAdjustment, forms::kBasisDifferences, forms::kScheduleD1,
                   forms::kD1Attachment, forms::kItemizedLimitation})
    EXPECT_TRUE(r.attached(form)) << form;
  std::vector<CopyImage> before = images(r);
  EXPECT_EQ(before[static_cast<size_t>(r.copy(forms::kD1Attachment, 2) - 1)].name.substr(0, 8), "Truck 2 ");
  EXPECT_EQ(before[static_cast<size_t>(r.copy(forms::kBasisDifferences, 1) - 1)].name.substr(0, 9), "Shares 1 ");
  p.session.return_text = "Schedule CA              ";
  p.session.return_file_name = "SCHEDCA ";
  ASSERT_TRUE(returns::save_return(p).ok()) << r.session.text(24);

  ReturnFixture again;
  Program& q = again.p();
  std::filesystem::copy_file(r.session.dir() / "SCHEDCA.CA4", again.session.dir() / "SCHEDCA.CA4");
  q.session.return_file_name = "SCHEDCA ";
  ASSERT_TRUE(returns::load_return(q).ok()) << again.session.text(24);
  EXPECT_EQ(q.results, p.results);
  EXPECT_EQ(images(again), before);
  forms::load_form(q, 1);
  EXPECT_EQ(calc::Lines::main_form(q).amount(form540::kDeduction), calc::Lines::main_form(p).amount(form540::kDeduction));
}

// Deleting a copy renumbers the later copies, and their entries in the per-copy result tables
// move down with them: the totals that read the tables stay right before any recalculation.
TEST(ScheduleCaSession, DeletingACopyMovesTheLaterCopiesResults) {
  struct Case {
    int form;
    int line;
    std::function<calc::Money(const calc::CrossFormResults&, int)> entry;
  };
  const Case cases[] = {
      {forms::kBasisDifferences, forms::basis_differences::row(0).first,
       [](const calc::CrossFormResults& x, int k) { return x.basis_first_over_second[static_cast<size_t>(k)]; }},
      {forms::kD1Attachment, forms::d1_attachment::kCaliforniaPrice,
       [](const calc::CrossFormResults& x, int k) { return x.d1_attachment[1][static_cast<size_t>(k)]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("form " + std::to_string(c.form));
    ScheduleCaReturn r('1', 5000000);
    for (int k = 1; k <= 3; ++k) r.set(r.add(c.form), c.line, 10000 * k);
    r.recalc();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(c.entry(r.p().results, k), 10000 * (k + 1));
    forms::delete_copy(r.p(), r.copy(c.form, 1), true);
    forms::compact_copies(r.p());
    EXPECT_EQ(r.p().form_table[c.form].copies_in_use, 2);
    EXPECT_EQ(c.entry(r.p().results, 0), 20000);
    EXPECT_EQ(c.entry(r.p().results, 1), 30000);
    EXPECT_EQ(c.entry(r.p().results, 2), 0);
    EXPECT_EQ(r.amount(r.copy(c.form, 1), c.line), 20000);
    int parent = r.copy(r.p().forms.copies[r.copy(c.form, 1)].parent_form);
    calc::recalc_from(r.p(), parent);
    int total_line = c.form == forms::kBasisDifferences ? forms::gain_adjustment::kSchedulesGain : forms::schedule_d1::kAttachmentDifference;
    EXPECT_EQ(r.amount(parent, total_line), 50000);
  }
}

}  // namespace
