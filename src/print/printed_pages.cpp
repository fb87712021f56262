#include "print/printed_pages.h"

namespace print {
namespace {

constexpr uint8_t kCarriageReturn = 13, kLineFeed = 10, kFormFeed = 12;

}  // namespace

void PageCapture::put_on(std::vector<std::string>& lines, Pen& pen, uint8_t byte) {
  if (byte == kCarriageReturn) {
    pen.col = 0;
  } else if (byte == kLineFeed) {
    ++pen.row;
  } else if (byte >= ' ' && byte != 127) {
    if (lines.size() <= static_cast<size_t>(pen.row)) lines.resize(pen.row + 1);
    std::string& line = lines[pen.row];
    if (line.size() <= static_cast<size_t>(pen.col)) line.resize(pen.col + 1, ' ');
    // Struck over, the blank leaves what was printed there.
    if (byte != ' ') line[pen.col] = static_cast<char>(byte);
    ++pen.col;
  }
}

void PageCapture::put(uint8_t byte) {
  std::vector<PrintedPage>& pages = in_underlay_ ? captions_ : pages_;
  Pen& pen = in_underlay_ ? caption_pen_ : pen_;
  if (byte == kFormFeed) {
    pen = Pen{};
    return;
  }
  if (!pen.page_open) {
    pen.page_open = true;
    pages.emplace_back();
    if (!in_underlay_) {
      if (next_caption_ < captions_.size()) {
        pages.back().underlay = std::move(captions_[next_caption_++].lines);
        pages.back().underlay_printed = underlay_printed_;
      }
      pages.back().drawing = std::move(next_drawing_);
      next_drawing_.reset();
      pages.back().outline = std::move(next_titles_);
      next_titles_.clear();
    }
  }
  put_on(pages.back().lines, pen, byte);
}

void PageCapture::begin_underlay(bool printed) {
  in_underlay_ = true;
  underlay_printed_ = printed;
  captions_.clear();
  caption_pen_ = Pen{};
  next_caption_ = 0;
}

void PageCapture::end_underlay() { in_underlay_ = false; }

void PageCapture::end_copy() {
  captions_.clear();
  next_caption_ = 0;
  next_drawing_.reset();
  next_titles_.clear();
}

void PageCapture::begin_copy(const std::string& title) {
  if (pen_.page_open) pages_.back().outline.push_back(title);
  else next_titles_.push_back(title);
}

void PageCapture::clear() { *this = PageCapture{}; }

}  // namespace print
