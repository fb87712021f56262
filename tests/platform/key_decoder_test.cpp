/*
 * Feeds raw terminal bytes to KeyDecoder one at a time and compares the keys that come out with
 * tables of expected codes. Complete sequences must decode with no call to timeout(); unfinished
 * ones must stay pending and yield nothing until timeout() turns them into keys or drops them.
 * Each table row gets a fresh decoder, because a decoder carries an unfinished sequence over from
 * one byte to the next. The last tests cover characters beyond ASCII, first through the decoder
 * alone, then through HeadlessBackend, where a refused character rings the bell instead of
 * arriving as a key.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "platform/keys.h"

namespace {

using platform::KeyDecoder;

// Takes keys until next_key() returns nullopt, so a surplus key fails the comparison just as a
// missing one does. It does not call timeout(), so an unfinished sequence stays pending.
std::vector<int> drain(KeyDecoder& decoder) {
  std::vector<int> keys;
  while (auto k = decoder.next_key()) keys.push_back(*k);
  return keys;
}

// The cast keeps bytes from 0x80 up within 0 to 255: where char is signed, the 0xC3 that starts a
// UTF-8 character would otherwise be -61.
void feed(KeyDecoder& decoder, const std::string& bytes) {
  for (char c : bytes) decoder.feed(static_cast<uint8_t>(c));
}

struct Case {
  const char* name;
  // A std::string, so that a row can hold a NUL byte. In the rows, a literal is split where a hex
  // digit follows an escape, as in "\x1b" "a", because \x takes in every hex digit after it.
  std::string bytes;
  // The keys in order; an empty list means the bytes must be swallowed without producing any key.
  std::vector<int> keys;
};

// Complete input: every byte is accounted for without waiting for the Esc timeout.
const Case kComplete[] = {
    {"letter", "a", {'a'}},
    {"capital", "Z", {'Z'}},
    {"space and tilde", " ~", {' ', '~'}},
    {"Enter as CR", "\r", {key::kEnter}},
    {"Enter as LF", "\n", {key::kEnter}},
    {"Tab", "\t", {key::kTab}},
    {"Backspace as BS", "\x08", {key::kBackspace}},
    {"Backspace as DEL", "\x7f", {key::kBackspace}},
    {"Ctrl-A", "\x01", {1}},
    {"Ctrl-Z", "\x1a", {26}},
    {"NUL is no key", std::string(1, '\0'), {}},

    {"xterm F1-F4", "\x1bOP\x1bOQ\x1bOR\x1bOS", {key::kF1, key::kF2, key::kF3, key::kF4}},
    {"xterm F5-F10", "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {key::kF5, key::kF6, key::kF7, key::kF8, key::kF9, key::kF10}},
    {"F11 F12", "\x1b[23~\x1b[24~", {key::kF11, key::kF12}},
    {"Linux F1-F5", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
     {key::kF1, key::kF2, key::kF3, key::kF4, key::kF5}},
    {"rxvt F1-F4", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {key::kF1, key::kF2, key::kF3, key::kF4}},
    {"Shift-Tab", "\x1b[Z", {key::kShiftTab}},

    {"arrows normal mode", "\x1b[A\x1b[B\x1b[C\x1b[D", {key::kUp, key::kDown, key::kRight, key::kLeft}},
    {"arrows application mode", "\x1bOA\x1bOB\x1bOC\x1bOD",
     {key::kUp, key::kDown, key::kRight, key::kLeft}},
    {"Home forms", "\x1b[H\x1bOH\x1b[1~\x1b[7~", {key::kHome, key::kHome, key::kHome, key::kHome}},
    {"End forms", "\x1b[F\x1bOF\x1b[4~\x1b[8~", {key::kEnd, key::kEnd, key::kEnd, key::kEnd}},
    {"Ins Del PgUp PgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {key::kIns, key::kDel, key::kPgUp, key::kPgDn}},
    {"Shift on a cursor key is the bare key", "\x1b[1;2A\x1b[a\x1b[5;2~", {key::kUp, key::kUp, key::kPgUp}},

    {"Ctrl-End xterm", "\x1b[1;5F", {key::kCtrlEnd}},
    {"Ctrl-End numbered", "\x1b[4;5~", {key::kCtrlEnd}},
    {"Ctrl-End rxvt", "\x1b[8^", {key::kCtrlEnd}},
    {"Ctrl-End old xterm", "\x1bO5F", {key::kCtrlEnd}},
    {"Ctrl-Home Ctrl-Left Ctrl-Right", "\x1b[1;5H\x1b[1;5D\x1bOc", {122 + 119, 122 + 115, 122 + 116}},

    {"Alt-letters lower case", "\x1bq\x1bw\x1b" "a\x1bl\x1bz\x1bm",
     {key::kAltQ, key::kAltW, key::kAltA, key::kAltL, key::kAltZ, key::kAltM}},
    {"Alt-letters upper case", "\x1bQ\x1bK", {key::kAltQ, key::kAltK}},
    {"Alt-digits", "\x1b" "1\x1b" "9\x1b" "0", {key::kAlt1, key::kAlt1 + 8, key::kAlt0}},
    {"Alt-minus Alt-equals", "\x1b-\x1b=", {key::kAltMinus, key::kAltEquals}},
    {"Alt-apostrophe Alt-backquote", "\x1b'\x1b`", {key::kAltApostrophe, key::kAltBackquote}},
    {"Alt-F1 as Esc prefix", "\x1b\x1bOP", {key::kAltF1}},
    {"Alt-F1 xterm modifier", "\x1b[1;3P", {key::kAltF1}},
    {"Alt-F1 Linux with prefix", "\x1b\x1b[[A", {key::kAltF1}},
    {"Alt-F1 rxvt", "\x1b\x1b[11~", {key::kAltF1}},
    {"Alt-F5 numbered", "\x1b[15;3~", {key::kAltF1 + 4}},
    {"Esc then a key that is no Alt key", "\x1b,\x1b\r", {key::kEsc, ',', key::kEsc, key::kEnter}},
    {"Esc Esc letter", "\x1b\x1bx", {key::kEsc, key::kAltX}},

    {"UTF-8 e acute", "\xc3\xa9", {key::character(130)}},
    {"UTF-8 light shade", "\xe2\x96\x91", {key::character(176)}},
    {"UTF-8 not in the code page", "\xe2\x82\xac", {KeyDecoder::kRefusedCharacter}},
    {"UTF-8 glyph of a control byte", "\xe2\x98\xba", {KeyDecoder::kRefusedCharacter}},
    {"stray continuation byte", "\xa9" "a", {'a'}},
    {"broken UTF-8 keeps the next key", "\xc3" "a", {'a'}},

    {"unknown numbered key", "\x1b[99~x", {'x'}},
    {"Alt on a cursor key", "\x1b[1;3A", {}},
    {"terminal report", "\x1b[?1;2c", {}},
    {"overlong sequence", "\x1b[" + std::string(40, '1') + "~a", {'a'}},
    {"sequence broken by a control byte", "\x1b[1\r", {key::kEnter}},
    {"keys around a sequence", "ab\x1b[Ac", {'a', 'b', key::kUp, 'c'}},
};

TEST(KeyDecoder, DecodesCompleteInput) {
  for (const Case& c : kComplete) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    feed(decoder, c.bytes);
    // Asked before draining and without timeout(): a decoder still waiting for more bytes here
    // would make the user's key lag.
    EXPECT_FALSE(decoder.pending_prefix());
    EXPECT_EQ(drain(decoder), c.keys);
  }
}

struct TimeoutCase {
  const char* name;
  std::string before;  // bytes that came, then nothing within the timeout
  std::string after;   // bytes that came later
  std::vector<int> keys;
};

// The same bytes mean different keys depending on the pause. Esc, a timeout, then "[A" gives Esc,
// '[' and 'A', while "\x1b[A" without the pause is Up. Esc O is Alt-O only once nothing follows,
// since it also begins F1, "\x1bOP".
const TimeoutCase kTimeouts[] = {
    {"lone Esc", "\x1b", "", {key::kEsc}},
    {"two lone Escs", "\x1b\x1b", "", {key::kEsc, key::kEsc}},
    {"Alt-O", "\x1bO", "", {key::kAltO}},
    {"keys after a lone Esc are themselves", "\x1b", "[A", {key::kEsc, '[', 'A'}},
    {"unfinished sequence dropped", "\x1b[15", "", {}},
    {"unfinished Linux prefix dropped", "\x1b[[", "", {}},
    {"unfinished UTF-8 dropped", "\xc3", "a", {'a'}},
};

TEST(KeyDecoder, SettlesPendingBytesOnTimeout) {
  for (const TimeoutCase& c : kTimeouts) {
    SCOPED_TRACE(c.name);
    KeyDecoder decoder;
    feed(decoder, c.before);
    EXPECT_TRUE(decoder.pending_prefix());
    // Nothing may come out early: an Esc delivered now could not be taken back if the rest of a
    // sequence arrived.
    EXPECT_EQ(decoder.next_key(), std::nullopt);
    decoder.timeout();
    EXPECT_FALSE(decoder.pending_prefix());
    feed(decoder, c.after);
    // Drained only after the later bytes, so keys settled by the timeout and keys that came
    // afterwards are checked as one sequence, in order.
    EXPECT_EQ(drain(decoder), c.keys);
  }
}

}  // namespace

// Characters beyond ASCII as the decoder and the headless console deliver them: typed text,
// never a command.
namespace {

// Unlike drain(), this calls timeout() before reading, so whatever is still pending is settled and
// cannot be missed.
std::vector<int> decode(const std::string& bytes) {
  platform::KeyDecoder decoder;
  for (char c : bytes) decoder.feed(static_cast<uint8_t>(c));
  decoder.timeout();
  std::vector<int> keys;
  while (auto k = decoder.next_key()) keys.push_back(*k);
  return keys;
}

struct CharacterCase {
  const char* utf8;
  int expected;  // the key code, or the refusal
};

constexpr int kRefused = platform::KeyDecoder::kRefusedCharacter;

const CharacterCase kCharacters[] = {
    {"\u00fa", key::character(0xA3)},  // ú, the number of Alt-`
    {"\u00f1", key::character(0xA4)},  // ñ
    {"\u00e8", key::character(0x8A)},  // è, the number of Alt-Q
    {"\u00dc", key::character(0x9A)},  // Ü, the number of Alt-D
    {"\u00e9", key::character(0x82)},  // é
    {"\u00c7", key::character(0x80)},  // Ç
    {"\u00d1", key::character(0xA5)},  // Ñ
    {"\u00df", key::character(0xE1)},  // ß
    {"\u00a3", key::character(0x9C)},  // £
    {"\u2591", key::character(0xB0)},  // a light shade
    {"\u20ac", kRefused},              // the euro sign
    {"\u0151", kRefused},              // ő
    {"\u4e2d", kRefused},              // a CJK character
    {"\u263a", kRefused},              // the glyph the code page shows for control byte 1
    {"\u2302", kRefused},              // the glyph of byte 127
};

TEST(TypedText, DecoderTypesCodePageCharactersApartFromExtendedKeys) {
  for (const CharacterCase& c : kCharacters) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(decode(c.utf8), std::vector<int>{c.expected});
    // A refusal stands for no byte of the code page, so only accepted characters go through the
    // round trip from key code to byte and back. For é that is character(0x82), then 0x82, then
    // the same code again.
    if (c.expected != kRefused) {
      EXPECT_GE(key::typed_byte(c.expected), 0x80);
      EXPECT_EQ(key::character(key::typed_byte(c.expected)), c.expected);
    }
  }
  EXPECT_EQ(decode("N\u00fa\u00f1ez"),
            (std::vector<int>{'N', key::character(0xA3), key::character(0xA4), 'e', 'z'}));
}

TEST(TypedText, HeadlessTextArrivesAsTheTerminalDeliversIt) {
  platform::HeadlessBackend backend;
  backend.push_text("Zo\u00eb\u20ac!\r");
  std::vector<int> keys;
  while (backend.keys_left()) {
    // ASSERT rather than EXPECT: it leaves the test at once, so no key is taken when none is
    // ready.
    ASSERT_TRUE(backend.wait_input(0));
    keys.push_back(backend.take_key());
  }
  // Six characters were pushed and five keys arrive: the euro sign is missing, and the '!' after
  // it is unharmed.
  EXPECT_EQ(keys, (std::vector<int>{'Z', 'o', key::character(0x89), '!', key::kEnter}));
  EXPECT_EQ(backend.bells(), 1);
}

}  // namespace
