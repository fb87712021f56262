// The sizes the help viewer is built for, shared with the data compiler, which refuses a help
// source that would not fit them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace help {

// An indexed help file begins with one offset for each form number 1 to 33.
constexpr int kIndexedTopics = 33;
// Page marks 0 to 24; a help text's page follows the page of the form it explains.
constexpr int kPageMarks = 25;
// The window: rows 3 to 22, text from column 24 up to column 79, inside the frame.
constexpr int kWindowLines = 20;
constexpr int kWindowColumns = 56;
// The text buffer. It holds the longest topic with room to spare, and the audit report of a
// return with every check failing; a longer text is cut after its last whole line that fits, and
// a notice says so.
constexpr size_t kTextCapacity = 48 * 1024;

// Bytes of a help text.
constexpr uint8_t kPageMark = '^';
constexpr uint8_t kEndMark = '~';
constexpr uint8_t kEndOfLine = 255;
constexpr uint8_t kRepeat = 242;
constexpr uint8_t kColourSwitch = 2;

}  // namespace help
