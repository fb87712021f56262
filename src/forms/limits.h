// The limits of the form engine that the data compiler holds the sources to as well.
#pragma once

namespace forms {

constexpr int kFormNumbers = 34;  // 0 (the screen set) to 33
constexpr int kLastForm = 32;     // the form list gives forms 1 to 32; form 33 stays empty
// Forms 1 to 4 are the main forms; every later form of the form list is a supporting form.
constexpr int kFirstSupportingForm = 5;
// The form definition file starts with the offsets of forms 1 to 33.
constexpr int kDefinitionSlots = 33;

// The line flags keep an attached copy's index in 7 bits (bit 7 is the override bit) and the
// return file stores that byte, so a return holds at most 128 copies, indexes 0 to 127.
constexpr int kMaxCopies = 128;

}  // namespace forms
