// Filling every line of the loaded form with a value, to give benchmarks and tests returns with
// no blank line in them.
#pragma once

#include <cstdint>
#include <cstring>

#include "forms/formhdlr.h"
#include "frame/program.h"

namespace testing_support {

inline void fill_loaded_form(Program& p, int32_t amount) {
  for (screen::Field& f : p.forms.current_set->fields) {
    if (!f.value) continue;
    switch (f.value_type()) {
      case forms::kText:
        std::memset(f.value, 'X', f.length);
        f.value[f.length] = 0;
        break;
      case forms::kChar:
      case forms::kYesNo: f.value[0] = 'Y'; break;
      case forms::kInt16: forms::set_int16(f.value, 1); break;
      default: forms::set_amount(f.value, amount); break;
    }
  }
}

}  // namespace testing_support
