// The PDF file: the job's pages on US Letter. A page that has a drawing is the form drawn as
// vectors (rules, boxes, grey shades, captions in DejaVu Sans, Serif or Sans Mono for the
// laser typefaces univers, times and courier) with the values over it in DejaVu Sans Mono at
// the Laser page's 10 characters an inch and 6 lines an inch. Any other page is the listing the
// printer prints, at the same pitch, a Data page's captions drawn in light grey beneath its
// values. The file has the return's document information and an outline entry for every form
// copy, and no creation time, so that the same pages give the same bytes.
#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

#include "platform/cp437.h"
#include "print/pdf_lettering.h"
#include "print/print.h"

namespace print {
namespace {

constexpr double kPageWidth = 612, kPageHeight = 792;  // points, 8.5 by 11 inches
constexpr double kMargin = 18;
constexpr double kColumnWidth = 7.2, kLineHeight = 12;  // 10 characters and 6 lines an inch
constexpr double kFontSize = 12;                        // DejaVu Sans Mono's advance is 0.6 em
constexpr double kFirstBaseline = 0.8;                  // of a line's height, from its top
constexpr double kCaptionGrey = 0.62;
static_assert(kDrawingLeft == kMargin && kDrawingTop == kMargin + kFirstBaseline * kLineHeight);
constexpr double kPointsPerDot = 72 / kDrawingDots;

std::string utf8(const std::string& cp437) {
  std::string out;
  for (char byte : cp437) platform::append_utf8(out, platform::cp437_to_unicode(static_cast<uint8_t>(byte)));
  return out;
}

// A page longer or wider than the paper holds at the printer's pitch is drawn smaller.
double page_scale(const PrintedPage& page) {
  size_t rows = std::max(page.lines.size(), page.underlay.size());
  size_t cols = 80;
  for (const auto* lines : {&page.lines, &page.underlay})
    for (const std::string& l : *lines) cols = std::max(cols, l.find_last_not_of(' ') + 1);
  double fit_rows = (kPageHeight - 2 * kMargin) / (std::max<size_t>(rows, 1) * kLineHeight);
  double fit_cols = (kPageWidth - 2 * kMargin) / (cols * kColumnWidth);
  return std::min({1.0, fit_rows, fit_cols});
}

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

// Draws a job's pages in the lettering of its program context.
class PdfRenderer {
 public:
  explicit PdfRenderer(const PdfLettering& lettering)
      : lettering_(lettering), value_size_(lettering.size_for_advance(kColumnWidth, kFontSize)) {}
  bool write(const std::vector<PrintedPage>& pages, const PdfInfo& info, std::FILE* out) const;

 private:
  void draw_lines(cairo_t* cr, const std::vector<std::string>& lines, double scale) const;
  void draw_listing(cairo_t* cr, const PrintedPage& page) const;
  void draw_form(cairo_t* cr, const PrintedPage& page) const;

  const PdfLettering& lettering_;
  const double value_size_;  // at which the values' characters advance exactly one column
};

void PdfRenderer::draw_lines(cairo_t* cr, const std::vector<std::string>& lines, double scale) const {
  for (size_t r = 0; r < lines.size(); ++r) {
    size_t end = lines[r].find_last_not_of(' ');
    if (end == std::string::npos) continue;
    size_t start = lines[r].find_first_not_of(' ');
    // Each line is placed at its first character's column: leading blanks do not move text.
    cairo_move_to(cr, kMargin + start * kColumnWidth * scale, kMargin + (r + kFirstBaseline) * kLineHeight * scale);
    lettering_.show(cr, utf8(lines[r].substr(start, end + 1 - start)));
  }
}

void PdfRenderer::draw_listing(cairo_t* cr, const PrintedPage& page) const {
  double scale = page_scale(page);
  lettering_.use(cr, lettering_.mono(), kFontSize * scale);
  const double grey = page.underlay_printed ? 0 : kCaptionGrey;
  cairo_set_source_rgb(cr, grey, grey, grey);
  draw_lines(cr, page.underlay, scale);
  cairo_set_source_rgb(cr, 0, 0, 0);
  draw_lines(cr, page.lines, scale);
}

// The drawing's origin is the left edge of the page's values and the baseline of their first
// line; shades go first so that the rules and captions over them stay black.
void PdfRenderer::draw_form(cairo_t* cr, const PrintedPage& page) const {
  const double left = kDrawingLeft, top = kDrawingTop;
  auto rect = [&](double x, double y, double w, double h) {
    cairo_rectangle(cr, left + x * kPointsPerDot, top + y * kPointsPerDot, w * kPointsPerDot, h * kPointsPerDot);
  };
  for (const DrawingItem& d : page.drawing->items) {
    if (d.kind != DrawingItem::kShade) continue;
    double grey = 1 - std::clamp(d.weight, 0, 100) / 100.0;
    cairo_set_source_rgb(cr, grey, grey, grey);
    rect(d.x, d.y, d.width, d.height);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const DrawingItem& d : page.drawing->items) {
    switch (d.kind) {
      case DrawingItem::kRule:
        rect(d.x, d.y, d.width, d.height);
        break;
      case DrawingItem::kBox:
        rect(d.x, d.y, d.width, d.weight);
        rect(d.x, d.y + d.height - d.weight, d.width, d.weight);
        rect(d.x, d.y, d.weight, d.height);
        rect(d.x + d.width - d.weight, d.y, d.weight, d.height);
        break;
      case DrawingItem::kText:
        cairo_fill(cr);
        lettering_.use(cr, lettering_.caption_face(d.face, d.bold), d.points);
        cairo_move_to(cr, left + d.x * kPointsPerDot, top + d.y * kPointsPerDot);
        lettering_.show(cr, d.text.c_str());
        break;
      case DrawingItem::kShade:
        break;
    }
  }
  cairo_fill(cr);
  // Each run of characters stands at its own column, so that nothing drifts along the line.
  lettering_.use(cr, lettering_.mono(), value_size_);
  for (size_t r = 0; r < page.lines.size(); ++r) {
    const std::string& line = page.lines[r];
    for (size_t start = line.find_first_not_of(' '); start != std::string::npos;
         start = line.find_first_not_of(' ', start)) {
      size_t end = std::min(line.find(' ', start), line.size());
      cairo_move_to(cr, left + start * kColumnWidth, top + r * kLineHeight);
      lettering_.show(cr, utf8(line.substr(start, end - start)));
      start = end;
    }
  }
}

bool PdfRenderer::write(const std::vector<PrintedPage>& pages, const PdfInfo& info, std::FILE* out) const {
  if (out == nullptr) return false;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_pdf_surface_create_for_stream(write_to_file, out, kPageWidth, kPageHeight), cairo_surface_destroy);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, utf8(info.title).c_str());
  if (!info.author.empty())
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_AUTHOR, utf8(info.author).c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, info.creator.c_str());
  // No date: the file depends on the return alone.
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  for (size_t n = 0; n < pages.size(); ++n) {
    const PrintedPage& page = pages[n];
    if (page.drawing) draw_form(cr.get(), page);
    else draw_listing(cr.get(), page);
    const std::string link = "page=" + std::to_string(n + 1);
    for (const std::string& title : page.outline)
      cairo_pdf_surface_add_outline(surface.get(), CAIRO_PDF_OUTLINE_ROOT, utf8(title).c_str(), link.c_str(),
                                    static_cast<cairo_pdf_outline_flags_t>(0));
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS && std::fflush(out) == 0;
}

}  // namespace

bool write_pdf(const std::vector<PrintedPage>& pages, const PdfInfo& info, std::FILE* out,
               const PdfLettering& lettering) {
  return PdfRenderer(lettering).write(pages, info, out);
}

}  // namespace print
