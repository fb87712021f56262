// Reading screen and form sources into definitions, with every check that protects the
// program's reader from a record it would misread.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "tools/compiler.h"

namespace compiler {
namespace {

constexpr int kPromptScreen = 6;  // its first item is the question the program puts in
constexpr std::string_view kFieldTypes = forms::kTypeLetters;
constexpr std::string_view kClasses[] = {"screen", "title", "window", "bright"};

struct Token {
  std::string key;    // "support" in support=14; empty for a plain token
  std::string value;  // the word, or the text of a quoted string
  bool quoted = false;
};

// Splits a source line into tokens; "#" outside quotes starts a comment.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  auto read_quoted = [&](std::string& value) {
    ++i;  // the opening quote
    while (i < line.size() && line[i] != '"') {
      if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
        ++i;
      value += line[i++];
    }
    if (i >= line.size()) return false;
    ++i;  // the closing quote
    return true;
  };
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    Token t;
    if (line[i] == '"') {
      t.quoted = true;
      if (!read_quoted(t.value)) {
        error = "unterminated string";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
             line[i] != '=')
        t.value += line[i++];
      if (i < line.size() && line[i] == '=') {
        ++i;
        t.key = std::move(t.value);
        t.value.clear();
        if (i < line.size() && line[i] == '"') {
          t.quoted = true;
          if (!read_quoted(t.value)) {
            error = "unterminated string";
            return false;
          }
        } else {
          while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            t.value += line[i++];
        }
      }
    }
    out.push_back(std::move(t));
  }
  return true;
}

std::optional<int> number(const Token& t) {
  if (t.quoted || t.value.empty()) return std::nullopt;
  int v = 0;
  auto [end, ec] = std::from_chars(t.value.data(), t.value.data() + t.value.size(), v);
  if (ec != std::errc() || end != t.value.data() + t.value.size()) return std::nullopt;
  return v;
}

bool is_plain(const Token& t, std::string_view word) { return t.key.empty() && !t.quoted && t.value == word; }

// A line name: a capital, then letters and digits ("TaxableIncome" becomes kTaxableIncome).
bool line_name(std::string_view s) {
  if (s.empty() || s[0] < 'A' || s[0] > 'Z') return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// A form's namespace: a small letter, then small letters, digits and underscores
// ("schedule_ca_nr"), the registry's name of the form.
bool namespace_name(std::string_view s) {
  if (s.empty() || s[0] < 'a' || s[0] > 'z') return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

int class_number(const Token& t) {
  for (int c = 0; c < 4; ++c)
    if (!t.quoted && t.key.empty() && t.value == kClasses[c]) return c;
  return -1;
}

class Parser {
 public:
  Parser(const Source& source, bool form, Diagnostics& out)
      : source_(source), form_(form), out_(out) {}

  std::optional<Definition> run() {
    size_t start = 0;
    int line_no = 0;
    while (start <= source_.text.size()) {
      size_t end = source_.text.find('\n', start);
      if (end == std::string::npos) end = source_.text.size();
      line_no_ = ++line_no;
      line(std::string_view(source_.text).substr(start, end - start));
      start = end + 1;
    }
    if (form_ && !seen_form_) fail_at(1, "form source without a \"form\" line");
    else if (form_ && def_.pages.empty()) fail_at(def_.form_line, "form has no pages");
    if (failed_) return std::nullopt;
    return def_;
  }

 private:
  void fail_at(int line, const std::string& message) {
    out_.push_back({source_.name, line, message});
    failed_ = true;
  }
  void fail(const std::string& message) { fail_at(line_no_, message); }

  void line(std::string_view text) {
    std::vector<Token> tokens;
    std::string error;
    if (!tokenize(text, tokens, error)) return fail(error);
    if (tokens.empty()) return;
    const Token& d = tokens.front();
    std::vector<Token> args(tokens.begin() + 1, tokens.end());
    if (!d.key.empty() || d.quoted) return fail("expected a directive");
    if (form_ && !seen_form_ && d.value != "form") return fail("a form source starts with \"form\"");
    if (d.value == "screen" && !form_) return page_start(args, "screen");
    if (d.value == "page" && form_) return page_start(args, "page");
    if (d.value == "form" && form_) return form_start(args);
    if (d.value == "text" || d.value == "choice" || d.value == "box" || d.value == "field") {
      if (def_.pages.empty())
        return fail(std::string("\"") + d.value + "\" before the first " +
                    (form_ ? "page" : "screen"));
      if (d.value == "field") return field(args);
      return item(d.value, args);
    }
    fail("unknown directive \"" + d.value + "\"");
  }

  void form_start(const std::vector<Token>& args) {
    if (seen_form_) return fail("a form source defines one form");
    seen_form_ = true;
    def_.form_line = line_no_;
    std::optional<int> n = args.empty() ? std::nullopt : number(args[0]);
    if (!n) return fail("expected \"form NUMBER\"");
    if (*n < 1 || *n > kMaxForm) return fail("form number outside 1.." + std::to_string(kMaxForm));
    def_.form = *n;
    for (size_t k = 1; k < args.size(); ++k) {
      const Token& t = args[k];
      std::optional<int> v = number(Token{"", t.value, t.quoted});
      if (t.key == "name") {
        if (!namespace_name(t.value)) return fail("name=NS: a small letter, then small letters and digits");
        def_.name = t.value;
      } else if (t.key == "size") {
        if (!v || *v < 1 || *v > 65535) return fail("size=S: the data size in bytes, 1..65535");
        def_.data_size = *v;
      } else if (t.key == "over") {
        if (!v || *v < 1 || *v > kMaxForm || *v == def_.form)
          return fail("over=F names another form 1.." + std::to_string(kMaxForm));
        def_.over = *v;
      } else if (t.key == "layout" && (t.value == "fixed" || t.value == "coded")) {
        def_.layout = t.value == "fixed" ? Layout::kFixed : Layout::kCoded;
      } else if (is_plain(t, "f6only")) {
        def_.f6_only = true;
      } else {
        return fail("unknown form option \"" + (t.key.empty() ? t.value : t.key) + "\"");
      }
    }
    if (def_.over && def_.data_size) return fail("a form laid over another takes its data size");
    if (def_.over && def_.layout == Layout::kCoded) return fail("a form laid over another has a fixed layout");
    if (def_.over) def_.layout = Layout::kFixed;
  }

  void page_start(const std::vector<Token>& args, const std::string& word) {
    std::optional<int> n = args.size() == 1 ? number(args[0]) : std::nullopt;
    if (!n) return fail("expected \"" + word + " NUMBER\"");
    int last = def_.pages.empty() ? -1 : def_.pages.back().number;
    if (form_) {
      if (*n < 1 || *n > kGlobalPages - 1) return fail("page number outside 1..255");
      if (*n != last + (last < 0 ? 2 : 1))
        return fail("page " + std::to_string(*n) + " out of order: pages run 1, 2, 3 ...");
    } else {
      if (*n < 0 || *n > kMaxScreenNumber)
        return fail("screen number outside 0.." + std::to_string(kMaxScreenNumber) +
                    " (later global pages belong to the forms)");
      if (*n <= last)
        return fail("screen " + std::to_string(*n) + " out of order: screens ascend");
    }
    Page p;
    p.number = *n;
    p.source_line = line_no_;
    def_.pages.push_back(std::move(p));
    hot_letters_.clear();
  }

  bool position(const Token& r, const Token& c, int& row, int& col) {
    std::optional<int> rv = number(r), cv = number(c);
    if (!rv || !cv) {
      fail("expected ROW COL");
      return false;
    }
    if (*rv < 1 || *rv > kRows) {
      fail("row " + std::to_string(*rv) + " outside 1..25");
      return false;
    }
    if (*cv < 1 || *cv > kColumns) {
      fail("column " + std::to_string(*cv) + " outside 1..80");
      return false;
    }
    row = *rv;
    col = *cv;
    return true;
  }

  // Converts and checks a text that is drawn from column col.
  bool text_of(const Token& t, int col, TextMode mode, std::string& out) {
    if (!t.quoted || !t.key.empty()) {
      fail("expected a quoted text");
      return false;
    }
    Cp437Result r = to_cp437(t.value);
    if (!r.error.empty()) {
      fail(r.error);
      return false;
    }
    if (std::string problem = text_problem(r.bytes, mode); !problem.empty()) {
      fail(problem);
      return false;
    }
    int visible = static_cast<int>(r.bytes.size());
    if (col + visible - 1 > kColumns) {
      fail("text runs to column " + std::to_string(col + visible - 1) + ", past column 80");
      return false;
    }
    out = std::move(r.bytes);
    return true;
  }

  void item(const std::string& kind, std::vector<Token> args) {
    Page& page = def_.pages.back();
    bool first = page.records.empty();
    Item it;
    it.source_line = line_no_;
    size_t at = 0;
    if (kind == "box") {
      if (!first) return fail("a box must be the first item of its " + page_word());
      if (!form_ && page.number == kPromptScreen)
        return fail("screen 6 starts with the question text that the program replaces");
      int v[4];
      for (int k = 0; k < 4; ++k) {
        std::optional<int> n = at < args.size() ? number(args[at]) : std::nullopt;
        if (!n) return fail("expected \"box TOP LEFT BOTTOM RIGHT\"");
        v[k] = *n;
        ++at;
      }
      it.top = v[0], it.left = v[1], it.bottom = v[2], it.right = v[3];
      if (it.top < 1 || it.bottom > kRows || it.left < 1 || it.right > kColumns ||
          it.top >= it.bottom || it.left >= it.right)
        return fail("box corners must lie within rows 1..25 and columns 1..80, top-left first");
      it.kind = ItemKind::kBox;
      it.mode = TextMode::kPlain;
      it.row = it.top;
      it.col = it.left;
      if (at < args.size() && class_number(args[at]) >= 0) it.display_class = class_number(args[at++]);
      if (at < args.size()) {
        if (args.size() - at != 3) return fail("expected ROW COL \"text\" after the box corners");
        if (!position(args[at], args[at + 1], it.row, it.col)) return;
        if (!text_of(args[at + 2], it.col, it.mode, it.text)) return;
        if (it.text.find('@') != std::string::npos)
          return fail("'@' in a " + page_word() + "'s first item draws another box");
      }
      return add_item(std::move(it));
    }
    it.kind = kind == "choice" ? ItemKind::kChoice : ItemKind::kText;
    it.display_class = it.kind == ItemKind::kChoice ? 2 : 0;
    if (args.size() < 3) return fail("expected \"" + kind + " ROW COL [CLASS] \\\"text\\\"\"");
    if (!position(args[0], args[1], it.row, it.col)) return;
    at = 2;
    if (class_number(args[at]) >= 0) it.display_class = class_number(args[at++]);
    if (args.size() - at != 1) return fail("expected one quoted text after ROW COL [CLASS]");
    bool placeholder = !form_ && first && page.number == kPromptScreen;
    if (placeholder && it.kind != ItemKind::kText)
      return fail("screen 6 starts with the question text that the program replaces");
    it.mode = it.kind == ItemKind::kChoice ? TextMode::kPlain
              : placeholder               ? TextMode::kLiteral
                                          : TextMode::kWords;
    if (!text_of(args[at], it.col, it.mode, it.text)) return;
    if (it.text.empty()) return fail("empty text");
    if (first && it.text.find('@') != std::string::npos)
      return fail("'@' in a " + page_word() + "'s first item draws a box");
    if (it.kind == ItemKind::kChoice) {
      unsigned char hot = static_cast<unsigned char>(it.text[0]);
      if (hot <= ' ' || hot >= 0x7F || (hot >= 'a' && hot <= 'z'))
        return fail("a choice starts with its hot letter: a digit, capital or sign");
      if (!hot_letters_.insert(hot).second)
        return fail(std::string("hot letter '") + static_cast<char>(hot) + "' used twice in this " +
                    page_word());
    }
    add_item(std::move(it));
  }

  void add_item(Item it) {
    if (++items_ > kMaxItems)
      return fail("more than " + std::to_string(kMaxItems) + " items in one " + file_word());
    Record r;
    r.item = std::move(it);
    def_.pages.back().records.push_back(std::move(r));
  }

  void field(const std::vector<Token>& args) {
    Field f;
    f.source_line = line_no_;
    if (args.size() < 4) return fail("expected \"field ROW COL TYPE WIDTH ...\"");
    if (!position(args[0], args[1], f.row, f.col)) return;
    if (args[2].quoted || !args[2].key.empty() || args[2].value.size() != 1 ||
        kFieldTypes.find(args[2].value[0]) == std::string_view::npos)
      return fail("unknown field type \"" + args[2].value + "\" (one of A B Y I N $ % Z @ X)");
    f.type = args[2].value[0];
    std::optional<int> width = number(args[3]);
    if (!width || *width < 0) return fail("expected a field width");
    if (*width > kMaxFieldLength) return fail("field length above 127");
    f.width = *width;
    // The program gives every field a buffer of its width and a zero byte.
    int value_bytes = forms::stored_size(f.type, f.width);
    if (f.width < 1 || value_bytes > f.width + 1)
      return fail(std::string("a field of type ") + f.type + " needs a width of at least " +
                  std::to_string(std::max(1, value_bytes - 1)));
    if (f.col + f.width - 1 > kColumns)
      return fail("field runs to column " + std::to_string(f.col + f.width - 1) +
                  ", past column 80");
    std::optional<int> stated_index;
    for (size_t k = 4; k < args.size(); ++k) {
      const Token& t = args[k];
      if (t.key.empty() && !t.quoted && t.value == "protected") {
        f.is_protected = true;
      } else if (t.key.empty() && !t.quoted && t.value == "bright") {
        f.bright = true;
      } else if (t.key == "support") {
        std::optional<int> n = number(Token{"", t.value, t.quoted});
        if (!n || *n < kFirstSupportingForm || *n > kMaxForm)
          return fail("support=N names a supporting form " + std::to_string(kFirstSupportingForm) + ".." +
                      std::to_string(kMaxForm));
        f.support = *n;
      } else if (t.key == "string") {
        Cp437Result r = to_cp437(t.value);
        if (!r.error.empty()) return fail(r.error);
        if (r.bytes.empty()) return fail("empty field string");
        if (r.bytes.size() > static_cast<size_t>(kMaxFieldString))
          return fail("field string longer than " + std::to_string(kMaxFieldString) + " bytes");
        for (unsigned char b : r.bytes)
          if (b == 0xFF || b == '~') return fail("field string holds a byte that ends it");
        f.field_string = std::move(r.bytes);
      } else if (t.key == "line") {
        stated_index = number(Token{"", t.value, t.quoted});
        if (!stated_index) return fail("line=N needs a number");
      } else if (form_ && t.key == "name") {
        if (!line_name(t.value)) return fail("name=Name: a capital, then letters and digits");
        if (!line_names_.insert(t.value).second)
          return fail("line name \"" + t.value + "\" used twice in this form");
        f.name = t.value;
      } else if (form_ && t.key == "at") {
        if (!def_.over) return fail("at=Name needs a form laid over another (over=F)");
        if (!line_name(t.value)) return fail("at=Name: a capital, then letters and digits");
        f.at = t.value;
      } else if (form_ && t.key == "bytes") {
        std::optional<int> n = number(Token{"", t.value, t.quoted});
        if (def_.layout != Layout::kFixed) return fail("bytes=N needs a fixed layout");
        if (!n || *n < 1 || *n > 255) return fail("bytes=N needs a number 1..255");
        f.bytes = *n;
      } else {
        return fail("unknown field option \"" + (t.key.empty() ? t.value : t.key) + "\"");
      }
    }
    if (f.bytes && f.bytes < forms::stored_size(f.type, f.width))
      return fail("bytes=" + std::to_string(f.bytes) + " is less than the " +
                  std::to_string(forms::stored_size(f.type, f.width)) + " bytes of the line's value");
    if (f.support && f.field_string && f.field_string->size() > static_cast<size_t>(kMaxLineTag))
      return fail("the field string of a supporting line becomes a line tag of at most " +
                  std::to_string(kMaxLineTag) + " characters");
    if (stated_index && *stated_index != fields_)
      return fail("line=" + std::to_string(*stated_index) + " but this is line " +
                  std::to_string(fields_));
    if (++fields_ > kMaxFields)
      return fail("more than " + std::to_string(kMaxFields) + " fields in one " + file_word());
    Record r;
    r.is_field = true;
    r.field = std::move(f);
    def_.pages.back().records.push_back(std::move(r));
  }

  std::string page_word() const { return form_ ? "page" : "screen"; }
  std::string file_word() const { return form_ ? "form section" : "screen file"; }

  const Source& source_;
  bool form_;
  Diagnostics& out_;
  Definition def_;
  bool seen_form_ = false;
  bool failed_ = false;
  int line_no_ = 0;
  int items_ = 0;
  int fields_ = 0;
  std::set<unsigned char> hot_letters_;
  std::set<std::string> line_names_;
};

}  // namespace

std::optional<Definition> parse_definition(const Source& source, bool form, Diagnostics& out) {
  return Parser(source, form, out).run();
}

}  // namespace compiler
