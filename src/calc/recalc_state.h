// What a recalculation noticed on its way, and whom it tells: the computation layer never draws,
// it reports through `progress`, which the program frame sets.
#pragma once

#include <functional>

namespace calc {

struct CalcContext;

enum class RecalcProgress {
  kStarted,     // a recalculation of the whole return begins
  kFinished,    // the recalculation of the whole return has run
  kOverflowed,  // the recalculation that just ran found a result too large for its line
};

struct RecalcState {
  bool overflowed = false;  // a result did not fit its line (or the cross-form results)
  std::function<void(CalcContext&, RecalcProgress)> progress;
};

}  // namespace calc
