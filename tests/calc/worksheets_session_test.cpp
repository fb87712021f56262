// The worksheets as a preparer reaches them through the keys: the early distribution tax from
// Form 540 line 36, an empty copy left behind going away, and a depreciation asset added with
// F6 to a business's worksheet, its depreciation shown on the asset and on the business.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "platform/keys.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace early_distribution = forms::early_distribution;
namespace depreciation_adjustment = forms::depreciation_adjustment;
namespace depreciation_asset = forms::depreciation_asset;
namespace form540 = forms::form540;

std::string shown(const Session& s, int form, int line, int width) {
  auto [row, col] = s.line_position(form, line);
  return s.text(row, col, col + width - 1);
}

// Types each text on its line of a form loop just started on a copy of the form.
void fill_in(Session& s, int form, const std::vector<std::pair<int, std::string>>& entries) {
  for (const auto& [line, text] : entries) {
    s.press({key::kAlt1});
    s.press(s.keys_to_line(form, line));
    s.type(text);
    s.press({key::kTab});
  }
}

TEST(WorksheetsSession, EarlyDistributionTaxReachesLine36AndAnEmptyCopyGoes) {
  Session s;
  s.start();
  s.press({'1', '1'});
  s.press(s.keys_to_line(forms::kForm540, form540::kEarlyDistributionTax));
  s.press({key::kF6, key::kEnter});  // the one "New Copy" row
  ASSERT_TRUE(s.screen_contains("TAX ON EARLY DISTRIBUTIONS")) << s.dump();
  fill_in(s, forms::kEarlyDistribution, {{early_distribution::kOwner, "2"}, {early_distribution::kDistribution, "10000"}});
  EXPECT_EQ(shown(s, forms::kEarlyDistribution, early_distribution::kTax, 12), "      250.00") << s.dump();
  EXPECT_EQ(shown(s, forms::kEarlyDistribution, early_distribution::kExceptionCode, 2), "__");
  s.press({key::kEsc, key::kEsc});  // the copy, then the list of copies
  EXPECT_EQ(shown(s, forms::kForm540, form540::kEarlyDistributionTax, 12), "      250.00") << s.dump();

  // A second copy opened and left empty is gone once the main form is back.
  s.press({key::kF6});
  EXPECT_TRUE(s.screen_contains("SPOUSE")) << s.dump();
  s.press({key::kDown, key::kEnter, key::kEsc, key::kEsc});
  Program& p = s.program();
  EXPECT_EQ(p.form_table[forms::kEarlyDistribution].copies_in_use, 1);
  EXPECT_EQ(shown(s, forms::kForm540, form540::kEarlyDistributionTax, 12), "      250.00") << s.dump();
  s.finish();
}

TEST(WorksheetsSession, AnAssetAddedToABusinessShowsItsDepreciationOnBoth) {
  Session s;
  s.start();
  s.press({'1', '1'});
  // A business worksheet hung on the return, reached with Alt-R like any copy.
  Program& p = s.program();
  forms::Attachment at = forms::find_attachment(p, forms::kDepreciationAdjustment);
  if (at.parent_form != 0) forms::add_copy_by_reference(p, forms::kDepreciationAdjustment);
  else forms::add_copy(p, forms::kDepreciationAdjustment, 0, form540::kSubtractions);
  // The copies list shows the copies by form number: the business follows the forms before it.
  s.press({key::kAltR});
  for (int c = 0; c <= p.forms.last_copy; ++c)
    if (p.forms.copies[c].form != 0 && p.forms.copies[c].form < forms::kDepreciationAdjustment) s.press({key::kDown});
  s.press({key::kEnter});
  ASSERT_TRUE(s.screen_contains("DEPRECIATION AND AMORTIZATION ADJUSTMENTS")) << s.dump();
  fill_in(s, forms::kDepreciationAdjustment, {{depreciation_adjustment::kBusiness, "Print shop"}, {depreciation_adjustment::kFederalDepreciation, "1500"}});

  s.press({key::kAlt1});
  s.press(s.keys_to_line(forms::kDepreciationAdjustment, depreciation_adjustment::kAssets));
  s.press({key::kF6, key::kEnter});
  ASSERT_TRUE(s.screen_contains("DEPRECIATION OR AMORTIZATION OF ONE ASSET")) << s.dump();
  fill_in(s, forms::kDepreciationAsset,
          {{depreciation_asset::kDescription, "Press"}, {depreciation_asset::kInService, "061592"}, {depreciation_asset::kCost, "10000"},
           {depreciation_asset::kMethod, "2"}, {depreciation_asset::kRecoveryPeriod, "5"}});
  EXPECT_EQ(shown(s, forms::kDepreciationAsset, depreciation_asset::kMethodText, 7), "200DBHY") << s.dump();
  EXPECT_EQ(shown(s, forms::kDepreciationAsset, depreciation_asset::kRate, 6), " 19.20") << s.dump();
  EXPECT_EQ(shown(s, forms::kDepreciationAsset, depreciation_asset::kDepreciation, 12), "     1920.00") << s.dump();

  s.press({key::kEsc, key::kEsc});
  ASSERT_TRUE(s.screen_contains("DEPRECIATION AND AMORTIZATION ADJUSTMENTS")) << s.dump();
  EXPECT_EQ(shown(s, forms::kDepreciationAdjustment, depreciation_adjustment::kAssets, 2), " 1") << s.dump();
  EXPECT_EQ(shown(s, forms::kDepreciationAdjustment, depreciation_adjustment::kLaterDepreciation, 12), "     1920.00") << s.dump();
  EXPECT_EQ(shown(s, forms::kDepreciationAdjustment, depreciation_adjustment::kDepreciationSubtraction, 12), "      420.00") << s.dump();
  // The asset's row in the list of the business's assets carries its description.
  s.press({key::kF6});
  EXPECT_TRUE(s.screen_contains("Press")) << s.dump();
  s.press({key::kEsc, key::kAlt1 + 1});
  EXPECT_EQ(shown(s, forms::kDepreciationAdjustment, depreciation_adjustment::kBusinessSubtraction, 12), "      420.00") << s.dump();
  s.finish();
}

}  // namespace
