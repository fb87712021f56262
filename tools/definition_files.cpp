// The record stream of screens and form pages, and the two files built from it: a screen
// definition file and the form definition file with its offset header.
#include <algorithm>
#include <cctype>
#include <map>

#include "screen/bound_screens.h"
#include "tools/compiler.h"

namespace compiler {
namespace {

constexpr uint8_t kPageStart = '-';
constexpr uint8_t kEnd = '~';
constexpr uint8_t kTerminator = 0xFF;
constexpr uint8_t kNone = 0xFF;
constexpr uint8_t kKindText = 10;
constexpr uint8_t kKindChoice = 11;
constexpr uint8_t kBrightNibble = 0x10;
constexpr uint8_t kProtectedBit = 0x80;

uint8_t field_kind(char type) { return static_cast<uint8_t>(forms::kTypeLetters.find(type)); }

std::string two_digits(int v) { return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)}; }

// "@TT,LL,BB,RR," — the box corners the drawing reads at fixed positions.
std::string box_header(const Item& it) {
  return "@" + two_digits(it.top) + "," + two_digits(it.left) + "," + two_digits(it.bottom) + "," +
         two_digits(it.right) + ",";
}

Bytes stored_text(const Item& it) {
  Bytes out;
  if (it.kind == ItemKind::kBox) {
    std::string h = box_header(it);
    out.assign(h.begin(), h.end());
  }
  Bytes body = encode_text(it.text, it.mode, it.kind == ItemKind::kChoice);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// Every stored text must draw exactly what the source wrote.
bool texts_round_trip(const Definition& def, const std::string& file, Diagnostics& out) {
  bool ok = true;
  for (const Page& p : def.pages)
    for (const Record& r : p.records) {
      if (r.is_field) continue;
      Bytes body = encode_text(r.item.text, r.item.mode, r.item.kind == ItemKind::kChoice);
      if (decode_text(body) != r.item.text) {
        out.push_back({file, r.item.source_line, "text does not expand back to itself"});
        ok = false;
      }
    }
  return ok;
}

std::string upper_base_name(std::string_view path) {
  size_t slash = path.find_last_of("/\\");
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

Bytes encode_definition(const Definition& def) {
  Bytes out;
  for (const Page& p : def.pages) {
    out.push_back(kPageStart);
    out.push_back(static_cast<uint8_t>(p.number));
    for (const Record& r : p.records) {
      if (!r.is_field) {
        const Item& it = r.item;
        uint8_t kind = it.kind == ItemKind::kChoice ? kKindChoice : kKindText;
        out.push_back(static_cast<uint8_t>(it.row));
        out.push_back(static_cast<uint8_t>(it.col));
        out.push_back(static_cast<uint8_t>(kind | it.display_class << 4));
        Bytes text = stored_text(it);
        out.insert(out.end(), text.begin(), text.end());
        out.push_back(kTerminator);
        continue;
      }
      const Field& f = r.field;
      out.push_back(static_cast<uint8_t>(f.row));
      out.push_back(static_cast<uint8_t>(f.col));
      out.push_back(static_cast<uint8_t>(field_kind(f.type) | (f.bright ? kBrightNibble : 0)));
      out.push_back(static_cast<uint8_t>(f.width | (f.is_protected ? kProtectedBit : 0)));
      if (f.support == 0 && !f.field_string) {
        out.push_back(kNone);
        continue;
      }
      out.push_back(static_cast<uint8_t>(f.support));
      if (f.field_string) out.insert(out.end(), f.field_string->begin(), f.field_string->end());
      out.push_back(kTerminator);
    }
  }
  out.push_back(kEnd);
  return out;
}

std::vector<MenuRequirement> required_menus(std::string_view file_name) {
  std::string name = upper_base_name(file_name);
  std::vector<MenuRequirement> menus;
  if (name == "CASCRN1.S94") {
    menus.push_back({2, "12456Q"});   // main menu
    menus.push_back({3, "1AZN23Q"});  // return submenu
  }
  if (name == "CASCRN3.S94") menus.push_back({10, "12345678Q"});  // the help menu
  if (name == "CASCRN1.S94" || name == "CASCRN2.S94" || name == "CASCRN3.S94")
    menus.push_back({6, "YN"});  // the yes/no prompt of whichever file is loaded
  return menus;
}

std::optional<Bytes> compile_screen_file(const Source& source, std::string_view file_name,
                                         Diagnostics& out) {
  std::optional<Definition> def = parse_definition(source, false, out);
  if (!def) return std::nullopt;
  bool ok = texts_round_trip(*def, source.name, out);
  for (const MenuRequirement& m : required_menus(file_name)) {
    auto page = std::find_if(def->pages.begin(), def->pages.end(),
                             [&](const Page& p) { return p.number == m.screen; });
    if (page == def->pages.end()) {
      out.push_back({source.name, 1,
                     "screen " + std::to_string(m.screen) + " missing: the program runs it as a "
                     "menu with hot letters " + m.hot_letters});
      ok = false;
      continue;
    }
    std::string letters;
    for (const Record& r : page->records)
      if (!r.is_field && r.item.kind == ItemKind::kChoice) letters += r.item.text[0];
    std::string want = m.hot_letters, have = letters;
    std::sort(want.begin(), want.end());
    std::sort(have.begin(), have.end());
    if (want != have) {
      out.push_back({source.name, page->source_line,
                     "screen " + std::to_string(m.screen) + " offers hot letters \"" + letters +
                         "\" but the program acts on exactly \"" + m.hot_letters + "\""});
      ok = false;
    }
  }
  for (const screen::ScreenFields& s : screen::bound_screens(upper_base_name(file_name))) {
    auto page = std::find_if(def->pages.begin(), def->pages.end(),
                             [&](const Page& p) { return p.number == s.screen; });
    int fields = 0;
    bool numbers = true;
    std::string types;
    if (page != def->pages.end()) {
      for (const Record& r : page->records) {
        if (!r.is_field) continue;
        ++fields;
        numbers = numbers && std::string_view("N$%Z@X").find(r.field.type) != std::string_view::npos;
        types += r.field.type;
      }
    }
    if (fields != s.fields || (s.amounts && !numbers) || (s.types && types != s.types)) {
      out.push_back({source.name, page == def->pages.end() ? 1 : page->source_line,
                     "screen " + std::to_string(s.screen) + " has " + std::to_string(fields) +
                         " fields but the program binds exactly " + std::to_string(s.fields) +
                         (s.amounts ? ", each a number" : "") +
                         (s.types ? std::string(", of the types ") + s.types : std::string())});
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  return encode_definition(*def);
}

bool parse_form_sources(const std::vector<Source>& sources, FormSources& parsed, Diagnostics& out) {
  std::map<int, std::pair<Definition, const Source*>> forms;
  bool ok = true;
  for (const Source& s : sources) {
    std::optional<Definition> def = parse_definition(s, true, out);
    if (!def) {
      ok = false;
      continue;
    }
    if (!texts_round_trip(*def, s.name, out)) ok = false;
    auto [it, added] = forms.try_emplace(def->form, *def, &s);
    if (!added) {
      out.push_back({s.name, def->form_line,
                     "form " + std::to_string(def->form) + " is already defined in " +
                         it->second.second->name});
      ok = false;
    }
  }
  parsed.clear();
  for (auto& [form, entry] : forms) parsed.push_back(std::move(entry));
  return ok;
}

std::optional<Bytes> compile_form_file(const std::vector<Source>& sources, const LineCheck& check,
                                       Diagnostics& out) {
  FormSources forms;
  bool ok = parse_form_sources(sources, forms, out);
  if (ok) ok = lay_out_forms(forms, out).has_value();
  // Each form draws a range of global pages the first time it is read; all of them together
  // must fit the byte-indexed page tables.
  int global_pages = kFirstFormGlobalPage;
  for (const auto& [def, src] : forms) {
    int form = def.form;
    global_pages += def.pages.back().number + 1;
    if (global_pages > kGlobalPages) {
      out.push_back({src->name, def.form_line,
                     "the forms' pages exceed the " + std::to_string(kGlobalPages) +
                         " global pages of the page tables"});
      ok = false;
    }
    if (!check) continue;
    std::vector<FormLine> lines;
    for (const Page& p : def.pages)
      for (const Record& r : p.records)
        if (r.is_field) lines.push_back({static_cast<int>(lines.size()), r.field});
    for (const LineProblem& problem : check(form, lines)) {
      bool known = problem.line_index >= 0 && problem.line_index < static_cast<int>(lines.size());
      int at = known ? lines[problem.line_index].field.source_line : def.form_line;
      out.push_back({src->name, at, problem.message});
      ok = false;
    }
  }
  if (!ok) return std::nullopt;

  Bytes file(4 * kFormSlots, 0);
  for (const auto& [def, src] : forms) {
    auto offset = static_cast<uint32_t>(file.size());
    for (int k = 0; k < 4; ++k) file[4 * (def.form - 1) + k] = static_cast<uint8_t>(offset >> (8 * k));
    Bytes section = encode_definition(def);
    file.insert(file.end(), section.begin(), section.end());
  }
  return file;
}

}  // namespace compiler
