// The print files of the supporting forms and worksheets: a return holding a copy with values
// prints it in Draft mode as the form's text with every value in its place, and in Data mode
// the same values in the same places without the form's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts/other_forms.h"
#include "forms/registry.h"
#include "print/print.h"
#include "support/worksheet_return.h"
#include "tools/compiler.h"

using testing_support::WorksheetReturn;

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    l.erase(std::remove(l.begin(), l.end(), '\f'), l.end());
    out.push_back(l);
  }
  return out;
}

// Fills every line of the copy with a value of its type, each amount a different one.
void fill_copy(WorksheetReturn& w, int copy) {
  calc::load_copy(w.p(), copy);
  for (int i = 0; i < forms::line_count(w.p()); ++i) {
    const screen::Field& f = forms::line(w.p(), i);
    if (!f.value) continue;
    switch (f.value_type()) {
      case forms::kText: {
        std::string t = "T" + std::to_string(i);
        for (int k = 0; k < f.length; ++k) f.value[k] = static_cast<uint8_t>(k < static_cast<int>(t.size()) ? t[k] : ' ');
        break;
      }
      case forms::kChar: f.value[0] = 'X'; break;
      case forms::kYesNo: f.value[0] = 'Y'; break;
      case forms::kInt16: forms::set_int16(f.value, static_cast<int16_t>(f.length < 2 ? 7 : 10 + i)); break;
      case forms::kPercent: case forms::kHundredthsZ: forms::set_amount(f.value, 1000 + i); break;
      default: forms::set_amount(f.value, 100000 + 10101 * i); break;
    }
  }
}

// Prints the return in memory to a print file in the mode and gives what the file holds.
std::string print_return(WorksheetReturn& w, char mode) {
  Program& p = w.p();
  std::string& d = p.options.print_settings;
  d[print::kPrintKind] = '1';
  d[print::kPrintMode] = d[print::kAlternateMode] = mode;
  d[print::kCopies] = '1';
  d[print::kPrintWorksheets] = 'Y';
  d[print::kCopiesPerForm] = 'N';
  d[print::kToPrinter] = 'N';
  d[print::kBlankPages] = 'N';
  d[print::kPausePages] = 'N';
  p.session.return_file_name = "PRINTED ";
  calc::load_copy(p, 0);
  print::PrintContext c{p, p.print};
  print::print_return(c, "C:\\PRINTED.LDT");
  print::close_print_output(c);
  return w.fx.file("PRINTED.LDT");
}

// The formatted amounts of a copy's lines of amount type that are not zero.
std::vector<std::string> amounts_of(WorksheetReturn& w, int copy) {
  calc::load_copy(w.p(), copy);
  print::PrintContext c{w.p(), w.p().print};
  std::vector<std::string> out;
  for (int i = 0; i < forms::line_count(w.p()); ++i) {
    const screen::Field& f = forms::line(w.p(), i);
    int t = f.value_type();
    if (!f.value || (t != forms::kMoney && t != forms::kMoneyZ && t != forms::kPercent) || forms::get_amount(f.value) == 0)
      continue;
    std::string text = print::format_field(c, i);
    out.push_back(text.substr(text.find_first_not_of(' ')));
  }
  return out;
}

int attach_with_values(WorksheetReturn& w, int form) {
  int copy = form == forms::kScreeningWorksheet ? forms::copy_of(w.p(), form, 1) : w.attach(form);
  fill_copy(w, copy);
  return copy;
}

// Where one value of the form prints: on the line holding the caption, from the column.
struct FormCase {
  int form;
  int main_form;
  bool worksheet;  // printed in Draft mode whatever the mode
  const char* caption;
  int line;
  size_t column;
};

const FormCase kForms[] = {
    {forms::kForm5805, 1, false, "1994 tax after credits", forms::form5805::kCurrentTax, 65},
    {forms::kScheduleCa, 1, false, "Wages, salaries", forms::schedule_ca::kWagesAddition, 67},
    {forms::kScheduleCaNr, 4, false, "Wages, salaries", forms::schedule_ca_nr::kWagesE, 69},
    {forms::kGainAdjustment, 1, true, "Total gains: add column", forms::gain_adjustment::kTotalGains, 65},
    {forms::kScheduleD1, 1, false, "Gross sales price", 62, 67},
    {forms::kD1Attachment, 1, false, "Gross sales price", forms::d1_attachment::kCaliforniaPrice, 64},
    {forms::kScheduleP, 1, false, "Alternative minimum tax: line 23 less line 24", forms::schedule_p::kMinimumTax, 64},
    {forms::kSchedulePNr, 4, false, "California-source AMTI", forms::schedule_p_nr::kCaliforniaSourceAmti, 64},
    {forms::kAmtWorksheetNr, 4, true, "Line 1 plus line 2", forms::amt_worksheet_nr::kSum, 64},
    {forms::kScheduleS, 1, false, "Credit: the smaller", forms::schedule_s::kCredit, 64},
    {forms::kBasisDifferences, 1, true, "  1. ", forms::basis_differences::kFirstGain, 65},
    {forms::kItemizedLimitation, 1, true, "Itemized deductions allowed", forms::itemized_limitation::kAllowed, 64},
    {forms::kClientInformationForm, 1, true, "Fee for the return", 11, 32},
    {forms::kScreeningWorksheet, 1, true, "Tentative minimum tax", forms::screening_worksheet::kTentativeMinimumTax, 64},
};

TEST(PrintForms, DraftPrintsEveryAmountOfTheCopyAndEachValueAtItsLine) {
  for (const FormCase& fc : kForms) {
    SCOPED_TRACE(fc.form);
    WorksheetReturn w(fc.main_form);
    int copy = attach_with_values(w, fc.form);
    std::vector<std::string> amounts = amounts_of(w, copy);
    calc::load_copy(w.p(), copy);
    print::PrintContext c{w.p(), w.p().print};
    std::string value = print::format_field(c, fc.line);
    std::string out = print_return(w, '1');
    ASSERT_FALSE(amounts.empty());
    for (const std::string& a : amounts) EXPECT_NE(out.find(a), std::string::npos) << a;
    bool placed = false;
    for (const std::string& l : lines_of(out))
      if (l.find(fc.caption) != std::string::npos && l.size() >= fc.column + value.size())
        placed = placed || l.substr(fc.column, value.size()) == value;
    EXPECT_TRUE(placed) << value << "\n" << out;
    for (const std::string& l : lines_of(out)) EXPECT_LE(l.size(), 80u) << l;
  }
}

// Data mode: the same lines, holding the values at the same places and none of the form's
// own text; worksheets print in Draft mode.
TEST(PrintForms, DataPrintsTheValuesAtTheDraftPlacesWithoutCaptions) {
  for (const FormCase& fc : kForms) {
    SCOPED_TRACE(fc.form);
    WorksheetReturn w(fc.main_form);
    attach_with_values(w, fc.form);
    std::vector<std::string> draft = lines_of(print_return(w, '1'));
    std::string data_text = print_return(w, '2');
    std::vector<std::string> data = lines_of(data_text);
    ASSERT_EQ(data.size(), draft.size());
    EXPECT_EQ(data_text.find(fc.caption) == std::string::npos, !fc.worksheet);
    for (size_t i = 0; i < data.size(); ++i)
      for (size_t k = 0; k < data[i].size(); ++k)
        if (data[i][k] != ' ') {
          ASSERT_LT(k, draft[i].size());
          EXPECT_EQ(data[i][k], draft[i][k]) << "line " << i << "\n" << data[i] << "\n" << draft[i];
        }
  }
}

size_t count_of(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Schedule P (540NR) and the 540NR AMT worksheet print from one file: with Schedule P
// (540NR) the worksheet prints once, after it, with its own values; without it the
// worksheet still prints, and the schedule's empty pages do not.
TEST(PrintForms, ScheduleP540nrCarriesTheAmtWorksheetAndTheWorksheetPrintsOnce) {
  WorksheetReturn w(4);
  int schedule = attach_with_values(w, forms::kSchedulePNr);
  int worksheet = attach_with_values(w, forms::kAmtWorksheetNr);
  w.set(worksheet, forms::amt_worksheet_nr::kSum, 777777);
  w.set(schedule, forms::schedule_p_nr::kCaliforniaSourceAmti, 555555);
  std::string out = print_return(w, '1');
  EXPECT_EQ(count_of(out, "FORM 540NR ALTERNATIVE MINIMUM TAX WORKSHEET"), 1u) << out;
  EXPECT_EQ(count_of(out, "Schedule P (540NR)  AMT and Credit Limitations - Nonresidents     Page 1"), 1u);
  size_t schedule_at = out.find("California-source AMTI");
  size_t worksheet_at = out.find("FORM 540NR ALTERNATIVE MINIMUM TAX WORKSHEET");
  EXPECT_LT(schedule_at, worksheet_at);
  EXPECT_NE(out.find("5,555.55", schedule_at), std::string::npos);
  EXPECT_NE(out.find("7,777.77", worksheet_at), std::string::npos);

  WorksheetReturn alone(4);
  int only = attach_with_values(alone, forms::kAmtWorksheetNr);
  alone.set(only, forms::amt_worksheet_nr::kSum, 777777);
  std::string single = print_return(alone, '1');
  EXPECT_EQ(count_of(single, "FORM 540NR ALTERNATIVE MINIMUM TAX WORKSHEET"), 1u);
  EXPECT_EQ(single.find("Schedule P (540NR)  AMT"), std::string::npos) << single;
  EXPECT_NE(single.find("7,777.77"), std::string::npos);
}

// A depreciation asset's copy prints the statement of all the return's assets and marks the
// assets as printed for the pass, so that the other copies do not print again.
TEST(PrintForms, AnAssetPrintsTheStatementOfEveryAsset) {
  WorksheetReturn w(1);
  int business = w.add_business();
  std::vector<int> assets;
  for (int k = 0; k < 3; ++k) {
    assets.push_back(w.add_asset(business));
    w.set_text(assets.back(), 0, "ASSET " + std::to_string(k + 1));
    w.set(assets.back(), 2, 100000 * (k + 1));
  }
  Program& p = w.p();
  p.options.print_settings[print::kToPrinter] = 'N';
  p.options.print_settings[print::kBlankPages] = 'N';
  p.options.print_settings[print::kPausePages] = 'N';
  print::PrintContext c{p, p.print};
  ASSERT_TRUE(print::open_print_output(c, "C:\\ASSETS.LDT"));
  print::build_name_lines(c);
  p.print.job.printed.fill(false);
  print::set_form_mode_flag(c, forms::kDepreciationAsset);
  EXPECT_NE(print::print_form_copy(c, assets[0]), print::kStopped);
  print::close_print_output(c);
  EXPECT_TRUE(p.print.job.depreciation_printed);
  for (int a : assets) EXPECT_TRUE(p.print.job.printed[a]);
  std::string out = w.fx.file("ASSETS.LDT");
  EXPECT_EQ(count_of(out, "(1994)  Statement of California Depreciation"), 1u) << out;
  std::vector<std::string> lines = lines_of(out);
  for (int k = 0; k < 3; ++k) {
    std::string number = std::to_string(k + 1);
    auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(" " + number + ". | ASSET"); });
    ASSERT_NE(row, lines.end()) << out;
    EXPECT_EQ(row->substr(38, 11), "   " + number + ",000.00") << *row;
  }
}

// A print source names a value's column with "@", switches the form its lines come from with
// a named item sent before the next page, keeps a worksheet page's text in the Data section,
// and refuses a value that would print beyond column 80.
TEST(PrintForms, SourceColumnsFormSwitchesAndWorksheetPages) {
  compiler::Source first{"a.frm", "form 27 name=excess_sdi_form size=8\npage 1\nfield 3 5 $ 12 name=Amount\n"};
  compiler::Source second{"b.frm", "form 26 name=estimated_payments_form size=8\npage 1\nfield 3 5 $ 12 name=Other\n"};
  compiler::Source source{"f.p94.txt", "print 27 *ONE\npage 1\n|AmountOfThisLine{Amount@41}\n"
                                       "print 26 *TWO\npage 2 worksheet\n|Ok {Other}\n"};
  compiler::Diagnostics problems;
  auto bytes = compiler::compile_print_file(source, {first, second}, problems);
  ASSERT_TRUE(bytes) << (problems.empty() ? "" : problems[0].format());
  const compiler::Bytes page1{227, 'O', 'N', 'E', '*', 228, '1'};
  const compiler::Bytes value{223, 41, 225, 0, 221, 240};
  const compiler::Bytes page2{227, 'T', 'W', 'O', '*', 228, '2', 'O', 'k', 223, 4, 225, 0, 221, 240};
  auto has = [&](const compiler::Bytes& part, size_t from) {
    return std::search(bytes->begin() + static_cast<long>(from), bytes->end(), part.begin(), part.end()) != bytes->end();
  };
  const compiler::Bytes data_switch{'/', '/', '2'};
  auto data = static_cast<size_t>(std::search(bytes->begin(), bytes->end(), data_switch.begin(), data_switch.end()) - bytes->begin());
  EXPECT_TRUE(has(page1, 0) && has(value, 0) && has(page2, data)) << std::string(bytes->begin(), bytes->end());
  EXPECT_FALSE(compiler::compile_print_file({"f.p94.txt", "print 27\npage 1\n|{Amount@69}\n"}, {first}, problems));
  EXPECT_TRUE(compiler::compile_print_file({"f.p94.txt", "print 27\npage 1\n|{Amount@68}\n"}, {first}, problems));
}

}  // namespace
