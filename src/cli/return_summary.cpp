#include "cli/return_summary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/text_codec.h"
#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "help/audit_checks.h"
#include "help/help_limits.h"
#include "help/message_file.h"

namespace cli {
namespace {

using nlohmann::ordered_json;

// The main form's amount by its Form 540 line: every main form keeps the total tax, the
// amount overpaid and the amounts after contributions in the same places.
int32_t main_amount(Program& p, int line) {
  return forms::get_amount(p.forms.main_record.data() + forms::fixed_binding(forms::kForm540)[line].offset);
}

// File names are the host's bytes and need not be UTF-8: what is not shows as a replacement
// character rather than failing the line.
std::string json_line(const ordered_json& j) {
  return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string money(int32_t cents) {
  if (cents == forms::kOverflowedAmount) return "overflowed";
  char s[32];
  int64_t v = cents;
  std::snprintf(s, sizeof s, "%s%lld.%02lld", v < 0 ? "-" : "", static_cast<long long>(std::llabs(v) / 100),
                static_cast<long long>(std::llabs(v) % 100));
  return s;
}

std::string main_form_name(int form) {
  return forms::is_main_form(form) ? forms::main_form_lines(form).name : std::to_string(form);
}

// An explanation begins with its headline in capitals, which the message file may wrap onto
// more than one line; the lines after it are in ordinary case.
std::string headline_of(const std::string& explanation) {
  std::string headline;
  for (size_t at = 0; at < explanation.size();) {
    size_t end = std::min(explanation.find(static_cast<char>(help::kEndOfLine), at), explanation.size());
    std::string_view line(explanation.data() + at, end - at);
    if (line.empty() ||
        std::any_of(line.begin(), line.end(), [](char ch) { return std::islower(static_cast<unsigned char>(ch)); }))
      break;
    headline += (headline.empty() ? "" : " ") + std::string(line);
    at = end + 1;
  }
  return headline;
}

std::vector<FindingText> findings_of(Program& p) {
  std::vector<FindingText> findings;
  for (const help::Finding& f : help::audit_findings(p)) {
    std::string explanation;
    help::copy_message(p, explanation, f.code, "");
    std::string_view item = f.item;
    item = item.substr(0, item.find_last_not_of(' ') + 1);
    findings.push_back({f.code, headline_of(explanation), std::string(item)});
  }
  return findings;
}

ReturnSummary summary_of(Program& p) {
  ReturnSummary s;
  s.main_form = p.forms.copies[0].form;
  s.tax = main_amount(p, forms::form540::kTotalTax);
  s.overpaid = main_amount(p, forms::form540::kOverpaid);
  s.refund = main_amount(p, forms::form540::kRefundAfterContributions);
  s.owed = main_amount(p, forms::form540::kOwedAfterContributions);
  return s;
}

std::string summary_lines(const std::string& file, const ReturnSummary& s) {
  std::string lines = file + ": tax " + money(s.tax);
  // The refund is what is left of the overpayment after the contributions and the part applied
  // to next year's estimated tax; where they take something, both amounts are shown.
  if (s.overpaid > 0 && s.refund != s.overpaid) lines += " overpaid " + money(s.overpaid);
  lines += s.overpaid > 0 ? " refund " + money(s.refund) + "\n" : " owed " + money(s.owed) + "\n";
  for (const FindingText& f : s.findings) {
    lines += "  " + f.code;
    if (!f.text.empty()) lines += " " + f.text;
    if (!f.item.empty()) lines += " (" + f.item + ")";
    lines += "\n";
  }
  return lines;
}

std::string summary_json_line(const std::string& file, const ReturnSummary& s, bool with_findings) {
  ordered_json j;
  j["file"] = file;
  j["form"] = main_form_name(s.main_form);
  j["tax"] = s.tax;
  j["overpaid"] = s.overpaid;
  j["refund"] = s.refund;
  j["owed"] = s.owed;
  if (with_findings) {
    ordered_json findings = ordered_json::array();
    for (const FindingText& f : s.findings)
      findings.push_back({{"code", f.code}, {"text", utf8_of_cp437(f.text)}, {"item", utf8_of_cp437(f.item)}});
    j["findings"] = std::move(findings);
  }
  return json_line(j);
}

std::string failure_json_line(const std::string& file, const std::string& why) {
  ordered_json j;
  j["file"] = file;
  j["error"] = why;
  return json_line(j);
}

}  // namespace cli
