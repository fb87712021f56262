// What the import collects while it reads a federal return: the values of the federal copy being
// read, the totals per owner, the federal amounts for Schedule CA's federal column and the
// totals that single lines add up.
#pragma once

#include <array>
#include <string>

#include "calc/arithmetic.h"

namespace import {

using calc::Amount;

// The values of one federal copy, reset when the copy ends.
struct CopyValues {
  char owner = ' ';  // '1' taxpayer, '2' spouse
  std::string state_code = "  ", second_state_code = "  ";
  Amount first_state_tax = 0, first_state_wages = 0, second_state_tax = 0, second_state_wages = 0;
  std::string first_label, second_label;
  Amount first_label_amount = 0, second_label_amount = 0;
  Amount distribution = 0;
  Amount first_amount = 0, second_amount = 0;  // federal forms 70 and 71
  char flag18 = ' ', flag19 = ' ', flag20 = ' ', flag130 = ' ';
  bool schedule_c = false;  // a wage statement that is really Schedule C, line 1
};

struct OwnerTotals {
  Amount california_wages = 0, other_wages = 0, withholding = 0, sdi = 0;
  Amount distributions_a = 0, distributions_b = 0, distributions_c = 0;
  Amount distribution_limit = 0;
  bool has_limit = false;
};

struct WorkValues {
  CopyValues copy;
  Amount sdi = 0;  // collected over the wage statements, moved at each federal form 43
  std::array<OwnerTotals, 2> owners{};
  Amount gain70 = 0, loss70 = 0, gain71 = 0, loss71 = 0;
  std::array<Amount, 117> federal{};
  Amount kind_d_total = 0;
  std::string kind_e_text = std::string(15, ' ');
  Amount import_total = 0;

  OwnerTotals* owner_totals() {
    if (copy.owner == '1') return &owners[0];
    if (copy.owner == '2') return &owners[1];
    return nullptr;
  }
};

}  // namespace import
