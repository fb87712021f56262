// The context the computations work in: the forms engine's, the cross-form results and what a
// recalculation noticed.
#pragma once

#include <memory>

#include "calc/recalc_state.h"
#include "calc/results.h"
#include "forms/forms_context.h"

namespace calc {

struct CalcContext : forms::FormsContext {
  CalcContext(std::unique_ptr<platform::ConsoleBackend> backend, std::unique_ptr<platform::Clock> clock_)
      : FormsContext(std::move(backend), std::move(clock_)) {
    forms.on_copy_dropped = [this](int form, int copy_number) { results.drop_copy_entry(form, copy_number); };
  }
  // The engine's callback holds this context's address.
  CalcContext(const CalcContext&) = delete;
  CalcContext& operator=(const CalcContext&) = delete;

  CrossFormResults results;
  RecalcState recalc;
};

}  // namespace calc
