// Turns the bytes a terminal sends for key presses into the program's key codes (keys.h).
//
// Terminals send most keys as one byte, but function and cursor keys as escape sequences
// (xterm, the Linux console and rxvt each have their own), Alt as an Esc prefix, non-ASCII
// characters as UTF-8 (delivered as the code page's characters, keys.h) and mouse reports in
// the X10 or the SGR encoding (delivered as mouse codes, keys.h). The decoder is fed
// bytes one at a time and queues the keys it recognises. The terminal's own key strings (from its
// terminfo entry) may be added to the built-in ones and win where the two disagree.
// Because Esc is also the first byte of every sequence, a lone Esc stays pending until either
// more bytes arrive or the caller reports that none came in time (timeout()).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A string the terminal sends for a key, and the program's code for that key.
struct TerminalKey {
  std::string bytes;
  int code;
};

class KeyDecoder {
 public:
  // Queued in place of a typed character the code page cannot hold: no key, only the bell.
  static constexpr int kRefusedCharacter = -1;

  KeyDecoder() = default;
  // Knows the terminal's own key strings besides the built-in sequences; where the two disagree
  // the terminal's wins, and where it lists a string twice the first one does. Only strings of
  // two bytes or more that start with Esc are taken: a single byte is a typed key (a terminal
  // that calls DEL its Delete key still has Backspace there).
  explicit KeyDecoder(const std::vector<TerminalKey>& terminal_keys);

  void feed(uint8_t byte);
  // True while bytes are held that may still become part of a longer sequence.
  bool pending_prefix() const { return !pending_.empty(); }
  // No more bytes came: settle what is held (a lone Esc becomes Esc, Esc O becomes Alt-O,
  // an unfinished sequence or character is dropped).
  void timeout();
  std::optional<int> next_key();

 private:
  // How bytes stand against the terminal's strings: code is set when they are one (0 for an
  // Alt combination the PC lacks); longer when they begin a longer one.
  struct TerminalMatch {
    std::optional<int> code;
    bool longer = false;
  };
  TerminalMatch match_terminal_key(const std::string& bytes) const;
  bool feed_terminal_key(uint8_t byte);
  void settle_held();
  void feed_built_in(uint8_t byte);
  void feed_fresh(uint8_t byte);
  void feed_escape(uint8_t byte);
  void feed_sequence(uint8_t byte);
  void feed_utf8(uint8_t byte);
  void finish_sequence();
  void emit(int code) { keys_.push_back(code); }

  // The bytes held so far: an Esc-led sequence or the start of a UTF-8 character.
  std::string pending_;
  // Set once an Esc-led sequence has more parameter bytes than any real key sends; such a
  // sequence is only read to its end and then dropped.
  bool overlong_ = false;
  // Set while pending_ is held only because it begins one of the terminal's key strings; the
  // built-in reading of those bytes has not been done yet.
  bool held_ = false;
  std::map<std::string, int> terminal_keys_;
  // The three bytes that follow Esc [ M in an X10 mouse report; full while none is expected.
  static constexpr size_t kX10ReportBytes = 3;
  std::string mouse_report_ = std::string(kX10ReportBytes, ' ');
  std::deque<int> keys_;
};

}  // namespace platform
