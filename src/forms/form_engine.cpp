#include "forms/form_engine.h"

namespace forms {

FormEngine::FormEngine()
    : main_record(kMainRecordSize, 0), working_area(kWorkingAreaSize, 0) {
  for (int f = 2; f < kFormNumbers; ++f) home_blocks[f].assign(form_data_size(f), 0);
}

}  // namespace forms
