// The terminal's own key strings merged into the decoder: what a terminal's terminfo entry
// declares is read as that key even where the built-in sequences say otherwise, and the
// built-in sequences still work beside them.
#include <fcntl.h>
#include <unistd.h>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keys.h"
#include "platform/terminfo_keys.h"

namespace {

using platform::KeyDecoder;
using platform::TerminalKey;

std::vector<int> decode(const std::vector<TerminalKey>& terminal, const std::string& bytes,
                        bool wait_out = false) {
  KeyDecoder decoder(terminal);
  for (char c : bytes) decoder.feed(static_cast<uint8_t>(c));
  if (wait_out) decoder.timeout();
  EXPECT_FALSE(decoder.pending_prefix());
  std::vector<int> keys;
  while (auto k = decoder.next_key()) keys.push_back(*k);
  return keys;
}

// A VT220-style terminal (screen, tmux): F1-F4 as SS3, the rest numbered.
const std::vector<TerminalKey> kVt220 = {
    {"\x1bOP", key::kF1},    {"\x1bOQ", key::kF2},     {"\x1bOR", key::kF3},
    {"\x1bOS", key::kF4},    {"\x1b[17~", key::kF6},   {"\x1b[1~", key::kHome},
    {"\x1b[4~", key::kEnd},  {"\x1b[5~", key::kPgUp},  {"\x1b[6~", key::kPgDn},
    {"\x1b[Z", key::kShiftTab}, {"\x1bOA", key::kUp},
};

// The FreeBSD console: function keys as CSI letters, one of them the built-in xterm F1.
const std::vector<TerminalKey> kCons25 = {
    {"\x1b[M", key::kF1},  {"\x1b[N", key::kF2},   {"\x1b[O", key::kF3},  {"\x1b[P", key::kF4},
    {"\x1b[Q", key::kF5},  {"\x1b[V", key::kF10},  {"\x1b[I", key::kPgUp}, {"\x1b[G", key::kPgDn},
    {"\x1b[L", key::kIns}, {"\x1b[H", key::kHome}, {"\x7f", key::kDel},
};

// A VT52: Esc and a letter, which is otherwise Alt with the letter.
const std::vector<TerminalKey> kVt52 = {
    {"\x1b" "A", key::kUp}, {"\x1b" "D", key::kLeft}, {"\x1bP", key::kF1}, {"\x1b?t", key::kF5},
};

const std::vector<TerminalKey> kSun = {{"\x1b[224z", key::kF1}, {"\x1b[214z", key::kHome}};

// The Linux console with console-setup's keymaps; Mach's Delete, with no final byte.
const std::vector<TerminalKey> kLinuxShiftTab = {{"\x1b\t", key::kShiftTab}};
const std::vector<TerminalKey> kMachDelete = {{"\x1b[9", key::kDel}};
const std::vector<TerminalKey> kTwiceListed = {{"\x1b[1~", key::kHome}, {"\x1b[1~", key::kEnd}};

struct Case {
  const char* name;
  const std::vector<TerminalKey>* terminal;
  std::string bytes;
  std::vector<int> keys;
};

const Case kCases[] = {
    {"VT220 F1 and the built-in F1", &kVt220, "\x1bOP\x1b[11~\x1b[[A",
     {key::kF1, key::kF1, key::kF1}},
    {"VT220 F6 and Home", &kVt220, "\x1b[17~\x1b[1~\x1b[4~", {key::kF6, key::kHome, key::kEnd}},
    {"VT220 PgUp PgDn Shift-Tab", &kVt220, "\x1b[5~\x1b[6~\x1b[Z",
     {key::kPgUp, key::kPgDn, key::kShiftTab}},
    {"built-in keys beside a VT220", &kVt220, "\x1b[A\x1b[1;5F\x1b[15~\x1b[1;3P\x1b" "a",
     {key::kUp, key::kCtrlEnd, key::kF5, key::kAltF1, key::kAltA}},
    {"Alt with a VT220 key", &kVt220, "\x1b\x1bOS\x1b\x1b[1~", {key::kAltF1 + 3}},

    {"cons25 F4 wins over the built-in F1", &kCons25, "\x1b[P\x1b[M", {key::kF4, key::kF1}},
    {"cons25 F3 is Esc [ O", &kCons25, "\x1b[O\x1b[V", {key::kF3, key::kF10}},
    {"cons25 PgUp PgDn Ins Home", &kCons25, "\x1b[I\x1b[G\x1b[L\x1b[H",
     {key::kPgUp, key::kPgDn, key::kIns, key::kHome}},
    {"cons25 DEL stays Backspace", &kCons25, "\x7f", {key::kBackspace}},
    {"Alt with a cons25 key", &kCons25, "\x1b\x1b[M", {key::kAltF1}},
    {"built-in keys beside cons25", &kCons25, "\x1b[1;5F\x1b[24~\x1b\x1bx",
     {key::kCtrlEnd, key::kF12, key::kEsc, key::kAltX}},

    {"VT52 arrows and F1 win over Alt", &kVt52, "\x1b" "A\x1b" "D\x1bP",
     {key::kUp, key::kLeft, key::kF1}},
    {"VT52 F5", &kVt52, "\x1b?t", {key::kF5}},
    {"VT52 other Alt letters", &kVt52, "\x1bx\x1b" "a", {key::kAltX, key::kAltA}},
    {"the start of a VT52 key that does not come", &kVt52, "\x1b?a", {key::kEsc, '?', 'a'}},

    {"Linux Shift-Tab", &kLinuxShiftTab, "\x1b\t", {key::kShiftTab}},
    {"Sun F1 and Home", &kSun, "\x1b[224z\x1b[214z", {key::kF1, key::kHome}},
    {"built-in Ins after the start of a Sun key", &kSun, "\x1b[2~\x1b[22~", {key::kIns}},
    {"a key without a final byte", &kMachDelete, "\x1b[9", {key::kDel}},
    {"the first of two strings wins", &kTwiceListed, "\x1b[1~", {key::kHome}},
};

TEST(TerminfoKeys, DecoderReadsTheTerminalsOwnStrings) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode(*c.terminal, c.bytes), c.keys);
  }
}

const std::vector<TerminalKey> kLonger = {{"\x1b[9", key::kDel}, {"\x1b[99", key::kF9}};

const Case kTimeouts[] = {
    {"Alt-O though Esc O begins a VT220 key", &kVt220, "\x1bO", {key::kAltO}},
    {"Esc and ? though Esc ? begins a VT52 key", &kVt52, "\x1b?", {key::kEsc, '?'}},
    {"a key that begins a longer one", &kLonger, "\x1b[9", {key::kDel}},
    {"a key that begins a longer one, then a letter", &kLonger, "\x1b[9x", {key::kDel, 'x'}},
    {"the longer one", &kLonger, "\x1b[99", {key::kF9}},
};

TEST(TerminfoKeys, SettlesTheStartOfATerminalKeyOnTimeout) {
  for (const Case& c : kTimeouts) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decode(*c.terminal, c.bytes, true), c.keys);
  }
}

struct EntryCase {
  const char* term;
  std::vector<TerminalKey> expected;  // among the strings read
  std::string bytes;                  // decoded with what was read
  std::vector<int> keys;
};

const EntryCase kEntries[] = {
    {"screen-256color",
     {{"\x1bOP", key::kF1}, {"\x1b[21~", key::kF10}, {"\x1b[1~", key::kHome},
      {"\x1b[4~", key::kEnd}, {"\x1b[5~", key::kPgUp}, {"\x1b[6~", key::kPgDn},
      {"\x1b[Z", key::kShiftTab}, {"\x1bOA", key::kUp}},
     "\x1bOP\x1b[4~\x1b[A", {key::kF1, key::kEnd, key::kUp}},
    {"vt220",
     {{"\x1bOP", key::kF1}, {"\x1b[17~", key::kF6}, {"\x1b[2~", key::kIns}, {"\x1b[3~", key::kDel}},
     "\x1bOS\x1b[24~", {key::kF4, key::kF12}},
    {"cons25",
     {{"\x1b[M", key::kF1}, {"\x1b[P", key::kF4}, {"\x1b[X", key::kF12}, {"\x1b[G", key::kPgDn}},
     "\x1b[P\x1b[X\x7f", {key::kF4, key::kF12, key::kBackspace}},
    {"xterm",
     {{"\x1bOP", key::kF1}, {"\x1bOH", key::kHome}, {"\x1b[1;5F", key::kCtrlEnd},
      {"\x1b[5;5~", key::kCtrlPgUp}},
     "\x1b[1;5F\x1b[H", {key::kCtrlEnd, key::kHome}},
    {"putty",
     {{"\x1b[11~", key::kF1}, {"\x1b[1~", key::kHome}, {"\x1b[4~", key::kEnd},
      {"\x1b[Z", key::kShiftTab}},
     "\x1b[11~\x1b[4~", {key::kF1, key::kEnd}},
    {"st",
     {{"\x1bOP", key::kF1}, {"\x1b[1~", key::kHome}, {"\x1b[4~", key::kEnd},
      {"\x1b[1;5D", key::kCtrlLeft}},
     "\x1b[1~\x1b[6~", {key::kHome, key::kPgDn}},
    {"xtermm",  // gives F12 the string of Up
     {{"\x1bOA", key::kUp}}, "\x1bOA\x1b[A", {key::kUp, key::kUp}},
    {"konsole",
     {{"\x1bOP", key::kF1}, {"\x1bOH", key::kHome}, {"\x1bOF", key::kEnd},
      {"\x1b[1;5F", key::kCtrlEnd}},
     "\x1bOF\x1b[F", {key::kEnd, key::kEnd}},
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.term; }

// A terminal type as a test name: letters, digits and underscores.
std::string test_name(std::string term) {
  std::replace(term.begin(), term.end(), '-', '_');
  return term;
}

// A terminfo entry set up as the current terminal, without taking over any real terminal.
class TerminfoEntry {
 public:
  explicit TerminfoEntry(const char* name) {
    fd_ = open("/dev/null", O_WRONLY);
    int error = 0;
    loaded_ = setupterm(name, fd_, &error) == OK;
  }
  ~TerminfoEntry() {
    if (loaded_) del_curterm(cur_term);
    close(fd_);
  }
  TerminfoEntry(const TerminfoEntry&) = delete;
  TerminfoEntry& operator=(const TerminfoEntry&) = delete;
  bool loaded() const { return loaded_; }

 private:
  int fd_ = -1;
  bool loaded_ = false;
};

class TerminfoEntryKeys : public testing::TestWithParam<EntryCase> {};

TEST_P(TerminfoEntryKeys, AreReadAndDecoded) {
  const EntryCase& c = GetParam();
  TerminfoEntry entry(c.term);
  // putty, st, konsole and xtermm come with ncurses-term, which a minimal system lacks.
  if (!entry.loaded()) GTEST_SKIP() << "no terminfo entry for " << c.term << " on this machine";
  std::vector<TerminalKey> read = platform::terminfo_keys();
  for (const TerminalKey& k : c.expected) {
    auto same = [&](const TerminalKey& r) { return r.bytes == k.bytes && r.code == k.code; };
    EXPECT_NE(std::find_if(read.begin(), read.end(), same), read.end()) << "key " << k.code;
  }
  EXPECT_EQ(decode(read, c.bytes), c.keys);
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminfoEntryKeys, testing::ValuesIn(kEntries),
                         [](const auto& info) { return test_name(info.param.term); });

// Keys on xterm, the Linux console and rxvt come out as before: every string their entries
// declare is one the built-in sequences read as the same key. The exception is the Linux
// console's Shift-Tab, Esc Tab, which used to be Esc followed by Tab.
class KnownTerminal : public testing::TestWithParam<const char*> {};

TEST_P(KnownTerminal, KeepsItsKeys) {
  TerminfoEntry entry(GetParam());
  if (!entry.loaded()) GTEST_SKIP() << "no terminfo entry for " << GetParam() << " on this machine";
  for (const TerminalKey& k : platform::terminfo_keys()) {
    if (std::string(GetParam()) == "linux" && k.bytes == "\x1b\t") continue;
    SCOPED_TRACE(k.code);
    EXPECT_EQ(decode({}, k.bytes), std::vector<int>{k.code});
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, KnownTerminal,
                         testing::Values("xterm", "xterm-256color", "linux", "rxvt",
                                         "rxvt-unicode-256color"),
                         [](const auto& info) { return test_name(info.param); });

}  // namespace
