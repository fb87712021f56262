// Help sources into the help files the viewer reads: the indexed form topics ("CA94.H94") and
// the general help texts ("CASCRN1.H94", "CASCRN2.H94").
#include <charconv>
#include <map>

#include "help/help_limits.h"
#include "help/help_text.h"
#include "tools/compiler.h"

namespace compiler {
namespace {

constexpr size_t kIndexBytes = help::kIndexedTopics * 4;

std::optional<int> number(std::string_view s) {
  int n = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// What follows a directive word, without the blanks around it.
std::string_view argument(std::string_view line, size_t word) {
  std::string_view rest = line.substr(word);
  size_t a = rest.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  rest = rest.substr(a);
  return rest.substr(0, rest.find_last_not_of(' ') + 1);
}

struct Topic {
  int number = 0;  // the form number; 0 for the one text of an unindexed file
  int source_line = 0;
  Bytes bytes;
  int pending_empty = 0;  // empty lines held back until a line follows them
  size_t buffer_bytes = 0;           // what the viewer's buffer holds of it
};

// One text line into its stored bytes: "{" and "}" switch to and from the highlight colour. A
// switch shows as a blank unless it begins the line, so it takes the place of the blank before
// "{" or after "}"; a "{" after nothing but blanks moves to the start of the line, where it
// takes no column. A switch inside a word would part it, and is refused.
std::optional<Bytes> encode_line(std::string_view utf8, std::string& error) {
  Cp437Result cp = to_cp437(utf8);
  if (!cp.error.empty()) {
    error = cp.error;
    return std::nullopt;
  }
  const std::string& t = cp.bytes;
  if (!t.empty() && static_cast<uint8_t>(t[0]) == help::kPageMark) {
    error = "a line that begins with '^' reads as a page mark";
    return std::nullopt;
  }
  std::vector<std::string> segments(1);
  bool bright = false;
  int width = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    auto c = static_cast<uint8_t>(t[i]);
    if (c == '{' || c == '}') {
      if ((c == '{') == bright) {
        error = c == '{' ? "'{' inside a highlight" : "'}' without '{'";
        return std::nullopt;
      }
      bright = !bright;
      std::string& last = segments.back();
      bool leading = segments.size() == 1 && last.find_first_not_of(' ') == std::string::npos;
      if (c == '{' && leading) {
        segments.insert(segments.begin(), std::string());
        continue;
      }
      if (c == '{' && (last.empty() || last.back() != ' ')) {
        error = "'{' must follow a blank";
        return std::nullopt;
      }
      if (c == '}' && i + 1 < t.size() && t[i + 1] != ' ') {
        error = "'}' must come before a blank or end the line";
        return std::nullopt;
      }
      if (c == '{') {
        last.pop_back();
      } else {
        ++width;
        if (i + 1 < t.size()) ++i;
      }
      segments.emplace_back();
      continue;
    }
    if (c < ' ') {
      error = "control character in a help line";
      return std::nullopt;
    }
    segments.back() += static_cast<char>(c);
    ++width;
  }
  if (bright) {
    error = "'{' without '}'";
    return std::nullopt;
  }
  if (width > help::kWindowColumns) {
    error = "line of " + std::to_string(width) + " characters; the help window shows " +
            std::to_string(help::kWindowColumns);
    return std::nullopt;
  }
  Bytes out;
  for (size_t s = 0; s < segments.size(); ++s) {
    if (s > 0) out.push_back(help::kColourSwitch);
    if (std::string problem = text_problem(segments[s], TextMode::kWords); !problem.empty()) {
      error = problem;
      return std::nullopt;
    }
    Bytes b = encode_text(segments[s], TextMode::kWords);
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

}  // namespace

std::optional<Bytes> compile_help_file(const Source& source, bool indexed, Diagnostics& out) {
  std::vector<Topic> topics;
  if (!indexed) topics.push_back({0, 1, {}, 0, 0});
  bool ok = true;
  auto problem = [&](int line, const std::string& message) {
    out.push_back({source.name, line, message});
    ok = false;
  };
  std::string_view text = source.text;
  int line_no = 0;
  for (size_t at = 0; at < text.size();) {
    size_t nl = text.find('\n', at);
    std::string_view line = text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
    at = nl == std::string_view::npos ? text.size() : nl + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.starts_with('#')) continue;
    if (line.starts_with(".topic")) {
      std::optional<int> n = number(argument(line, 6).substr(0, argument(line, 6).find(' ')));
      if (!indexed) {
        problem(line_no, "an unindexed help file holds one text and no topics");
      } else if (!n || *n < 1 || *n > help::kIndexedTopics) {
        problem(line_no, "topic number must be a form number from 1 to " + std::to_string(help::kIndexedTopics));
      } else if (!topics.empty() && *n <= topics.back().number) {
        problem(line_no, "topics must come in ascending order of their form numbers");
      } else {
        topics.push_back({*n, line_no, {}, 0, 0});
      }
      continue;
    }
    if (topics.empty()) {
      if (!line.empty()) problem(line_no, "text before the first .topic");
      continue;
    }
    Topic& topic = topics.back();
    if (line.starts_with(".page")) {
      std::optional<int> n = number(argument(line, 5));
      if (!n || *n < 0 || *n >= help::kPageMarks) {
        problem(line_no, "page number must be 0 to " + std::to_string(help::kPageMarks - 1));
        continue;
      }
      topic.pending_empty = 0;
      topic.bytes.push_back(help::kPageMark);
      topic.bytes.push_back(static_cast<uint8_t>(*n));
      continue;
    }
    if (line.starts_with(".screen")) {
      std::string_view arg = argument(line, 7);
      size_t blank = arg.find(' ');
      if (blank == std::string_view::npos || !number(argument(arg, blank)))
        problem(line_no, ".screen names a screen file and a screen number");
      continue;
    }
    if (line.starts_with('.')) {
      problem(line_no, "unknown directive");
      continue;
    }
    std::string error;
    std::optional<Bytes> encoded = encode_line(line, error);
    if (!encoded) {
      problem(line_no, error);
      continue;
    }
    // Empty lines at the end of a topic or before a page mark are dropped.
    if (encoded->empty()) {
      ++topic.pending_empty;
      continue;
    }
    for (; topic.pending_empty > 0; --topic.pending_empty) {
      topic.bytes.push_back(help::kEndOfLine);
      ++topic.buffer_bytes;
    }
    topic.bytes.insert(topic.bytes.end(), encoded->begin(), encoded->end());
    topic.bytes.push_back(help::kEndOfLine);
    topic.buffer_bytes += encoded->size() + 1;
  }
  for (Topic& t : topics) {
    t.bytes.push_back(help::kEndMark);
    // The viewer cuts a longer text; the program's own texts must come whole.
    if (t.buffer_bytes > help::kTextCapacity - help::kCutNotice.size() - 1)
      problem(t.source_line, "text of " + std::to_string(t.buffer_bytes) + " bytes does not fit the viewer's " +
                                 std::to_string(help::kTextCapacity) + "-byte buffer");
  }
  if (!ok) return std::nullopt;
  if (!indexed) return topics.front().bytes;
  Bytes file(kIndexBytes, 0);
  for (const Topic& t : topics) {
    size_t offset = file.size();
    for (int b = 0; b < 4; ++b) file[static_cast<size_t>(4 * (t.number - 1) + b)] = static_cast<uint8_t>(offset >> (8 * b));
    file.insert(file.end(), t.bytes.begin(), t.bytes.end());
  }
  return file;
}

}  // namespace compiler
