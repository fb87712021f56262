// The lettering of PDF pages through cairo: the DejaVu faces the pages are drawn in, set up
// once for a program context and used by every PDF job it prints.
//
// cairo hands every drawing in the same face, size and font options the same scaled font, and
// each glyph drawn takes that scaled font's lock: program contexts printing on threads at the
// same time would wait for one another. Each lettering therefore has font options of its own,
// which name a design axis the font does not have (so nothing drawn changes) and give it
// scaled fonts of its own. It keeps them from job to job: a scaled font let go is looked up,
// made and its glyphs loaded again under locks that every thread shares.
#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace print {

class PdfLettering {
 public:
  PdfLettering();
  ~PdfLettering();
  PdfLettering(const PdfLettering&) = delete;
  PdfLettering& operator=(const PdfLettering&) = delete;

  // The values' face, DejaVu Sans Mono.
  cairo_font_face_t* mono() const { return mono_.get(); }
  // A caption's face ("sans", "serif" or "mono"), the values' face for any other.
  cairo_font_face_t* caption_face(const std::string& face, bool bold) const;
  // The size at which the values' characters advance the given width each, or `otherwise` when
  // the face cannot be measured.
  double size_for_advance(double advance, double otherwise) const;

  // Letters the drawing's text from now on in the face at the size (in points). Every PDF page
  // is drawn untransformed on a surface with the same font options, so one scaled font serves
  // each face and size.
  void use(cairo_t* cr, cairo_font_face_t* face, double size) const;
  // Shows the text (UTF-8) at the current point as cairo_show_text does, with the glyphs this
  // lettering has met: cairo finds a character's glyph under a lock of the font file that every
  // thread shares.
  void show(cairo_t* cr, const std::string& utf8) const;

 private:
  using FontFace = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;
  using ScaledFont = std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)>;

  cairo_font_options_t* options_;
  FontFace mono_;
  std::map<std::string, FontFace> faces_;
  static constexpr double kProbeSize = 1000;
  double probe_advance_ = 0;  // of "0" at the probe size
  struct Glyph {
    unsigned long index;
    double x_advance, y_advance;
  };
  struct Font {
    ScaledFont scaled{nullptr, cairo_scaled_font_destroy};
    std::map<char32_t, Glyph> glyphs;
  };
  const Glyph& glyph(Font& font, char32_t c, const char* utf8, int length) const;

  // Made as the pages first need them; a lettering serves one program context at a time.
  mutable std::map<std::pair<cairo_font_face_t*, double>, Font> fonts_;
  mutable Font* current_ = nullptr;
};

}  // namespace print
