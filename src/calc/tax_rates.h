// The 1994 California tax: the rate schedules with the tax-table rule below $50,000.00, the
// standard deduction, and the figures that depend on the filing status alone.
//
// Filing status is the main form's digit: '1' single, '2' married filing jointly, '3' married
// filing separately, '4' head of household, '5' qualifying widow(er). Entry checks keep it in
// that range; what each function does with any other character is said at the function.
#pragma once

#include <cstdint>

#include "calc/arithmetic.h"

namespace calc {

// The top of the tax table: taxable incomes up to $50,000.00 are taxed by the table.
inline constexpr Amount kTaxTableLimit = 5000000;

// Tax on a taxable income. Up to $50,000.00 the tax table applies: the income is taken at the
// middle of its $100.00 bracket and the result is in whole dollars whatever the rounding option
// says; above, the rounding option decides. Any other status is taxed as single.
Amount tax_on(Amount taxable_income, char filing_status, char rounding);

// $2,431.00 or $4,862.00 by filing status; for someone another taxpayer can claim as a dependent
// (dependent_box 'X') the larger of earned income and $600.00, capped at that amount. Any other
// status gets the single amount.
Amount standard_deduction(char filing_status, char dependent_box, Amount earned_income);

// 2 personal exemptions for married filing jointly and qualifying widow(er), 1 for the rest.
int16_t personal_exemption_count(char filing_status);

// Federal AGI above which itemized deductions are limited and exemption credits phase out:
// $107,464.00 single and married filing separately, $161,196.00 head of household, $214,929.00
// for the rest.
Amount agi_threshold(char filing_status);

// The exemption of the alternative minimum tax: $40,000.00 married filing jointly and qualifying
// widow(er), $20,000.00 married filing separately, $30,000.00 for the rest.
Amount minimum_tax_exemption(char filing_status);
// The amount for a joint or surviving spouse's return ("2", "5"), for married filing separately
// ("3"), or for any other filing status.
Amount by_filing_status(char filing_status, Amount joint, Amount separate, Amount other);

// Each exemption is worth a $65.00 credit.
constexpr Amount kExemptionCredit = 6500;
inline Amount exemption_credits(int total_exemptions) { return total_exemptions * kExemptionCredit; }

}  // namespace calc
