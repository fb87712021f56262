#include "frame/print_preview.h"

#include <algorithm>

#include "frame/program.h"
#include "screen/key_map.h"
#include "screen/screen.h"

namespace frame {
namespace {

constexpr int kTitleRow = 1, kFirstRow = 2, kLastRow = 23, kHintRow = 24;
constexpr int kRowsShown = kLastRow - kFirstRow + 1;
// Paper white: the printed text in black, a Data page's captions in grey beneath it.
constexpr uint8_t kPaper = 0x70, kCaption = 0x78, kTitle = 0x1F;

enum class Action { kNextPage, kPreviousPage, kLineDown, kLineUp, kTop, kBottom, kLeave };
constexpr screen::KeyBinding<Action> kKeys[] = {
    {.key = key::kPgDn, .action = Action::kNextPage},
    {.key = key::kPgUp, .action = Action::kPreviousPage},
    {.key = key::kDown, .other_key = key::kWheelDown, .action = Action::kLineDown},
    {.key = key::kUp, .other_key = key::kWheelUp, .action = Action::kLineUp},
    {.key = key::kHome, .action = Action::kTop},
    {.key = key::kEnd, .action = Action::kBottom},
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelReturn, .action = Action::kLeave},
};

class Preview {
 public:
  Preview(Program& p, const std::vector<print::PrintedPage>& pages) : p_(p), pages_(pages) {}
  void run();

 private:
  int rows() const {
    const print::PrintedPage& page = pages_[page_];
    return static_cast<int>(std::max(page.lines.size(), page.underlay.size()));
  }
  int last_top() const { return std::max(0, rows() - kRowsShown); }
  void draw();
  bool act(int k);

  Program& p_;
  const std::vector<print::PrintedPage>& pages_;
  int page_ = 0;
  int top_ = 0;
};

char at(const std::vector<std::string>& lines, int row, int col) {
  if (row >= static_cast<int>(lines.size()) || col >= static_cast<int>(lines[row].size())) return ' ';
  return lines[row][col];
}

void Preview::draw() {
  const print::PrintedPage& page = pages_[page_];
  screen::set_attribute(p_, kTitle);
  screen::clear_region(p_, 0, kTitleRow, 1, kTitleRow, 80);
  // Columns 66 to 80 are the clock's.
  std::string title = "PRINT PREVIEW   Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages_.size()) +
                      "   Lines " + std::to_string(top_ + 1) + "-" + std::to_string(std::min(top_ + kRowsShown, rows())) +
                      " of " + std::to_string(rows());
  screen::put_text(p_, kTitleRow, 2, title);
  for (int r = 0; r < kRowsShown; ++r)
    for (int col = 0; col < 80; ++col) {
      char printed = at(page.lines, top_ + r, col);
      bool caption = printed == ' ' && at(page.underlay, top_ + r, col) != ' ';
      screen::set_attribute(p_, caption ? kCaption : kPaper);
      screen::put_char(p_, kFirstRow + r, col + 1, static_cast<uint8_t>(caption ? at(page.underlay, top_ + r, col) : printed));
    }
  screen::set_attribute(p_, p_.screen.attr.msgline);
  screen::clear_region(p_, 0, kHintRow, 1, kHintRow, 80);
  screen::put_text(p_, kHintRow, 2, "PgDn/PgUp: next/previous page   Up/Down: scroll   Esc: back");
  p_.console.flush();
}

bool Preview::act(int k) {
  const screen::KeyBinding<Action>* pressed = screen::find_key(kKeys, k);
  if (!pressed) return true;
  const int pages = static_cast<int>(pages_.size());
  switch (pressed->action) {
    case Action::kNextPage:
      if (page_ + 1 < pages) {
        ++page_;
        top_ = 0;
      }
      return true;
    case Action::kPreviousPage:
      if (page_ > 0) {
        --page_;
        top_ = 0;
      }
      return true;
    case Action::kLineDown:
      top_ = std::min(top_ + 1, last_top());
      return true;
    case Action::kLineUp:
      top_ = std::max(top_ - 1, 0);
      return true;
    case Action::kTop:
      top_ = 0;
      return true;
    case Action::kBottom:
      top_ = last_top();
      return true;
    case Action::kLeave:
      return false;
  }
  return true;
}

void Preview::run() {
  screen::KeyBar outer = screen::current_keys(p_);
  screen::set_keys(p_, kKeys);
  screen::draw_key_bar(p_);
  screen::show_cursor(p_, true);
  do draw();
  while (act(screen::read_input(p_)));
  screen::restore_keys(p_, outer);
}

}  // namespace

void show_print_preview(Program& p, const std::vector<print::PrintedPage>& pages) {
  if (pages.empty()) {
    screen::show_error(p, "Nothing to preview");
    return;
  }
  Preview(p, pages).run();
}

}  // namespace frame
