// The dependents statement's record: the fifteen names of 21 bytes, which the dependents count
// reads as one list, then the fifteen relationships of 12 bytes.
#include <array>

#include "forms/layouts/other_forms.h"

namespace forms {
namespace {

constexpr int kRelationshipsOffset = f25::kDependents * (f25::kNameWidth + 1);

constexpr std::array<LineBinding, f25::kLines> lay_out() {
  std::array<LineBinding, f25::kLines> b{};
  for (int k = 0; k < f25::kDependents; ++k) {
    b[f25::name_line(k)] = {'A', f25::kNameWidth, static_cast<uint16_t>(k * (f25::kNameWidth + 1))};
    b[f25::relationship_line(k)] = {
        'A', f25::kRelationshipWidth,
        static_cast<uint16_t>(kRelationshipsOffset + k * (f25::kRelationshipWidth + 1))};
  }
  return b;
}

constexpr auto kBinding = lay_out();

}  // namespace

std::span<const LineBinding> dependents_binding() { return kBinding; }

}  // namespace forms
