// Code page 437, the PC's character set, and Unicode.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The Unicode character shown for a CP437 byte. Control bytes 1-31 map to the PC's glyphs
// (smileys, arrows, ...); 0 shows as a blank.
char32_t cp437_to_unicode(uint8_t byte);

// The CP437 byte for a Unicode character, or -1 when the code page has none.
int unicode_to_cp437(char32_t ch);

// Appends a Unicode character to out as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace platform
