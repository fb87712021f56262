#include "print/pdf_lettering.h"

#include <cstdint>
#include <string>

namespace print {
namespace {

constexpr const char* kFont = "DejaVu Sans Mono";
// A private axis tag (upper case): no font this program uses has it.
constexpr const char* kOwnAxis = "PRGM";

}  // namespace

PdfLettering::PdfLettering()
    : face_(cairo_toy_font_face_create(kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)),
      options_(cairo_font_options_create()) {
  // The lettering's own address tells it from every other lettering alive.
  std::string axis = std::string(kOwnAxis) + "=" + std::to_string(reinterpret_cast<std::uintptr_t>(this) % 1000000);
  cairo_font_options_set_variations(options_, axis.c_str());
}

PdfLettering::~PdfLettering() {
  cairo_font_options_destroy(options_);
  cairo_font_face_destroy(face_);
}

void PdfLettering::apply(cairo_t* cr) const {
  cairo_set_font_face(cr, face_);
  cairo_set_font_options(cr, options_);
}

}  // namespace print
