#include "cli/return_json.h"

#include <array>
#include <set>

#include "cli/line_names.h"
#include "cli/text_codec.h"
#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "returns/returns.h"

namespace cli {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* kHexDigits = "0123456789abcdef";

std::string trailing_blanks_cut(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string hex_of(std::span<const uint8_t> bytes) {
  std::string s;
  for (uint8_t b : bytes) {
    s += kHexDigits[b >> 4];
    s += kHexDigits[b & 15];
  }
  return s;
}

bool is_amount(char letter) { return letter != 'A' && letter != 'B' && letter != 'Y' && letter != 'I'; }

ordered_json line_value(const screen::Field& f) {
  char letter = forms::type_letter(f.value_type());
  const char* v = reinterpret_cast<const char*>(f.value);
  switch (letter) {
    case 'A': return utf8_of_cp437(trailing_blanks_cut(std::string(v, static_cast<size_t>(f.length))));
    case 'B':
    case 'Y': return utf8_of_cp437(std::string(1, v[0]));
    case 'I': return forms::get_int16(f.value);
    default: return forms::get_amount(f.value);
  }
}

ordered_json copy_json(Program& p, int index) {
  const forms::FormCopy& c = p.forms.copies[index];
  ordered_json copy;
  copy["form"] = c.form;
  copy["title"] = utf8_of_cp437(p.form_table[c.form].title);
  copy["copy"] = c.copy_number;
  copy["parent"] = {{"form", c.parent_form}, {"copy", c.parent_copy}, {"line", c.parent_line}, {"line2", c.parent_line2}};
  std::string tag(c.line_tag.data(), c.line_tag.size());
  copy["tag"] = utf8_of_cp437(tag.substr(0, tag.find('\0')));
  copy["next"] = c.next;
  copy["depth"] = c.depth;
  copy["name"] = utf8_of_cp437(trailing_blanks_cut(std::string(c.name.data(), c.name.size())));
  if (c.reserved[0] || c.reserved[1]) copy["reserved"] = {c.reserved[0], c.reserved[1]};
  forms::load_form(p, c.form);
  forms::select_copy(p, c.form, index);
  forms::select_tables(p, c.form);
  ordered_json lines = ordered_json::array();
  const auto& fields = p.forms.current_set->fields;
  for (size_t j = 0; j < fields.size(); ++j) {
    const screen::Field& f = fields[j];
    uint8_t flags = p.forms.current_flags[j];
    if (!f.value || !returns::field_holds_value(f, flags)) continue;
    ordered_json line;
    line["index"] = j;
    if (std::string name = line_name(c.form, static_cast<int>(j)); !name.empty()) line["name"] = name;
    line["type"] = std::string(1, forms::type_letter(f.value_type()));
    line["value"] = line_value(f);
    line["flags"] = flags;
    lines.push_back(std::move(line));
  }
  copy["lines"] = std::move(lines);
  return copy;
}

// Reading the JSON: each check names where it looks, and the first failure ends the reading.
class ImageBuilder {
 public:
  ImageBuilder(Program& p, std::vector<uint8_t>& image) : p_(p), image_(image) {}

  std::string build(const json& j, bool& has_results);

 private:
  std::string copy_record(const json& c, size_t position, int copies);
  std::string line_record(const json& l, int form, const std::string& where, int copies, int64_t& index);

  Program& p_;
  std::vector<uint8_t>& image_;
  std::array<int, forms::kFormNumbers> copies_of_form_{};
};

// A whole number member within the bounds, or the reason it is not.
std::string number_of(const json& object, const char* key, int64_t low, int64_t high, int64_t& value,
                      bool required = true) {
  auto it = object.find(key);
  if (it == object.end()) {
    if (required) return std::string("\"") + key + "\" is missing";
    return std::string();
  }
  if (!it->is_number_integer() || it->get<int64_t>() < low || it->get<int64_t>() > high)
    return std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
           std::to_string(high);
  value = it->get<int64_t>();
  return std::string();
}

// A text member in the code page, at most `width` characters, or the reason it is not.
std::string text_of(const json& object, const char* key, size_t width, std::string& value) {
  auto it = object.find(key);
  if (it == object.end()) return std::string();
  if (!it->is_string()) return std::string("\"") + key + "\" must be a text";
  std::optional<std::string> text = cp437_of_utf8(it->get<std::string>());
  if (!text) return std::string("\"") + key + "\" holds a character the program cannot keep";
  if (text->size() > width)
    return std::string("\"") + key + "\" is longer than " + std::to_string(width) + " characters";
  value = *text;
  return std::string();
}

std::string ImageBuilder::build(const json& j, bool& has_results) {
  if (!j.is_object()) return "the JSON must be an object with \"forms\"";
  std::string description;
  if (std::string why = text_of(j, "description", returns::kDescriptionLength, description); !why.empty()) return why;
  returns::put_header_record(image_, std::string(13, ' '), description);
  auto forms_it = j.find("forms");
  if (forms_it == j.end() || !forms_it->is_array() || forms_it->empty())
    return "\"forms\" must be a list of the return's form copies, its main form first";
  if (forms_it->size() > static_cast<size_t>(forms::kMaxCopies))
    return "a return holds at most " + std::to_string(forms::kMaxCopies) + " form copies";
  int copies = static_cast<int>(forms_it->size());
  for (size_t i = 0; i < forms_it->size(); ++i)
    if (std::string why = copy_record((*forms_it)[i], i, copies); !why.empty()) return why;

  std::array<uint8_t, returns::kResultsBlockSize> block{};
  auto results = j.find("results");
  has_results = results != j.end();
  if (has_results) {
    std::string hex = results->is_string() ? results->get<std::string>() : std::string();
    if (hex.size() != block.size() * 2 || hex.find_first_not_of(kHexDigits) != std::string::npos)
      return "\"results\" must be " + std::to_string(block.size() * 2) + " hexadecimal digits (lower case)";
    for (size_t k = 0; k < block.size(); ++k)
      block[k] = static_cast<uint8_t>(std::string(kHexDigits).find(hex[2 * k]) << 4 |
                                      std::string(kHexDigits).find(hex[2 * k + 1]));
  }
  returns::put_results_record(image_, block);
  return std::string();
}

std::string ImageBuilder::copy_record(const json& c, size_t position, int copies) {
  std::string where = "form copy " + std::to_string(position + 1);
  auto fail = [&](const std::string& why) { return where + ": " + why; };
  if (!c.is_object()) return fail("must be an object");
  int64_t form = 0, copy = 0, next = 0, depth = 0;
  if (std::string why = number_of(c, "form", 1, forms::kLastForm, form); !why.empty()) return fail(why);
  where += " (form " + std::to_string(form) + ")";
  if (position == 0 && !forms::is_main_form(static_cast<int>(form)))
    return fail("the first copy must be a main form (1 to 4)");
  if (position > 0 && !forms::is_supporting_form(static_cast<int>(form)))
    return fail("only the first copy may be a main form");
  const forms::FormEntry& listed = p_.form_table[static_cast<int>(form)];
  if (listed.definition_offset <= 0 || !forms::load_form(p_, static_cast<int>(form)))
    return fail("this form is not available in the program");
  if (++copies_of_form_[static_cast<size_t>(form)] > listed.max_copies)
    return fail(listed.title + " may have at most " + std::to_string(listed.max_copies) + " copies");
  if (std::string why = number_of(c, "copy", 1, 255, copy); !why.empty()) return fail(why);
  if (std::string why = number_of(c, "next", 0, copies - 1, next, false); !why.empty()) return fail(why);
  if (std::string why = number_of(c, "depth", 0, forms::kMaxDepth, depth, false); !why.empty()) return fail(why);
  forms::FormCopy entry;
  entry.form = static_cast<uint8_t>(form);
  entry.copy_number = static_cast<uint8_t>(copy);
  entry.next = static_cast<uint8_t>(next);
  entry.depth = static_cast<uint8_t>(depth);
  if (auto parent = c.find("parent"); parent != c.end()) {
    if (!parent->is_object()) return fail("\"parent\" must be an object");
    int64_t v[4] = {};
    const char* keys[4] = {"form", "copy", "line", "line2"};
    for (int k = 0; k < 4; ++k)
      if (std::string why = number_of(*parent, keys[k], 0, 255, v[k], false); !why.empty())
        return fail("parent " + why);
    entry.parent_form = static_cast<uint8_t>(v[0]);
    entry.parent_copy = static_cast<uint8_t>(v[1]);
    entry.parent_line = static_cast<uint8_t>(v[2]);
    entry.parent_line2 = static_cast<uint8_t>(v[3]);
  }
  std::string tag, name;
  if (std::string why = text_of(c, "tag", entry.line_tag.size(), tag); !why.empty()) return fail(why);
  if (std::string why = text_of(c, "name", entry.name.size(), name); !why.empty()) return fail(why);
  entry.line_tag.fill(0);
  std::copy(tag.begin(), tag.end(), entry.line_tag.begin());
  entry.name.fill(' ');
  std::copy(name.begin(), name.end(), entry.name.begin());
  if (auto reserved = c.find("reserved"); reserved != c.end()) {
    if (!reserved->is_array() || reserved->size() != 2 || !(*reserved)[0].is_number_unsigned() ||
        !(*reserved)[1].is_number_unsigned() || (*reserved)[0].get<int64_t>() > 255 || (*reserved)[1].get<int64_t>() > 255)
      return fail("\"reserved\" must be two whole numbers from 0 to 255");
    entry.reserved = {(*reserved)[0].get<uint8_t>(), (*reserved)[1].get<uint8_t>()};
  }
  returns::put_copy_record(image_, entry);

  auto lines = c.find("lines");
  if (lines == c.end()) return std::string();
  if (!lines->is_array()) return fail("\"lines\" must be a list");
  forms::select_tables(p_, static_cast<int>(form));
  std::set<int64_t> seen;
  for (const json& l : *lines) {
    int64_t index = -1;
    if (std::string why = line_record(l, static_cast<int>(form), where, copies, index); !why.empty()) return why;
    if (!seen.insert(index).second) return where + ", line " + std::to_string(index) + ": the line is given twice";
  }
  return std::string();
}

std::string ImageBuilder::line_record(const json& l, int form, const std::string& where, int copies,
                                      int64_t& index) {
  const auto& fields = p_.forms.current_set->fields;
  if (!l.is_object()) return where + ": each line must be an object";
  std::string name;
  if (auto it = l.find("name"); it != l.end()) {
    if (!it->is_string()) return where + ": a line's \"name\" must be a text";
    name = it->get<std::string>();
  }
  if (!l.contains("index")) {
    std::optional<int> named = line_named(form, name);
    if (!named) return where + ": no line is named \"" + name + "\"";
    index = *named;
  } else if (std::string why = number_of(l, "index", 0, static_cast<int64_t>(fields.size()) - 1, index);
             !why.empty()) {
    return where + ", a line: " + why;
  }
  std::string known = line_name(form, static_cast<int>(index));
  std::string line = where + ", line " + std::to_string(index) + (known.empty() ? "" : " (" + known + ")");
  auto fail = [&](const std::string& why) { return line + ": " + why; };
  if (!name.empty() && name != known)
    return fail("the name \"" + name + "\" is another line's" + (known.empty() ? "; this line has none" : ""));
  const screen::Field& f = fields[static_cast<size_t>(index)];
  if (!f.value) return fail("the line holds no value");
  char letter = forms::type_letter(f.value_type());
  if (auto it = l.find("type"); it != l.end() && (!it->is_string() || it->get<std::string>() != std::string(1, letter)))
    return fail("the line's type is " + std::string(1, letter));
  int64_t flags = 0;
  if (std::string why = number_of(l, "flags", 0, 255, flags, false); !why.empty()) return fail(why);
  if ((flags & forms::kCopyIndexMask) >= copies) return fail("the flags name an attached copy the return has not");
  if (!l.contains("value")) return fail("\"value\" is missing");
  std::vector<uint8_t> bytes(static_cast<size_t>(forms::stored_size(letter, f.length)));
  if (letter == 'A' || letter == 'B' || letter == 'Y') {
    size_t width = letter == 'A' ? static_cast<size_t>(f.length) : 1;
    std::string text;
    if (std::string why = text_of(l, "value", width, text); !why.empty()) return fail(why);
    if (letter != 'A' && text.size() != 1) return fail("\"value\" must be one character");
    std::fill(bytes.begin(), bytes.end(), ' ');
    std::copy(text.begin(), text.end(), bytes.begin());
    if (letter == 'A') bytes.back() = 0;
  } else {
    int64_t v = 0;
    bool count = letter == 'I';
    if (std::string why = number_of(l, "value", count ? INT16_MIN : INT32_MIN, count ? INT16_MAX : INT32_MAX, v);
        !why.empty())
      return fail(why + (is_amount(letter) ? " (an amount in its smallest unit, cents for money)" : ""));
    if (count) forms::set_int16(bytes.data(), static_cast<int16_t>(v));
    else forms::set_amount(bytes.data(), static_cast<int32_t>(v));
  }
  returns::put_line_record(image_, static_cast<int>(index), f.type, static_cast<uint8_t>(flags), bytes);
  return std::string();
}

}  // namespace

ordered_json return_json(Program& p) {
  ordered_json j;
  j["description"] = utf8_of_cp437(trailing_blanks_cut(p.session.return_text));
  ordered_json copies = ordered_json::array();
  for (int i = 0; i <= p.forms.last_copy; ++i) copies.push_back(copy_json(p, i));
  j["forms"] = std::move(copies);
  j["results"] = hex_of(p.results.to_block());
  forms::load_form(p, p.forms.copies[0].form);
  return j;
}

std::string return_image(Program& p, const json& j, std::vector<uint8_t>& image, bool& has_results) {
  image.clear();
  has_results = false;
  return ImageBuilder(p, image).build(j, has_results);
}

}  // namespace cli
