/*
 * Sets up the DejaVu faces once and draws UTF-8 text through cairo from two caches: a scaled font
 * for each face and size, and inside it the glyph and advance of each character met. The
 * constructor also measures the values' face, from which size_for_advance works out a size.
 * Drawing takes two steps: use picks or makes the scaled font and makes it current, then show
 * places glyphs with its advances. The const methods fill these caches, so one lettering must not
 * be used from two threads at once.
 */
#include "print/pdf_lettering.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace print {
namespace {

constexpr const char* kMonoFont = "DejaVu Sans Mono";
// A private axis tag (upper case): no font this program uses has it.
constexpr const char* kOwnAxis = "PRGM";

cairo_font_face_t* toy_face(const char* family, bool bold) {
  return cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

}  // namespace

PdfLettering::PdfLettering() : options_(cairo_font_options_create()), mono_(toy_face(kMonoFont, false), cairo_font_face_destroy) {
  // The lettering's own address tells it from every other lettering alive.
  std::string axis = std::string(kOwnAxis) + "=" + std::to_string(reinterpret_cast<std::uintptr_t>(this) % 1000000);
  cairo_font_options_set_variations(options_, axis.c_str());
  for (const auto& [face, family] : {std::pair{"sans", "DejaVu Sans"}, {"serif", "DejaVu Serif"}, {"mono", kMonoFont}}) {
    // The keys made here, such as "sans" and "sans bold", are what caption_face puts together from
    // its arguments.
    faces_.try_emplace(face, toy_face(family, false), cairo_font_face_destroy);
    faces_.try_emplace(std::string(face) + " bold", toy_face(family, true), cairo_font_face_destroy);
  }
  // Measured large and unhinted, as the PDF file's vectors advance.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> probe(
      cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(probe.get()), cairo_destroy);
  std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> unhinted(cairo_font_options_create(),
                                                                                         cairo_font_options_destroy);
  cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr.get(), unhinted.get());
  cairo_set_font_face(cr.get(), mono_.get());
  cairo_set_font_size(cr.get(), kProbeSize);
  cairo_text_extents_t e;
  cairo_text_extents(cr.get(), "0", &e);
  probe_advance_ = e.x_advance;
}

// Advance grows in proportion to size. If "0" advanced 602 at size 1000, a width of 7.2 would need
// 1000 * 7.2 / 602, about 11.96. An advance of zero gives `otherwise` instead of a division by
// zero.
double PdfLettering::size_for_advance(double advance, double otherwise) const {
  return probe_advance_ > 0 ? kProbeSize * advance / probe_advance_ : otherwise;
}

PdfLettering::~PdfLettering() {
  fonts_.clear();
  cairo_font_options_destroy(options_);
}

// An unknown face gives the regular mono face even when bold is asked for.
cairo_font_face_t* PdfLettering::caption_face(const std::string& face, bool bold) const {
  auto it = faces_.find(face + (bold ? " bold" : ""));
  return it == faces_.end() ? mono_.get() : it->second.get();
}

// The transformation is read only when the font is made and is not part of the key, so a later
// call under another scale would get the first one's font. Sizes match only when the doubles are
// equal.
void PdfLettering::use(cairo_t* cr, cairo_font_face_t* face, double size) const {
  auto [it, made] = fonts_.try_emplace({face, size});
  if (made) {
    // The options cairo letters this surface's pages with, and the lettering's own axis.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_surface_get_font_options(cairo_get_target(cr), options);
    // Merged second, so that the lettering's own axis is laid over the surface's options and not
    // lost under them.
    cairo_font_options_merge(options, options_);
    cairo_matrix_t font_matrix, ctm;
    cairo_matrix_init_scale(&font_matrix, size, size);
    cairo_get_matrix(cr, &ctm);
    it->second.scaled.reset(cairo_scaled_font_create(face, &font_matrix, &ctm, options));
    cairo_font_options_destroy(options);
  }
  // Map nodes stay in place when others are added, so this pointer holds until fonts_ is cleared.
  current_ = &it->second;
  cairo_set_scaled_font(cr, current_->scaled.get());
}

const PdfLettering::Glyph& PdfLettering::glyph(Font& font, char32_t c, const char* utf8, int length) const {
  // The zero entry stays when cairo finds no glyph, so the failed search is not repeated for that
  // character.
  auto [it, made] = font.glyphs.try_emplace(c, Glyph{0, 0, 0});
  if (made) {
    cairo_glyph_t* found = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(font.scaled.get(), 0, 0, utf8, length, &found, &count, nullptr, nullptr, nullptr);
    if (count > 0) {
      cairo_text_extents_t e;
      cairo_glyph_t at_origin{found[0].index, 0, 0};
      cairo_scaled_font_glyph_extents(font.scaled.get(), &at_origin, 1, &e);
      it->second = {found[0].index, e.x_advance, e.y_advance};
    }
    cairo_glyph_free(found);
  }
  return it->second;
}

// Advances come from current_ but cairo draws with the font set in cr, so use must have been
// called on this same cr. Before any use, nothing is drawn.
void PdfLettering::show(cairo_t* cr, const std::string& utf8) const {
  if (!current_ || utf8.empty()) return;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  double x, y;
  cairo_get_current_point(cr, &x, &y);
  for (size_t at = 0; at < utf8.size();) {
    auto lead = static_cast<unsigned char>(utf8[at]);
    // The lead byte gives the length. For C3 A9 it is 2, the mask 0x3F >> 1 keeps 3 of C3, and 3
    // << 6 | 0x29 gives U+00E9.
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A character cut off at the end of the text takes only the bytes that are left.
    length = std::min(length, static_cast<int>(utf8.size() - at));
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
    const Glyph& g = glyph(*current_, c, utf8.data() + at, length);
    glyphs.push_back({g.index, x, y});
    // One cluster ties these bytes to one glyph, which lets the PDF keep the text behind the drawn
    // shapes.
    clusters.push_back({length, 1});
    x += g.x_advance;
    y += g.y_advance;
    at += static_cast<size_t>(length);
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(), static_cast<int>(glyphs.size()),
                         clusters.data(), static_cast<int>(clusters.size()), static_cast<cairo_text_cluster_flags_t>(0));
  // The current point goes past the text, as after cairo_show_text.
  cairo_text_extents_t e;
  cairo_glyph_extents(cr, &glyphs.back(), 1, &e);
  cairo_move_to(cr, glyphs.back().x + e.x_advance, glyphs.back().y + e.y_advance);
}

}  // namespace print
