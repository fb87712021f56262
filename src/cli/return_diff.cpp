#include "cli/return_diff.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "calc/recalc.h"
#include "cli/return_json.h"
#include "cli/return_summary.h"
#include "forms/formhdlr.h"

namespace cli {
namespace {

using nlohmann::ordered_json;

constexpr int kSame = 0, kDiffer = 1, kCannotCompare = 2;

// A return as diff sees it: what its file stores, as export writes it, and what check computes.
struct Compared {
  std::string shown;
  ordered_json stored;
  ReturnSummary summary;
};

struct LineDifference {
  int index = 0;
  std::string name;
  char type = 'A';
  ordered_json a, b;
};

struct CopyDifference {
  int form = 0;
  int copy = 0;
  std::string title;
  bool numbered = false;  // the form may have more than one copy
  char only_in = 0;       // 'a' or 'b' for a copy one return has alone
  std::vector<LineDifference> lines;
};

struct Differences {
  std::optional<std::pair<std::string, std::string>> description;
  std::vector<CopyDifference> copies;
  bool same() const { return !description && copies.empty(); }
};

bool is_text_type(char type) { return type == 'A' || type == 'B' || type == 'Y'; }

// A line's value with blanks at the end cut, so that a line one file stores blank and the other
// leaves out compare equal; a line left out has the blank value of its type.
ordered_json value_of(const ordered_json* line, char type) {
  if (!line) return is_text_type(type) ? ordered_json("") : ordered_json(0);
  const ordered_json& v = (*line)["value"];
  if (!v.is_string()) return v;
  std::string text = v.get<std::string>();
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::map<int, const ordered_json*> lines_by_index(const ordered_json& copy) {
  std::map<int, const ordered_json*> lines;
  for (const ordered_json& l : copy["lines"]) lines[l["index"].get<int>()] = &l;
  return lines;
}

std::vector<LineDifference> line_differences(const ordered_json& a, const ordered_json& b) {
  std::map<int, const ordered_json*> in_a = lines_by_index(a), in_b = lines_by_index(b);
  std::map<int, const ordered_json*> either = in_a;
  either.insert(in_b.begin(), in_b.end());
  std::vector<LineDifference> differences;
  for (const auto& [index, line] : either) {
    auto find = [&](const std::map<int, const ordered_json*>& m) {
      auto it = m.find(index);
      return it == m.end() ? nullptr : it->second;
    };
    LineDifference d;
    d.index = index;
    d.name = line->value("name", "");
    d.type = (*line)["type"].get<std::string>()[0];
    d.a = value_of(find(in_a), d.type);
    d.b = value_of(find(in_b), d.type);
    if (d.a != d.b) differences.push_back(std::move(d));
  }
  return differences;
}

// Copies are matched by form and copy number.
Differences differences_of(Program& p, const ordered_json& a, const ordered_json& b) {
  Differences d;
  if (a["description"] != b["description"]) d.description = {a["description"], b["description"]};
  auto find = [](const ordered_json& in, const ordered_json& copy) -> const ordered_json* {
    for (const ordered_json& c : in["forms"])
      if (c["form"] == copy["form"] && c["copy"] == copy["copy"]) return &c;
    return nullptr;
  };
  auto difference = [&](const ordered_json& copy, char only_in) {
    CopyDifference c;
    c.form = copy["form"].get<int>();
    c.copy = copy["copy"].get<int>();
    c.title = copy["title"].get<std::string>();
    c.numbered = p.form_table[c.form].max_copies > 1;
    c.only_in = only_in;
    return c;
  };
  for (const ordered_json& copy : a["forms"]) {
    const ordered_json* other = find(b, copy);
    if (!other) {
      d.copies.push_back(difference(copy, 'a'));
      continue;
    }
    std::vector<LineDifference> lines = line_differences(copy, *other);
    if (lines.empty()) continue;
    d.copies.push_back(difference(copy, 0));
    d.copies.back().lines = std::move(lines);
  }
  for (const ordered_json& copy : b["forms"])
    if (!find(a, copy)) d.copies.push_back(difference(copy, 'b'));
  return d;
}

// Hundredths with thousands separators, "-51,234.56".
std::string grouped(int64_t hundredths) {
  std::string digits = std::to_string(std::llabs(hundredths) / 100);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
  char cents[8];
  std::snprintf(cents, sizeof cents, ".%02lld", static_cast<long long>(std::llabs(hundredths) % 100));
  return (hundredths < 0 ? "-" : "") + digits + cents;
}

std::string amount_text(int32_t cents) { return cents == forms::kOverflowedAmount ? "overflowed" : grouped(cents); }

std::string value_text(const ordered_json& v, char type) {
  if (v.is_string()) return "\"" + v.get<std::string>() + "\"";
  if (type == 'I' || type == 'N') return std::to_string(v.get<int64_t>());
  return amount_text(static_cast<int32_t>(v.get<int64_t>()));
}

std::string copy_label(const CopyDifference& c) {
  return c.title + (c.numbered ? " copy " + std::to_string(c.copy) : "");
}

// "refund" and the refund, or "owed" and the amount owed, as check tells the return's end.
std::pair<std::string, int32_t> end_of(const ReturnSummary& s) {
  return s.overpaid > 0 ? std::pair<std::string, int32_t>{"refund", s.refund}
                        : std::pair<std::string, int32_t>{"owed", s.owed};
}

std::string text_report(const Differences& d, const Compared& a, const Compared& b) {
  std::string out;
  if (d.description)
    out += "Description: \"" + d.description->first + "\" -> \"" + d.description->second + "\"\n";
  for (const CopyDifference& c : d.copies) {
    if (c.only_in) {
      out += copy_label(c) + ": only in " + (c.only_in == 'a' ? a.shown : b.shown) + "\n";
      continue;
    }
    for (const LineDifference& l : c.lines)
      out += copy_label(c) + " line " + std::to_string(l.index) + (l.name.empty() ? "" : " " + l.name) + ": " +
             value_text(l.a, l.type) + " -> " + value_text(l.b, l.type) + "\n";
  }
  auto change = [](int32_t from, int32_t to) {
    return from == to ? amount_text(from) + " (unchanged)" : amount_text(from) + " -> " + amount_text(to);
  };
  out += "Tax: " + change(a.summary.tax, b.summary.tax) + "\n";
  auto [end_a, amount_a] = end_of(a.summary);
  auto [end_b, amount_b] = end_of(b.summary);
  end_a[0] = static_cast<char>(end_a[0] - 'a' + 'A');
  if (end_a == "Refund" ? b.summary.overpaid > 0 : b.summary.overpaid <= 0)
    return out + end_a + ": " + change(amount_a, amount_b) + "\n";
  return out + end_a + " " + amount_text(amount_a) + " -> " + end_b + " " + amount_text(amount_b) + "\n";
}

ordered_json json_report(const Differences& d, const Compared& a, const Compared& b) {
  ordered_json j;
  j["a"] = a.shown;
  j["b"] = b.shown;
  j["same"] = d.same();
  if (d.description) j["description"] = {{"a", d.description->first}, {"b", d.description->second}};
  ordered_json copies = ordered_json::array();
  for (const CopyDifference& c : d.copies) {
    ordered_json copy = {{"form", c.form}, {"title", c.title}, {"copy", c.copy}};
    if (c.only_in) {
      copy["only_in"] = std::string(1, c.only_in);
    } else {
      ordered_json lines = ordered_json::array();
      for (const LineDifference& l : c.lines) {
        ordered_json line = {{"index", l.index}};
        if (!l.name.empty()) line["name"] = l.name;
        line["type"] = std::string(1, l.type);
        line["a"] = l.a;
        line["b"] = l.b;
        lines.push_back(std::move(line));
      }
      copy["lines"] = std::move(lines);
    }
    copies.push_back(std::move(copy));
  }
  j["copies"] = std::move(copies);
  auto pair = [](int32_t x, int32_t y) { return ordered_json{{"a", x}, {"b", y}}; };
  j["effect"] = {{"tax", pair(a.summary.tax, b.summary.tax)},
                 {"overpaid", pair(a.summary.overpaid, b.summary.overpaid)},
                 {"refund", pair(a.summary.refund, b.summary.refund)},
                 {"owed", pair(a.summary.owed, b.summary.owed)}};
  return j;
}

// The return file the argument names, read into the worker: empty, or why it cannot be compared.
std::string read_return(Worker& worker, const std::string& argument, Compared& into) {
  std::error_code error;
  if (std::filesystem::is_directory(argument, error)) return "diff compares two return files, not a directory";
  if (!std::filesystem::exists(argument, error)) return "no such file";
  FileList list = return_files({argument});
  ReturnFile file = list.file(0);
  if (!file.problem.empty()) return file.problem;
  if (std::string why = worker.load(file); !why.empty()) return why;
  Program& p = worker.program();
  into.shown = argument;
  into.stored = return_json(p);
  calc::recalc_all(p);
  into.summary = summary_of(p);
  return std::string();
}

}  // namespace

int diff_returns(const Setup& setup, const std::string& first, const std::string& second, bool json,
                 Streams& streams) {
  Worker worker(setup);
  if (!worker.failure().empty()) {
    streams.err << "ca94: " << worker.failure() << "\n";
    return kCannotCompare;
  }
  Compared a, b;
  for (auto [argument, into] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
    if (std::string why = read_return(worker, *argument, *into); !why.empty()) {
      streams.err << "ca94: " << *argument << ": " << why << "\n";
      return kCannotCompare;
    }
  }
  Differences d = differences_of(worker.program(), a.stored, b.stored);
  if (json) streams.out << json_report(d, a, b).dump(2, ' ', false, ordered_json::error_handler_t::replace) << "\n";
  else if (!d.same()) streams.out << text_report(d, a, b);
  streams.out.flush();
  return d.same() ? kSame : kDiffer;
}

}  // namespace cli
