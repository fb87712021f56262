// The PDF file: the job's pages on US Letter in DejaVu Sans Mono at the printer's 10 characters
// an inch and 6 lines an inch, so that columns stand where the printer puts them. A Data page's
// captions are drawn in light grey beneath its values.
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
constexpr double kCaptionGrey = 0.62;

std::string utf8(const std::string& cp437) {
  std::string out;
  for (char byte : cp437) {
    char32_t u = platform::cp437_to_unicode(static_cast<uint8_t>(byte));
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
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

void draw_lines(cairo_t* cr, const std::vector<std::string>& lines, double scale) {
  for (size_t r = 0; r < lines.size(); ++r) {
    size_t end = lines[r].find_last_not_of(' ');
    if (end == std::string::npos) continue;
    size_t start = lines[r].find_first_not_of(' ');
    // Each line is placed at its first character's column: leading blanks do not move text.
    cairo_move_to(cr, kMargin + start * kColumnWidth * scale, kMargin + (r + 0.8) * kLineHeight * scale);
    cairo_show_text(cr, utf8(lines[r].substr(start, end + 1 - start)).c_str());
  }
}

cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
  return std::fwrite(data, 1, length, static_cast<std::FILE*>(closure)) == length ? CAIRO_STATUS_SUCCESS
                                                                               : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

bool write_pdf(const std::vector<PrintedPage>& pages, std::FILE* out, const PdfLettering& lettering) {
  if (out == nullptr) return false;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_pdf_surface_create_for_stream(write_to_file, out, kPageWidth, kPageHeight), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
  lettering.apply(cr.get());
  for (const PrintedPage& page : pages) {
    double scale = page_scale(page);
    cairo_set_font_size(cr.get(), kFontSize * scale);
    cairo_set_source_rgb(cr.get(), kCaptionGrey, kCaptionGrey, kCaptionGrey);
    draw_lines(cr.get(), page.underlay, scale);
    cairo_set_source_rgb(cr.get(), 0, 0, 0);
    draw_lines(cr.get(), page.lines, scale);
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS && std::fflush(out) == 0;
}

}  // namespace print
