#include "forms/navigation.h"

#include <algorithm>

#include "forms/formhdlr.h"
#include "forms/forms_context.h"

namespace forms {
namespace {

int line_total(const FormsContext& p) { return static_cast<int>(p.forms.current_set->fields.size()); }

bool enterable(const FormsContext& p, int line) { return !p.forms.current_set->fields[line].is_protected(); }

int begin_of(const FormsContext& p, const Pages& pages, int page) {
  return screen::page_field_begin(p.screen.pages, pages.base + page);
}

int end_of(const FormsContext& p, const Pages& pages, int page) {
  return screen::page_field_end(p.screen.pages, pages.base + page);
}

bool on_page(const FormsContext& p, const Pages& pages, int page, int line) {
  return line >= begin_of(p, pages, page) && line < end_of(p, pages, page);
}

}  // namespace

Pages pages_of(const FormsContext& p, int form) {
  if (form == 0) return Pages{0, 0, p.screen.screen_set.last_page};
  return Pages{p.form_table[form].first_global_page, 1, p.form_table[form].last_page};
}

int first_line(const FormsContext& p, const Pages& pages, int page) {
  int begin = begin_of(p, pages, page), end = end_of(p, pages, page);
  for (int i = begin; i < end; ++i)
    if (enterable(p, i)) return i;
  return begin;
}

int last_line(const FormsContext& p, const Pages& pages, int page) {
  int begin = begin_of(p, pages, page), end = end_of(p, pages, page);
  for (int i = end - 1; i >= begin; --i)
    if (enterable(p, i)) return i;
  return begin;
}

int next_line(const FormsContext& p, const Pages& pages, int page, int line) {
  int total = line_total(p);
  int i = line;
  for (int step = 0; step < total; ++step) {
    i = i + 1 < total ? i + 1 : 0;
    if (enterable(p, i)) break;
  }
  if (total == 0 || !enterable(p, i) || !on_page(p, pages, page, i)) return first_line(p, pages, page);
  return i;
}

bool tab_moves_on(const FormsContext& p, const Pages& pages, int page, int line) {
  return next_line(p, pages, page, line) > line;
}

int previous_line(const FormsContext& p, const Pages& pages, int page, int line) {
  int i = line - 1;
  while (i >= 0 && !enterable(p, i)) --i;
  if (i < 0 || !on_page(p, pages, page, i)) return last_line(p, pages, page);
  return i;
}

int next_row(const FormsContext& p, const Pages& pages, int page, int line) {
  const auto& fields = p.forms.current_set->fields;
  int end = end_of(p, pages, page);
  for (int i = line + 1; i < end; ++i)
    if (enterable(p, i) && fields[i].row != fields[line].row && on_page(p, pages, page, i)) return i;
  return first_line(p, pages, page);
}

int next_page(const Pages& pages, int page) { return page < pages.last_page ? page + 1 : pages.first_page; }

int previous_page(const Pages& pages, int page) { return page > pages.first_page ? page - 1 : pages.last_page; }

int line_at(const FormsContext& p, const Pages& pages, int page, int row, int col) {
  const auto& fields = p.forms.current_set->fields;
  int right = -1, left = -1;
  for (int i = begin_of(p, pages, page), end = end_of(p, pages, page); i < end; ++i) {
    if (!enterable(p, i) || fields[i].row != row) continue;
    if (col >= fields[i].col && col < fields[i].col + std::max<int>(fields[i].length, 1)) return i;
    if (fields[i].col > col && (right < 0 || fields[i].col < fields[right].col)) right = i;
    if (fields[i].col < col && (left < 0 || fields[i].col > fields[left].col)) left = i;
  }
  return right >= 0 ? right : left;
}

int page_of(const FormsContext& p, const Pages& pages, int line) {
  for (int page = pages.first_page; page <= pages.last_page; ++page)
    if (on_page(p, pages, page, line)) return page;
  return pages.last_page;
}

}  // namespace forms
