#include "forms/form_engine.h"

#include "forms/registry.h"

namespace forms {

FormEngine::FormEngine()
    : main_record(form_data_size(kForm540), 0), working_area(working_area_size(), 0) {
  for (int f = 2; f < kFormNumbers; ++f) home_blocks[f].assign(form_data_size(f), 0);
}

}  // namespace forms
