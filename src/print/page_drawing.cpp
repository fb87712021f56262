/*
 * Turns a drawing's text into items, one to a line with the kind as first word, and builds the
 * name by which a page finds its drawing.
 */
#include "print/page_drawing.h"

#include <sstream>

namespace print {

std::optional<PageDrawing> parse_drawing(const std::string& text) {
  PageDrawing d;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    DrawingItem item;
    bool ok = false;
    if (kind == "text") {
      std::string weight;
      item.kind = DrawingItem::kText;
      // The get takes the one blank after the weight, so any further leading blanks stay in the
      // caption.
      ok = static_cast<bool>(words >> item.x >> item.y >> item.face >> item.points >> weight) && words.get() == ' ';
      item.bold = weight == "bold";
      std::getline(words, item.text);
      ok = ok && (item.face == "sans" || item.face == "serif" || item.face == "mono") &&
           (weight == "bold" || weight == "regular");
    } else if (kind == "rule") {
      item.kind = DrawingItem::kRule;
      ok = static_cast<bool>(words >> item.x >> item.y >> item.width >> item.height);
    } else if (kind == "box" || kind == "shade") {
      item.kind = kind == "box" ? DrawingItem::kBox : DrawingItem::kShade;
      ok = static_cast<bool>(words >> item.x >> item.y >> item.width >> item.height >> item.weight);
    }
    // One bad line, even an empty one, rejects the whole drawing, so no caller gets part of a
    // page.
    if (!ok) return std::nullopt;
    d.items.push_back(std::move(item));
  }
  return d;
}

std::string drawing_name(const std::string& short_name, char page) {
  size_t end = short_name.find_last_not_of(' ');
  // Only trailing blanks go; an all-blank name leaves just P and the page.
  return short_name.substr(0, end == std::string::npos ? 0 : end + 1) + "P" + page;
}

}  // namespace print
