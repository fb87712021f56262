// Reading a PDF back in tests: a command's output, and each page's words with their boxes as
// `pdftotext -bbox` measures them.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The standard output of a shell command.
std::string command_output(const std::string& command);

// A word and its box, in points from the page's top left.
struct PdfWord {
  double x0, y0, x1, y1;
  std::string text;
};

// The words of each page of the PDF.
std::vector<std::vector<PdfWord>> pdf_words(const std::string& pdf);

}  // namespace testing_support
