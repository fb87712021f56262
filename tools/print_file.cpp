// Form print files (".P94") from their sources: each page written once as the lines of the
// printed form, values marked where they print. The Draft section ("1") prints the whole image,
// the Data section ("2") the same values at the same places without the form's own texts. The
// Graphic section ("4") of a "GX" file goes straight to the printer: each line's texts, a carriage
// return, then its values over them, each moved to its column.
#include <map>
#include <sstream>

#include "screen/text_words.h"
#include "tools/compiler.h"

namespace compiler {
namespace {

constexpr uint8_t kCarriageReturn = 220;
constexpr uint8_t kEndOfLine = 221;
constexpr uint8_t kColumn = 223;
constexpr uint8_t kNotBlank = 224;
constexpr uint8_t kValue = 225;
constexpr uint8_t kCheckMark = 226;
constexpr uint8_t kNamedItem = 227;
constexpr uint8_t kPageStart = 228;
constexpr uint8_t kEndOfPage = 240;
constexpr uint8_t kRepeat = 242;
constexpr uint8_t kLaserMerge = 244;
constexpr uint8_t kRatio2 = 252;
constexpr uint8_t kRatio4 = 253;
constexpr int kMinRun = 4;
constexpr int kMaxRun = 256;
constexpr int kWidth = 80;

// One marker of a printed line: the codes it stands for and the column it prints at (0-based).
struct Marker {
  int column = 0;
  int source = 0;  // where it stands in the source line
  int span = 0;    // the characters of its place in the source line
  Bytes codes;
};

struct PrintLine {
  std::string text;  // CP437, markers blanked out
  std::vector<Marker> markers;
};

struct PrintPage {
  char number = '1';
  Bytes before;  // codes sent before the page starts: the named item that switches the form
  bool worksheet = false;  // its text prints in the Data section too
  std::vector<PrintLine> lines;
};

// The cost-least stored form of a text run: dictionary words, repeat codes, and the prefix 175
// for the characters whose bytes read as codes.
Bytes encode_print_text(const std::string& text) {
  struct Word {
    uint8_t code;
    std::string text;
  };
  static const std::vector<Word> words = [] {
    std::vector<Word> w;
    for (int code = 1; code < 256; ++code)
      if (screen::has_word(static_cast<uint8_t>(code)))
        w.push_back({static_cast<uint8_t>(code), screen::expand_word(static_cast<uint8_t>(code))});
    return w;
  }();
  auto literal = [&](size_t i) {
    auto b = static_cast<uint8_t>(text[i]);
    // "//" would switch sections: the second "/" goes through the prefix.
    bool escaped = b >= 220 || b == screen::kWordPrefix || (b == '/' && i > 0 && text[i - 1] == '/');
    return escaped ? Bytes{screen::kWordPrefix, b} : Bytes{b};
  };
  const size_t n = text.size();
  std::vector<size_t> cost(n + 1, 0);
  std::vector<Bytes> step(n + 1);
  std::vector<size_t> length(n + 1, 1);
  for (size_t i = n; i-- > 0;) {
    step[i] = literal(i);
    cost[i] = step[i].size() + cost[i + 1];
    length[i] = 1;
    for (const Word& w : words) {
      if (text.compare(i, w.text.size(), w.text) != 0) continue;
      size_t c = (w.code >= screen::kFirstWordByte ? 1 : 2) + cost[i + w.text.size()];
      if (c < cost[i]) {
        cost[i] = c;
        step[i] = w.code >= screen::kFirstWordByte ? Bytes{w.code} : Bytes{screen::kWordPrefix, w.code};
        length[i] = w.text.size();
      }
    }
    size_t run = 1;
    while (i + run < n && text[i + run] == text[i] && run < kMaxRun) ++run;
    if (run >= kMinRun && text[i] != '/' && 3 + cost[i + run] < cost[i]) {
      cost[i] = 3 + cost[i + run];
      step[i] = {kRepeat, static_cast<uint8_t>(text[i]), static_cast<uint8_t>(run - 1)};
      length[i] = run;
    }
  }
  Bytes out;
  for (size_t i = 0; i < n; i += length[i]) out.insert(out.end(), step[i].begin(), step[i].end());
  return out;
}

class PrintSourceParser {
 public:
  PrintSourceParser(const Source& source, const std::vector<Source>& form_sources, Diagnostics& out)
      : source_(source), form_sources_(form_sources), out_(out) {}

  std::optional<Bytes> compile(bool graphic);

 private:
  bool fail(int line, const std::string& message) {
    out_.push_back({source_.name, line, message});
    return false;
  }
  bool read_form(int line, int form, const std::string& item);
  bool parse_line(int line, const std::string& body, PrintLine& result);
  bool parse_marker(int line, const std::string& inside, Marker& m);
  std::optional<int> line_index(int line, const std::string& name);

  const Source& source_;
  const std::vector<Source>& form_sources_;
  Diagnostics& out_;
  int form_ = 0;
  std::map<std::string, int> names_;
  int lines_ = 0;
  std::vector<int> printed_width_;  // by line index: the characters its value prints in
  Bytes switch_;                    // the form switch still to send before the next page
  std::vector<PrintPage> pages_;
};

// "print FORM [*ITEM]": the lines named from here on are FORM's; the named item ITEM, sent
// before the next page, makes FORM the current form when the print file serves two forms.
bool PrintSourceParser::read_form(int line, int form, const std::string& item) {
  if (!item.empty()) {
    if (!item.starts_with("*") || item.size() < 2) return fail(line, "expected: print FORM *ITEM");
    switch_ = {kNamedItem};
    switch_.insert(switch_.end(), item.begin() + 1, item.end());
    switch_.push_back('*');
  }
  FormSources forms;
  Diagnostics ignored;
  parse_form_sources(form_sources_, forms, ignored);
  for (const auto& [def, src] : forms) {
    if (def.form != form) continue;
    names_.clear();
    printed_width_.clear();
    lines_ = 0;
    for (const Page& page : def.pages)
      for (const Record& r : page.records)
        if (r.is_field) {
          if (!r.field.name.empty()) names_[r.field.name] = lines_;
          const char t = r.field.type;
          printed_width_.push_back(t == '$' || t == 'Z' || t == 'X' ? r.field.width + 1 : t == 'Y' ? 3 : t == 'B' ? 1 : r.field.width);
          ++lines_;
        }
    form_ = form;
    return true;
  }
  return fail(line, "form " + std::to_string(form) + " has no form source");
}

std::optional<int> PrintSourceParser::line_index(int line, const std::string& name) {
  int index = -1;
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
    index = std::stoi(name);
  } else if (auto it = names_.find(name); it != names_.end()) {
    index = it->second;
  } else {
    fail(line, "form " + std::to_string(form_) + " has no line named " + name);
    return std::nullopt;
  }
  if (index >= lines_ || index > 255) {
    fail(line, "form " + std::to_string(form_) + " has no line " + name);
    return std::nullopt;
  }
  return index;
}

// {Name} or {12}: the line's value; {X:Name=c}: "X" when the line's value begins with c;
// {*ITEM}: a named item; {.2:Name}, {.4:Name}: a ratio with two or four decimals; {!}: the page
// prints even when its values are empty; {hp:NAME}: the laser merge file NAME.HP.
bool PrintSourceParser::parse_marker(int line, const std::string& inside, Marker& m) {
  std::string s = inside.substr(0, inside.find_last_not_of(' ') + 1);
  auto index_code = [&](uint8_t code, const std::string& name) {
    std::optional<int> l = line_index(line, name);
    if (!l) return false;
    m.codes = {code, static_cast<uint8_t>(*l)};
    return true;
  };
  auto name_code = [&](uint8_t code, const std::string& name) {
    if (name.empty() || name.find_first_of("* ") != std::string::npos) return fail(line, "bad name '" + name + "'");
    m.codes = {code};
    m.codes.insert(m.codes.end(), name.begin(), name.end());
    m.codes.push_back('*');
    return true;
  };
  if (s == "!") {
    m.codes = {kNotBlank};
    return true;
  }
  if (s.starts_with("*")) return name_code(kNamedItem, s.substr(1));
  if (s.starts_with("hp:")) return name_code(kLaserMerge, s.substr(3));
  if (s.starts_with(".2:")) return index_code(kRatio2, s.substr(3));
  if (s.starts_with(".4:")) return index_code(kRatio4, s.substr(3));
  if (s.starts_with("X:")) {
    size_t eq = s.find('=');
    if (eq == std::string::npos || eq + 2 != s.size()) return fail(line, "a check mark is {X:Line=c}");
    std::optional<int> l = line_index(line, s.substr(2, eq - 2));
    if (!l) return false;
    m.codes = {kCheckMark, static_cast<uint8_t>(*l), 'X', static_cast<uint8_t>(s[eq + 1])};
    return true;
  }
  return index_code(kValue, s);
}

bool PrintSourceParser::parse_line(int line, const std::string& body, PrintLine& result) {
  Cp437Result cp = to_cp437(body);
  if (!cp.error.empty()) return fail(line, cp.error);
  const std::string& t = cp.bytes;
  for (size_t i = 0; i < t.size(); ++i) {
    auto b = static_cast<uint8_t>(t[i]);
    if (b == '{' && i + 1 < t.size() && t[i + 1] == '{') {
      result.text += '{';
      ++i;
      continue;
    }
    if (b == '{') {
      size_t close = t.find('}', i);
      if (close == std::string::npos) return fail(line, "'{' without '}'");
      Marker m;
      m.source = m.column = static_cast<int>(result.text.size());
      m.span = static_cast<int>(close - i + 1);
      std::string inside = t.substr(i + 1, close - i - 1);
      // "@N" at the end: the value prints from column N, wherever the marker stands.
      if (size_t at = inside.rfind('@'); at != std::string::npos && at + 1 < inside.size() &&
                                         inside.find_first_not_of("0123456789", at + 1) == std::string::npos) {
        m.column = std::stoi(inside.substr(at + 1)) - 1;
        if (m.column < 0 || m.column >= kWidth) return fail(line, "a column is 1 to 80");
        inside.resize(at);
      }
      if (!parse_marker(line, inside, m)) return false;
      if (m.codes[0] == kValue && m.column + printed_width_[m.codes[1]] > kWidth)
        return fail(line, "the value printed at column " + std::to_string(m.column + 1) + " runs beyond 80 characters");
      result.markers.push_back(m);
      result.text.append(close - i + 1, ' ');
      i = close;
      continue;
    }
    if (b < 32 || (b >= screen::kFirstWordByte && b <= screen::kLastWordByte))
      return fail(line, "character with byte " + std::to_string(b) + " cannot be printed from a print file");
    result.text += static_cast<char>(b);
  }
  // A marker's place in the source may reach beyond the printed width; the text may not.
  size_t end = result.text.find_last_not_of(' ') + 1;
  if (end > kWidth) return fail(line, "the line is longer than 80 characters");
  return true;
}

// The codes of one section: "//" and its letter, then every page.
Bytes encode_section(const std::vector<PrintPage>& pages, char section) {
  Bytes out{'/', '/', static_cast<uint8_t>(section)};
  for (const PrintPage& page : pages) {
    out.insert(out.end(), page.before.begin(), page.before.end());
    out.push_back(kPageStart);
    out.push_back(static_cast<uint8_t>(page.number));
    for (const PrintLine& l : page.lines) {
      int column = 0;  // where the next character lands; -1 after a value, whose width varies
      size_t at = 0;
      auto text_to = [&](size_t end) {
        if (section != '1' && !page.worksheet) return;
        std::string run = l.text.substr(at, end - at);
        size_t first = run.find_first_not_of(' ');
        if (first == std::string::npos) return;
        size_t last = run.find_last_not_of(' ');
        int start = static_cast<int>(at + first);
        if (start != column) out.insert(out.end(), {kColumn, static_cast<uint8_t>(start + 1)});
        Bytes b = encode_print_text(run.substr(first, last - first + 1));
        out.insert(out.end(), b.begin(), b.end());
        column = start + static_cast<int>(last - first + 1);
      };
      for (const Marker& m : l.markers) {
        text_to(static_cast<size_t>(m.source));
        out.insert(out.end(), {kColumn, static_cast<uint8_t>(m.column + 1)});
        out.insert(out.end(), m.codes.begin(), m.codes.end());
        column = -1;
        at = static_cast<size_t>(m.source + m.span);
      }
      text_to(l.text.size());
      out.push_back(kEndOfLine);
    }
    out.push_back(kEndOfPage);
  }
  return out;
}

// Graphic output cannot move back along a line, so the texts go first and the values are
// printed over them after a carriage return; the laser merge files have no place there.
Bytes encode_graphic_section(const std::vector<PrintPage>& pages) {
  Bytes out{'/', '/', '4'};
  for (const PrintPage& page : pages) {
    out.insert(out.end(), page.before.begin(), page.before.end());
    out.push_back(kPageStart);
    out.push_back(static_cast<uint8_t>(page.number));
    for (const PrintLine& l : page.lines) {
      size_t end = l.text.find_last_not_of(' ');
      if (end != std::string::npos) {
        Bytes b = encode_print_text(l.text.substr(0, end + 1));
        out.insert(out.end(), b.begin(), b.end());
      }
      bool values = false;
      for (const Marker& m : l.markers) {
        if (m.codes[0] == kLaserMerge) continue;
        if (!values) out.push_back(kCarriageReturn);
        values = true;
        out.insert(out.end(), {kColumn, static_cast<uint8_t>(m.column + 1)});
        out.insert(out.end(), m.codes.begin(), m.codes.end());
      }
      out.push_back(kEndOfLine);
    }
    out.push_back(kEndOfPage);
  }
  return out;
}

std::optional<Bytes> PrintSourceParser::compile(bool graphic) {
  std::istringstream in(source_.text);
  std::string raw;
  bool ok = true;
  for (int n = 1; std::getline(in, raw); ++n) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.starts_with("|")) {
      if (pages_.empty()) {
        ok = fail(n, "a printed line before the first page");
        continue;
      }
      PrintLine l;
      if (parse_line(n, raw.substr(1), l)) pages_.back().lines.push_back(l);
      else ok = false;
      continue;
    }
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    std::string arg;
    words >> arg;
    std::string item;
    words >> item;
    if (keyword == "print" && !arg.empty() && arg.find_first_not_of("0123456789") == std::string::npos &&
        (form_ == 0 || !item.empty())) {
      ok = read_form(n, std::stoi(arg), item) && ok;
    } else if (keyword == "page" && form_ != 0 && arg.size() == 1 && (item.empty() || item == "worksheet")) {
      pages_.push_back({arg[0], switch_, item == "worksheet", {}});
      switch_.clear();
    } else {
      ok = fail(n, form_ == 0 ? "a print source starts with: print FORM" : "expected: page P [worksheet], or a line starting with |");
    }
  }
  if (!ok) return std::nullopt;
  if (pages_.empty()) {
    fail(1, "the print source has no page");
    return std::nullopt;
  }
  if (graphic) return encode_graphic_section(pages_);
  Bytes out = encode_section(pages_, '1');
  Bytes data = encode_section(pages_, '2');
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace

std::optional<Bytes> compile_print_file(const Source& source, const std::vector<Source>& form_sources,
                                        Diagnostics& out) {
  return PrintSourceParser(source, form_sources, out).compile(false);
}

std::optional<Bytes> compile_graphic_print_file(const Source& source, const std::vector<Source>& form_sources,
                                                Diagnostics& out) {
  return PrintSourceParser(source, form_sources, out).compile(true);
}

}  // namespace compiler
