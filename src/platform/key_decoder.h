// Turns the bytes a terminal sends for key presses into the program's key codes (keys.h).
//
// Terminals send most keys as one byte, but function and cursor keys as escape sequences
// (xterm, the Linux console and rxvt each have their own), Alt as an Esc prefix and non-ASCII
// characters as UTF-8 (delivered as the code page's characters, keys.h). The decoder is fed
// bytes one at a time and queues the keys it recognises.
// Because Esc is also the first byte of every sequence, a lone Esc stays pending until either
// more bytes arrive or the caller reports that none came in time (timeout()).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace platform {

class KeyDecoder {
 public:
  // Queued in place of a typed character the code page cannot hold: no key, only the bell.
  static constexpr int kRefusedCharacter = -1;

  void feed(uint8_t byte);
  // True while bytes are held that may still become part of a longer sequence.
  bool pending_prefix() const { return !pending_.empty(); }
  // No more bytes came: settle what is held (a lone Esc becomes Esc, Esc O becomes Alt-O,
  // an unfinished sequence or character is dropped).
  void timeout();
  std::optional<int> next_key();

 private:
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
  std::deque<int> keys_;
};

}  // namespace platform
