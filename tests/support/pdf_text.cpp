#include "support/pdf_text.h"

#include <array>
#include <cstdio>
#include <memory>

namespace testing_support {

std::string command_output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  std::array<char, 4096> buffer;
  for (size_t n; pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) out.append(buffer.data(), n);
  return out;
}

std::vector<std::vector<PdfWord>> pdf_words(const std::string& pdf) {
  std::string html = command_output("pdftotext -bbox '" + pdf + "' -");
  std::vector<std::vector<PdfWord>> pages;
  for (size_t at = html.find("<page "); at != std::string::npos; at = html.find("<page ", at + 1)) {
    pages.emplace_back();
    size_t end = html.find("</page>", at);
    for (size_t w = html.find("<word", at); w != std::string::npos && w < end; w = html.find("<word", w + 1)) {
      PdfWord word{};
      std::sscanf(html.c_str() + w, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &word.x0, &word.y0,
                  &word.x1, &word.y1);
      size_t open = html.find('>', w) + 1;
      word.text = html.substr(open, html.find("</word>", open) - open);
      pages.back().push_back(word);
    }
  }
  return pages;
}

}  // namespace testing_support
