// The form table: one entry per form number 0 to 33, filled at start-up from the form list and
// the offset header of the form definition file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "forms/limits.h"

namespace forms {

struct FormsContext;

struct FormEntry {
  std::string short_name;
  std::string title;
  std::string list_text;
  char section_flag = ' ';  // "Y": worksheet section of the forms list
  uint8_t max_copies = 0;
  uint8_t copies_in_use = 0;
  uint8_t first_copy = 0;
  uint8_t last_copy = 0;
  uint8_t current_copy = 0;
  uint8_t last_page = 0;
  uint16_t first_global_page = 0;
  uint8_t last_line = 0;
  uint8_t last_text_item = 0;
  int32_t definition_offset = 0;  // 0: the form is not available
};

struct FormTable {
  std::array<FormEntry, kFormNumbers> entries;
  FormEntry& operator[](int f) { return entries[f]; }
  const FormEntry& operator[](int f) const { return entries[f]; }
};

// Size of each form's value record (its registry row's), forms 0 to 33.
uint16_t form_data_size(int form);

// Reads "CAFORMS.S94" and the offsets of "CA94.S94" (each from the current directory, else from
// drive B:), checking both files whole: every line of the form list, the offsets, and every
// form's section. Returns 1, or 0, with the form table untouched, when a file cannot be read or
// is broken.
int read_form_list(FormsContext& p);

// Splits one line of the form list into its comma-ended fields; false when it has fewer than
// five or its copies field is not a number from 0 to 255.
bool parse_form_list_line(const std::string& line, FormEntry& entry);

}  // namespace forms
