// The depreciation statement: the return's depreciation assets (form 24 copies) listed twenty a
// page in two tables, in place of printing each asset's form.
#include "forms/copy_lists.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "print/print.h"

namespace print {
namespace {

constexpr int kRowsPerPage = 20;
constexpr int kMaxAssets = 40;

enum AssetLine { kDescription = 0, kInService = 1, kCost = 2, kPrior = 3, kMethod = 5, kLife = 6,
                 kDepreciation = 8, kAmortizationCode = 9, kAmortizationRate = 10, kAmortization = 11 };

void put(std::string& row, size_t at, const std::string& text) {
  if (at < row.size()) row.replace(at, std::min(text.size(), row.size() - at), text.substr(0, row.size() - at));
}

// A value in the room its column leaves before the next bar: an amount's leading blanks go
// first, so that a 12-character amount keeps its digits and the bar stays.
std::string fit(const std::string& text, int col, std::initializer_list<int> bars) {
  int room = 80 - col;
  for (int b : bars)
    if (b > col) {
      room = b - col;
      break;
    }
  size_t excess = text.size() > static_cast<size_t>(room) ? text.size() - room : 0;
  if (excess == 0 || text.find_first_not_of(' ') < excess) return text;
  return text.substr(excess);
}

// Over the statement's drawing a row holds its number and values, the bars are the drawing's.
std::string numbered_row(int r, std::initializer_list<int> bars, bool drawn) {
  std::string row(80, ' ');
  std::string n = std::to_string(r);
  put(row, 2 - n.size(), n);
  row[2] = '.';
  if (!drawn)
    for (int b : bars) row[b] = '|';
  return row;
}

// A page of the statement; over its drawing (the drawing of the page that asked for the
// statement, for both of its pages) the statement's own texts and bars are the drawing's, and
// the page number, name, row numbers and values print.
void print_page(PrintContext& c, const std::vector<int>& assets, int first, int page, bool drawn) {
  Job& j = c.s.job;
  std::string ssn(reinterpret_cast<const char*>(c.p.forms.main_record.data() + forms::fixed_binding(forms::kForm540)[2].offset), 11);
  std::string head(80, ' ');
  put(head, 0, j.name_line);
  if (!drawn) put(head, 61, "SSN:");
  put(head, 65, ssn);
  std::string page_text = std::to_string(page);
  auto text = [drawn](const std::string& t) { return drawn ? std::string() : t; };
  for (const std::string& l : {std::string(), text("(1994)  Statement of California Depreciation"),
                               (drawn ? "     " : "Page ") + std::string(2 - page_text.size(), ' ') + page_text,
                               std::string(), head,
                               text(std::string(78, '-')),
                               text("    |       (a)           | (b) Date |(c) Cost   | (d) Prior |"),
                               text("    |   Description       |  in Svc. | or Basis  |Depr/Amorzn|"),
                               text("    |---------------------|----------|-----------|-----------|")})
    emit_line(c, l);
  j.job_lines = 9;
  auto table = [&](std::initializer_list<int> bars, std::initializer_list<std::pair<int, int>> columns) {
    for (int r = first; r < first + kRowsPerPage; ++r) {
      std::string row = numbered_row(r, bars, drawn);
      if (r <= static_cast<int>(assets.size())) {
        int a = assets[r - 1];
        forms::select_copy(c.p, forms::kDepreciationAsset, a);
        j.printed[a] = true;
        for (auto [line, col] : columns) put(row, col, fit(format_field(c, line), col, bars));
      }
      emit_line(c, row);
    }
  };
  table({4, 26, 37, 49, 61}, {{kDescription, 6}, {kInService, 28}, {kCost, 38}, {kPrior, 50}});
  end_line(c);
  for (const char* l : {"------------------------------------------------------------------------------",
                        "    |                     |       Depreciation        |       Amortization",
                        "    |                     |(e) Depr|  (f) | (g) Depr  | (h) |   (i) | (j) Amort",
                        "    |   Description       | Method | Life | this year | Code|  Rate | this year",
                        "    |---------------------|--------|------|-----------|-----|-------|----------"})
    emit_line(c, text(l));
  table({4, 26, 35, 42, 54, 60, 68}, {{kDescription, 6}, {kMethod, 27}, {kLife, 37}, {kDepreciation, 43},
                                      {kAmortizationCode, 55}, {kAmortizationRate, 61}, {kAmortization, 69}});
  j.field_text.clear();
  j.line.assign(kLineBuffer, ' ');
}

}  // namespace

void print_depreciation_statement(PrintContext& c) {
  int shown = c.p.forms.current_form;
  std::vector<int> assets;
  for (int a : forms::copies_in_list(c.p))
    if (c.p.forms.copies[a].form == forms::kDepreciationAsset) assets.push_back(a);
  if (assets.size() > kMaxAssets) assets.resize(kMaxAssets);
  if (!assets.empty() && !forms::load_form(c.p, forms::kDepreciationAsset)) return;
  // The page that asks for the statement is the statement's page: its drawing is the statement's.
  Job& j = c.s.job;
  const bool drawn = j.page_drawn;
  print_page(c, assets, 1, 1, drawn);
  if (assets.size() > kRowsPerPage) {
    change_paper(c);
    print_page(c, assets, kRowsPerPage + 1, 2, drawn && draw_next_page(c, j.page_drawing));
  }
  forms::load_form(c.p, shown);
}

}  // namespace print
