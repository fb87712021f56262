// The context the return files work in: the computations' and the return directory.
#pragma once

#include "calc/calc_context.h"
#include "returns/returns.h"

namespace returns {

struct ReturnsContext : calc::CalcContext {
  using CalcContext::CalcContext;

  ReturnsState returns;
};

}  // namespace returns
