#include "calc/user_copy.h"

#include "calc/calc_context.h"
#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"

namespace calc {
namespace {

// Calls stop on the user's copy and on each copy above it up to the main form, until stop says
// true; true when it did.
template <class Stop>
bool up_from(const CalcContext& p, int user_copy, Stop stop) {
  int c = user_copy;
  for (int depth = 0; depth <= forms::kMaxDepth + 1 && c > 0 && c <= p.forms.last_copy; ++depth) {
    const forms::FormCopy& copy = p.forms.copies[c];
    if (copy.form == 0 || forms::is_main_form(copy.form)) return false;
    if (stop(c, copy)) return true;
    c = copy_index_of(p, copy.parent_form, copy.parent_copy);
  }
  return false;
}

}  // namespace

bool in_use(const CalcContext& p, int copy_index, int user_copy) {
  return up_from(p, user_copy, [&](int c, const forms::FormCopy&) { return c == copy_index; });
}

bool under_form(const CalcContext& p, int form, int user_copy) {
  return up_from(p, user_copy, [&](int, const forms::FormCopy& copy) { return copy.form == form; });
}

}  // namespace calc
