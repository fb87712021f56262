#include "help/help_printing.h"

#include "screen/text_words.h"

namespace help {
namespace {

constexpr int kPageLines = 56;
constexpr size_t kLineWidth = 80;
constexpr const char* kTaxYear = "1994";

std::string heading(Printing& out, const HelpText& text) {
  std::string h = std::string("(") + kTaxYear + ")";
  if (text.kind == 'A') return h + " VELKOR AUDIT       " + out.c.s.job.name_line;
  return h + " VELKOR HELP";
}

bool printable(uint8_t c) { return c >= ' ' && c < 127; }

// The line that starts at pos as the printer gets it: repeat codes and dictionary words spelt
// out, any other byte that is not printable a blank (nothing at the start), cut at 80.
std::string printed_line(const HelpText& text, size_t pos) {
  const auto& b = text.buffer;
  std::string line;
  for (size_t i = pos; i < b.size() && b[i] != 0;) {
    uint8_t c = b[i];
    if (c == kRepeat && i + 2 < b.size()) {
      line.append(b[i + 1], static_cast<char>(b[i + 2]));
      i += 3;
    } else if (c >= screen::kFirstWordByte && c <= screen::kWordPrefix) {
      uint8_t code = c;
      if (c == screen::kWordPrefix && i + 1 < b.size() && b[i + 1] != 0) code = b[++i];
      line += screen::expand_word(code);
      ++i;
    } else {
      if (printable(c)) line += static_cast<char>(c);
      else if (!line.empty()) line += ' ';
      ++i;
    }
  }
  if (line.size() > kLineWidth) line.resize(kLineWidth);
  return line;
}

bool is_empty_line(const HelpText& text, size_t pos) { return pos < text.end() && text.buffer[pos] == 0; }

}  // namespace

void print_help_text(Printing& out, const HelpText& text) {
  print::PrintContext& c = out.c;
  std::string path = out.print_file_path();
  print::build_name_lines(c);
  if (!print::printer_ready(c)) return;
  // A print file that cannot be created has said so; nothing is printed then.
  if (!print::open_print_output(c, path)) return;
  const std::string head = heading(out, text);
  int printed = kPageLines;
  bool first_heading = true;
  for (size_t pos = text.pages[1]; pos < text.end();) {
    if (!is_empty_line(text, pos) && printed >= kPageLines) {
      if (!first_heading) print::emit_byte(c, 12);
      first_heading = false;
      print::emit_line(c, head);
      print::end_line(c);
      print::end_line(c);
      printed = 0;
    }
    print::emit_line(c, printed_line(text, pos));
    ++printed;
    pos = text.next_line(pos);
    if (is_empty_line(text, pos)) {
      print::end_line(c);
      ++printed;
      pos = text.next_line(pos);
    }
  }
  print::emit_line(c, "\f");
  print::close_print_output(c);
}

}  // namespace help
