// How long the fuzz tests run. In ./test they take seconds: a spread of the damaged files and the
// given rounds of random input. CA94_FUZZ_LONG=1 (scripts/fuzz_long.sh) runs them long: every
// cut and flip of a data file, and ten times the rounds.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>

namespace fuzz {

inline bool long_run() {
  const char* setting = std::getenv("CA94_FUZZ_LONG");
  return setting && *setting && std::string(setting) != "0";
}

// The rounds of a random-input test.
inline int rounds(int quick) { return long_run() ? 10 * quick : quick; }

// The damages a quick run tries of one file.
constexpr size_t kQuickDamages = 50;

// The step between the damages tried out of `count`: every one in a long run, else an even
// spread of at most kQuickDamages.
inline size_t damage_step(size_t count) {
  if (long_run() || count <= kQuickDamages) return 1;
  return (count + kQuickDamages - 1) / kQuickDamages;
}

}  // namespace fuzz
