// Each message name stands for its text in the message table, severity digit first.
#include <gtest/gtest.h>

#include "screen/screen.h"

namespace {

using screen::Msg;

// Looks up the text for each listed message name and compares it with a literal written out here.
// Because the expected texts are spelled out rather than taken from the table under test, a text
// that moves to another name, or changes by a single character, shows up as a failure. The rows
// are independent of each other, so their order does not matter.
TEST(MessageNames, NameTheirTexts) {
  // Only the names listed here are checked, so a new message needs its own row, and a reworded one
  // needs its literal changed as well.
  struct Case {
    Msg message;
    // The whole stored string, with the severity digit run straight into the words. "120K of free
    // space needed on temp work drive" is therefore severity 1 followed by "20K of free space...",
    // not 120K, and "0DCNs on Form 8453..." is severity 0 followed by "DCNs". The kBlank row is
    // the exception: a single blank with no digit, which leaves an empty string once the first
    // character is skipped.
    const char* text;
  } cases[] = {
      {Msg::kProgramDiskMissing, "2Program disk not in B: or not installed"},
      {Msg::kInvalidTempDrive, "1Invalid drive for temp work file"},
      {Msg::kInvalidValue, "1Invalid value"},
      {Msg::kTempSpaceNeeded, "120K of free space needed on temp work drive"},
      {Msg::kNotEnoughMemory, "2Not enough memory"},
      {Msg::kDisketteError, "1Diskette error (probably full)"},
      {Msg::kInvalidFilename, "1Invalid filename"},
      {Msg::kTempDriveNotReady, "1Drive for temp work disk not ready"},
      {Msg::kSameToAndFromDrive, "1TO drive cannot be same as FROM drive"},
      {Msg::kCantDeleteMainForm, "1Can't delete main form"},
      {Msg::kDiskDriveError, "1Disk drive error"},
      {Msg::kCantWriteReturn, "1Can't write tax return to disk"},
      {Msg::kLoadReturnFirst, "1First load a tax return into memory"},
      {Msg::kNoReturnsFound, "1No tax returns found on data drive/path"},
      {Msg::kPrinterNotReady, "2Printer not ready. Correct and press any key."},
      {Msg::kNoSupportingDetail, "1No supporting detail for this line"},
      {Msg::kCantSupportMoreForms, "1Can't support any more forms"},
      {Msg::kProgramNotFound, "1Program not found."},
      {Msg::kCantChangeHpCodes, "1Can't change control codes on HP printer"},
      {Msg::kTempStorageError, "1Error with temp storage file"},
      {Msg::kCantChainMoreForms, "1Can't chain any more forms to this form"},
      {Msg::kNotFilingJoint, "1Not filing joint return"},
      {Msg::kMaxCopiesInUse, "1Max number of copies in use"},
      {Msg::kStartFromMainMenu, "2Must start a new return from the main menu"},
      {Msg::kInvalidDrivePath, "1Drive and/or path invalid."},
      {Msg::kUseF6OnLine, "2Must access this form using F6 on specific line"},
      {Msg::kMaxReturnsListed, "1Max number of returns listed"},
      {Msg::kCantAttachToReturn, "1Supporting form cannot attach to this tax return"},
      {Msg::kErrorLoadingReturn, "1Error loading tax return"},
      {Msg::kSupportingFormPresent, "1Entry not permitted. Supporting form present."},
      {Msg::kFormNotAvailable, "2Form not available in this Velkor version."},
      {Msg::kBadDate, "2Bad date format. Enter as MM-DD-YY (04/15/94)"},
      {Msg::kPrintDriverNotFound, "1Can't find print driver (.DRV)"},
      {Msg::kNoMemoryToConvert, "1Not enough memory to convert w/i Velkor."},
      {Msg::kConversionNotFound, "1Conversion program not found."},
      {Msg::kDateFrom1994, "2Date must be 01-01-94 or later"},
      {Msg::kDateFrom1995, "2Date must be 01-01-95 or later"},
      {Msg::kCantOpenTaxFile, "1Can't open tax file"},
      {Msg::kCantCreateTaxFile, "1Can't create tax file"},
      {Msg::kPrintFileNotFound, "1Print file for form not found"},
      {Msg::kPlexidraftNotInstalled, "1Plexidraft Software not installed"},
      {Msg::kCalculatorOverflow, "1Calculator result exceeds Velkor limits"},
      {Msg::kCreateLetterFirst, "1Letter must first be created"},
      {Msg::kNoMemoryForNelco, "1Not enough memory to link to NELCO"},
      {Msg::kEfileNotInstalled, "1Electronic Filing not installed"},
      {Msg::kNelcoNotInstalled, "1Nelco Direct Entry not installed"},
      {Msg::kForm1040PcNotInstalled, "1Form 1040PC not installed"},
      {Msg::kDcnsUpdated, "0DCNs on Form 8453 were updated..."},
      {Msg::kInstallHelpFile, "1Help file must be installed on hard drive"},
      {Msg::kNoHelpForTopic, "1Help not available for this topic"},
      {Msg::kEndNotAfterBeginning, "1Ending date must be after beginning date"},
      {Msg::kPrintFieldOverflow, "1Print field(s) overflowed - you MUST round!"},
      {Msg::kOptionsDefaulted, "0System options have been set to defaults"},
      {Msg::kSelectNelcoOrTaxLink, "1Use Sys Config (#4) to select Nelco or TaxLink"},
      {Msg::kNoBlankLinesBelow, "1Can't insert...no blank lines below cursor."},
      {Msg::kBadMonthYearDate, "2Bad date format. Enter as MM-YY (03/94)"},
      {Msg::kBlank, " "},
  };
  // EXPECT_STREQ compares characters, not pointers, so a wrong severity digit fails just as a
  // wrong word does. As an EXPECT it lets the loop run on after a mismatch, and one run reports
  // all the rows that differ. The message's number is printed with each failure to tell which row
  // it was.
  for (const Case& c : cases) EXPECT_STREQ(screen::message_text(c.message), c.text) << static_cast<int>(c.message);
}

}  // namespace
