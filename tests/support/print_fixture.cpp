#include "support/print_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "forms/formhdlr.h"
#include "returns/returns.h"
#include "tools/compiler.h"
#include "platform/dosfs.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string as_text(const compiler::Bytes& b) { return std::string(b.begin(), b.end()); }

std::string problems_text(const compiler::Diagnostics& problems) {
  std::string s;
  for (const auto& d : problems) s += d.format() + "\n";
  return s;
}

// The crafted print files, compiled on the real form sources.
void write_crafted(Session& s, const std::vector<CraftedPrintFile>& crafted) {
  std::vector<compiler::Source> sources;
  for (const auto& e : fs::directory_iterator(fs::path(CA94_SOURCE_DIR) / "data" / "forms"))
    if (e.path().extension() == ".frm") sources.push_back({e.path().filename().string(), read_text(e.path())});
  compiler::Diagnostics problems;
  for (const CraftedPrintFile& c : crafted) {
    auto bytes = compiler::compile_print_file({"crafted.p94.txt", c.source}, sources, problems);
    ASSERT_TRUE(bytes) << problems_text(problems);
    s.write_file(c.name + ".P94", as_text(*bytes));
  }
}

}  // namespace

PrintFixture::PrintFixture(int return_type, const std::vector<CraftedPrintFile>& crafted)
    : fx(return_type, [&](Session& s) { write_crafted(s, crafted); }) {
  p().session.return_file_name = "OUT     ";
  setting(print::kToPrinter, 'N');
}

void PrintFixture::text(int line, const std::string& value) {
  screen::Field& f = forms::line(p(), line);
  std::string t = value;
  t.resize(f.length, ' ');
  std::copy(t.begin(), t.end(), f.value);
}

void PrintFixture::amount(int line, int32_t cents) { forms::set_amount(forms::line(p(), line).value, cents); }

void PrintFixture::character(int line, char value) { forms::line(p(), line).value[0] = static_cast<uint8_t>(value); }

int PrintFixture::add(int form, int parent_index, int line) {
  int parent_form = p().forms.copies[parent_index].form;
  forms::load_form(p(), parent_form);
  if (parent_index > 0) forms::select_copy(p(), parent_form, parent_index);
  int copy = forms::add_copy(p(), form, parent_index, line);
  if (copy > 0) fx.open_copy(copy);
  return copy;
}

void PrintFixture::main_form() { forms::load_form(p(), p().forms.copies[0].form); }

std::string PrintFixture::print(char kind) {
  main_form();
  setting(print::kPrintKind, kind);
  print::PrintContext c = context();
  p().print.driver.setup_bytes = print::parse_setup_string(p().options.printer_setup);
  std::string path = platform::make_path(p().options.print_path, p().session.return_file_name, ".LDT");
  if (kind == '4') print::print_blank_forms(c, path);
  else print::print_return(c, path);
  print::close_print_output(c);
  return fx.file("OUT.LDT");
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
  }
  return out;
}

std::vector<std::vector<std::string>> pages_of(const std::string& text) {
  std::vector<std::vector<std::string>> pages;
  size_t at = 0;
  for (size_t ff; (ff = text.find('\f', at)) != std::string::npos; at = ff + 1) pages.push_back(lines_of(text.substr(at, ff - at)));
  if (at < text.size()) pages.push_back(lines_of(text.substr(at)));
  return pages;
}

std::vector<std::string> page_heads(const std::string& text) {
  std::vector<std::string> heads;
  for (const auto& page : pages_of(text))
    for (const std::string& l : page)
      if (l.find_first_not_of(' ') != std::string::npos) {
        heads.push_back(l.substr(l.find_first_not_of(' ')));
        break;
      }
  return heads;
}

}  // namespace testing_support
