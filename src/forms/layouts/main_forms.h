// Line indexes of the main forms that code names, and their fixed bindings, written from the
// forms' sources into generated/form_lines.h. Form 540 lays its lines out over the whole
// main-form record; Forms 540A, 540EZ and 540NR keep the lines they have in common with Form 540
// (names, filing status, exemptions, the tax, the payments and everything after them) in its
// places, so that code reading the main form's tax or payments finds them whichever main form
// the return has.
#pragma once

#include "generated/form_lines.h"

namespace forms {

// Size of the main-form record that every main form lays its lines out over.
constexpr int kMainFormRecordBytes = form540::kDataSize;

namespace form540 {
// Three credit slots of name, credit code and amount, one after the other; Form 540NR has
// them too.
constexpr int kCreditSlotLines = 3;
constexpr int kCreditSlots = (kFurtherCredits - kFirstCreditSlot) / kCreditSlotLines;
}  // namespace form540

}  // namespace forms
