// Nothing overlaps and nothing is cut on a drawn page: every form that has drawings is printed
// to a PDF file with every line of the return holding its widest value, and each drawn page is
// read back with pdftotext -bbox, its values drawn alone and its drawing alone. Each value must
// lie inside one of the drawing's boxes or stand on one of its rules, touch no caption, and
// everything must lie on the paper. Values whose places meet read back as one word, which is
// taken apart where the places meet.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "print/page_drawing.h"
#include "print/pdf_lettering.h"
#include "print/print.h"
#include "support/worksheet_return.h"
#include "support/pdf_text.h"

using testing_support::WorksheetReturn;

using testing_support::command_output;

namespace {

namespace fs = std::filesystem;

constexpr double kPageWidth = 612, kPageHeight = 792;
constexpr double kPointsPerDot = 72 / print::kDrawingDots;
constexpr double kTolerance = 0.75;  // points: a value's box as pdftotext measures it
constexpr double kOnRule = 3.5;      // from the foot of a value to the top of its rule
constexpr double kValueColumn = 7.2; // a value's character: ten an inch
constexpr double kBoxMargin = 6 * kPointsPerDot;  // a box's frame outside its columns

using Rect = testing_support::PdfWord;

std::vector<std::vector<Rect>> words_of(const std::string& pdf) {
  std::vector<std::vector<Rect>> pages = testing_support::pdf_words(pdf);
  // pdftotext measures a word from the font's whole ascent: the tops of its capitals lie a fifth
  // of its height lower.
  for (std::vector<Rect>& page : pages)
    for (Rect& word : page) word.y0 += (word.y1 - word.y0) / 5;
  return pages;
}

Rect on_page(const print::DrawingItem& d) {
  double x = print::kDrawingLeft + d.x * kPointsPerDot, y = print::kDrawingTop + d.y * kPointsPerDot;
  return {x, y, x + d.width * kPointsPerDot, y + d.height * kPointsPerDot, {}};
}

bool inside(const Rect& word, const Rect& box) {
  return word.x0 >= box.x0 - kTolerance && word.x1 <= box.x1 + kTolerance && word.y0 >= box.y0 - kTolerance &&
         word.y1 <= box.y1 + kTolerance;
}

bool on_rule(const Rect& word, const Rect& rule) {
  return word.x0 >= rule.x0 - kTolerance && word.x1 <= rule.x1 + kTolerance && std::fabs(rule.y0 - word.y1) <= kOnRule;
}

// A value's place: the rectangle it must keep inside, and the columns it stands in (a box's
// frame stands outside its columns).
struct Place {
  Rect area;
  double first, end;  // the left edge of its first column and the right edge of its last
  bool box;
};

bool placed_in(const Rect& word, const Place& p) { return p.box ? inside(word, p.area) : on_rule(word, p.area); }

// Whether the word stands in a place, or is values side by side whose places meet: values
// that fill their places read back as one word where one place ends at the column the next
// begins, so the word is taken apart there, at a character's edge, and each part must stand
// in a place of its own.
bool placed(const Rect& word, const std::vector<Place>& places) {
  for (const Place& p : places)
    if (placed_in(word, p)) return true;
  for (const Place& left : places) {
    const double cut = left.end;
    const double chars = (cut - word.x0) / kValueColumn;
    if (cut <= word.x0 + kTolerance || cut >= word.x1 - kTolerance || std::fabs(chars - std::lround(chars)) > 0.1)
      continue;
    bool meets = false;
    for (const Place& right : places) meets = meets || std::fabs(right.first - cut) <= kTolerance;
    if (!meets) continue;
    const size_t n = static_cast<size_t>(std::lround(chars));
    Rect head = word, tail = word;
    head.x1 = tail.x0 = cut;
    head.text = word.text.substr(0, n);
    tail.text = word.text.substr(std::min(n, word.text.size()));
    if (placed(head, places) && placed(tail, places)) return true;
  }
  return false;
}

bool overlap(const Rect& a, const Rect& b) {
  const double s = 0.5;
  return a.x0 + s < b.x1 && b.x0 + s < a.x1 && a.y0 + s < b.y1 && b.y0 + s < a.y1;
}

bool on_paper(const Rect& r) { return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= kPageWidth && r.y1 <= kPageHeight; }

int grid_row(const Rect& w) { return static_cast<int>(std::lround((w.y1 - 2.9 - print::kDrawingTop) / 12)) + 1; }

// Where a word stands on the print source's grid, to name it in a failure.
std::string grid_place(const Rect& w) {
  int column = static_cast<int>(std::lround((w.x0 - print::kDrawingLeft) / kValueColumn)) + 3;
  int row = grid_row(w);
  return "\"" + w.text + "\" at row " + std::to_string(row) + " column " + std::to_string(column);
}

// The depreciation statement prints its page number (on row 3) and each row's number (in
// columns 3 to 5) as text in every print mode, as the Draft statement does, beside the drawn
// table: they stand in no box, but must touch no caption.
bool statement_number(const std::string& drawing, const Rect& word) {
  if (drawing != "CADEPAP3" && drawing != "CAASSTP1") return false;
  const std::string& t = word.text;
  const size_t digits = t.find_first_not_of("0123456789");
  if (t.empty() || digits == 0) return false;
  if (digits == std::string::npos) return grid_row(word) == 3;
  return t.substr(digits) == "." && word.x1 <= print::kDrawingLeft + 3 * kValueColumn + kTolerance;
}

// The depreciation statement's amount columns hold eleven characters between their bars, the
// asset's lines' only place on paper.
constexpr size_t kStatementAmountRoom = 11;

int64_t nines(int digits) {
  int64_t v = 0;
  for (int i = 0; i < digits; ++i) v = v * 10 + 9;
  return v;
}

// Every line of the loaded form at the widest value its place takes: full texts of the widest
// capital, and of the amounts of every digit the line's width allows the widest whose printed
// text keeps to the line's place (its width and one more for the commas), or to the room of
// the column it prints in when that is narrower (`amount_room` characters, 0 for none). With
// `zeros` the amounts that print their zero hold it instead: a "Z" line's "0.00" ends a column
// right of where its other amounts end.
void fill_widest(Program& p, bool zeros, size_t amount_room = 0) {
  print::PrintContext c{p, p.print};
  for (int i = 0; i < forms::line_count(p); ++i) {
    screen::Field& f = forms::line(p, i);
    if (!f.value) continue;
    switch (f.value_type()) {
      case forms::kText:
        std::memset(f.value, 'W', f.length);
        break;
      case forms::kChar: f.value[0] = 'X'; break;
      case forms::kYesNo: f.value[0] = 'Y'; break;
      case forms::kInt16:
        forms::set_int16(f.value, static_cast<int16_t>(f.length < 2 ? 9 : -std::min<int64_t>(nines(f.length - 1), 32767)));
        break;
      default: {
        if (zeros && f.value_type() == forms::kMoneyZ) {
          forms::set_amount(f.value, 0);
          break;
        }
        const size_t room = amount_room ? amount_room : static_cast<size_t>(f.length + 1);
        auto fits = [&](int64_t v) {
          forms::set_amount(f.value, static_cast<int32_t>(v));
          const std::string text = print::format_field(c, i);
          return text.size() - std::min(text.size(), text.find_first_not_of(' ')) <= room;
        };
        for (int64_t widest = std::min<int64_t>(nines(std::max(f.length - 2, 1)), 2147483647); widest > 0; widest /= 10)
          if (fits(-widest) || fits(widest)) break;
        break;
      }
    }
  }
}

std::string short_name(Program& p, int form) {
  std::string name = p.form_table[form].short_name;
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

// The short name of the form whose page a drawing draws (CACAP2: CACA).
std::string drawn_form_name(const std::string& drawing) { return drawing.substr(0, drawing.rfind('P')); }

// The forms whose pages have drawings in the program directory, by the drawings' names.
std::set<int> drawn_forms(Program& p) {
  std::set<int> out;
  for (const auto& e : fs::directory_iterator(CA94_PROGRAM_DIR)) {
    if (e.path().extension() != ".DRW") continue;
    std::string stem = e.path().stem().string();
    bool known = false;
    for (int form = 1; form <= 32; ++form) {
      if (short_name(p, form) == drawn_form_name(stem)) {
        out.insert(form);
        known = true;
      }
    }
    EXPECT_TRUE(known) << stem << " names no form";
  }
  return out;
}

int main_form_of(int form) {
  if (forms::is_main_form(form)) return form;
  if (form == forms::kScheduleCaNr || form == forms::kSchedulePNr || form == forms::kAmtWorksheetNr) return 4;
  if (form == forms::kMinimumTaxWorksheet) return 2;
  return 1;
}

// A return of the form's main form holding a copy of the form, every line at its widest.
int add_widest_copy(WorksheetReturn& w, int form, bool zeros) {
  calc::load_copy(w.p(), 0);
  fill_widest(w.p(), zeros);
  if (forms::is_main_form(form)) return 0;
  int copy = form == forms::kScreeningWorksheet ? forms::copy_of(w.p(), form, 1)
             : form == forms::kStatementForm      ? forms::add_copy(w.p(), form, 0, forms::form540::kWithholding)
             : form == forms::kDepreciationAsset ? w.add_asset(w.add_business())
             : form == forms::kDepreciationAdjustment ? w.add_business()
                                                        : w.attach(form);
  // The business's depreciation statement lists an asset at the widest its columns hold.
  if (form == forms::kDepreciationAdjustment) {
    calc::load_copy(w.p(), w.add_asset(copy));
    fill_widest(w.p(), zeros, kStatementAmountRoom);
  }
  calc::load_copy(w.p(), copy);
  fill_widest(w.p(), zeros);
  return copy;
}

// The whole return printed to PRINTED.PDF, every page printed; the drawn pages laid out.
std::vector<print::PrintedPage> print_drawn_pages(WorksheetReturn& w) {
  Program& p = w.p();
  std::string& d = p.options.print_settings;
  d[print::kPrintKind] = '1';
  d[print::kPrintMode] = d[print::kAlternateMode] = '1';
  d[print::kCopies] = '1';
  d[print::kPrintWorksheets] = 'Y';
  d[print::kCopiesPerForm] = 'N';
  d[print::kBlankPages] = 'Y';
  d[print::kPausePages] = 'N';
  d[print::kToPdf] = 'Y';
  p.session.return_file_name = "PRINTED ";
  calc::load_copy(p, 0);
  print::PrintContext c{p, p.print};
  print::print_return(c, "C:\\PRINTED.PDF");
  std::vector<print::PrintedPage> drawn;
  for (const print::PrintedPage& page : p.print.job.pages.pages())
    if (page.drawing) drawn.push_back(page);
  print::close_print_output(c);
  return drawn;
}

void write(const std::vector<print::PrintedPage>& pages, const fs::path& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  ASSERT_TRUE(print::write_pdf(pages, {}, f.get(), print::PdfLettering()));
}

// Every form at its widest values, then again with its zeros printed.
std::vector<std::pair<bool, int>> passes(const std::set<int>& forms) {
  std::vector<std::pair<bool, int>> out;
  for (bool zeros : {false, true})
    for (int form : forms) out.emplace_back(zeros, form);
  return out;
}

TEST(PdfLayout, EveryValueOfEveryDrawnPageStandsInItsBoxOrOnItsRuleAndTouchesNoCaption) {
  WorksheetReturn forms_of(1);
  std::set<int> forms = drawn_forms(forms_of.p());
  ASSERT_FALSE(forms.empty());
  std::set<std::string> checked;
  for (const auto& [zeros, form] : passes(forms)) {
    SCOPED_TRACE("form " + std::to_string(form) + (zeros ? " with its zeros" : ""));
    WorksheetReturn w(main_form_of(form));
    add_widest_copy(w, form, zeros);
    // Only the form's own pages: the others its return prints hold no widest values.
    std::vector<print::PrintedPage> pages;
    for (print::PrintedPage& page : print_drawn_pages(w))
      if (drawn_form_name(page.drawing->name) == short_name(w.p(), form) && checked.insert(page.drawing->name + (zeros ? " zeros" : "")).second) pages.push_back(page);
    if (pages.empty()) continue;
    const fs::path dir = w.fx.session.dir();
    // The values alone at their places, the drawings alone.
    std::vector<print::PrintedPage> values = pages, captions = pages;
    for (print::PrintedPage& page : values) page.drawing = std::make_shared<const print::PageDrawing>();
    for (print::PrintedPage& page : captions) page.lines.clear();
    write(values, dir / "VALUES.PDF");
    write(captions, dir / "CAPTIONS.PDF");
    write(pages, dir / "WHOLE.PDF");
    std::vector<std::vector<Rect>> value_words = words_of((dir / "VALUES.PDF").string());
    std::vector<std::vector<Rect>> caption_words = words_of((dir / "CAPTIONS.PDF").string());
    std::vector<std::vector<Rect>> whole = words_of((dir / "WHOLE.PDF").string());
    ASSERT_EQ(value_words.size(), pages.size());
    ASSERT_EQ(caption_words.size(), pages.size());
    ASSERT_EQ(whole.size(), pages.size());
    for (size_t k = 0; k < pages.size(); ++k) {
      const print::PageDrawing& drawing = *pages[k].drawing;
      SCOPED_TRACE(drawing.name);
      std::vector<Place> places;
      for (const print::DrawingItem& item : drawing.items) {
        if (item.kind == print::DrawingItem::kText) continue;
        Rect r = on_page(item);
        EXPECT_TRUE(on_paper(r)) << "a drawn item off the paper";
        if (item.kind == print::DrawingItem::kBox) places.push_back({r, r.x0 + kBoxMargin, r.x1 - kBoxMargin, true});
        if (item.kind == print::DrawingItem::kRule) places.push_back({r, r.x0, r.x1, false});
      }
      EXPECT_FALSE(value_words[k].empty());
      for (const Rect& v : value_words[k]) {
        EXPECT_TRUE(placed(v, places) || statement_number(drawing.name, v))
            << grid_place(v) << " is in no box and on no rule";
        for (const Rect& c : caption_words[k])
          EXPECT_FALSE(overlap(v, c)) << grid_place(v) << " overlaps the caption " << grid_place(c);
      }
      for (const Rect& w : whole[k]) EXPECT_TRUE(on_paper(w)) << grid_place(w) << " is off the paper";
    }
  }
  EXPECT_FALSE(checked.empty());
}

}  // namespace
