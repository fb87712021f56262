// Named print items: the texts a print file asks for by name (preparer, taxpayer, boxes, line
// values in whole dollars, contributions and credits with their codes), the names that make
// another form current, and the one that prints the depreciation statement.
#include <algorithm>
#include <cstdio>
#include <map>

#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "print/print.h"

namespace print {
namespace {

std::string upper(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

// Only letters, digits, "/" and blanks.
std::string cleaned(const std::string& s) {
  std::string out;
  for (char ch : s)
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '/' || ch == ' ') out += ch;
  return out;
}

std::string right(const std::string& s, size_t width) { return s.size() >= width ? s : std::string(width - s.size(), ' ') + s; }

// The main-form record by Form 540's line indexes, which every main form shares.
struct MainLines {
  PrintContext& c;
  const uint8_t* place(int i) const { return c.p.forms.main_record.data() + forms::fixed_binding(forms::kForm540)[i].offset; }
  std::string text(int i) const {
    const auto& b = forms::fixed_binding(forms::kForm540)[i];
    std::string s(reinterpret_cast<const char*>(place(i)), b.width);
    std::replace(s.begin(), s.end(), '\0', ' ');
    return s;
  }
  char ch(int i) const { return static_cast<char>(*place(i)); }
  int32_t amount(int i) const { return forms::get_amount(place(i)); }
};

enum MainIndex {
  kFirstName = 0, kLastName = 1, kSsn = 2, kSpouseFirst = 6, kSpouseLast = 7, kSpouseSsn = 8, kAddress = 12,
  kCity = 13, kState = 14, kZip = 15, kFederalBox = 16, kNameChanged = 17, kFilingStatus = 19,
  kDependentBox = 27, kFtb3800Box = 51, kFtb3803Box = 52, kPenaltyBox = 111, kBookletBox = 113,
  kUseConfiguration = 117,
};

// A line of the current form in the data format of the line lists.
std::string data_format(PrintContext& c, int index) {
  if (index >= forms::line_count(c.p)) return {};
  const screen::Field& f = forms::line(c.p, index);
  if (!f.value) return {};
  switch (f.value_type()) {
    case forms::kMoney: case forms::kMoneyZ: case forms::kWhole: case forms::kDollars: {
      int32_t v = forms::get_amount(f.value);
      if (v == 0) return std::string(9, ' ') + "0";
      int64_t whole = f.value_type() == forms::kWhole ? v : v / 100;
      return right(std::to_string(whole), 10);
    }
    case forms::kPercent: case forms::kHundredthsZ: {
      int32_t v = forms::get_amount(f.value);
      std::string d = std::to_string(std::abs(v));
      if (d.size() < 3) d.insert(0, 3 - d.size(), '0');
      return right((v < 0 ? "-" : "") + d.substr(0, d.size() - 2) + "." + d.substr(d.size() - 2), 10);
    }
    case forms::kText: {
      std::string s = cleaned(upper(std::string(reinterpret_cast<const char*>(f.value), f.length)));
      s.resize(f.length, ' ');
      return s;
    }
    case forms::kChar: {
      const char* fs = forms::line_field_string(c.p, index);
      if (fs && std::string(fs) == "X") return f.value[0] == 'X' ? "1" : "0";
      return std::string(1, f.value[0] ? static_cast<char>(f.value[0]) : ' ');
    }
    case forms::kInt16: {
      int n = forms::get_int16(f.value);
      return right(std::to_string(n), f.length);
    }
    case forms::kYesNo:
      return f.value[0] == 'Y' ? "Y" : "N";
    default:
      return {};
  }
}

// The unit part of an address and the address without it.
struct AddressParts {
  std::string street, designator = std::string(5, ' '), unit = std::string(5, ' ');
};
AddressParts split_address(const std::string& address) {
  AddressParts a;
  std::string s = upper(address);
  a.street = s;
  for (const char* word : {" APT ", " STE ", " SP ", " BLDG "}) {
    size_t at = s.find(word);
    if (at == std::string::npos) continue;
    std::string d = std::string(word).substr(1, std::string(word).size() - 2);
    a.designator = d + std::string(5 - d.size(), ' ');
    a.unit = s.substr(at + std::string(word).size(), 5);
    a.unit.resize(5, ' ');
    a.street = s.substr(0, at);
    break;
  }
  return a;
}

std::string at_positions(std::initializer_list<std::pair<size_t, std::string>> parts) {
  std::string s(80, ' ');
  for (const auto& [at, text] : parts) s.replace(at, std::min(text.size(), s.size() - at), text.substr(0, s.size() - at));
  return upper(trim(s));
}

std::string name_layout(const std::string& first, const std::string& last) {
  std::string f = cleaned(first);
  size_t blank = f.find(' ');
  std::string word = f.substr(0, std::min<size_t>(blank, 11));
  std::string initial;
  if (blank != std::string::npos) {
    size_t i = f.find_first_not_of(' ', blank);
    if (i != std::string::npos) initial = f.substr(i, 1);
  }
  std::string l = cleaned(trim(last));
  l.erase(0, std::min(l.find_first_not_of(' '), l.size()));
  return at_positions({{0, word}, {13, initial}, {16, l.substr(0, 17)}});
}

// A whole-dollar amount with a two-character or three-digit code just before its first digit.
std::string coded_amount(int32_t amount, const std::string& code) {
  if (amount == 0) return std::string(9, ' ') + "0";
  std::string s = right(std::to_string(amount / 100), 10);
  size_t first = s.find_first_not_of(' ');
  if (!code.empty() && first >= code.size()) s.replace(first - code.size(), code.size(), code);
  return s;
}

std::string fund_code(const std::string& name) {
  static const std::map<std::string, std::string> kCodes{{"AIP", "11"}, {"DEM", "22"}, {"LIB", "33"},
                                                         {"P&F", "44"}, {"REP", "55"}, {"GRN", "60"}};
  auto it = kCodes.find(name.substr(0, 3));
  return it == kCodes.end() ? "" : it->second;
}

bool holds(const PrintContext& c, int form) { return c.p.form_table[form].copies_in_use > 0; }

// Makes a form current with the values of its first copy, or blank values without one.
void make_current(PrintContext& c, int form) {
  forms::load_form(c.p, form);
  int copy = forms::copy_of(c.p, form, 1);
  if (holds(c, form) && copy > 0) forms::select_copy(c.p, form, copy);
  else forms::blank_form(c.p, form);
}

std::string preparer_item(PrintContext& c, const std::string& name, bool& found) {
  MainLines m{c};
  const forms::Options& o = c.p.options;
  bool configured = m.ch(kUseConfiguration) == 'Y';
  // Code letter, name, EIN, firm, address, city, state, ZIP, SSN, telephone.
  auto field = [&](int k) -> std::string {
    using O = forms::Options;
    static const std::string O::* const kConfig[] = {&O::preparer_code, &O::preparer_name, &O::preparer_ssn,
        &O::firm_name, &O::preparer_address, &O::preparer_city, &O::preparer_state, &O::preparer_zip, &O::firm_ein,
        &O::preparer_phone};
    if (configured) {
      std::string v = o.*kConfig[k];
      return k == 0 ? upper(v.substr(0, 1)) : v;
    }
    return k == 0 ? std::string(1, m.ch(118)) : m.text(118 + k);
  };
  auto pnam = [&] {
    std::string n = field(1);
    return field(0) == "X" && n.starts_with(" ") ? field(3) : n;
  };
  platform::DateTime t = c.p.clock->now();
  char today[12];
  std::snprintf(today, sizeof today, "%02d/%02d/%02d", t.month, t.day, t.year % 100);
  found = true;
  if (name == "PADRX") return (trim(field(4)) + " " + trim(field(5)) + " " + trim(field(6))).substr(0, 40);
  if (name == "PSE") return field(0);
  if (name == "PSSN") return field(8);
  if (name == "PNAM") return pnam();
  if (name == "PADR") return field(4);
  if (name == "PCTY") return field(5);
  if (name == "PST") return field(6);
  if (name == "PZIP") return field(7);
  if (name == "PEID") return field(2);
  if (name == "PEIDorPSSN") return trim(field(2)).empty() ? field(8) : field(2);
  if (name == "PPH") return field(9);
  if (name == "PREPDATE") return c.setting(kDatePreparer) == 'Y' && !pnam().starts_with(" ") ? today : std::string(8, ' ');
  if (name == "TPDATE") return c.setting(kDateSignatures) == 'Y' ? today : std::string(8, ' ');
  if (name == "TSDATE")
    return c.setting(kDateSignatures) == 'Y' && !trim(m.text(kSpouseFirst)).empty() ? today : std::string(8, ' ');
  if (name == "PACSZ") {
    // Without an address or without a place the other stands alone, with no comma.
    std::string place;
    for (int k : {5, 6, 7})
      if (!trim(field(k)).empty()) place += (place.empty() ? "" : " ") + trim(field(k));
    std::string address = trim(field(4));
    return address.empty() ? place : place.empty() ? address : address + ", " + place;
  }
  if (name == "PCSZ35") return (trim(field(5)) + " " + trim(field(6)) + " " + trim(field(7))).substr(0, 35);
  found = false;
  return {};
}

}  // namespace

std::string named_item(PrintContext& c, const std::string& name) {
  bool found = false;
  std::string preparer = preparer_item(c, name, found);
  if (found) return preparer;
  MainLines m{c};
  bool joint = m.ch(kFilingStatus) == '2';
  auto owner = [&]() { return forms::line_count(c.p) > 0 && forms::line(c.p, 0).value ? static_cast<char>(forms::line(c.p, 0).value[0]) : ' '; };

  if (name == "NCTL") {
    std::string s = m.text(kLastName).substr(0, 4);
    if (m.ch(kNameChanged) == 'X') s = at_positions({{0, s}, {5, "**"}});
    return s;
  }
  if (name == "Ename") return name_layout(m.text(kFirstName), m.text(kLastName));
  if (name == "Esname") return name_layout(m.text(kSpouseFirst), m.text(kSpouseLast));
  if (name == "Eaddr") return trim(cleaned(split_address(m.text(kAddress)).street)).substr(0, 30);
  if (name == "Eapt") {
    AddressParts a = split_address(m.text(kAddress));
    return trim(a.designator + " " + a.unit);
  }
  if (name == "Ecity")
    return at_positions({{0, cleaned(trim(m.text(kCity))).substr(0, 17)}, {19, cleaned(m.text(kState)).substr(0, 2)},
                         {23, trim(m.text(kZip)).substr(0, 10)}});
  if (name == "NAME") return c.s.job.name_line;
  if (name == "CITY") return trim(m.text(kCity)) + ", " + m.text(kState).substr(0, 2) + "   " + m.text(kZip);
  if (name == "STATE") return m.text(kState).substr(0, 2);
  if (name == "ZIP") return m.text(kZip).substr(0, 10);
  if (name == "SSN" || name == "YSSN") return m.text(kSsn);
  if (name == "SS2" || name == "SSSN") return joint ? m.text(kSpouseSsn) : "";
  if (name == "FNAME5P" || name == "LNAME5P" || name == "SSN5P") {
    char who = owner();
    if (who != '1' && who != '2') return {};
    int base = who == '1' ? kFirstName : kSpouseFirst;
    return m.text(base + (name == "FNAME5P" ? 0 : name == "LNAME5P" ? 1 : 2));
  }
  if (name == "ADDR") return m.text(kAddress);
  if (name == "YFNAME") return m.text(kFirstName);
  if (name == "YLNAME") return m.text(kLastName);
  if (name == "SFNAME") return m.text(kSpouseFirst);
  if (name == "SLNAME") return m.text(kSpouseLast);

  static const std::map<std::string, int> kSwitches{{"CA540", forms::kForm540}, {"CA540A", forms::kForm540a}};
  static const std::map<std::string, int> kFirstCopySwitches{
      {"CAPNR", forms::kSchedulePNr}, {"CAPNR4", forms::kAmtWorksheetNr}, {"CAD11", forms::kScheduleD1}, {"CAD12", forms::kD1Attachment}};
  if (auto it = kSwitches.find(name); it != kSwitches.end()) {
    forms::load_form(c.p, it->second);
    return {};
  }
  if (auto it = kFirstCopySwitches.find(name); it != kFirstCopySwitches.end()) {
    make_current(c, it->second);
    return {};
  }
  if (name == "ALINE6") return m.ch(kDependentBox) == 'X' ? "1" : "0";
  if (name == "A5805") return m.ch(kPenaltyBox) == 'X' ? "1" : "0";
  if (name == "FEDRET") return m.ch(kFederalBox) == 'X' ? "1" : "0";

  static const std::map<std::string, int> kA{{"A09", 30}, {"A10", 31}, {"A13", 44}, {"A14", 45}, {"A15", 50},
      {"A23", 54}, {"A24", 55}, {"A25", 56}, {"A28", 58}, {"A29", 59}, {"A30", 60}, {"A31", 61}, {"A34", 76},
      {"A35", 77}, {"A36", 78}, {"A37", 80}, {"A47", 62}, {"A48", 63}, {"A49", 64}, {"A50", 65}, {"A51", 66},
      {"A52", 67}, {"A53", 68}, {"A54", 69}, {"A55", 70}, {"A56", 71}};
  static const std::map<std::string, int> kLn{{"LN09", 31}, {"LN10", 32}, {"LN12", 38}, {"LN14", 40}, {"LN16", 42},
      {"LN17", 43}, {"LN18", 44}, {"LN20", 53}, {"LN21", 57}, {"LN23", 63}, {"LN31", 77}, {"LN35", 80}, {"LN36", 83},
      {"LN37", 84}, {"LN38", 85}, {"LN39", 86}, {"LN41", 87}, {"LN43", 89}, {"LN44", 90}, {"LN45", 91}, {"LN46", 92},
      {"LN47", 93}, {"LN48", 94}, {"LN49", 95}, {"LN50", 96}, {"LN51", 97}, {"LN52", 98}, {"LN53", 99},
      {"LN54", 100}, {"LN55", 101}, {"LN56", 102}, {"LN59", 107}, {"LN60", 108}, {"LN61", 109}, {"LN63", 112}};
  bool form_a = holds(c, forms::kForm540a);
  bool form_540 = holds(c, forms::kForm540) && !form_a;
  if (auto it = kA.find(name); it != kA.end()) return form_a ? data_format(c, it->second) : "";
  if (auto it = kLn.find(name); it != kLn.end()) return form_540 ? data_format(c, it->second) : "";
  if (name == "LN64") return form_540 ? (m.ch(kBookletBox) == 'X' ? "1" : "0") : "";
  if ((name == "A57" || name == "A58") && form_a)
    return coded_amount(m.amount(name == "A57" ? 104 : 106), fund_code(m.text(name == "A57" ? 103 : 105)));
  if ((name == "LN57" || name == "LN58") && form_540)
    return coded_amount(m.amount(name == "LN57" ? 104 : 106), fund_code(m.text(name == "LN57" ? 103 : 105)));
  if (name.starts_with("CRED") && name.size() == 5 && name[4] >= '1' && name[4] <= '3' && form_540) {
    int k = name[4] - '1';
    int code = forms::get_int16(m.place(69 + 3 * k));
    return coded_amount(m.amount(70 + 3 * k), code ? right(std::to_string(code), 3) : "");
  }
  if (name == "F3800") return m.ch(kFtb3800Box) == 'X' ? "1" : "0";
  if (name == "F3803") return m.ch(kFtb3803Box) == 'X' ? "1" : "0";
  const uint8_t* record = c.p.forms.current_record;
  int size = c.p.forms.current_size;
  auto two_decimal_text = [](int64_t v, size_t width) {
    std::string d = std::to_string(v < 0 ? -v : v);
    if (d.size() < 3) d.insert(0, 3 - d.size(), '0');
    return right((v < 0 ? "-" : "") + d.substr(0, d.size() - 2) + "." + d.substr(d.size() - 2), width);
  };
  if (name == "EST") {
    if (!record || size < 104) return {};
    int64_t v = static_cast<int64_t>(forms::get_amount(record + 66)) - forms::get_amount(record + 100);
    return comma_rule(two_decimal_text(v, 10), c.p.options.rounding() == 'Y');
  }
  if (name == "C1" || name == "C2") {
    char who = owner();
    if (name == "C1") return who == '1' ? c.s.job.taxpayer_name : who == '2' ? c.s.job.spouse_name : "";
    return who == '1' ? m.text(kSsn) : who == '2' ? m.text(kSpouseSsn) : "";
  }
  if (name == "PCT") {
    const auto& b = forms::fixed_binding(forms::kForm540nr);
    if (b.size() <= 59) return {};
    return two_decimal_text(forms::get_amount(c.p.forms.main_record.data() + b[59].offset), 6) + "%";
  }
  if (name == "DEC") {
    if (!record || size < 108) return {};
    std::string t = two_decimal_text(forms::get_amount(record + 104), 6).substr(0, 6);
    return right(t.substr(0, 1) + "." + t.substr(1, 2), 7);
  }
  if (name == "CA3803") return c.p.form_table[forms::kFtb3803].copies_in_use >= 2 ? "X" : "";
  if (name == "XTRAD") return holds(c, forms::kBasisDifferences) ? "See Attached Statement" : "";
  if (name == "CAWS3") {
    print_depreciation_statement(c);
    c.s.job.depreciation_printed = true;
    return {};
  }
  if (name == "YY") return "94";
  if (name == "SCHP") return holds(c, forms::kScheduleP) ? "1" : "0";
  return {};
}

}  // namespace print
