// The lettering of PDF pages: DejaVu Sans Mono through cairo, set up once for a program and
// used by every PDF job it prints.
//
// cairo hands every drawing in the same face, size and font options the same scaled font, and
// each glyph drawn takes that scaled font's lock: program contexts printing on threads at the
// same time would wait for one another. Each lettering therefore has font options of its own,
// which name a design axis the font does not have (so nothing drawn changes) and give it
// scaled fonts of its own.
#pragma once

#include <cairo.h>

namespace print {

class PdfLettering {
 public:
  PdfLettering();
  ~PdfLettering();
  PdfLettering(const PdfLettering&) = delete;
  PdfLettering& operator=(const PdfLettering&) = delete;

  // Letters the drawing's text from now on.
  void apply(cairo_t* cr) const;

 private:
  cairo_font_face_t* face_;
  cairo_font_options_t* options_;
};

}  // namespace print
