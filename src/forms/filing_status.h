// The return's filing status as the field checks see it: the character of the main form's
// filing status line ("2" = married filing jointly).
#pragma once

#include <cstddef>

#include "program.h"

namespace forms {

// Place of the filing status line's character in the main-form record. The main form's record
// layout does not name that line yet, so the checks read the record's first byte.
constexpr std::size_t kFilingStatusOffset = 0;

inline char filing_status(const Program& p) {
  return static_cast<char>(p.forms.main_record[kFilingStatusOffset]);
}

}  // namespace forms
