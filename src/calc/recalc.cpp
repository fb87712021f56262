#include "calc/recalc.h"

#include "calc/arithmetic.h"
#include "calc/computations.h"
#include "calc/record_lines.h"

#include "forms/formhdlr.h"
#include "forms/layouts/statement.h"
#include "forms/registry.h"
#include "forms/supporting.h"
#include "calc/calc_context.h"

namespace calc {
namespace {

namespace statement_form = forms::statement_form;

void report(CalcContext& p, RecalcProgress stage) {
  if (p.recalc.progress) p.recalc.progress(p, stage);
}

void report_overflow(CalcContext& p) {
  if (p.recalc.overflowed) report(p, RecalcProgress::kOverflowed);
}

}  // namespace

int copy_index_of(const CalcContext& p, int form, int copy_number) { return forms::copy_of(p, form, copy_number); }

void load_copy(CalcContext& p, int copy_index) {
  int form = p.forms.copies[copy_index].form;
  if (form == 0) return;
  forms::load_form(p, form);
  if (forms::is_supporting_form(form)) forms::select_copy(p, form, copy_index);
}

void post_statement_total(CalcContext& p, int copy_index, int) {
  forms::select_tables(p, forms::kStatementForm);
  Lines statement = Lines::loaded(p);
  uint8_t* r = p.forms.current_record;
  Amount total = 0;
  for (int row = 0; row < statement_form::kRows; ++row) total += amount_of(forms::get_amount(r + statement_form::amount_offset(row)));
  bool empty = forms::statement_is_empty(p);
  const forms::FormCopy& c = p.forms.copies[copy_index];
  if (!forms::is_statement(c.parent_form)) total = round_dollars(total, p.options.rounding());
  statement.set_amount(statement_form::kTotal, total);
  if (empty) return;
  int parent_form = c.parent_form, parent_line = c.parent_line;
  // The main form's record stays resident: its line takes the total with the statement still
  // loaded. A supporting parent is swapped in for it and the statement back.
  if (std::span<const forms::LineBinding> main = forms::fixed_binding(parent_form);
      parent_form == p.forms.copies[0].form && !main.empty()) {
    if (parent_line < static_cast<int>(main.size())) Lines::main_form(p).set_amount(parent_line, total);
    return;
  }
  load_copy(p, copy_index_of(p, parent_form, c.parent_copy));
  auto& fields = p.forms.current_set->fields;
  if (parent_line < static_cast<int>(fields.size()) && fields[parent_line].value)
    Lines::loaded(p).set_amount(parent_line, total);
  load_copy(p, copy_index);
}

void compute_form(CalcContext& p, int copy_index, int user_copy) {
  if (Computation compute = computation(p.forms.copies[copy_index].form))
    compute(p, copy_index, user_copy);
}

void recalc_from(CalcContext& p, int copy_index) {
  // A computation may take a copy away (Form 540A its minimum tax worksheet) and close up the
  // copy table, so the copies are followed by form and copy number, not by index.
  const forms::FormCopy start = p.forms.copies[copy_index];
  p.recalc.overflowed = false;
  int c = copy_index;
  for (int guard = 0; guard <= forms::kMaxCopies; ++guard) {
    const forms::FormCopy copy = p.forms.copies[c];
    if (copy.form == 0) break;
    load_copy(p, c);
    compute_form(p, c, copy_index);
    if (forms::is_main_form(copy.form)) break;
    c = copy_index_of(p, copy.parent_form, copy.parent_copy);
  }
  load_copy(p, forms::is_main_form(start.form) ? 0 : copy_index_of(p, start.form, start.copy_number));
  report_overflow(p);
}

void recalc_all(CalcContext& p) {
  report(p, RecalcProgress::kStarted);
  p.recalc.overflowed = false;
  for (int c = p.forms.last_copy; c >= 0; --c) {
    if (p.forms.copies[c].form == 0) continue;
    load_copy(p, c);
    compute_form(p, c);
  }
  // Next year's estimate reads this year's final figures (Schedule P still limits the exemption
  // credits in this pass) and feeds none of them, so it goes last.
  for (bool estimate : {false, true})
    for (int c = 1; c <= p.forms.last_copy; ++c) {
      int form = p.forms.copies[c].form;
      if (form == 0 || (form == forms::kEstimateWorksheet) != estimate) continue;
      load_copy(p, c);
      compute_form(p, c);
    }
  report(p, RecalcProgress::kFinished);
  report_overflow(p);
}

}  // namespace calc
