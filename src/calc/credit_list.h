// The credit list: the credit codes a main form's credit slots take, with the names the slots
// show. Form 540NR's list has a fourth write-in code that Form 540's lacks.
#pragma once

#include <optional>
#include <string_view>

namespace calc {

// The 12-character name of a credit code in the list of the given main form (1 Form 540, 4
// Form 540NR); nothing when the code is not in that list.
std::optional<std::string_view> credit_name(int main_form, int code);

}  // namespace calc
