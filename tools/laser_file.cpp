// Laser merge files (".HP") from their sources: the HP PCL 5 that draws a page of a form (rules,
// boxes, shaded bands and captions) before Laser mode prints the page's values over it.
//
// Rows and columns are those of the page in its print source: row 1 is the page's first printed
// line, column 1 the first character after "|". Laser mode prints a value two columns left of
// where the print source has it, so column 3 is the left edge of the printer's page and columns 1
// and 2 cannot be drawn. The printer's cursor stands at the start of row 1 when the file is sent
// (it is sent from that line); the file pushes that position, draws each item by a move relative
// to it, and pops it again at the end with the 10 cpi Courier of the values, so that the values'
// lines follow as if nothing had been drawn.
//
// The same source compiles once more into the page's drawing (".DRW"), the items as lines of
// text in the same dots, for the PDF file to draw as vectors (data/README.md).
#include <map>
#include <sstream>

#include "tools/compiler.h"

namespace compiler {
namespace {

constexpr int kColumnDots = 30;   // 10 characters an inch at 300 dots an inch
constexpr int kRowDots = 50;      // 6 lines an inch
constexpr int kAscent = 38;       // from a row's baseline to the top of its characters
constexpr int kDescent = 12;      // from the baseline to the bottom of the row
constexpr int kFirstColumn = 3;   // the left edge of the page in Laser mode
constexpr int kLastColumn = 82;   // the 80th character of a printed line
constexpr int kMaxRow = 66;
constexpr int kBoxLine = 2;       // the thickness of a box's frame, in dots
constexpr int kBoxMargin = 6;     // between a box's frame and the characters inside it

const std::string kEsc = "\x1b";
const std::string kPush = kEsc + "&f0S";
const std::string kPop = kEsc + "&f1S";
const std::string kValuesFont = kEsc + "(s0p10h12v0s0b3T";

std::string signed_number(int n) { return (n < 0 ? "-" : "+") + std::to_string(n < 0 ? -n : n); }

int column_x(int column) { return (column - kFirstColumn) * kColumnDots; }
int baseline_y(int row) { return (row - 1) * kRowDots; }

// Where the parsed items go: the PCL of the merge file or the lines of the drawing.
class DrawingWriter {
 public:
  virtual ~DrawingWriter() = default;
  virtual void pcl(const std::string& bytes) = 0;
  virtual void font(const std::string& face, int points, bool bold) = 0;
  virtual void text(int x, int y, const std::string& cp437, const std::string& utf8) = 0;
  virtual void rule(int x, int y, int width, int height) = 0;
  virtual void box(int x, int y, int width, int height, int thickness) = 0;
  virtual void shade(int x, int y, int width, int height, int percent) = 0;
  virtual std::string finish() = 0;
};

class PclWriter : public DrawingWriter {
 public:
  PclWriter() : out_(kPush) {}
  void pcl(const std::string& bytes) override { out_ += bytes; }
  void font(const std::string& face, int points, bool bold) override {
    static const std::map<std::string, int> kTypefaces{{"univers", 4148}, {"times", 4101}, {"courier", 4099}};
    std::string spacing = face == "courier" ? "0p" + std::to_string(1200 / (points * 10)) + "h" : "1p";
    out_ += kEsc + "(s" + spacing + std::to_string(points) + "v0s" + (bold ? "3" : "0") + "b" +
            std::to_string(kTypefaces.at(face)) + "T";
  }
  void text(int x, int y, const std::string& cp437, const std::string&) override { out_ += move_to(x, y) + cp437; }
  void rule(int x, int y, int width, int height) override { out_ += move_to(x, y) + rectangle(width, height); }
  void box(int x, int y, int width, int height, int t) override {
    out_ += move_to(x, y) + rectangle(width, t) + move_to(x, y + height - t) + rectangle(width, t) + move_to(x, y) +
            rectangle(t, height) + move_to(x + width - t, y) + rectangle(t, height);
  }
  void shade(int x, int y, int width, int height, int percent) override {
    out_ += move_to(x, y) + rectangle(width, height, percent);
  }
  std::string finish() override { return out_ + kPop + kValuesFont; }

 private:
  // Back to the start of row 1, then to the dots (x, y) from it.
  static std::string move_to(int x, int y) {
    return kPop + kPush + kEsc + "*p" + signed_number(x) + "x" + signed_number(y) + "Y";
  }
  // A filled rectangle at the cursor: pattern 0 black, 2 shaded by percent.
  static std::string rectangle(int width, int height, int percent = 0) {
    std::string s = kEsc + "*c" + std::to_string(width) + "a" + std::to_string(height) + "b";
    if (percent > 0) return s + std::to_string(percent) + "g2P";
    return s + "0P";
  }
  std::string out_;
};

// The drawing: one item a line, in the dots of the merge file from the left edge of the page
// and the baseline of row 1; a caption names its typeface and size and keeps its UTF-8 text.
class VectorWriter : public DrawingWriter {
 public:
  void pcl(const std::string&) override {}
  void font(const std::string& face, int points, bool bold) override {
    static const std::map<std::string, std::string> kFaces{{"univers", "sans"}, {"times", "serif"}, {"courier", "mono"}};
    font_ = kFaces.at(face) + " " + std::to_string(points) + (bold ? " bold" : " regular");
  }
  void text(int x, int y, const std::string&, const std::string& utf8) override {
    out_ << "text " << x << ' ' << y << ' ' << font_ << ' ' << utf8 << '\n';
  }
  void rule(int x, int y, int width, int height) override {
    out_ << "rule " << x << ' ' << y << ' ' << width << ' ' << height << '\n';
  }
  void box(int x, int y, int width, int height, int t) override {
    out_ << "box " << x << ' ' << y << ' ' << width << ' ' << height << ' ' << t << '\n';
  }
  void shade(int x, int y, int width, int height, int percent) override {
    out_ << "shade " << x << ' ' << y << ' ' << width << ' ' << height << ' ' << percent << '\n';
  }
  std::string finish() override { return out_.str(); }

 private:
  std::string font_ = "mono 12 regular";  // the values' font, until the source names one
  std::ostringstream out_;
};

class LaserSourceParser {
 public:
  LaserSourceParser(const Source& source, Diagnostics& out, DrawingWriter& writer)
      : source_(source), out_(out), writer_(writer) {}
  std::optional<std::string> compile();

 private:
  bool fail(const std::string& message) {
    out_.push_back({source_.name, line_, message});
    return false;
  }
  bool numbers(std::istringstream& words, std::initializer_list<int*> targets) {
    for (int* t : targets)
      if (!(words >> *t)) return fail("expected a number");
    return true;
  }
  bool place(int row, int first, int last) {
    if (row < 1 || row > kMaxRow) return fail("row " + std::to_string(row) + " is not on the page");
    if (first < kFirstColumn || last > kLastColumn || first > last)
      return fail("columns " + std::to_string(first) + " to " + std::to_string(last) + " are not on the Laser page");
    return true;
  }
  bool directive(const std::string& keyword, std::istringstream& words, const std::string& rest);
  bool font(std::istringstream& words);

  const Source& source_;
  Diagnostics& out_;
  DrawingWriter& writer_;
  int line_ = 0;
};

// font univers|times|courier POINTS [bold]
bool LaserSourceParser::font(std::istringstream& words) {
  std::string face, weight;
  int points = 0;
  words >> face >> points >> weight;
  if (face != "univers" && face != "times" && face != "courier") return fail("a font is univers, times or courier");
  if (points < 4 || points > 72) return fail("a font's size is 4 to 72 points");
  if (!weight.empty() && weight != "bold") return fail("a font is bold or not");
  writer_.font(face, points, weight == "bold");
  return true;
}

bool LaserSourceParser::directive(const std::string& keyword, std::istringstream& words, const std::string& rest) {
  int row = 0, first = 0, last = 0, size = 0;
  if (keyword == "pcl") {
    std::string bytes;
    std::string problem = spelled_bytes(rest, bytes);
    if (!problem.empty()) return fail(problem);
    writer_.pcl(bytes);
    return true;
  }
  if (keyword == "font") return font(words);
  if (keyword == "text") {
    size_t open = rest.find('"'), close = rest.rfind('"');
    if (!numbers(words, {&row, &first})) return false;
    if (open == std::string::npos || close == open) return fail("text ROW COLUMN \"caption\"");
    std::string caption = rest.substr(open + 1, close - open - 1);
    Cp437Result text = to_cp437(caption);
    if (!text.error.empty()) return fail(text.error);
    if (!place(row, first, std::min(kLastColumn, first + static_cast<int>(text.bytes.size()) - 1))) return false;
    writer_.text(column_x(first), baseline_y(row), text.bytes, caption);
    return true;
  }
  if (keyword == "rule") {
    if (!numbers(words, {&row, &first, &last, &size}) || !place(row, first, last)) return false;
    if (size < 1 || size > kRowDots) return fail("a rule is 1 to 50 dots thick");
    writer_.rule(column_x(first), baseline_y(row) + kDescent, (last - first + 1) * kColumnDots, size);
    return true;
  }
  if (keyword == "box") {
    if (!numbers(words, {&row, &first, &last}) || !place(row, first, last)) return false;
    int left = column_x(first) - kBoxMargin, right = column_x(last + 1) + kBoxMargin;
    int top = baseline_y(row) - kAscent, bottom = baseline_y(row) + kDescent;
    writer_.box(left, top, right - left, bottom - top, kBoxLine);
    return true;
  }
  if (keyword == "shade") {
    if (!numbers(words, {&row, &first, &last, &size}) || !place(row, first, last)) return false;
    if (size < 1 || size > 100) return fail("a shade is 1 to 100 percent");
    writer_.shade(column_x(first), baseline_y(row) - kAscent, (last - first + 1) * kColumnDots, kAscent + kDescent, size);
    return true;
  }
  return fail("expected: pcl, font, text, rule, box or shade");
}

std::optional<std::string> LaserSourceParser::compile() {
  std::istringstream in(source_.text);
  std::string raw;
  bool ok = true;
  while (std::getline(in, raw)) {
    ++line_;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.find_first_not_of(' ') == std::string::npos || raw[raw.find_first_not_of(' ')] == '#') continue;
    std::istringstream words(raw);
    std::string keyword;
    words >> keyword;
    std::string rest = raw.substr(raw.find(keyword) + keyword.size());
    ok = directive(keyword, words, rest) && ok;
  }
  if (!ok) return std::nullopt;
  return writer_.finish();
}

}  // namespace

std::optional<std::string> compile_laser_file(const Source& source, Diagnostics& out) {
  PclWriter pcl;
  return LaserSourceParser(source, out, pcl).compile();
}

std::optional<std::string> compile_drawing_file(const Source& source, Diagnostics& out) {
  VectorWriter vectors;
  return LaserSourceParser(source, out, vectors).compile();
}

}  // namespace compiler
