// The text-word dictionary: single bytes 127-174, or 175 followed by a code, stand for fixed
// words in screen texts, form texts, print files and help texts.
#pragma once

#include <cstdint>
#include <string>

namespace screen {

constexpr uint8_t kFirstWordByte = 127;
constexpr uint8_t kLastWordByte = 174;
constexpr uint8_t kWordPrefix = 175;

// The text a code stands for: the dictionary word, the empty text for 0, or the one character
// with that code when the code has no word.
std::string expand_word(uint8_t code);

// True when the code has a word of its own in the dictionary (1-45 and 127-174).
bool has_word(uint8_t code);

}  // namespace screen
