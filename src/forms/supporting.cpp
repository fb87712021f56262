#include <algorithm>
#include <cstring>
#include <string>

#include "forms/copy_lists.h"
#include "forms/supporting.h"
#include "forms/formhdlr.h"
#include "forms/layouts/statement.h"
#include "forms/registry.h"
#include "forms/forms_context.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace forms {
namespace {

using statement_form::kRows;
using statement_form::kDescriptionWidth;
using statement_form::description_line;
constexpr int kSortScreen = 30;

uint8_t* statement_record(FormsContext& p) {
  select_tables(p, kStatementForm);
  return p.forms.current_record;
}

char* description(uint8_t* r, int row) { return reinterpret_cast<char*>(r + statement_form::description_offset(row)); }
uint8_t* amount_place(uint8_t* r, int row) { return r + statement_form::amount_offset(row); }

bool description_blank(const char* d) {
  for (int k = 0; k < kDescriptionWidth; ++k)
    if (d[k] != ' ' && d[k] != 0) return false;
  return true;
}

bool row_empty(uint8_t* r, int row) { return description_blank(description(r, row)) && get_amount(amount_place(r, row)) == 0; }

void blank_row(uint8_t* r, int row) {
  std::memset(description(r, row), ' ', kDescriptionWidth);
  description(r, row)[kDescriptionWidth] = 0;
  set_amount(amount_place(r, row), 0);
}

// A copy attached to a statement line follows its row to the row's new line.
void retarget(FormsContext& p, uint8_t flags, int from, int to) {
  int attached = flags & kCopyIndexMask;
  if (attached == 0) return;
  FormCopy& c = p.forms.copies[attached];
  if (c.parent_line == from) c.parent_line = static_cast<uint8_t>(to);
  if (c.parent_line2 == from) c.parent_line2 = static_cast<uint8_t>(to);
}

// Moves a row's values and line flags into another row.
void move_row(FormsContext& p, uint8_t* r, int from, int to) {
  std::memcpy(description(r, to), description(r, from), statement_form::kDescriptionBytes);
  std::memcpy(amount_place(r, to), amount_place(r, from), statement_form::kAmountBytes);
  uint8_t* flags = p.forms.current_flags;
  for (int k = 0; k < 2; ++k) {
    int lf = description_line(from) + k, lt = description_line(to) + k;
    flags[lt] = flags[lf];
    retarget(p, flags[lf], lf, lt);
  }
}

void clear_row_flags(FormsContext& p, int row) {
  p.forms.current_flags[description_line(row)] = 0;
  p.forms.current_flags[description_line(row) + 1] = 0;
}

void swap_rows(FormsContext& p, uint8_t* r, int i, int j) {
  uint8_t* flags = p.forms.current_flags;
  for (int k = 0; k < 2; ++k) {
    int li = description_line(i) + k, lj = description_line(j) + k;
    retarget(p, flags[li], li, lj);
    retarget(p, flags[lj], lj, li);
    std::swap(flags[li], flags[lj]);
  }
  std::swap_ranges(description(r, i), description(r, i) + statement_form::kDescriptionBytes, description(r, j));
  std::swap_ranges(amount_place(r, i), amount_place(r, i) + statement_form::kAmountBytes, amount_place(r, j));
}

int compare_descriptions(const char* a, const char* b) {
  for (int k = 0; k < kDescriptionWidth; ++k) {
    int x = std::toupper(static_cast<unsigned char>(a[k] ? a[k] : ' '));
    int y = std::toupper(static_cast<unsigned char>(b[k] ? b[k] : ' '));
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace

void statement_title(FormsContext& p, int copy_index) {
  const FormCopy& c = p.forms.copies[copy_index];
  std::string title = p.form_table[c.parent_form].title + " Line " + std::string(c.line_tag.data());
  title.resize(statement_form::kTitleWidth, ' ');
  uint8_t* r = statement_record(p) + statement_form::kTitleOffset;
  std::memcpy(r, title.data(), statement_form::kTitleWidth);
  r[statement_form::kTitleWidth] = 0;
}

int32_t statement_total(FormsContext& p) {
  uint8_t* r = statement_record(p);
  int64_t sum = 0;
  bool overflowed = false;
  for (int row = 0; row < kRows; ++row) {
    int32_t amount = get_amount(amount_place(r, row));
    overflowed = overflowed || amount == kOverflowedAmount;
    sum += amount;
  }
  // A sum beyond 32 bits is never shown wrapped round.
  if (overflowed || sum <= INT32_MIN || sum > INT32_MAX) sum = kOverflowedAmount;
  set_amount(r + statement_form::kTotalOffset, static_cast<int32_t>(sum));
  return static_cast<int32_t>(sum);
}

bool statement_is_empty(FormsContext& p) {
  uint8_t* r = statement_record(p);
  for (int row = 0; row < kRows; ++row)
    if (!row_empty(r, row)) return false;
  return true;
}

void insert_row(FormsContext& p, int line) {
  int r0 = statement_form::row_of_line(line);
  if (r0 < 0) return;
  uint8_t* r = statement_record(p);
  int empty = -1;
  for (int row = kRows - 1; row > r0; --row)
    if (row_empty(r, row)) {
      empty = row;
      break;
    }
  if (empty < 0) {
    screen::show_message(p, screen::Msg::kNoBlankLinesBelow);
    return;
  }
  for (int row = empty; row > r0; --row) move_row(p, r, row - 1, row);
  blank_row(r, r0);
  clear_row_flags(p, r0);
  p.session.saved = false;
}

void delete_row(FormsContext& p, int line) {
  int r0 = statement_form::row_of_line(line);
  if (r0 < 0) return;
  uint8_t* r = statement_record(p);
  for (int row = r0; row < kRows - 1; ++row) move_row(p, r, row + 1, row);
  blank_row(r, kRows - 1);
  clear_row_flags(p, kRows - 1);
  p.session.saved = false;
}

void sort_rows(FormsContext& p, char key, char order) {
  uint8_t* r = statement_record(p);
  bool by_description = key == 'D';
  bool ascending = order == 'A';
  for (int i = 0; i < kRows - 1; ++i) {
    for (int j = i + 1; j < kRows; ++j) {
      bool i_blank = description_blank(description(r, i));
      bool j_blank = description_blank(description(r, j));
      if (i_blank) {
        if (!j_blank) swap_rows(p, r, i, j);
        continue;
      }
      if (j_blank) continue;
      int cmp;
      if (by_description) {
        cmp = compare_descriptions(description(r, i), description(r, j));
      } else {
        int32_t x = get_amount(amount_place(r, i)), y = get_amount(amount_place(r, j));
        cmp = x < y ? -1 : (x > y ? 1 : 0);
      }
      if ((ascending && cmp > 0) || (!ascending && cmp < 0)) swap_rows(p, r, i, j);
    }
  }
}

bool sort_dialog(FormsContext& p) {
  forms::Options& o = p.options;
  for (;;) {
    screen::clear_keys(p);
    screen::set_key(p, 2, screen::kLabelSort);
    screen::set_key(p, 10, screen::kLabelAbort);
    screen::add_active_key(p, key::kEsc);
    screen::add_active_key(p, key::kF2);
    screen::add_active_key(p, key::kF10);
    p.forms.page_keys = false;
    uint8_t sort_key[2] = {static_cast<uint8_t>(o.settings[kStatementSortKey]), 0};
    uint8_t sort_order[2] = {static_cast<uint8_t>(o.settings[kStatementSortOrder]), 0};
    int begin = page_first_line(p, 0, kSortScreen), end = page_end_line(p, 0, kSortScreen);
    auto& fields = p.screen.screen_set.fields;
    if (end - begin >= 2) {
      fields[begin].value = sort_key;
      fields[begin + 1].value = sort_order;
    }
    screen::draw_key_bar(p);
    select_tables(p, 0);
    screen::draw_screen(p, kSortScreen);
    draw_page(p, 0, kSortScreen, false);
    int k = screen_entry(p, kSortScreen, 0);
    for (int i = begin; i < end; ++i) fields[i].value = nullptr;
    o.settings[kStatementSortKey] = static_cast<char>(sort_key[0]);
    o.settings[kStatementSortOrder] = static_cast<char>(sort_order[0]);
    select_tables(p, kStatementForm);
    if (k == key::kEsc || k == key::kF10) return false;
    if (k == key::kF2) {
      sort_rows(p, o.settings[kStatementSortKey], o.settings[kStatementSortOrder]);
      p.session.saved = false;
      return true;
    }
  }
}

int open_supporting(FormsContext& p, int copy_index, int line) {
  int parent_form = p.forms.copies[copy_index].form;
  select_tables(p, parent_form);
  const screen::Field& f = p.forms.current_set->fields[line];
  int s = f.extra;
  if (s == 0) {
    screen::show_message(p, screen::Msg::kNoSupportingDetail);
    return -2;
  }
  int attached = p.forms.current_flags[line] & kCopyIndexMask;
  int result;
  if (is_statement(s) && attached == 0 && p.form_table[s].copies_in_use >= p.form_table[s].max_copies) {
    screen::show_message(p, screen::Msg::kMaxCopiesInUse);
    return -1;
  }
  if (p.form_table[s].max_copies <= 1 || is_statement(s)) {
    result = attached != 0 ? attached : add_copy(p, s, copy_index, line);
  } else {
    result = choose_copy(p, s, copy_index, line);
  }
  select_tables(p, parent_form);
  if (result < 0) return result;
  tag_copy(p.forms.copies[result], line_field_string(p, line));
  return result;
}

}  // namespace forms
