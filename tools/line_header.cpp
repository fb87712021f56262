// The C++ header that the program's code names the forms' lines by, written from the form
// sources, so that a line's index, type and width are written once: in its source.
#include <set>
#include <sstream>

#include "tools/compiler.h"

namespace compiler {
namespace {

std::string base_name(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string type_literal(char type) { return std::string("'") + type + "'"; }

// Entries of a table, several to a line.
void put_table(std::ostringstream& h, const std::string& declaration, const std::vector<std::string>& entries) {
  constexpr size_t kPerLine = 6;
  h << declaration << " = {\n";
  for (size_t i = 0; i < entries.size(); ++i)
    h << (i % kPerLine == 0 ? "    " : " ") << entries[i] << ","
      << (i % kPerLine == kPerLine - 1 || i + 1 == entries.size() ? "\n" : "");
  h << "};\n";
}

void put_form(std::ostringstream& h, const FormLayout& layout) {
  const Definition& def = *layout.def;
  h << "\n// Form " << def.form << ", " << base_name(layout.source->name) << ".\n";
  h << "namespace " << def.name << " {\n";
  for (const PlacedLine& l : layout.lines)
    if (!l.field.name.empty()) h << "constexpr int k" << l.field.name << " = " << l.index << ";\n";
  h << "constexpr int kLines = " << layout.lines.size() << ";\n";
  h << "constexpr int kDataSize = " << layout.data_size << ";\n";
  std::vector<std::string> entries;
  for (const PlacedLine& l : layout.lines) {
    std::string shape = "{" + type_literal(l.field.type) + ", " + std::to_string(l.field.width);
    entries.push_back(def.layout == Layout::kFixed ? shape + ", " + std::to_string(l.offset) + "}" : shape + "}");
  }
  if (def.layout == Layout::kFixed) put_table(h, "inline constexpr LineBinding kBinding[kLines]", entries);
  else put_table(h, "inline constexpr LineShape kShapes[kLines]", entries);
  std::vector<std::string> names;
  for (const PlacedLine& l : layout.lines)
    if (!l.field.name.empty()) names.push_back("LineName{" + std::to_string(l.index) + ", \"" + l.field.name + "\"}");
  put_table(h, "inline constexpr std::array<LineName, " + std::to_string(names.size()) + "> kLineNames", names);
  h << "// The same names as members of a type, for code written once for forms that share them.\n";
  h << "struct Names {\n";
  for (const PlacedLine& l : layout.lines)
    if (!l.field.name.empty())
      h << "  static constexpr int k" << l.field.name << " = " << def.name << "::k" << l.field.name << ";\n";
  h << "};\n";
  h << "}  // namespace " << def.name << "\n";
}

}  // namespace

std::optional<std::string> compile_line_header(const std::vector<Source>& sources, Diagnostics& out) {
  FormSources forms;
  bool ok = parse_form_sources(sources, forms, out);
  std::set<std::string> names;
  for (const auto& [def, src] : forms) {
    auto fail = [&](const std::string& message) {
      out.push_back({src->name, def.form_line, message});
      ok = false;
    };
    if (def.name.empty()) fail("the form needs name=NS, the C++ namespace of its lines");
    else if (!names.insert(def.name).second) fail("name=" + def.name + " is another form's too");
    if (def.data_size == 0 && def.over == 0) fail("the form needs size=S, its data size in bytes");
  }
  if (!ok) return std::nullopt;
  std::optional<std::vector<FormLayout>> layouts = lay_out_forms(forms, out);
  if (!layouts) return std::nullopt;

  std::ostringstream h;
  h << "// The forms' line names, line counts, data sizes, line shapes or fixed bindings, and the\n"
       "// cross-reference rows, written by ca94gen from data/forms/*.frm. Change the sources, not\n"
       "// this file.\n"
       "#pragma once\n\n"
       "#include <array>\n\n"
       "#include \"forms/layouts.h\"\n\n"
       "namespace forms {\n";
  for (const FormLayout& layout : *layouts) put_form(h, layout);
  std::vector<std::string> rows;
  for (const forms::CrossReference& r : cross_references(*layouts))
    rows.push_back("{" + std::to_string(r.form) + ", " + std::to_string(r.parent_form) + ", " +
                   std::to_string(r.parent_line) + "}");
  h << "\n// Where each supporting form hangs when it is opened from the forms list: the lines whose\n"
       "// support= opens it, by parent form and line.\n";
  put_table(h, "inline constexpr CrossReference kCrossReferences[]", rows);
  std::vector<std::string> named_forms;
  for (const FormLayout& layout : *layouts)
    named_forms.push_back("{" + std::to_string(layout.def->form) + ", " + layout.def->name + "::kLineNames}");
  h << "\n// The named lines of every form, by form number.\n";
  put_table(h, "inline constexpr FormLineNames kFormLineNames[]", named_forms);
  h << "\n}  // namespace forms\n";
  return h.str();
}

}  // namespace compiler
