// Line indexes of the main forms that code names, and their fixed bindings. Form 540 lays its
// lines out over the whole main-form record; Form 540A keeps the lines it has in common with
// Form 540 (names, filing status, exemptions, the tax, the payments and everything after them)
// in the same places, so that code reading the main form's tax or payments finds them whichever
// main form the return has.
#pragma once

#include <span>

#include "forms/layouts.h"

namespace forms {

// Size of the main-form record that every main form lays its lines out over.
constexpr int kMainFormRecordBytes = 1136;

std::span<const LineBinding> form540_binding();
std::span<const LineBinding> form540a_binding();

namespace f540 {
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
constexpr int kNoFederalReturnBox = 16;
constexpr int kNameChangedBox = 17;
constexpr int kClientInformation = 18;
constexpr int kFilingStatus = 19;
constexpr int kSeparateSpouseName = 20;
constexpr int kQualifyingPerson = 21;
constexpr int kYearSpouseDied = 22;
constexpr int kYourSeniorBox = 23;
constexpr int kYourBlindBox = 24;
constexpr int kSpouseSeniorBox = 25;
constexpr int kSpouseBlindBox = 26;
constexpr int kDependentBox = 27;
constexpr int kDependentEarnedIncome = 28;
constexpr int kPersonalCount = 29;
constexpr int kBlindCount = 30;
constexpr int kSeniorCount = 31;
constexpr int kDependentsCount = 32;
constexpr int kFirstDependentName = 33;
constexpr int kFirstDependentRelationship = 34;
constexpr int kSecondDependentName = 35;
constexpr int kSecondDependentRelationship = 36;
constexpr int kTotalExemptionsText = 37;
constexpr int kStateWages = 38;
constexpr int kFederalAgi = 39;
constexpr int kSubtractions = 40;
constexpr int kAgiLessSubtractions = 41;
constexpr int kAdditions = 42;
constexpr int kCaliforniaAgi = 43;
constexpr int kDeduction = 44;
constexpr int kTaxableIncome = 45;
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
constexpr int kFirstAdditionalTaxBox = 59;
constexpr int kFirstAdditionalTax = 60;
constexpr int kSecondAdditionalTaxBox = 61;
constexpr int kSecondAdditionalTax = 62;
constexpr int kAdditionalTaxes = 63;
constexpr int kTaxWithAdditionalTaxes = 64;
constexpr int kTaxWithAdditionalTaxesCopy = 65;
constexpr int kScheduleSCredit = 66;
constexpr int kCredit194 = 67;
// Three credit slots of name, credit code and amount, one after the other.
constexpr int kFirstCreditSlot = 68;
constexpr int kCreditSlotLines = 3;
constexpr int kCreditSlots = 3;
constexpr int kFurtherCredits = 77;
constexpr int kTotalCredits = 78;
constexpr int kTaxAfterCredits = 79;
constexpr int kSchedulePTax = 80;
constexpr int kOtherTax = 81;
constexpr int kEarlyDistributionTax = 82;
constexpr int kOtherTaxes = 83;
constexpr int kTotalTax = 84;
constexpr int kWithholding = 85;
constexpr int kEstimatedPayments = 86;
constexpr int kExcessSdi = 87;
constexpr int kTotalPayments = 88;
constexpr int kOverpaid = 89;
constexpr int kAppliedToEstimatedTax = 90;
constexpr int kRefund = 91;
constexpr int kAmountOwed = 92;
constexpr int kFirstContribution = 93;  // line 47, limited
constexpr int kLastContribution = 102;  // line 56
constexpr int kFirstFundName = 103;     // line 57
constexpr int kFirstFundAmount = 104;
constexpr int kSecondFundName = 105;    // line 58
constexpr int kSecondFundAmount = 106;
constexpr int kTotalContributions = 107;
constexpr int kRefundAfterContributions = 108;
constexpr int kOwedAfterContributions = 109;
constexpr int kAmountPaid = 110;
constexpr int kPenaltyBox = 111;
constexpr int kPenalty = 112;
constexpr int kFormsNotMailedBox = 113;
constexpr int kEstimatedTaxWorksheet = 114;
constexpr int kFilingWorksheet = 115;
constexpr int kNotesWorksheet = 116;
constexpr int kUsePreparerConfiguration = 117;
constexpr int kPreparerCode = 118;
constexpr int kFirstPreparerText = 119;  // nine texts: name ... telephone
constexpr int kLastPreparerText = 127;
constexpr int kLines = 128;
}  // namespace f540

namespace f540a {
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
constexpr int kFederalAgi = 37;
constexpr int kFirstAdjustment = 38;
constexpr int kLastAdjustment = 43;
constexpr int kTotalAdjustments = 44;
constexpr int kAgi = 45;
constexpr int kStandardDeduction = 46;
constexpr int kItemizedDeductions = 47;
constexpr int kItemizedSubtracted = 48;
constexpr int kItemizedRemaining = 49;
constexpr int kDeduction = 50;
constexpr int kTaxableIncome = 51;
constexpr int kTax = 52;
constexpr int kExemptionCredits = 53;
constexpr int kTaxAfterCredits = 54;
constexpr int kWithholding = 55;
constexpr int kEstimatedPayments = 56;
constexpr int kTotalPayments = 57;
constexpr int kOverpaid = 58;
constexpr int kAppliedToEstimatedTax = 59;
constexpr int kRefund = 60;
constexpr int kAmountOwed = 61;
constexpr int kFirstContribution = 62;  // limited
constexpr int kLastContribution = 71;
constexpr int kFirstFundName = 72;
constexpr int kFirstFundAmount = 73;
constexpr int kSecondFundName = 74;
constexpr int kSecondFundAmount = 75;
constexpr int kTotalContributions = 76;
constexpr int kRefundAfterContributions = 77;
constexpr int kOwedAfterContributions = 78;
constexpr int kPenaltyBox = 79;
constexpr int kPenalty = 80;
constexpr int kEstimatedTaxWorksheet = 81;
constexpr int kFilingWorksheet = 82;
constexpr int kNotesWorksheet = 83;
constexpr int kUsePreparerConfiguration = 84;
constexpr int kPreparerCode = 85;
constexpr int kFirstPreparerText = 86;
constexpr int kLastPreparerText = 94;
constexpr int kLines = 95;
}  // namespace f540a

}  // namespace forms
