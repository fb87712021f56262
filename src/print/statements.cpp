// Attached statements: every statement form copy due in the pass, packed on plain pages under
// the heading with the taxpayer's name line; the name lines of headings; the paper change.
#include <algorithm>

#include "forms/copy_lists.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "print/print.h"

namespace print {
namespace {

constexpr int kStatementFirstPair = 3;
constexpr int kDescriptionColumn = 5, kAmountColumn = 46;

std::string main_text(PrintContext& c, int i) {
  const auto& b = forms::fixed_binding(forms::kForm540)[i];
  std::string s(reinterpret_cast<const char*>(c.p.forms.main_record.data() + b.offset), b.width);
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}

// The first word of a last name: up to the first "," or else the first blank.
std::string first_word(const std::string& s) {
  size_t end = s.find(',');
  if (end == std::string::npos) end = s.find(' ');
  return s.substr(0, end);
}

std::string at_columns(std::initializer_list<std::pair<size_t, std::string>> parts) {
  std::string line(80, ' ');
  for (const auto& [at, text] : parts) line.replace(at, std::min(text.size(), 80 - at), text.substr(0, 80 - at));
  return line;
}

// A page's heading; over the statement page's drawing its title and rule are the drawing's.
void start_statement_page(PrintContext& c) {
  Job& j = c.s.job;
  if (j.job_lines != 99) change_paper(c);
  const bool drawn = draws_pages(c) &&
                     draw_next_page(c, drawing_name(c.p.form_table[forms::kStatementForm].short_name, '1'));
  for (int i = 0; i < 3; ++i) end_line(c);
  emit_line(c, drawn ? "" : "(1994)  Other Supporting Detail");
  j.job_lines = 4;
  end_line(c);
  emit_line(c, at_columns({{5, j.name_line}, {64, main_text(c, 2)}}));
  end_line(c);
  emit_line(c, drawn ? "" : std::string(80, '='));
}

void caption(PrintContext& c) {
  end_line(c);
  emit_line(c, format_field(c, 2));
  emit_line(c, format_field(c, 0));
}

void print_statement(PrintContext& c, int copy) {
  Job& j = c.s.job;
  forms::load_form(c.p, forms::kStatementForm);
  forms::select_copy(c.p, forms::kStatementForm, copy);
  if (j.job_lines > 50) start_statement_page(c);
  j.pages.begin_copy(copy_title(c, copy));
  end_line(c);
  caption(c);
  j.printed[copy] = true;
  int last = forms::line_count(c.p) - 1;
  for (int m = kStatementFirstPair; m < last;) {
    if (j.job_lines > 55) {
      start_statement_page(c);
      caption(c);
    }
    std::string description = format_field(c, m);
    const screen::Field& amount = forms::line(c.p, m + 1);
    if (!trim(description).empty() || (amount.value && forms::get_amount(amount.value) != 0))
      emit_line(c, at_columns({{kDescriptionColumn, description}, {kAmountColumn, format_field(c, m + 1)}}));
    m += 2;
    // The title, total and name lines repeated on the second and third pages are no pair.
    if (m == 33 || m == 66) m += 3;
  }
  end_line(c);
  // The total ends where the pairs' amounts end.
  std::string total = format_field(c, 1);
  int total_column = kAmountColumn + static_cast<int>(format_field(c, kStatementFirstPair + 1).size() - total.size());
  emit_line(c, at_columns({{kDescriptionColumn, "TOTAL"}, {static_cast<size_t>(std::max(total_column, kDescriptionColumn + 6)), total}}));
  end_line(c);
  emit_line(c, std::string(80, '='));
}

}  // namespace

void build_name_lines(PrintContext& c) {
  Job& j = c.s.job;
  std::string first = trim(main_text(c, 0)), last = trim(main_text(c, 1));
  std::string spouse_first = trim(main_text(c, 6)), spouse_last = trim(main_text(c, 7));
  std::string line = first;
  if (!spouse_first.empty()) {
    std::string mine = first_word(last), theirs = first_word(spouse_last);
    bool differs = !theirs.empty() && theirs != mine;
    if (differs) line += " " + last;
    line += " & " + spouse_first + " " + (differs ? spouse_last : last);
  } else {
    line += " " + last;
  }
  j.name_line = trim(line).substr(0, 52);
  j.taxpayer_name = trim(first + " " + last);
  j.spouse_name = spouse_first.empty() ? " " : trim(spouse_first + " " + (spouse_last.empty() ? last : spouse_last));
}

void change_paper(PrintContext& c) {
  emit_byte(c, 12);
  if (pauses(c) && c.s.report) {
    ReportInfo r;
    r.what = Report::kChangePaper;
    r.pause = true;
    c.s.report(c.p, r);
  }
}

void print_statements(PrintContext& c) {
  Job& j = c.s.job;
  if (!j.open) return;
  std::vector<int> statements;
  for (int a = 1; a <= c.p.forms.last_copy; ++a)
    if (forms::is_statement(c.p.forms.copies[a].form)) {
      j.printed[a] = false;
      statements.push_back(a);
    }
  if (c.s.report) {
    ReportInfo r;
    r.what = Report::kStatements;
    r.pause = pauses(c);
    c.s.report(c.p, r);
  }
  if (c.setting(kPrintWorksheets) == 'N' && j.kind == '1') return;
  j.job_lines = 99;
  bool any = false;
  for (int a : forms::copies_in_list(c.p)) {
    if (!forms::is_statement(c.p.forms.copies[a].form)) continue;
    if (j.printed[a] || j.print_list[a] <= '0' || j.print_list[a] > '9') continue;
    print_statement(c, a);
    --j.print_list[a];
    any = true;
  }
  if (any) change_paper(c);
}

}  // namespace print
