// The laser drawings: every printed page of every print source has the drawing of its form page,
// and each drawing keeps to its page: its items on the page's rows, every value of the page in a
// box or on a rule of its row, and no caption running into a box, a value or off the page. The
// captions are measured in the faces the PDF draws them in, on the grid of the Laser page (ten
// columns and six rows an inch).
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/compiler.h"

namespace {
namespace fs = std::filesystem;

constexpr double kColumn = 7.2;    // points: ten columns an inch
constexpr double kBoxMargin = 1.44;  // points: a box's frame stands six dots outside its columns
constexpr int kFirstColumn = 3, kLastColumn = 82;  // a printed line's 80 characters
// The depreciation statement prints its lines before the rest of the line that asks for it.
constexpr int kDepreciationStatementRows = 55;

const fs::path kData = fs::path(CA94_SOURCE_DIR) / "data";

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Where a value prints on a row: the Laser columns it takes.
struct Place {
  int row, first, last;
  std::string what;
};

struct PrintedPage {
  std::string drawing;  // the file name of its drawing
  int rows = 0;         // printed rows, the depreciation statement's included
  std::vector<Place> values;
};

// The form short names of the form list, by form number.
std::map<int, std::string> short_names() {
  std::map<int, std::string> names;
  for (const std::string& l : lines_of(read_text(kData / "forms" / "caforms.lst"))) {
    if (l.empty() || !std::isdigit(static_cast<unsigned char>(l[0]))) continue;
    std::string name = l.substr(l.find('|') + 1);
    name = name.substr(0, name.find('|'));
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    names[std::stoi(l)] = name;
  }
  return names;
}

// The printed width of each line of each form, and its line index by name.
struct FormLines {
  std::vector<int> widths;
  std::map<std::string, int> index;
};

std::map<int, FormLines> form_lines() {
  std::vector<compiler::Source> sources;
  for (const auto& e : fs::directory_iterator(kData / "forms"))
    if (e.path().extension() == ".frm") sources.push_back({e.path().filename().string(), read_text(e.path())});
  compiler::FormSources parsed;
  compiler::Diagnostics problems;
  EXPECT_TRUE(compiler::parse_form_sources(sources, parsed, problems));
  std::map<int, FormLines> forms;
  for (const auto& [def, source] : parsed) {
    FormLines& f = forms[def.form];
    for (const compiler::Page& page : def.pages)
      for (const compiler::Record& r : page.records) {
        if (!r.is_field) continue;
        const char t = r.field.type;
        if (!r.field.name.empty()) f.index[r.field.name] = static_cast<int>(f.widths.size());
        // An amount takes one more column for its commas; a "Z" line's zero, "0.00" after
        // w - 3 blanks, one more again.
        f.widths.push_back(t == 'Z' ? r.field.width + 2 : t == '$' || t == 'X' ? r.field.width + 1 : t == 'Y' ? 3 : t == 'B' ? 1 : r.field.width);
      }
  }
  return forms;
}

// The pages of a print source and the places of their values ("{Name}", "{12}", "{Name@N}",
// "{X:Name=c}", "{*ITEM}"). A named item's width is its resolver's: only its first column is
// taken.
std::vector<PrintedPage> printed_pages(const fs::path& source) {
  static const std::map<int, std::string> names = short_names();
  static const std::map<int, FormLines> forms = form_lines();
  std::vector<PrintedPage> pages;
  int form = 0;
  for (const std::string& raw : lines_of(read_text(source))) {
    std::istringstream words(raw);
    std::string keyword, arg;
    if (!raw.starts_with("|")) {
      words >> keyword >> arg;
      if (keyword == "print") form = std::stoi(arg);
      // A page's drawing is named after the form it prints, which a print file serving two
      // forms switches with "print".
      if (keyword == "page") pages.push_back({names.at(form) + "p" + arg + ".hp.txt", 0, {}});
      continue;
    }
    PrintedPage& page = pages.back();
    ++page.rows;
    int column = 0;  // of the character before raw[i], 1-based
    for (size_t i = 1; i < raw.size(); ++i, ++column) {
      if (raw[i] != '{') continue;
      size_t close = raw.find('}', i);
      std::string inside = raw.substr(i + 1, close - i - 1);
      int at = column + 1;
      if (size_t m = inside.rfind('@'); m != std::string::npos) {
        at = std::stoi(inside.substr(m + 1));
        inside.resize(m);
      }
      column += static_cast<int>(close - i);
      i = close;
      if (inside == "!" || inside.starts_with("hp:")) continue;
      if (inside == "*CAWS3") {
        page.rows += kDepreciationStatementRows;
        continue;
      }
      int width = 1;  // a check mark's, or the first column of a named item
      if (!inside.starts_with("X:") && !inside.starts_with("*")) {
        const FormLines& f = forms.at(form);
        bool number = inside.find_first_not_of("0123456789") == std::string::npos;
        width = f.widths.at(number ? std::stoi(inside) : f.index.at(inside));
      }
      // Laser mode prints two columns left of the print source; the page's edge holds the rest.
      int first = std::max(at, kFirstColumn);
      page.values.push_back({page.rows, first, first + width - 1, inside});
    }
  }
  return pages;
}

struct Caption {
  int row, column;
  double width;  // points
  std::string text;
};

struct Drawing {
  int last_row = 0;
  std::vector<Caption> captions;
  std::vector<Place> boxes, rules;
};

// A caption's width in the face the PDF draws its font in.
double advance(const std::string& face, double points, bool bold, const std::string& text) {
  static std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
  static std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  static const std::map<std::string, std::string> faces{
      {"univers", "DejaVu Sans"}, {"times", "DejaVu Serif"}, {"courier", "DejaVu Sans Mono"}};
  cairo_select_font_face(cr.get(), faces.at(face).c_str(), CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr.get(), points);
  cairo_text_extents_t e;
  cairo_text_extents(cr.get(), text.c_str(), &e);
  return e.x_advance;
}

Drawing read_drawing(const std::string& text) {
  Drawing d;
  std::string face = "univers";
  double points = 10;
  bool bold = false;
  for (const std::string& l : lines_of(text)) {
    std::istringstream words(l);
    std::string keyword;
    if (!(words >> keyword) || keyword.starts_with("#")) continue;
    int row = 0, first = 0, last = 0;
    if (keyword == "font") {
      std::string weight;
      words >> face >> points >> weight;
      bold = weight == "bold";
    } else if (keyword == "text") {
      words >> row >> first;
      std::string caption = l.substr(l.find('"') + 1);
      caption.resize(caption.rfind('"'));
      d.captions.push_back({row, first, advance(face, points, bold, caption), caption});
    } else if (keyword == "box" || keyword == "rule") {
      words >> row >> first >> last;
      (keyword == "box" ? d.boxes : d.rules).push_back({row, first, last, l});
    } else {
      words >> row;
    }
    d.last_row = std::max(d.last_row, row);
  }
  return d;
}

double left_of(int column) { return (column - kFirstColumn) * kColumn; }

bool holds(const std::vector<Place>& places, const Place& value) {
  return std::any_of(places.begin(), places.end(), [&](const Place& p) {
    return p.row == value.row && p.first <= value.first && value.last <= p.last;
  });
}

// The problems of one drawing of a printed page.
std::vector<std::string> problems_of(const Drawing& d, const PrintedPage& page) {
  std::vector<std::string> problems;
  if (d.last_row > page.rows)
    problems.push_back("draws on row " + std::to_string(d.last_row) + " of " + std::to_string(page.rows));
  for (const Place& v : page.values)
    if (!holds(d.boxes, v) && !holds(d.rules, v))
      problems.push_back("row " + std::to_string(v.row) + ": no box or rule holds {" + v.what + "} at columns " +
                         std::to_string(v.first) + " to " + std::to_string(v.last));
  for (const Caption& c : d.captions) {
    const double left = left_of(c.column), right = left + c.width;
    const std::string where = "row " + std::to_string(c.row) + ": \"" + c.text + "\" ";
    if (right > left_of(kLastColumn + 1)) problems.push_back(where + "runs off the page");
    for (const Place& b : d.boxes)
      if (b.row == c.row && right > left_of(b.first) - kBoxMargin && left < left_of(b.last + 1) + kBoxMargin)
        problems.push_back(where + "runs into " + b.what);
    for (const Place& v : page.values)
      if (v.row == c.row && right > left_of(v.first) && left < left_of(v.last + 1))
        problems.push_back(where + "runs into {" + v.what + "}");
  }
  return problems;
}

std::vector<fs::path> print_sources() {
  std::vector<fs::path> sources;
  for (const auto& e : fs::directory_iterator(kData / "print"))
    if (e.path().string().ends_with(".p94.txt")) sources.push_back(e.path());
  std::sort(sources.begin(), sources.end());
  return sources;
}

TEST(LaserDrawings, EveryPrintedPageHasItsDrawingAndKeepsToItsPage) {
  int pages = 0;
  for (const fs::path& source : print_sources()) {
    for (const PrintedPage& page : printed_pages(source)) {
      ++pages;
      SCOPED_TRACE(source.filename().string() + " -> " + page.drawing);
      const fs::path path = kData / "laser" / page.drawing;
      ASSERT_TRUE(fs::exists(path));
      const std::string text = read_text(path);
      compiler::Diagnostics compiled;
      EXPECT_TRUE(compiler::compile_laser_file({page.drawing, text}, compiled))
          << (compiled.empty() ? "" : compiled[0].format());
      std::string problems;
      for (const std::string& p : problems_of(read_drawing(text), page)) problems += "\n  " + p;
      EXPECT_EQ(problems, "") << page.drawing;
    }
  }
  EXPECT_GT(pages, 0);
}

// The attached statements have no print source: their drawing holds the frame of every page.
TEST(LaserDrawings, TheAttachedStatementPagesHaveTheirFrame) {
  const fs::path path = kData / "laser" / "castmtp1.hp.txt";
  ASSERT_TRUE(fs::exists(path));
  const std::string text = read_text(path);
  compiler::Diagnostics compiled;
  EXPECT_TRUE(compiler::compile_laser_file({"castmtp1.hp.txt", text}, compiled));
  // The heading rows of a statement page: the name line (52 characters from position 5) and the
  // social security number (11 from position 64) on row 6, three columns right on the Laser page.
  // Under them the statements' lines, on any row to the bar under a total on row 60: a caption
  // (41 characters from position 0), a description (30 from position 5) and its amount (13 from
  // position 46), the bar (80 characters).
  PrintedPage page{"castmtp1.hp.txt", 60, {{6, 8, 59, "name line"}, {6, 67, 77, "SSN"}}};
  for (int row = 9; row <= 60; ++row)
    for (const Place& p : {Place{row, 3, 43, "caption"}, Place{row, 8, 37, "description"}, Place{row, 49, 61, "amount"},
                           Place{row, 3, 82, "bar"}})
      page.values.push_back(p);
  EXPECT_EQ(problems_of(read_drawing(text), page), std::vector<std::string>{});
}

}  // namespace
