#include "platform/key_decoder.h"

#include <algorithm>
#include <vector>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace platform {
namespace {

constexpr uint8_t kEscByte = 0x1B;

// Modifier bits as xterm numbers them (its modifier parameter is 1 + these bits); Meta counts
// as Alt, since terminals that send it mean the same key.
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;

// What a sequence names before its modifiers are applied.
struct Base {
  enum Kind { kFunction, kCursor, kPlain } kind;
  int code;       // kFunction: the key number 1-12; otherwise the unmodified key code
  int ctrl_code;  // kCursor: the code with Ctrl held, 0 when the PC has none worth giving
};

constexpr Base fn(int n) { return {Base::kFunction, n, 0}; }
constexpr Base cursor(int code, int ctrl_code = 0) { return {Base::kCursor, code, ctrl_code}; }
constexpr Base plain(int code) { return {Base::kPlain, code, 0}; }

constexpr Base kHomeKey = cursor(key::kHome, key::kCtrlHome);
constexpr Base kEndKey = cursor(key::kEnd, key::kCtrlEnd);
constexpr Base kUpKey = cursor(key::kUp);
constexpr Base kDownKey = cursor(key::kDown);
constexpr Base kLeftKey = cursor(key::kLeft, key::kCtrlLeft);
constexpr Base kRightKey = cursor(key::kRight, key::kCtrlRight);
constexpr Base kPgUpKey = cursor(key::kPgUp, key::kCtrlPgUp);
constexpr Base kPgDnKey = cursor(key::kPgDn, key::kCtrlPgDn);
constexpr Base kInsKey = cursor(key::kIns);
constexpr Base kDelKey = cursor(key::kDel);

// Sequences told apart by their final byte. The introducer is '[' (CSI), 'O' (SS3) or 'L' for
// the Linux console's "Esc [ [" function keys. Some carry a modifier in the final byte itself.
struct FinalKey {
  char intro;
  char final;
  int mods;
  Base base;
};

constexpr FinalKey kFinalKeys[] = {
    // Cursor keys, in normal and in application cursor mode.
    {'[', 'A', 0, kUpKey}, {'[', 'B', 0, kDownKey}, {'[', 'C', 0, kRightKey},
    {'[', 'D', 0, kLeftKey}, {'[', 'H', 0, kHomeKey}, {'[', 'F', 0, kEndKey},
    {'O', 'A', 0, kUpKey}, {'O', 'B', 0, kDownKey}, {'O', 'C', 0, kRightKey},
    {'O', 'D', 0, kLeftKey}, {'O', 'H', 0, kHomeKey}, {'O', 'F', 0, kEndKey},
    {'[', 'Z', 0, plain(key::kShiftTab)},
    // xterm F1-F4; with modifiers they come as CSI 1;m P .. S.
    {'O', 'P', 0, fn(1)}, {'O', 'Q', 0, fn(2)}, {'O', 'R', 0, fn(3)}, {'O', 'S', 0, fn(4)},
    {'[', 'P', 0, fn(1)}, {'[', 'Q', 0, fn(2)}, {'[', 'R', 0, fn(3)}, {'[', 'S', 0, fn(4)},
    // Linux console F1-F5.
    {'L', 'A', 0, fn(1)}, {'L', 'B', 0, fn(2)}, {'L', 'C', 0, fn(3)}, {'L', 'D', 0, fn(4)},
    {'L', 'E', 0, fn(5)},
    // rxvt: Shift-arrows as CSI a-d, Ctrl-arrows as SS3 a-d.
    {'[', 'a', kShift, kUpKey}, {'[', 'b', kShift, kDownKey}, {'[', 'c', kShift, kRightKey},
    {'[', 'd', kShift, kLeftKey}, {'O', 'a', kCtrl, kUpKey}, {'O', 'b', kCtrl, kDownKey},
    {'O', 'c', kCtrl, kRightKey}, {'O', 'd', kCtrl, kLeftKey},
    // The numeric keypad in application mode types what its keys show.
    {'O', 'M', 0, plain(key::kEnter)}, {'O', 'j', 0, plain('*')}, {'O', 'k', 0, plain('+')},
    {'O', 'l', 0, plain(',')}, {'O', 'm', 0, plain('-')}, {'O', 'n', 0, plain('.')},
    {'O', 'o', 0, plain('/')}, {'O', 'p', 0, plain('0')}, {'O', 'q', 0, plain('1')},
    {'O', 'r', 0, plain('2')}, {'O', 's', 0, plain('3')}, {'O', 't', 0, plain('4')},
    {'O', 'u', 0, plain('5')}, {'O', 'v', 0, plain('6')}, {'O', 'w', 0, plain('7')},
    {'O', 'x', 0, plain('8')}, {'O', 'y', 0, plain('9')},
};

// "CSI n ~" sequences (VT220 style, used by xterm, the Linux console and rxvt) by number.
struct NumberKey {
  int number;
  Base base;
};

constexpr NumberKey kNumberKeys[] = {
    {1, kHomeKey}, {2, kInsKey},  {3, kDelKey},  {4, kEndKey},  {5, kPgUpKey}, {6, kPgDnKey},
    {7, kHomeKey}, {8, kEndKey},  {11, fn(1)},   {12, fn(2)},   {13, fn(3)},   {14, fn(4)},
    {15, fn(5)},   {17, fn(6)},   {18, fn(7)},   {19, fn(8)},   {20, fn(9)},   {21, fn(10)},
    {23, fn(11)},  {24, fn(12)},
};

// rxvt puts the modifiers of a numbered key in its final byte instead of '~'.
struct NumberFinal {
  char final;
  int mods;
};

constexpr NumberFinal kNumberFinals[] = {{'~', 0}, {'$', kShift}, {'^', kCtrl}, {'@', kCtrl | kShift}};

// The key code for a base key with modifiers, or 0 when the combination is not passed on.
// Modifiers the PC keyboard reports the same as the bare key (Shift on the cursor keys) are
// dropped; combinations whose PC codes would collide with other keys are not delivered.
int apply_modifiers(const Base& base, int mods) {
  if (mods & kMeta) mods = (mods & ~kMeta) | kAlt;
  switch (base.kind) {
    case Base::kFunction:
      if (base.code <= 10) {
        if (mods & kAlt) return key::kAltF1 + base.code - 1;  // scan codes 104-113
        if (mods & kCtrl) return 215 + base.code;              // scan codes 94-103
        if (mods & kShift) return 205 + base.code;             // scan codes 84-93
        return key::function_key(base.code);
      }
      // F11 and F12 with Ctrl or Alt have scan codes 137-140, the codes of Shift-Tab and
      // Alt-Q/W/E; only Shift (135, 136) is safe.
      if (mods & (kAlt | kCtrl)) return 0;
      return (base.code == 11 ? key::kF11 : key::kF12) + ((mods & kShift) ? 2 : 0);
    case Base::kCursor:
      if (mods & kAlt) return 0;
      if (mods & kCtrl) return base.ctrl_code;
      return base.code;
    case Base::kPlain:
      return (mods & ~kShift) ? 0 : base.code;
  }
  return 0;
}

// Esc followed by one of these keys is that key with Alt held.
int alt_key(uint8_t byte) {
  if (int letter = key::alt_letter(static_cast<char>(byte))) return letter;
  if (byte >= '1' && byte <= '9') return key::kAlt1 + (byte - '1');
  if (byte == '0') return key::kAlt0;
  if (byte == '-') return key::kAltMinus;
  if (byte == '=') return key::kAltEquals;
  if (byte == '\'') return key::kAltApostrophe;
  if (byte == '`') return key::kAltBackquote;
  return 0;
}

// Splits "n;m" parameter text into numbers (an empty field is -1); nullopt when the text holds
// anything but digits and semicolons (private parameters such as '?' or '<').
std::optional<std::vector<int>> parse_params(const std::string& text) {
  std::vector<int> params;
  int value = -1;
  for (char c : text) {
    if (c == ';') {
      params.push_back(value);
      value = -1;
    } else if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
      if (value > 9999) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  params.push_back(value);
  return params;
}

// xterm's modifier parameter (1 + bits) as bits; -1 when it is not a modifier.
int modifier_bits(int param) {
  if (param < 0) return 0;
  if (param < 1 || param > 16) return -1;
  return param - 1;
}

// The key for a finished sequence, or 0 when it names none.
int decode_sequence(char intro, const std::string& body, bool meta) {
  char final = body.back();
  std::string param_text = body.substr(0, body.size() - 1);
  int meta_mods = meta ? kAlt : 0;

  if (intro == 'L') {
    if (param_text != "[") return 0;
    for (const FinalKey& k : kFinalKeys)
      if (k.intro == 'L' && k.final == final) return apply_modifiers(k.base, meta_mods);
    return 0;
  }

  auto params = parse_params(param_text);
  if (!params || params->size() > 2) return 0;
  int first = (*params)[0];
  int second = params->size() == 2 ? (*params)[1] : -1;

  if (intro == '[') {
    for (const NumberFinal& nf : kNumberFinals) {
      if (nf.final != final) continue;
      int mods = modifier_bits(second);
      if (mods < 0) return 0;
      for (const NumberKey& k : kNumberKeys)
        if (k.number == first) return apply_modifiers(k.base, mods | nf.mods | meta_mods);
      return 0;
    }
  }

  // Letter finals take no key number: "1" or nothing, then the modifier. Old xterms sent the
  // modifier alone after SS3 ("Esc O 5 F").
  int mods;
  if (params->size() == 2)
    mods = first > 1 ? -1 : modifier_bits(second);
  else if (intro == 'O')
    mods = modifier_bits(first);
  else
    mods = first > 1 ? -1 : 0;
  if (mods < 0) return 0;
  for (const FinalKey& k : kFinalKeys)
    if (k.intro == intro && k.final == final) return apply_modifiers(k.base, mods | k.mods | meta_mods);
  return 0;
}

// Bytes after the introducer that no key sequence reaches; longer ones are noise.
constexpr size_t kMaxSequenceBody = 16;

// A terminal key after an Esc prefix is that key with Alt, where the PC has one: Alt-F1 ..
// Alt-F10, as for the built-in sequences.
int with_alt(int code) {
  return code >= key::kF1 && code <= key::kF10 ? key::kAltF1 + (code - key::kF1) : 0;
}

size_t utf8_length(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// A mouse report's button byte (xterm's numbering, without the 32 of the X10 encoding): the
// left button pressed, or the wheel, become the program's mouse codes; motion, releases and the
// other buttons (and motion, bit 32) nothing. Shift, Alt and Ctrl held do not change the event.
int mouse_event(int button, int col, int row, bool press) {
  constexpr int kModifierBits = 4 | 8 | 16, kWheel = 64;
  button &= ~kModifierBits;
  if (button == kWheel) return key::kWheelUp;
  if (button == kWheel + 1) return key::kWheelDown;
  if (!press || button != 0 || row < 1 || row > 25 || col < 1 || col > 80) return 0;
  return key::click(row, col);
}

// SGR reports: Esc [ < button ; column ; row, then M for a press, m for a release.
int sgr_mouse_event(const std::string& body) {
  int values[3] = {0, 0, 0};
  size_t n = 0;
  for (size_t i = 1; i + 1 < body.size(); ++i) {
    char ch = body[i];
    if (ch == ';') {
      if (++n > 2) return 0;
    } else if (ch >= '0' && ch <= '9') {
      values[n] = std::min(values[n] * 10 + (ch - '0'), 9999);
    } else {
      return 0;
    }
  }
  if (n != 2) return 0;
  return mouse_event(values[0], values[1], values[2], body.back() == 'M');
}

}  // namespace

KeyDecoder::KeyDecoder(const std::vector<TerminalKey>& terminal_keys) {
  for (const TerminalKey& k : terminal_keys)
    if (k.bytes.size() >= 2 && static_cast<uint8_t>(k.bytes[0]) == kEscByte)
      terminal_keys_.emplace(k.bytes, k.code);
}

KeyDecoder::TerminalMatch KeyDecoder::match_terminal_key(const std::string& bytes) const {
  TerminalMatch match;
  auto look = [&](const std::string& text, bool alt) {
    auto after = terminal_keys_.upper_bound(text);
    if (after != terminal_keys_.end() && after->first.compare(0, text.size(), text) == 0)
      match.longer = true;
    auto found = terminal_keys_.find(text);
    if (found != terminal_keys_.end() && !match.code)
      match.code = alt ? with_alt(found->second) : found->second;
  };
  look(bytes, false);
  if (bytes.size() > 2 && static_cast<uint8_t>(bytes[1]) == kEscByte) look(bytes.substr(1), true);
  return match;
}

void KeyDecoder::feed(uint8_t byte) {
  if (mouse_report_.size() < kX10ReportBytes) {
    mouse_report_.push_back(static_cast<char>(byte));
    if (mouse_report_.size() == kX10ReportBytes) {
      // Esc [ M, then the button, column and row, each as 32 + its value.
      int b = static_cast<uint8_t>(mouse_report_[0]) - 32;
      int code = mouse_event(b, static_cast<uint8_t>(mouse_report_[1]) - 32, static_cast<uint8_t>(mouse_report_[2]) - 32,
                             (b & 3) != 3);
      if (code != 0) emit(code);
    }
    return;
  }
  bool in_escape = !pending_.empty() && static_cast<uint8_t>(pending_[0]) == kEscByte;
  if (in_escape && !terminal_keys_.empty() && feed_terminal_key(byte)) return;
  feed_built_in(byte);
}

// The terminal's strings are matched whole, before the built-in reading: bytes that begin one
// of them are held until it is complete or the bytes part from every one.
bool KeyDecoder::feed_terminal_key(uint8_t byte) {
  std::string bytes = pending_ + static_cast<char>(byte);
  TerminalMatch match = match_terminal_key(bytes);
  if (match.longer) {
    pending_ = bytes;
    held_ = true;
    return true;
  }
  if (match.code) {
    if (*match.code != 0) emit(*match.code);
    pending_.clear();
    held_ = false;
    overlong_ = false;
    return true;
  }
  if (!held_) return false;
  settle_held();
  feed(byte);
  return true;
}

// The held bytes will not grow into a longer terminal key: the longest one they start with is
// that key and the rest is read afresh; without one they are read as the built-in table would.
void KeyDecoder::settle_held() {
  std::string held;
  held.swap(pending_);
  held_ = false;
  for (size_t length = held.size(); length >= 2; --length) {
    std::optional<int> code = match_terminal_key(held.substr(0, length)).code;
    if (!code) continue;
    if (*code != 0) emit(*code);
    for (size_t i = length; i < held.size(); ++i) feed(static_cast<uint8_t>(held[i]));
    return;
  }
  for (char c : held) feed_built_in(static_cast<uint8_t>(c));
}

void KeyDecoder::feed_built_in(uint8_t byte) {
  if (pending_.empty())
    feed_fresh(byte);
  else if (static_cast<uint8_t>(pending_[0]) != kEscByte)
    feed_utf8(byte);
  else if (pending_.size() == 1 || (pending_.size() == 2 && static_cast<uint8_t>(pending_[1]) == kEscByte))
    feed_escape(byte);
  else
    feed_sequence(byte);
}

void KeyDecoder::feed_fresh(uint8_t byte) {
  if (byte == kEscByte) {
    pending_.push_back(static_cast<char>(byte));
  } else if (byte >= 0x80) {
    // A stray continuation byte or an invalid lead is not a character.
    if (utf8_length(byte) > 0) pending_.push_back(static_cast<char>(byte));
  } else if (byte == '\r' || byte == '\n') {
    emit(key::kEnter);
  } else if (byte == 0x7F) {
    emit(key::kBackspace);
  } else if (byte != 0) {
    emit(byte);
  }
}

// pending_ is Esc, or Esc Esc (Alt with a key that itself starts with Esc).
void KeyDecoder::feed_escape(uint8_t byte) {
  if (byte == '[' || byte == 'O') {
    pending_.push_back(static_cast<char>(byte));
    return;
  }
  if (pending_.size() == 2) {
    // Esc Esc not followed by a sequence: the first Esc was pressed on its own.
    emit(key::kEsc);
    pending_.resize(1);
  }
  if (byte == kEscByte) {
    pending_.push_back(static_cast<char>(byte));
    return;
  }
  pending_.clear();
  if (int alt = alt_key(byte)) {
    emit(alt);
    return;
  }
  emit(key::kEsc);
  feed_fresh(byte);
}

// pending_ is [Esc] Esc, an introducer ('[' or 'O') and what followed it so far.
void KeyDecoder::feed_sequence(uint8_t byte) {
  bool meta = static_cast<uint8_t>(pending_[1]) == kEscByte;
  size_t body_start = meta ? 3 : 2;
  char intro = pending_[body_start - 1];
  size_t body_size = pending_.size() - body_start;

  bool linux_prefix = intro == '[' && body_size == 1 && pending_[body_start] == '[';
  if (intro == '[' && body_size == 0 && byte == '[') {
    pending_.push_back('[');
  } else if (linux_prefix && byte >= 0x40 && byte <= 0x7E) {
    pending_.push_back(static_cast<char>(byte));
    finish_sequence();
  } else if (!linux_prefix && byte >= 0x20 && byte <= 0x3F && byte != '$') {
    if (body_size < kMaxSequenceBody)
      pending_.push_back(static_cast<char>(byte));
    else
      overlong_ = true;
  } else if (!linux_prefix && (byte == '$' || (byte >= 0x40 && byte <= 0x7E))) {
    pending_.push_back(static_cast<char>(byte));
    finish_sequence();
  } else {
    // A control byte cannot be inside a sequence: what came so far was broken off.
    pending_.clear();
    overlong_ = false;
    feed_fresh(byte);
  }
}

void KeyDecoder::finish_sequence() {
  bool meta = static_cast<uint8_t>(pending_[1]) == kEscByte;
  size_t body_start = meta ? 3 : 2;
  char intro = pending_[body_start - 1];
  std::string body = pending_.substr(body_start);
  if (intro == '[' && body.size() == 2 && body[0] == '[') intro = 'L';
  if (intro == '[' && !meta && body == "M") mouse_report_.clear();
  bool sgr_mouse = intro == '[' && body.size() > 1 && body[0] == '<' && (body.back() == 'M' || body.back() == 'm');
  int code = overlong_ ? 0 : sgr_mouse ? sgr_mouse_event(body) : decode_sequence(intro, body, meta);
  if (code != 0) emit(code);
  pending_.clear();
  overlong_ = false;
}

void KeyDecoder::feed_utf8(uint8_t byte) {
  if (byte < 0x80 || byte > 0xBF) {
    pending_.clear();
    feed_fresh(byte);
    return;
  }
  pending_.push_back(static_cast<char>(byte));
  size_t length = utf8_length(static_cast<uint8_t>(pending_[0]));
  if (pending_.size() < length) return;

  char32_t ch = static_cast<uint8_t>(pending_[0]) & (0xFF >> (length + 1));
  for (size_t i = 1; i < length; ++i) ch = (ch << 6) | (static_cast<uint8_t>(pending_[i]) & 0x3F);
  pending_.clear();
  // Only the code page's upper half is text: its glyphs for bytes below 128 stand for control
  // keys.
  int cp = unicode_to_cp437(ch);
  emit(cp >= 0x80 ? key::character(static_cast<uint8_t>(cp)) : kRefusedCharacter);
}

void KeyDecoder::timeout() {
  while (held_) settle_held();
  if (pending_ == "\x1b") {
    emit(key::kEsc);
  } else if (pending_ == "\x1b\x1b") {
    emit(key::kEsc);
    emit(key::kEsc);
  } else if (pending_ == "\x1bO") {
    emit(key::kAltO);
  } else if (pending_ == "\x1b\x1bO") {
    emit(key::kEsc);
    emit(key::kAltO);
  }
  pending_.clear();
  overlong_ = false;
}

std::optional<int> KeyDecoder::next_key() {
  if (keys_.empty()) return std::nullopt;
  int code = keys_.front();
  keys_.pop_front();
  return code;
}

}  // namespace platform
