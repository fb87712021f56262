// A page's drawing: the rules, boxes, shades and captions of a printed page of a form, read from
// its drawing file (".DRW", compiled from the page's laser source). The PDF file draws it as
// vectors beneath the page's values.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace print {

// Places are in dots, 300 an inch, from the left edge of the Laser page (the print source's
// column 3) and the baseline of the page's first row, y growing down the page.
constexpr double kDrawingDots = 300;

struct DrawingItem {
  enum Kind { kText, kRule, kBox, kShade };
  Kind kind = kText;
  int x = 0, y = 0;           // a caption's baseline start; a rectangle's top left corner
  int width = 0, height = 0;  // rectangles
  int weight = 0;             // a box's frame thickness; a shade's percent of black
  std::string face;           // captions: "sans", "serif" or "mono"
  int points = 0;
  bool bold = false;
  std::string text;  // UTF-8
};

struct PageDrawing {
  std::string name;  // the drawing file's, without ".DRW"
  std::vector<DrawingItem> items;
};

// Where the drawing's origin lies on the PDF page, in points from its top left corner: the
// left edge of the page's values and the baseline of their first line.
constexpr double kDrawingLeft = 18, kDrawingTop = 27.6;

// The drawing in a drawing file's text; nothing when a line is not a drawing item.
std::optional<PageDrawing> parse_drawing(const std::string& text);

// The name (without ".DRW" or ".HP") of the drawing of page `page` of the form whose short name
// is given: a page finds its drawing by its form and its page character (CA540P1).
std::string drawing_name(const std::string& short_name, char page);

}  // namespace print
