// Moving the cursor among the lines of a form page or of a screen: the steps that Tab, Enter,
// Shift-Tab, Up, Down, Home, End, PgUp and PgDn take. A line is enterable when it is not
// protected; the lines are those of the current definition set.
#pragma once

namespace forms {

struct FormsContext;

// Where a form's pages sit in the page tables: page n is global page base + n. Forms have
// pages 1 to their last page; the screen set (form number 0) has its screens, by number, as
// its pages.
struct Pages {
  int base = 0;
  int first_page = 1;
  int last_page = 1;
};

Pages pages_of(const FormsContext& p, int form);

// The first enterable line of the page (its first line when none is enterable) and the last.
int first_line(const FormsContext& p, const Pages& pages, int page);
int last_line(const FormsContext& p, const Pages& pages, int page);
// Tab: the next enterable line, wrapping over the form's lines; off the page, the first line.
int next_line(const FormsContext& p, const Pages& pages, int page, int line);
// Whether Tab from the line moves on: false on the page's last enterable line, where it wraps.
bool tab_moves_on(const FormsContext& p, const Pages& pages, int page, int line);
// Shift-Tab: the previous enterable line; below line 0 or off the page, the last line.
int previous_line(const FormsContext& p, const Pages& pages, int page, int line);
// Down: the next enterable line of the page on another row; else the first line.
int next_row(const FormsContext& p, const Pages& pages, int page, int line);
// PgDn and PgUp: the page after (page 1 after the last) and before (the last before page 1).
int next_page(const Pages& pages, int page);
int previous_page(const Pages& pages, int page);
// A click: the enterable line of the page drawn at the cell, else the nearest one to its right
// on the row (a click on the line's caption), else the nearest to its left; -1 when the row has
// none.
int line_at(const FormsContext& p, const Pages& pages, int page, int row, int col);
// The lowest page holding the line; the last page when none does.
int page_of(const FormsContext& p, const Pages& pages, int line);

}  // namespace forms
