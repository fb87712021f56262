// The largest return: a Form 540 with the dependents statement, the estimated payments, the
// excess SDI worksheet and the 540-ES worksheet (single-copy forms), every early distribution
// worksheet the form allows, four businesses with twenty depreciation assets between them, and
// statements up to the copy limit (multi-copy forms whose copies swap through memory, mirrored
// in the temp storage file), every line filled. The main form is current when it is built.
#pragma once

#include "support/return_fixture.h"

namespace testing_support {

struct LargestReturn {
  LargestReturn();
  ReturnFixture fx;
};

}  // namespace testing_support
