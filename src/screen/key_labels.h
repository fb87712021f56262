// The key bar's labels by number: the number a screen gives a function key's slot, and the
// place of the label's text in the key bar's table.
#pragma once

namespace screen {

enum KeyLabel : int {
  kLabelNone = 0,  // six blanks
  kLabelHelp = 1,
  kLabelGo = 2,
  kLabelChgDir = 3,
  kLabelReturn = 4,
  kLabelSave = 5,
  kLabelForms = 6,
  kLabelSupp = 7,
  kLabelRecalc = 8,
  kLabelMenu = 9,
  kLabelOverride = 10,
  kLabelYes = 11,
  kLabelNo = 12,
  kLabelAll = 13,
  kLabelClearMemory = 14,
  kLabelColour = 15,
  kLabelMono = 16,
  kLabelMemoryMinus = 17,
  kLabelRecallMemory = 18,
  kLabelSaveResult = 19,
  kLabelNoSave = 20,
  kLabelPrintText = 21,  // "Print " of the help and the audit report
  kLabelPrime = 22,
  kLabelView = 23,
  kLabelPrint = 24,  // "Print " of the form screen
  kLabelSaveFile = 25,
  kLabelDeleteLine = 26,
  kLabelInsertLine = 27,
  kLabelCodes = 28,
  kLabelLetters = 29,
  kLabelSort = 30,
  kLabelAbort = 31,
  kLabelBlank = 32,  // a single blank
};
constexpr int kLabelCount = 33;

}  // namespace screen
