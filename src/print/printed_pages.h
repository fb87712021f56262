// A print job's pages kept in memory, for a PDF file or the print preview: the bytes the job
// sends are laid out as a printer lays them out (carriage return, line feed, form feed), and a
// Data page may carry the Draft captions of its form to draw beneath its values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace print {

struct PrintedPage {
  std::vector<std::string> lines;     // code page 437 text, one string a printed line
  std::vector<std::string> underlay;  // the form's captions beneath a Data page; empty for none
};

class PageCapture {
 public:
  // A byte the job sends: text, 13, 10 or 12; other control bytes are not drawn.
  void put(uint8_t byte);
  // The captions of one form copy come first, page by page, and go beneath the pages that the
  // copy then prints, in order.
  void begin_underlay();
  void end_underlay();
  // The copy has printed: captions it left unused go to no other copy's pages.
  void end_copy();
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
  std::vector<PrintedPage> captions_;  // the captions being built or waiting for their pages
  Pen caption_pen_;
  size_t next_caption_ = 0;
};

}  // namespace print
