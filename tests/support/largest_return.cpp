#include "support/largest_return.h"

#include "calc/recalc.h"
#include "calc/record_lines.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "support/fill_form.h"

namespace testing_support {
namespace {

constexpr int kBusinesses = 4;

}  // namespace

LargestReturn::LargestReturn() {
  Program& p = fx.p();
  fill_loaded_form(p, 12345);
  p.forms.main_record[forms::fixed_binding(1)[forms::form540::kFilingStatus].offset] = '2';
  for (int form : {25, 26, 27}) {
    int c = forms::add_copy_by_reference(p, form);
    fx.open_copy(c);
    fill_loaded_form(p, 2500);
    forms::load_form(p, 1);
  }
  // The worksheets: next year's estimates, early distributions up to their limit, and
  // businesses whose depreciation assets take all the copies that form allows.
  int estimate = forms::add_copy_by_reference(p, forms::kEstimateWorksheet);
  fx.open_copy(estimate);
  fill_loaded_form(p, 4000);
  forms::load_form(p, 1);
  for (int k = 0; k < p.form_table[forms::kEarlyDistribution].max_copies; ++k) {
    int c = forms::add_copy_by_reference(p, forms::kEarlyDistribution);
    fx.open_copy(c);
    fill_loaded_form(p, 3000 + k);
    forms::load_form(p, 1);
  }
  int businesses[kBusinesses];
  for (int& b : businesses) {
    calc::load_copy(p, 0);
    b = forms::find_attachment(p, forms::kDepreciationAdjustment).parent_form != 0
            ? forms::add_copy_by_reference(p, forms::kDepreciationAdjustment)
            : forms::add_copy(p, forms::kDepreciationAdjustment, 0, forms::form540::kSubtractions);
    fx.open_copy(b);
    fill_loaded_form(p, 200000);
  }
  for (int k = 0; k < p.form_table[forms::kDepreciationAsset].max_copies; ++k) {
    calc::load_copy(p, businesses[k % kBusinesses]);
    int c = forms::add_copy(p, forms::kDepreciationAsset, businesses[k % kBusinesses], forms::depreciation_adjustment::kAssets);
    fx.open_copy(c);
    fill_loaded_form(p, 1000000 + k);
    calc::Lines asset = calc::Lines::loaded(p);
    asset.set_text(forms::depreciation_asset::kInService, "06/15/88");
    asset.set_count(forms::depreciation_asset::kMethod, static_cast<int16_t>(1 + k % 7));
    asset.set_text(forms::depreciation_asset::kRecoveryPeriod, k % 2 ? "27.5" : "7");
  }
  forms::load_form(p, 1);
  int limit = p.form_table[28].max_copies;
  for (int k = 0; k < limit && p.forms.last_copy < forms::kMaxCopies - 1; ++k) {
    int c = forms::add_copy(p, 28, 0, forms::form540::kWithholding);
    fx.open_copy(c);
    fill_loaded_form(p, 100 + k);
    forms::load_form(p, 1);
  }
  calc::load_copy(p, 0);
}

}  // namespace testing_support
