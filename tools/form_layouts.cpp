// Where the program will find each line of a form source, the checks that the places fit, and
// the cross-reference rows that the sources' support= lines make.
#include <algorithm>
#include <map>

#include "tools/compiler.h"

namespace compiler {
namespace {

int end_of(const std::vector<PlacedLine>& lines) {
  int end = 0;
  for (const PlacedLine& l : lines) end = std::max(end, l.offset + l.bytes);
  return end;
}

class Placer {
 public:
  Placer(const FormSources& forms, Diagnostics& out) : forms_(forms), out_(out) {}

  std::optional<std::vector<FormLayout>> run() {
    for (const auto& [def, src] : forms_) {
      FormLayout layout = place(def, *src);
      check_size(layout);
      placed_[def.form] = layouts_.size();
      layouts_.push_back(std::move(layout));
    }
    if (!ok_) return std::nullopt;
    return std::move(layouts_);
  }

 private:
  void fail(const Source& src, int line, const std::string& message) {
    out_.push_back({src.name, line, message});
    ok_ = false;
  }

  FormLayout place(const Definition& def, const Source& src) {
    FormLayout layout{&def, &src, def.data_size, {}};
    for (const Page& p : def.pages)
      for (const Record& r : p.records)
        if (r.is_field) {
          int bytes = std::max(r.field.bytes, forms::stored_size(r.field.type, r.field.width));
          layout.lines.push_back({static_cast<int>(layout.lines.size()), r.field, -1, bytes});
        }
    if (def.layout == Layout::kCoded) return layout;
    const FormLayout* base = def.over ? base_of(def, src) : nullptr;
    if (base) layout.data_size = base->data_size;
    int end = base ? end_of(base->lines) : 0;
    for (PlacedLine& l : layout.lines) {
      if (!l.field.at.empty()) {
        l.offset = base ? place_of(*base, l, src) : 0;
        continue;
      }
      l.offset = forms::place_after(end, l.field.type, l.bytes);
      end = l.offset + l.bytes;
    }
    return layout;
  }

  // The form whose record a form lays its lines over: placed already (it has a smaller number)
  // by a fixed layout of its own.
  const FormLayout* base_of(const Definition& def, const Source& src) {
    auto it = placed_.find(def.over);
    const FormLayout* base = it == placed_.end() ? nullptr : &layouts_[it->second];
    if (base && base->def->layout == Layout::kFixed && base->def->over == 0) return base;
    fail(src, def.form_line,
         "over=" + std::to_string(def.over) + " needs the source of a smaller form number with a "
         "fixed layout of its own (layout=fixed)");
    return nullptr;
  }

  int place_of(const FormLayout& base, const PlacedLine& l, const Source& src) {
    for (const PlacedLine& b : base.lines)
      if (b.field.name == l.field.at) return b.offset;
    fail(src, l.field.source_line,
         "at=" + l.field.at + ": form " + std::to_string(base.def->form) + " has no line of that name");
    return 0;
  }

  void check_size(const FormLayout& layout) {
    if (layout.data_size == 0) return;
    for (const PlacedLine& l : layout.lines) {
      if (l.offset < 0 || l.offset + l.bytes <= layout.data_size) continue;
      fail(*layout.source, l.field.source_line,
           "line " + std::to_string(l.index) + " runs to byte " + std::to_string(l.offset + l.bytes) +
               ", past the form's data size of " + std::to_string(layout.data_size));
    }
  }

  const FormSources& forms_;
  Diagnostics& out_;
  bool ok_ = true;
  std::vector<FormLayout> layouts_;
  std::map<int, size_t> placed_;
};

}  // namespace

std::optional<std::vector<FormLayout>> lay_out_forms(const FormSources& forms, Diagnostics& out) {
  return Placer(forms, out).run();
}

std::vector<forms::CrossReference> cross_references(const std::vector<FormLayout>& layouts) {
  auto f6_only = [&](int form) {
    return std::any_of(layouts.begin(), layouts.end(),
                       [&](const FormLayout& l) { return l.def->form == form && l.def->f6_only; });
  };
  std::vector<forms::CrossReference> rows;
  for (const FormLayout& layout : layouts)
    for (const PlacedLine& l : layout.lines)
      if (l.field.support != 0 && !f6_only(l.field.support))
        rows.push_back({static_cast<uint8_t>(l.field.support), static_cast<uint8_t>(layout.def->form),
                        static_cast<uint8_t>(l.index)});
  return rows;
}

}  // namespace compiler
