#include <cstdio>
#include <cstring>

#include "forms/formhdlr.h"
#include "program.h"
#include "screen/screen.h"

namespace forms {
namespace {

struct XrefRow {
  uint8_t form;
  uint8_t parent_form;
  uint8_t parent_line;
};

// Where each supporting form attaches when it is opened from the forms list. The order
// matters: the first valid row of a form gives its parent line, a second one its second line.
constexpr XrefRow kXref[] = {
    {30, 1, 18}, {25, 1, 32}, {14, 1, 40},  {14, 1, 42},  {9, 1, 47},  {10, 1, 48}, {31, 1, 57},
    {22, 1, 66}, {8, 1, 67},  {19, 1, 77},  {19, 1, 80},  {11, 1, 82}, {26, 1, 86}, {27, 1, 87},
    {13, 1, 112}, {5, 1, 114}, {7, 1, 115}, {6, 1, 116},
    {30, 2, 17}, {25, 2, 31}, {32, 2, 53},  {26, 2, 56},  {13, 2, 80}, {5, 2, 81},  {7, 2, 82},
    {6, 2, 83},
    {30, 3, 27}, {7, 3, 62},  {6, 3, 63},
    {30, 4, 17}, {25, 4, 31}, {15, 4, 39},  {15, 4, 41},  {9, 4, 47},  {10, 4, 48}, {31, 4, 57},
    {22, 4, 71}, {8, 4, 72},  {20, 4, 82},  {20, 4, 85},  {11, 4, 87}, {26, 4, 91}, {27, 4, 92},
    {13, 4, 117}, {5, 4, 119}, {7, 4, 120}, {6, 4, 121},
    {24, 12, 3},
    {12, 14, 0}, {12, 14, 29}, {16, 14, 24}, {17, 14, 28}, {29, 14, 101},
    {12, 15, 26}, {12, 15, 69}, {16, 15, 62}, {17, 15, 68}, {29, 15, 179},
    {23, 16, 15},
    {18, 17, 69},
    {21, 20, 41},
    {255, 0, 0},
};

}  // namespace

int copy_of(const Program& p, int form, int k) {
  if (form >= 1 && form <= 4) return 0;
  int i = p.form_table[form].first_copy;
  for (int step = 1; step < k && i != 0; ++step) {
    int next = p.forms.copies[i].next;
    if (next == i) break;
    i = next;
  }
  return i;
}

bool attachment_valid(const Program& p, int row) {
  int parent = kXref[row].parent_form;
  int main_form = p.forms.copies[0].form;
  if (parent >= 1 && parent <= 4) return parent == main_form;
  for (int r = 0; kXref[r].form != 255; ++r)
    if (kXref[r].form == parent && attachment_valid(p, r)) return true;
  return false;
}

Attachment find_attachment(const Program& p, int form) {
  Attachment a;
  bool found = false;
  for (int r = 0; kXref[r].form != 255; ++r) {
    if (kXref[r].form != form || !attachment_valid(p, r)) continue;
    a.parent_form = kXref[r].parent_form;
    if (!found) {
      a.parent_line = a.parent_line2 = kXref[r].parent_line;
      found = true;
    } else {
      a.parent_line2 = kXref[r].parent_line;
    }
  }
  return a;
}

std::optional<screen::Msg> attach_check(const Program& p, int form) {
  if (form >= 1 && form <= 4) {
    if (p.form_table[form].copies_in_use == 0) return screen::Msg::kStartFromMainMenu;
    return std::nullopt;
  }
  bool any_row = false;
  for (int r = 0; kXref[r].form != 255; ++r) {
    if (kXref[r].form != form) continue;
    any_row = true;
    if (attachment_valid(p, r)) return std::nullopt;
  }
  return any_row ? screen::Msg::kCantAttachToReturn : screen::Msg::kUseF6OnLine;
}

void name_copy(Program& p, int form, int copy_index) {
  if (p.form_table[form].max_copies <= 1) return;
  FormCopy& c = p.forms.copies[copy_index];
  const uint8_t* r = p.forms.current_record;
  if (!r || p.forms.current_form != form) return;
  switch (form) {
    case 10:
    case 12:
    case 23:
    case 24:
      std::memcpy(c.name.data(), r, 20);
      break;
    case 11:
      if (r[0] == '1') std::memcpy(c.name.data(), "YOURS ", 6);
      else if (r[0] == '2') std::memcpy(c.name.data(), "SPOUSE", 6);
      break;
    case 18:
      std::memcpy(c.name.data(), r + 20, 20);
      break;
    case 28:
      std::memcpy(c.name.data(), r + 46, 20);
      break;
    default:
      break;
  }
}

void program_error(Program& p, const std::string& message) {
  screen::set_attribute(p, p.screen.attr.msgline);
  screen::clear_region(p, 0, 24, 1, 24, 80);
  screen::set_attribute(p, p.screen.attr.message);
  screen::put_text(p, 24, 3, "formhdlr: " + message);
  p.console.bell();
  p.console.flush();
  throw ProgramExit(8);
}

}  // namespace forms
