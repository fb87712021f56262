// What a recalculation noticed on its way, for the driver to report once it has finished.
#pragma once

namespace calc {

struct RecalcState {
  bool overflowed = false;  // a result did not fit its line (or the cross-form results)
};

}  // namespace calc
