// The credit lists: the credit codes that a main form's credit slots and Schedule P take, with
// the names the slots show, in the order Schedule P lists them. Form 540 has the first list;
// Form 540NR the second, which has a fourth write-in code after the third.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <optional>

namespace calc {

struct Credit {
  int16_t code;
  std::string_view name;  // at most 12 characters; the slots pad it with blanks
};

inline constexpr int16_t kScheduleSCreditCode = 187;
inline constexpr int16_t kCredit194Code = 194;
// Codes the preparer names on Schedule P: the write-in credits.
inline constexpr int16_t kFirstWriteInCode = 996;

// The list of the given main form: the second list for Form 540NR, the first for the others.
std::span<const Credit> credit_list(int main_form);

// The name of a credit code in the list of the given main form; nothing when the code is not in
// that list.
std::optional<std::string_view> credit_name(int main_form, int code);
// Whether a slot's name (blanks after it dropped) is one the list gives a code.
bool is_listed_name(int main_form, std::string_view name);

}  // namespace calc
