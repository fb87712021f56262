// Help text in memory: a topic of an indexed help file, a whole unindexed help file or the audit
// report, read into lines with the positions at which its pages begin.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_limits.h"

namespace calc {
struct CalcContext;
}

namespace help {

struct HelpText {
  std::vector<uint8_t> buffer;            // the lines one after another, each ended by a 0 byte
  std::array<size_t, kPageMarks> pages{};  // where each marked page begins; unmarked: the start
  char kind = 'H';                         // 'H' help, 'A' the audit report

  size_t end() const { return buffer.size(); }
  // The start of the line after the one that starts at pos.
  size_t next_line(size_t pos) const;
  // The start of the line before the one that starts at pos (pos itself at the start).
  size_t previous_line(size_t pos) const;
};

// The notice that ends a text cut short to fit the buffer.
constexpr std::string_view kCutNotice = "THE REST OF THIS TEXT IS TOO LONG TO SHOW";

// Reads help text from its first byte: "^" and a page number at the start of a line mark a page,
// "~" at the start of a line ends the text, byte 255 ends a line, as does the end of the bytes.
// A text longer than the buffer keeps its lines that fit and ends with the notice.
void read_help_text(std::string_view bytes, HelpText& text);

// Loads topic (a form number) of an indexed help file, or with topic 0 the whole of an unindexed
// one, from the program directory or else from B:. False, with message 50 or 51 shown, when
// the file or the topic is not there.
bool load_help_text(calc::CalcContext& p, HelpText& text, int topic, const std::string& name);

}  // namespace help
