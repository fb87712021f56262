// Line indexes that code names on Form 540EZ, Form 540NR and the small forms that feed the main
// form, written from the forms' sources into generated/form_lines.h, with what their lines
// repeat: the dependents statement's and the statement form's layouts are laid out here.
#pragma once

#include <array>

#include "forms/layouts/statement.h"
#include "generated/form_lines.h"

namespace forms {

namespace form540ez {
// Nine eligibility questions; "Y" to each means the return may be filed on Form 540EZ.
constexpr int kEligibilityAnswers = kEligibilityResult - kFirstEligibilityAnswer;
}  // namespace form540ez

// Estimated tax payments: two single amounts, four installments, their total.
namespace estimated_payments_form {
constexpr int kInstallments = kTotal - kFirstInstallment;
}  // namespace estimated_payments_form

// Dependents statement: line 2k is the name of dependent k, line 2k + 1 the relationship. The
// record holds the fifteen names, which the dependents count reads as one list, then the
// fifteen relationships.
namespace dependents_statement {
constexpr int kDependents = kLines / 2;
constexpr LineShape kNameShape = kShapes[kFirstName];
constexpr LineShape kRelationshipShape = kShapes[kFirstRelationship];
constexpr int kNameWidth = kNameShape.width;
constexpr int kRelationshipWidth = kRelationshipShape.width;
constexpr int name_line(int k) { return 2 * k + kFirstName; }
constexpr int relationship_line(int k) { return 2 * k + kFirstRelationship; }
constexpr int kNameBytes = stored_size(kNameShape.type, kNameWidth);
constexpr int kRelationshipBytes = stored_size(kRelationshipShape.type, kRelationshipWidth);
static_assert(kDependents * (kNameBytes + kRelationshipBytes) == kDataSize);

// Every dependent's lines take the shapes of the first one's.
constexpr std::array<LineBinding, kLines> lay_out() {
  std::array<LineBinding, kLines> b{};
  for (int k = 0; k < kDependents; ++k) {
    b[name_line(k)] = {kNameShape.type, kNameShape.width, static_cast<uint16_t>(k * kNameBytes)};
    b[relationship_line(k)] = {kRelationshipShape.type, kRelationshipShape.width,
                               static_cast<uint16_t>(kDependents * kNameBytes + k * kRelationshipBytes)};
  }
  return b;
}

inline constexpr std::array<LineBinding, kLines> kBinding = lay_out();
}  // namespace dependents_statement

}  // namespace forms
