#include "cli/text_codec.h"

#include "platform/cp437.h"

namespace cli {
std::string utf8_of_cp437(const std::string& text) {
  std::string out;
  for (char c : text) {
    uint8_t b = static_cast<uint8_t>(c);
    // Plain ASCII stays itself (the code page's glyphs for control bytes are for the screen).
    platform::append_utf8(out, b < 0x80 ? char32_t{b} : platform::cp437_to_unicode(b));
  }
  return out;
}

std::optional<std::string> cp437_of_utf8(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    uint8_t lead = static_cast<uint8_t>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) return std::nullopt;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      uint8_t b = static_cast<uint8_t>(text[i + static_cast<size_t>(k)]);
      if ((b & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    int byte = platform::unicode_to_cp437(c);
    if (byte < 0) return std::nullopt;
    out += static_cast<char>(byte);
  }
  return out;
}

}  // namespace cli
