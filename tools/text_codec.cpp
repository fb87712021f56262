// Texts of screen and form records: UTF-8 to code page 437, dictionary and repeat compression,
// and the expansion the program's drawing applies.
#include "screen/text_words.h"
#include "platform/cp437.h"
#include "tools/compiler.h"

namespace compiler {
namespace {

constexpr uint8_t kRepeat = 0xF2;
constexpr uint8_t kTerminator = 0xFF;
constexpr uint8_t kEndMark = '~';
constexpr int kMinRun = 4;      // a shorter run costs no more spelt out
constexpr int kMaxRun = 254;    // the count byte must not be the terminator 0xFF

bool is_word_byte(uint8_t b) { return b >= screen::kFirstWordByte && b <= screen::kWordPrefix; }

// A run count must not read as the end mark either.
bool usable_run(int n) { return n >= kMinRun && n <= kMaxRun && n != kEndMark; }

struct Word {
  uint8_t code;
  std::string text;
};

const std::vector<Word>& dictionary() {
  static const std::vector<Word> words = [] {
    std::vector<Word> w;
    for (int code = 1; code < 256; ++code)
      if (screen::has_word(static_cast<uint8_t>(code)))
        w.push_back({static_cast<uint8_t>(code), screen::expand_word(static_cast<uint8_t>(code))});
    return w;
  }();
  return words;
}

int word_cost(uint8_t code) { return code >= screen::kFirstWordByte ? 1 : 2; }

void put_literal(Bytes& out, uint8_t b) {
  if (b == kRepeat) {
    out.insert(out.end(), {kRepeat, 1, kRepeat});
  } else if (b == screen::kWordPrefix) {
    out.insert(out.end(), {screen::kWordPrefix, screen::kWordPrefix});
  } else {
    out.push_back(b);
  }
}

int literal_cost(uint8_t b) { return b == kRepeat ? 3 : b == screen::kWordPrefix ? 2 : 1; }

}  // namespace

Cp437Result to_cp437(std::string_view s) {
  Cp437Result r;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      r.error = "malformed UTF-8";
      return r;
    }
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
      auto cont = static_cast<unsigned char>(s[i + k]);
      if ((cont & 0xC0) != 0x80) {
        r.error = "malformed UTF-8";
        return r;
      }
      cp = (cp << 6) | (cont & 0x3F);
    }
    int b = platform::unicode_to_cp437(cp);
    if (b <= 0) {
      r.error = "character '" + std::string(s.substr(i, len)) + "' has no code page 437 byte";
      return r;
    }
    r.bytes += static_cast<char>(b);
    i += len;
  }
  return r;
}

std::string text_problem(std::string_view text, TextMode mode) {
  for (unsigned char b : text) {
    if (b == kEndMark) return "'~' would end the file";
    if (b == kTerminator) return "byte 0xFF would end the text";
    if (b >= screen::kFirstWordByte && b <= screen::kLastWordByte)
      return "character with byte " + std::to_string(b) + " reads as a dictionary word";
    if (b == screen::kWordPrefix && mode != TextMode::kWords)
      return "character with byte 175 reads as a dictionary word here";
    if (b == kRepeat && mode == TextMode::kLiteral)
      return "character with byte 242 reads as the repeat code here";
  }
  return {};
}

Bytes encode_text(std::string_view text, TextMode mode, bool keep_first_literal) {
  Bytes out;
  if (mode == TextMode::kLiteral) {
    out.assign(text.begin(), text.end());
    return out;
  }
  const size_t n = text.size();
  // Fewest stored bytes from each position to the end, and the step that achieves it:
  // 0 = literal, > 0 = run of that length, < 0 = dictionary word -(index + 1).
  std::vector<int> cost(n + 1, 0), step(n + 1, 0);
  const auto& words = dictionary();
  for (size_t i = n; i-- > 0;) {
    auto b = static_cast<uint8_t>(text[i]);
    cost[i] = literal_cost(b) + cost[i + 1];
    step[i] = 0;
    if (keep_first_literal && i == 0) continue;
    size_t run = 1;
    while (i + run < n && text[i + run] == text[i]) ++run;
    for (size_t len = kMinRun; len <= run; ++len) {
      if (!usable_run(static_cast<int>(len))) continue;
      if (3 + cost[i + len] < cost[i]) {
        cost[i] = 3 + cost[i + len];
        step[i] = static_cast<int>(len);
      }
    }
    if (mode != TextMode::kWords) continue;
    for (size_t w = 0; w < words.size(); ++w) {
      const std::string& t = words[w].text;
      if (t.empty() || text.compare(i, t.size(), t) != 0) continue;
      int c = word_cost(words[w].code) + cost[i + t.size()];
      if (c < cost[i]) {
        cost[i] = c;
        step[i] = -static_cast<int>(w) - 1;
      }
    }
  }
  for (size_t i = 0; i < n;) {
    if (step[i] == 0) {
      put_literal(out, static_cast<uint8_t>(text[i]));
      ++i;
    } else if (step[i] > 0) {
      out.insert(out.end(), {kRepeat, static_cast<uint8_t>(step[i]), static_cast<uint8_t>(text[i])});
      i += step[i];
    } else {
      const Word& w = words[-step[i] - 1];
      if (w.code < screen::kFirstWordByte) out.push_back(screen::kWordPrefix);
      out.push_back(w.code);
      i += w.text.size();
    }
  }
  return out;
}

std::string decode_text(const Bytes& s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    uint8_t b = s[i];
    if (b == kRepeat && i + 2 < s.size()) {
      out.append(s[i + 1], static_cast<char>(s[i + 2]));
      i += 3;
    } else if (is_word_byte(b)) {
      uint8_t code = b;
      if (b == screen::kWordPrefix) code = i + 1 < s.size() ? s[++i] : 0;
      out += screen::expand_word(code);
      ++i;
    } else {
      out += static_cast<char>(b);
      ++i;
    }
  }
  return out;
}

}  // namespace compiler
