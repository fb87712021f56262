// The pick list: one scrolling list in a framed box from which the user chooses forms, copies,
// returns in a directory or copies to print or delete. The caller fills a list block, runs the
// list and reads the result, the marks and the position it ends on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {

struct FormsContext;

// The mark that Space, "+", F9 and Enter put on an entry.
constexpr uint8_t kCheckMark = 251;
// The longest type-ahead search buffer.
constexpr int kMaxSearchLength = 18;

// Returned by pick_list besides an entry's index.
constexpr int kPickCancelled = -1;   // Esc or F10
constexpr int kPickChangeDir = 183;  // F3, when F3 returns are enabled
constexpr int kPickViewMoved = 203;  // the visible part changed, when view returns are enabled

struct PickEntry {
  uint8_t mark = ' ';  // a blank means not marked
  bool bright = false;
  bool heading = false;  // drawn but never current
  std::array<std::optional<std::string>, 4> texts;  // an empty one draws nothing
};

struct PickList {
  bool digit_marks = false;   // "1" to "9" set the current entry's mark to the digit
  bool marking = false;       // Space, "+", "-" and F9 mark entries
  bool search = false;        // type-ahead search line
  bool view_returns = false;  // return kPickViewMoved whenever the view scrolls
  bool f3_returns = false;    // F3 returns kPickChangeDir; the position counter is shown

  int screen = 0;  // a screen of the loaded screen set drawn with the list, 0 for none

  int box_top = 1, box_left = 1, box_bottom = 1, box_right = 1;
  int first_row = 1, rows = 1;  // where the visible entries stand
  int mark_col = 1;
  std::array<int, 4> text_cols{};

  int search_row = 1, search_col = 1, search_length = 0;
  bool search_bright = false;
  // While false the search buffer is blanked when the list starts; the list then sets it, so
  // that a caller who runs the list again after a view return keeps what the user typed.
  bool search_shown = false;
  std::string search_buffer;  // upper case

  int top = 0, current = 0;  // read at the start, written back on every return
  std::vector<PickEntry> entries;
};

// Where a list stands on the screen: its box, its visible rows, its mark and text columns.
struct ListPlace {
  int box_top, box_left, box_bottom, box_right;
  int first_row, rows;
  int mark_col;
  std::array<int, 4> text_cols;
};

inline void place_list(PickList& list, const ListPlace& at) {
  list.box_top = at.box_top;
  list.box_left = at.box_left;
  list.box_bottom = at.box_bottom;
  list.box_right = at.box_right;
  list.first_row = at.first_row;
  list.rows = at.rows;
  list.mark_col = at.mark_col;
  list.text_cols = at.text_cols;
}

// Runs the list until the user chooses an entry (its index), leaves (kPickCancelled), presses
// F3 (kPickChangeDir) or scrolls the view (kPickViewMoved), as the block enables.
int pick_list(FormsContext& p, PickList& list);

}  // namespace forms
