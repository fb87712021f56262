// The records of the small forms whose computations name their lines: estimated tax payments,
// the excess SDI worksheet and the Form 540A minimum tax worksheet. Each is a column of amounts
// laid out one after the other, so every line's place is the one the sequential rule gives it;
// the layouts exist so that the lines the computations use are checked like the main forms'.
#include <array>

#include "forms/layouts/other_forms.h"

namespace forms {
namespace {

constexpr int kAmountWidth = 12;

template <int N>
constexpr std::array<LineBinding, N> amounts() {
  std::array<LineBinding, N> b{};
  for (int i = 0; i < N; ++i) b[i] = {'$', kAmountWidth, static_cast<uint16_t>(4 * i)};
  return b;
}

constexpr auto kEstimatedPayments = amounts<f26::kLines>();
constexpr auto kExcessSdi = amounts<f27::kLines>();
constexpr auto kMinimumTax540a = amounts<f32::kLines>();

}  // namespace

std::span<const LineBinding> estimated_payments_binding() { return kEstimatedPayments; }
std::span<const LineBinding> excess_sdi_binding() { return kExcessSdi; }
std::span<const LineBinding> minimum_tax_540a_binding() { return kMinimumTax540a; }

}  // namespace forms
