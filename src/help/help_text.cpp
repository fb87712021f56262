#include "help/help_text.h"

#include <cstdio>

#include "calc/calc_context.h"
#include "platform/dosfs_file.h"
#include "screen/screen.h"

namespace help {
namespace {

// Read as much as the buffer could hold and a little more, so that a text too long for it is
// noticed without reading an arbitrarily large file.
constexpr size_t kReadLimit = kTextCapacity + 4096;

platform::File open_help_file(calc::CalcContext& p, const std::string& name) {
  if (platform::File f = p.fs.open(name, "rb")) return f;
  return p.fs.open("B:" + name, "rb");
}

uint32_t little_endian(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

// The byte position of a topic's text; 0 when the file has none for it.
long topic_offset(FILE* f, int topic) {
  if (topic > kIndexedTopics) return 0;
  uint8_t index[kIndexedTopics * 4];
  if (std::fread(index, 1, sizeof index, f) != sizeof index) return 0;
  long offset = static_cast<long>(little_endian(index + 4 * (topic - 1)));
  if (offset == 0 || std::fseek(f, 0, SEEK_END) != 0 || offset >= std::ftell(f)) return 0;
  return offset;
}

std::string read_rest(FILE* f) {
  std::string bytes;
  char chunk[4096];
  size_t n;
  while (bytes.size() < kReadLimit && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
  return bytes;
}

}  // namespace

size_t HelpText::next_line(size_t pos) const {
  while (pos < buffer.size() && buffer[pos] != 0) ++pos;
  return pos < buffer.size() ? pos + 1 : pos;
}

size_t HelpText::previous_line(size_t pos) const {
  if (pos == 0) return 0;
  size_t start = pos - 1;  // the 0 that ends the line before
  while (start > 0 && buffer[start - 1] != 0) --start;
  return start;
}

void read_help_text(std::string_view bytes, HelpText& text) {
  text.buffer.clear();
  text.pages.fill(0);
  // The notice must always fit after the last line kept.
  const size_t room = kTextCapacity - kCutNotice.size() - 1;
  size_t i = 0;
  while (i < bytes.size()) {
    auto b = static_cast<uint8_t>(bytes[i]);
    if (b == kEndMark) return;
    if (b == kPageMark) {
      if (i + 1 < bytes.size() && static_cast<uint8_t>(bytes[i + 1]) < kPageMarks)
        text.pages[static_cast<uint8_t>(bytes[i + 1])] = text.buffer.size();
      i += 2;
      continue;
    }
    size_t stop = bytes.find(static_cast<char>(kEndOfLine), i);
    if (stop == std::string_view::npos) stop = bytes.size();
    if (text.buffer.size() + (stop - i) + 1 > room) {
      text.buffer.insert(text.buffer.end(), kCutNotice.begin(), kCutNotice.end());
      text.buffer.push_back(0);
      return;
    }
    text.buffer.insert(text.buffer.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i),
                       bytes.begin() + static_cast<std::ptrdiff_t>(stop));
    text.buffer.push_back(0);
    i = stop + 1;
  }
}

bool load_help_text(calc::CalcContext& p, HelpText& text, int topic, const std::string& name) {
  text.kind = name == "CAAUDIT.RPT" ? 'A' : 'H';
  platform::File f = open_help_file(p, name);
  if (!f) {
    screen::show_message(p, screen::Msg::kInstallHelpFile);
    return false;
  }
  if (topic > 0) {
    long offset = topic_offset(f.get(), topic);
    if (offset == 0 || std::fseek(f.get(), offset, SEEK_SET) != 0) {
      screen::show_message(p, screen::Msg::kNoHelpForTopic);
      return false;
    }
  }
  screen::show_status(p, "Working. Please wait...");
  read_help_text(read_rest(f.get()), text);
  screen::clear_status(p);
  return true;
}

}  // namespace help
