// The main return: Form 540 in full, Form 540A, 540NR and 540EZ by their differences, and the
// small forms that only feed the main form (their computations are in calc/computations.h),
// and the texts they write.
#pragma once

#include "calc/computations.h"

namespace calc {

// The texts of Form 540EZ's eligibility line.
inline constexpr const char* kEligibleText = "* You ARE eligible to file Form 540EZ *";
inline constexpr const char* kNotEligibleText = "You ARE NOT eligible to file Form 540EZ";

}  // namespace calc
