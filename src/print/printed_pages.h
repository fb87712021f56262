// A print job's pages kept in memory, for a PDF file or the print preview: the bytes the job
// sends are laid out as a printer lays them out (carriage return, line feed, form feed), and a
// Data page may carry the Draft captions of its form to draw beneath its values, or the page's
// drawing; a page also carries the outline entries of the form copies that start on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/page_drawing.h"

namespace print {

struct PrintedPage {
  std::vector<std::string> lines;     // code page 437 text, one string a printed line
  std::vector<std::string> underlay;  // the form's captions beneath a Data page; empty for none
  bool underlay_printed = false;      // the captions print as on a Draft page, not in grey
  // The page's drawing, beneath its values in place of the captions; none for a listing.
  std::shared_ptr<const PageDrawing> drawing;
  std::vector<std::string> outline;  // the titles of the form copies that start on this page
};

class PageCapture {
 public:
  // A byte the job sends: text, 13, 10 or 12; other control bytes are not drawn.
  void put(uint8_t byte);
  // The captions of one form copy come first, page by page, and go beneath the pages that the
  // copy then prints, in order.
  void begin_underlay(bool printed = false);
  void end_underlay();
  // The copy has printed: captions it left unused go to no other copy's pages, nor its title.
  void end_copy();
  // The drawing of the page that the next byte opens.
  void draw_next_page(std::shared_ptr<const PageDrawing> drawing) { next_drawing_ = std::move(drawing); }
  // A form copy or statement starts: its title goes to the page in use, or to the next page
  // when the last one is closed.
  void begin_copy(const std::string& title);
  // The pages so far; a page is there once anything was sent after the form feed before it.
  const std::vector<PrintedPage>& pages() const { return pages_; }
  void clear();

 private:
  // Where bytes land: a list of pages, a row and column, and whether the last page is closed.
  struct Pen {
    int row = 0, col = 0;
    bool page_open = false;
  };
  void put_on(std::vector<std::string>& lines, Pen& pen, uint8_t byte);

  std::vector<PrintedPage> pages_;
  Pen pen_;
  bool in_underlay_ = false;
  bool underlay_printed_ = false;
  std::vector<PrintedPage> captions_;  // the captions being built or waiting for their pages
  Pen caption_pen_;
  size_t next_caption_ = 0;
  std::shared_ptr<const PageDrawing> next_drawing_;
  std::vector<std::string> next_titles_;
};

}  // namespace print
