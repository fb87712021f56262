// Depreciation assets and the business depreciation adjustment worksheet: each asset's 1994
// depreciation or amortization, a business adding up its own assets against the federal
// amounts, the per-copy results following their copies when copies go, and the whole set
// saved and loaded again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/computations.h"
#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "returns/returns.h"
#include "support/worksheet_return.h"

using testing_support::WorksheetReturn;

namespace {

namespace depreciation_adjustment = forms::depreciation_adjustment;
namespace depreciation_asset = forms::depreciation_asset;

// What a user would enter for one asset. Money is in cents, so 1000000 is 10,000.00;
// amortization_rate is in hundredths of a percent, so 2000 is 20 %. The method may be a number the
// form does not know, and the period is text, such as 27.5.
struct Asset {
  const char* in_service;
  calc::Money cost, prior;
  int method;
  const char* period;
  calc::Money amortization_rate;
};

// Only stores the entries; the caller still has to compute the copy or recalculate the return
// before reading a result.
void fill(WorksheetReturn& r, int copy, const Asset& a) {
  r.set_text(copy, depreciation_asset::kDescription, "Asset");
  r.set_text(copy, depreciation_asset::kInService, a.in_service);
  r.set(copy, depreciation_asset::kCost, a.cost);
  r.set(copy, depreciation_asset::kPriorDepreciation, a.prior);
  r.set_count(copy, depreciation_asset::kMethod, a.method);
  r.set_text(copy, depreciation_asset::kRecoveryPeriod, a.period);
  r.set(copy, depreciation_asset::kAmortizationRate, a.amortization_rate);
}

TEST(DepreciationAsset, DepreciationOrAmortizationForTheYear) {
  struct Case {
    Asset asset;
    // Differs from the entered number for 0 and 9, which come back as 5.
    int method;  // as the form keeps it
    const char* method_text;
    // Rates are in hundredths of a percent and are applied as rounded: the March 1994 rental takes
    // 2.88 % of 20000000, which is 576000, where 2.879 % would give 575800.
    calc::Money rate, depreciation, amortization;
    // Picks the results table that receives the depreciation: true for the two assets placed in
    // service before 1987.
    bool early;
  };
  // Methods 6 and 7 work on the cost less prior depreciation: 25 % of 600000 is 150000, and 30 %
  // of 50000 is 15000. The other cases take their rate on the full cost, up to what is left.
  const Case cases[] = {
      // 5-year property in its third year: 19.20 % of the cost.
      {{"06/15/92", 1000000, 520000, 2, "5", 0}, 2, "200DBHY", 1920, 192000, 0, false},
      // Residential rental placed in March 1994: 2.879 %.
      {{"03/10/94", 20000000, 0, 3, "27.5", 0}, 3, "S/L MM", 288, 576000, 0, false},
      // 125 % declining balance on 5 years: 25 % of what is left.
      {{"01/01/90", 1000000, 400000, 6, "5", 0}, 6, "125DB", 2500, 150000, 0, false},
      {{"01/01/89", 1000000, 950000, 7, "5", 0}, 7, "150DB", 3000, 15000, 0, false},
      // Limited to the basis not yet recovered: 32 % of the cost is more than is left.
      {{"01/01/93", 1000000, 900000, 2, "5", 0}, 2, "200DBHY", 3200, 100000, 0, false},
      // Before 1987, into the earlier table; an unknown method is straight line.
      {{"01/01/86", 1000000, 0, 0, "10", 0}, 5, "S/L", 1000, 100000, 0, true},
      {{"07/01/85", 1000000, 0, 9, "20", 0}, 5, "S/L", 500, 50000, 0, true},
      // Amortization at the rate entered, at most the rest of the basis.
      {{"01/01/93", 1000000, 0, 8, "5", 2000}, 8, "", 0, 0, 200000, false},
      {{"01/01/90", 1000000, 900000, 8, "5", 2000}, 8, "", 0, 0, 100000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.asset.in_service) + " method " + std::to_string(c.asset.method));
    // A fresh return for each case makes the asset copy 1, whose results are at index 0.
    WorksheetReturn r;
    int business = r.add_business();
    int asset = r.add_asset(business);
    fill(r, asset, c.asset);
    calc::load_copy(r.p(), asset);
    calc::compute_form(r.p(), asset, asset);
    calc::Lines f = r.lines(asset);
    EXPECT_EQ(f.count(depreciation_asset::kMethod), c.method);
    // The form keeps the text seven characters wide, filled with blanks: S/L is followed by four
    // of them, and method 8 gives seven.
    EXPECT_EQ(f.text(depreciation_asset::kMethodText), (std::string(c.method_text) + "       ").substr(0, 7));
    EXPECT_EQ(f.amount(depreciation_asset::kRate), c.rate);
    EXPECT_EQ(f.amount(depreciation_asset::kDepreciation), c.depreciation);
    EXPECT_EQ(f.amount(depreciation_asset::kAmortization), c.amortization);
    // Amortization blanks the recovery period, although the case entered 5.
    if (c.method == 8) EXPECT_EQ(f.text(depreciation_asset::kRecoveryPeriod), "    ");
    else EXPECT_EQ(f.amount(depreciation_asset::kAmortizationRate), 0);
    const calc::CrossFormResults& res = r.p().results;
    EXPECT_EQ(res.asset_depreciation_early[0], c.early ? c.depreciation : 0);
    EXPECT_EQ(res.asset_depreciation_later[0], c.early ? 0 : c.depreciation);
    EXPECT_EQ(res.asset_amortization[0], c.amortization);
  }
}

TEST(DepreciationAsset, AnOverriddenRateOrDepreciationIsTheUsers) {
  WorksheetReturn r;
  int asset = r.add_asset(r.add_business());
  fill(r, asset, {"06/15/92", 1000000, 0, 2, "5", 0});
  // override_line marks the entered rate as the user's: 10.00 % of 1000000 is 100000, where the
  // computed 19.20 % would give 192000.
  r.set(asset, depreciation_asset::kRate, 1000);
  r.override_line(asset, depreciation_asset::kRate);
  r.recalc();
  EXPECT_EQ(r.amount(asset, depreciation_asset::kDepreciation), 100000);
  r.set(asset, depreciation_asset::kDepreciation, 12345);
  r.override_line(asset, depreciation_asset::kDepreciation);
  r.recalc();
  EXPECT_EQ(r.amount(asset, depreciation_asset::kDepreciation), 12345);
}

// Two businesses, each with its own assets: each adds up only its own, and the difference from
// the federal amount lands on the row of its schedule.
TEST(DepreciationAdjustment, EachBusinessAddsUpItsOwnAssets) {
  WorksheetReturn r;
  // No schedule is set here, and the shop's results are expected in the first row.
  int shop = r.add_business();
  r.set_text(shop, depreciation_adjustment::kBusiness, "SHOP");
  int rental = r.add_business();
  r.set_text(rental, depreciation_adjustment::kBusiness, "RENTAL");
  r.set_ch(rental, depreciation_adjustment::kSchedule, 'E');
  int truck = r.add_asset(shop);
  fill(r, truck, {"06/15/92", 1000000, 520000, 2, "5", 0});  // 1,920.00
  int old_van = r.add_asset(shop);
  fill(r, old_van, {"06/15/85", 500000, 0, 5, "10", 0});  // before 1987: 500.00
  int patent = r.add_asset(shop);
  fill(r, patent, {"01/01/93", 300000, 0, 8, "", 1000});  // amortization 300.00
  int house = r.add_asset(rental);
  fill(r, house, {"01/10/90", 10000000, 0, 3, "27.5", 0});  // 3.64 %: 3,640.00
  r.set(shop, depreciation_adjustment::kFederalDepreciation, 200000);
  r.set(shop, depreciation_adjustment::kFederalAmortization, 10000);
  r.set(rental, depreciation_adjustment::kFederalDepreciation, 300000);
  r.recalc();

  EXPECT_EQ(r.lines(shop).count(depreciation_adjustment::kAssets), 3);
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kEarlierDepreciation), 50000);
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kLaterDepreciation), 192000);
  // 50000 from the old van and 192000 from the truck; over the federal 200000 that leaves a
  // subtraction of 42000.
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kCaliforniaDepreciation), 242000);
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kDepreciationSubtraction), 42000);
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kDepreciationAddition), 0);
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kCaliforniaAmortization), 30000);
  // 30000 less the federal 10000. When California is higher, the difference is a subtraction and
  // the addition line stays zero.
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kAmortizationSubtraction), 20000);
  EXPECT_EQ(r.amount(shop, depreciation_adjustment::kAmortizationAddition), 0);
  EXPECT_EQ(r.lines(rental).count(depreciation_adjustment::kAssets), 1);
  EXPECT_EQ(r.amount(rental, depreciation_adjustment::kCaliforniaDepreciation), 364000);
  EXPECT_EQ(r.amount(rental, depreciation_adjustment::kDepreciationSubtraction), 64000);

  // The six results of each copy: business row, rents row, farm row.
  const auto& t = r.p().results.depreciation_adjustment;
  // Depreciation and amortization differences are added up in one result: 42000 + 20000 = 62000.
  // Subtractions for the three schedules are at 0, 2 and 4, and schedule E puts the rental's 64000
  // at 2.
  const calc::Money shop_rows[6] = {62000, 0, 0, 0, 0, 0};
  const calc::Money rental_rows[6] = {0, 0, 64000, 0, 0, 0};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(t[k][0], shop_rows[k]) << "result " << k + 1;
    EXPECT_EQ(t[k][1], rental_rows[k]) << "result " << k + 1;
    // Relies on the six result lines having consecutive numbers in the order of the results table.
    EXPECT_EQ(r.amount(shop, depreciation_adjustment::kBusinessSubtraction + k), shop_rows[k]) << "line " << k;
  }
}

TEST(DepreciationAdjustment, WithoutAssetsTheCaliforniaAmountsAreTheUsers) {
  WorksheetReturn r;
  int business = r.add_business();
  // With no asset to add up, recalc() keeps these entries and goes on from them: 1000 + 2000 is
  // 3000, and less the federal 2500 leaves 500.
  r.set(business, depreciation_adjustment::kEarlierDepreciation, 1000);
  r.set(business, depreciation_adjustment::kLaterDepreciation, 2000);
  r.set(business, depreciation_adjustment::kFederalDepreciation, 2500);
  r.set(business, depreciation_adjustment::kCaliforniaAmortization, 700);
  r.set_ch(business, depreciation_adjustment::kSchedule, 'F');
  r.recalc();
  EXPECT_EQ(r.amount(business, depreciation_adjustment::kCaliforniaDepreciation), 3000);
  EXPECT_EQ(r.amount(business, depreciation_adjustment::kDepreciationSubtraction), 500);
  EXPECT_EQ(r.amount(business, depreciation_adjustment::kAmortizationSubtraction), 700);
  // 500 from depreciation plus 700 from amortization, which has no federal amount against it.
  // Schedule F leads to index 4.
  EXPECT_EQ(r.p().results.depreciation_adjustment[4][0], 1200);
  EXPECT_EQ(r.p().results.depreciation_adjustment[0][0], 0);
  // An overridden later-assets line stays the user's even with assets.
  r.override_line(business, depreciation_adjustment::kLaterDepreciation);
  // This 5-year property in its third year would bring 192000 to the line if it were not
  // overridden.
  fill(r, r.add_asset(business), {"06/15/92", 1000000, 0, 2, "5", 0});
  r.recalc();
  EXPECT_EQ(r.amount(business, depreciation_adjustment::kLaterDepreciation), 2000);
}

// The first business goes with its assets: the second becomes copy 1, its assets follow it,
// and the per-copy results move down with their copies before any recalculation.
TEST(DepreciationAdjustment, DeletingABusinessRenumbersTheOthersAndTheirResults) {
  WorksheetReturn r;
  Program& p = r.p();
  int first = r.add_business();
  int second = r.add_business();
  r.set_text(second, depreciation_adjustment::kBusiness, "SECOND");
  // This asset takes the first entry of the asset tables, so the kept one starts at index 1 and
  // has to move.
  fill(r, r.add_asset(first), {"06/15/92", 1000000, 0, 2, "5", 0});
  int kept = r.add_asset(second);
  fill(r, kept, {"06/15/93", 1000000, 0, 2, "7", 0});  // 24.49 %
  r.set(second, depreciation_adjustment::kFederalDepreciation, 100000);
  r.recalc();
  // 24.49 % of 1000000 is 244900; less the federal 100000 it is 144900. The move can only be
  // judged if both amounts start out at index 1, so a mismatch stops the test here.
  ASSERT_EQ(p.results.depreciation_adjustment[0][1], 144900);
  ASSERT_EQ(p.results.asset_depreciation_later[1], 244900);

  // Only the business is passed in, yet the counts below show that its asset goes too.
  forms::delete_copy(p, first, true);
  forms::compact_copies(p);
  EXPECT_EQ(p.form_table[forms::kDepreciationAdjustment].copies_in_use, 1);
  EXPECT_EQ(p.form_table[forms::kDepreciationAsset].copies_in_use, 1);
  // The copies are looked up again by form and copy number, because compacting can move them and
  // leave second and kept out of date.
  int business = forms::copy_of(p, forms::kDepreciationAdjustment, 1);
  int asset = forms::copy_of(p, forms::kDepreciationAsset, 1);
  EXPECT_EQ(r.text(business, depreciation_adjustment::kBusiness).substr(0, 6), "SECOND");
  EXPECT_EQ(p.forms.copies[asset].parent_copy, 1);
  // Read before recalc(), so these amounts can only have moved with their copies; the zeros show
  // that nothing stays behind at the old index.
  EXPECT_EQ(p.results.depreciation_adjustment[0][0], 144900);
  EXPECT_EQ(p.results.depreciation_adjustment[0][1], 0);
  EXPECT_EQ(p.results.asset_depreciation_later[0], 244900);
  EXPECT_EQ(p.results.asset_depreciation_later[1], 0);
  r.recalc();
  EXPECT_EQ(r.lines(business).count(depreciation_adjustment::kAssets), 1);
  EXPECT_EQ(r.amount(business, depreciation_adjustment::kDepreciationSubtraction), 144900);
}

// A return holding every form of these worksheets comes back from its file as it was saved.
TEST(DepreciationForms, SavedAndLoadedWithTheReturn) {
  WorksheetReturn r;
  Program& p = r.p();
  r.main().set_ch(forms::form540::kFilingStatus, '1');
  int estimate = r.attach(forms::kEstimateWorksheet);
  r.set(estimate, forms::estimate_worksheet::kAgi, 4000000);
  int early = r.attach(forms::kEarlyDistribution);
  r.set_ch(early, forms::early_distribution::kOwner, '2');
  r.set(early, forms::early_distribution::kDistribution, 300000);
  int business = r.add_business();
  r.set_text(business, depreciation_adjustment::kBusiness, "BAKERY");
  int oven = r.add_asset(business);
  fill(r, oven, {"06/15/92", 1000000, 0, 2, "7", 0});
  r.set_text(oven, depreciation_asset::kDescription, "OVEN");
  r.recalc();
  // The names come from what the copies hold, owner 2 giving SPOUSE and the description giving
  // OVEN, so each copy is loaded before it is named.
  for (int c : {early, business, oven}) {
    calc::load_copy(p, c);
    forms::name_copy(p, p.forms.copies[c].form, c);
  }
  // Padded with blanks to eight characters; the file on disk is BAKERY.CA4.
  p.session.return_file_name = "BAKERY  ";
  ASSERT_TRUE(returns::save_return(p).ok());

  WorksheetReturn again;
  Program& q = again.p();
  // Each return has a directory of its own, so the file has to be brought over before loading.
  std::filesystem::copy_file(r.fx.session.dir() / "BAKERY.CA4", again.fx.session.dir() / "BAKERY.CA4");
  q.session.return_file_name = "BAKERY  ";
  ASSERT_TRUE(returns::load_return(q).ok()) << again.fx.session.text(24);
  EXPECT_EQ(q.forms.last_copy, p.forms.last_copy);
  for (int c = 1; c <= p.forms.last_copy; ++c) {
    EXPECT_EQ(q.forms.copies[c].form, p.forms.copies[c].form) << "copy " << c;
    EXPECT_EQ(q.forms.copies[c].name, p.forms.copies[c].name) << "copy " << c;
  }
  EXPECT_EQ(std::string(q.forms.copies[early].name.data(), 6), "SPOUSE");
  EXPECT_EQ(std::string(q.forms.copies[oven].name.data(), 4), "OVEN");
  // Read before recalc_all(), so this and the amounts below show what loading restored.
  EXPECT_EQ(again.amount(oven, depreciation_asset::kDepreciation), 174900);  // 7-year property, third year
  EXPECT_EQ(again.amount(business, depreciation_adjustment::kCaliforniaDepreciation), 174900);
  // 2.5 % of the 300000 distribution.
  EXPECT_EQ(again.amount(early, forms::early_distribution::kTax), 7500);
  EXPECT_EQ(again.amount(estimate, forms::estimate_worksheet::kAgi), 4000000);
  EXPECT_EQ(q.results.asset_depreciation_later[0], 174900);
  EXPECT_EQ(q.results.depreciation_adjustment[0][0], 174900);
  // Recalculating the loaded return must agree with the file, and it carries the
  // early-distribution tax to the main form.
  calc::recalc_all(q);
  EXPECT_EQ(calc::Lines::main_form(q).amount(forms::form540::kEarlyDistributionTax), 7500);
  EXPECT_EQ(again.amount(business, depreciation_adjustment::kDepreciationSubtraction), 174900);
}

}  // namespace
