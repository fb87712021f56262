// Line indexes that code names on Form 540EZ, Form 540NR and the small forms that feed the main
// form, and the fixed bindings of those that have one. Form 540EZ and Form 540NR lay their lines
// over the main-form record in the places Form 540 gives the same lines, so that code reading
// the return's names, filing status, tax or payments finds them whichever main form it has;
// their lines without a Form 540 counterpart live past the end of Form 540's lines.
#pragma once

#include <span>

#include "forms/layouts.h"

namespace forms {

std::span<const LineBinding> form540ez_binding();
std::span<const LineBinding> form540nr_binding();
std::span<const LineBinding> dependents_binding();
std::span<const LineBinding> estimated_payments_binding();
std::span<const LineBinding> excess_sdi_binding();
std::span<const LineBinding> minimum_tax_540a_binding();

namespace f540ez {
// Nine eligibility questions; "Y" to each means the return may be filed on Form 540EZ.
constexpr int kFirstEligibilityAnswer = 0;
constexpr int kEligibilityAnswers = 9;
constexpr int kEligibilityResult = 9;  // protected text, filled by the computation
constexpr int kEligibilityResultWidth = 40;
constexpr int kFirstName = 10;
constexpr int kLastName = 11;
constexpr int kSsn = 12;
constexpr int kSpouseFirstName = 16;
constexpr int kSpouseLastName = 17;
constexpr int kSpouseSsn = 18;
constexpr int kAddress = 22;
constexpr int kCity = 23;
constexpr int kState = 24;
constexpr int kZip = 25;
constexpr int kNameChangedBox = 26;
constexpr int kClientInformation = 27;
constexpr int kFilingStatus = 28;
constexpr int kDependentBox = 29;
constexpr int kSpouseDependentBox = 30;
constexpr int kPersonalCount = 31;
constexpr int kDependentEarnedIncome = 32;
// The standard deduction of a filer whom someone else can claim as a dependent.
constexpr int kMinimumDeduction = 33;
constexpr int kLargerOfEarnedIncomeAndMinimum = 34;
constexpr int kBasicStandardDeduction = 35;
constexpr int kDependentStandardDeduction = 36;
constexpr int kFederalAgi = 37;
constexpr int kStandardDeduction = 38;  // guarded
constexpr int kTaxableIncome = 39;
constexpr int kTax = 40;
constexpr int kExemptionCredits = 41;
constexpr int kTaxAfterCredits = 42;  // the return's total tax
constexpr int kWithholding = 43;
constexpr int kTotalPayments = 44;
constexpr int kOverpaid = 45;
constexpr int kAmountOwed = 46;
constexpr int kFirstContribution = 47;  // limited, guarded
constexpr int kLastContribution = 56;
constexpr int kTotalContributions = 57;
constexpr int kRefundAfterContributions = 58;
constexpr int kOwedAfterContributions = 59;
constexpr int kAmountPaid = 60;
constexpr int kFormsNotMailedBox = 61;
constexpr int kFilingWorksheet = 62;
constexpr int kNotesWorksheet = 63;
constexpr int kUsePreparerConfiguration = 64;
constexpr int kPreparerCode = 65;
constexpr int kFirstPreparerText = 66;
constexpr int kLastPreparerText = 74;
constexpr int kLines = 75;
}  // namespace f540ez

namespace f540nr {
constexpr int kFirstName = 0;
constexpr int kLastName = 1;
constexpr int kSsn = 2;
constexpr int kSpouseFirstName = 6;
constexpr int kSpouseLastName = 7;
constexpr int kSpouseSsn = 8;
constexpr int kAddress = 12;
constexpr int kCity = 13;
constexpr int kState = 14;
constexpr int kZip = 15;
constexpr int kNameChangedBox = 16;
constexpr int kClientInformation = 17;
constexpr int kFilingStatus = 18;
constexpr int kSeparateSpouseName = 19;
constexpr int kQualifyingPerson = 20;
constexpr int kYearSpouseDied = 21;
constexpr int kYourSeniorBox = 22;
constexpr int kYourBlindBox = 23;
constexpr int kSpouseSeniorBox = 24;
constexpr int kSpouseBlindBox = 25;
constexpr int kDependentBox = 26;
constexpr int kDependentEarnedIncome = 27;
constexpr int kPersonalCount = 28;
constexpr int kBlindCount = 29;
constexpr int kSeniorCount = 30;
constexpr int kDependentsCount = 31;
constexpr int kFirstDependentName = 32;
constexpr int kFirstDependentRelationship = 33;
constexpr int kSecondDependentName = 34;
constexpr int kSecondDependentRelationship = 35;
constexpr int kTotalExemptionsText = 36;
constexpr int kStateWages = 37;
constexpr int kFederalAgi = 38;
constexpr int kSubtractions = 39;
constexpr int kAgiLessSubtractions = 40;
constexpr int kAdditions = 41;
constexpr int kCaliforniaAgi = 42;
constexpr int kDeduction = 43;  // guarded
constexpr int kTaxableIncome = 44;
constexpr int kCaliforniaSourceAgi = 45;
constexpr int kTaxOnIncome = 46;
constexpr int kFtb3800Tax = 47;
constexpr int kFtb3803Tax = 48;
constexpr int kTaxTableBox = 49;
constexpr int kRateScheduleBox = 50;
constexpr int kFtb3800Box = 51;
constexpr int kFtb3803Box = 52;
constexpr int kTax = 53;
constexpr int kCountedCreditsBox = 54;
constexpr int kPhaseOutBox = 55;
constexpr int kSchedulePBox = 56;
constexpr int kExemptionCredits = 57;
constexpr int kTaxLessExemptionCredits = 58;
constexpr int kCaliforniaRatio = 59;  // ten-thousandths
constexpr int kProratedTax = 60;      // guarded
constexpr int kAdditionalTaxBox = 61;
constexpr int kAdditionalTax = 62;
constexpr int kAdditionalTaxes = 63;
constexpr int kTaxWithAdditionalTaxes = 64;
constexpr int kTaxWithAdditionalTaxesCopy = 65;
constexpr int kFirstProratedCredit = 66;
constexpr int kLastProratedCredit = 68;
constexpr int kProratedCreditsText = 69;
constexpr int kProratedCredits = 70;
constexpr int kScheduleSCredit = 71;
constexpr int kCredit194 = 72;
// Three credit slots of name, credit code and amount, one after the other.
constexpr int kFirstCreditSlot = 73;
constexpr int kCreditSlotLines = 3;
constexpr int kCreditSlots = 3;
constexpr int kFurtherCredits = 82;
constexpr int kTotalCredits = 83;
constexpr int kTaxAfterCredits = 84;
constexpr int kSchedulePTax = 85;
constexpr int kOtherTax = 86;
constexpr int kEarlyDistributionTax = 87;
constexpr int kOtherTaxes = 88;
constexpr int kTotalTax = 89;
constexpr int kWithholding = 90;
constexpr int kEstimatedPayments = 91;
constexpr int kExcessSdi = 92;
constexpr int kTotalPayments = 93;
constexpr int kOverpaid = 94;
constexpr int kAppliedToEstimatedTax = 95;
constexpr int kRefund = 96;
constexpr int kAmountOwed = 97;
constexpr int kFirstContribution = 98;  // limited, guarded
constexpr int kLastContribution = 107;
constexpr int kFirstFundName = 108;
constexpr int kFirstFundAmount = 109;
constexpr int kSecondFundName = 110;
constexpr int kSecondFundAmount = 111;
constexpr int kTotalContributions = 112;
constexpr int kRefundAfterContributions = 113;
constexpr int kOwedAfterContributions = 114;
constexpr int kAmountPaid = 115;
constexpr int kPenaltyBox = 116;
constexpr int kPenalty = 117;
constexpr int kFormsNotMailedBox = 118;
constexpr int kEstimatedTaxWorksheet = 119;
constexpr int kFilingWorksheet = 120;
constexpr int kNotesWorksheet = 121;
constexpr int kUsePreparerConfiguration = 122;
constexpr int kPreparerCode = 123;
constexpr int kFirstPreparerText = 124;
constexpr int kLastPreparerText = 132;
constexpr int kLines = 133;
}  // namespace f540nr

// Dependents statement: line 2k is the name of dependent k, line 2k + 1 the relationship.
namespace f25 {
constexpr int kDependents = 15;
constexpr int kNameWidth = 20;
constexpr int kRelationshipWidth = 11;
constexpr int name_line(int k) { return 2 * k; }
constexpr int relationship_line(int k) { return 2 * k + 1; }
constexpr int kLines = 2 * kDependents;
}  // namespace f25

// Estimated tax payments: two single amounts, four installments, their total.
namespace f26 {
constexpr int kAmountA = 0;
constexpr int kAmountB = 1;
constexpr int kFirstInstallment = 2;
constexpr int kInstallments = 4;
constexpr int kTotal = 6;
constexpr int kLines = 7;
}  // namespace f26

// Excess SDI worksheet: withheld, maximum and excess for you, then for your spouse, and the
// total of the two excesses.
namespace f27 {
constexpr int kYourWithheld = 0;
constexpr int kYourMaximum = 1;
constexpr int kYourExcess = 2;
constexpr int kSpouseWithheld = 3;
constexpr int kSpouseMaximum = 4;
constexpr int kSpouseExcess = 5;
constexpr int kTotal = 6;
constexpr int kLines = 7;
}  // namespace f27

// Statement form: each of its three pages shows the title, total and name lines and 15 rows.
namespace f28 {
constexpr int kRows = 45;
constexpr int kRowsPerPage = 15;
constexpr int kLinesPerPage = 3 + 2 * kRowsPerPage;
constexpr int kTitle = 0;
constexpr int kTotal = 1;
constexpr int kName = 2;
constexpr int description_line(int row) {
  return kLinesPerPage * (row / kRowsPerPage) + 3 + 2 * (row % kRowsPerPage);
}
constexpr int amount_line(int row) { return description_line(row) + 1; }
constexpr int kLines = 3 * kLinesPerPage;
}  // namespace f28

// Form 540A minimum tax worksheet.
namespace f32 {
constexpr int kIncome = 0;
constexpr int kExemption = 1;
constexpr int kIncomeLessExemption = 2;
constexpr int kRegularTax = 3;
constexpr int kTentativeMinimumTax = 4;
constexpr int kDifference = 5;
constexpr int kCredits = 6;
constexpr int kRemainder = 7;
constexpr int kLines = 8;
}  // namespace f32

}  // namespace forms
