// A return built in memory for printing tests: optional crafted print files compiled into the
// program directory before start-up (each replaces the real print file of its name), values set
// line by line, and the return printed into a print file whose text the test reads back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/print.h"
#include "support/return_fixture.h"

namespace testing_support {

// A print source on the real form sources, whose lines it prints.
struct CraftedPrintFile {
  std::string name;  // the print file's name without ".P94"
  std::string source;
};

struct PrintFixture {
  explicit PrintFixture(int return_type = 1, const std::vector<CraftedPrintFile>& crafted = {});
  Program& p() { return fx.p(); }
  print::PrintContext context() { return {p(), p().print}; }

  // Values on the loaded form (the main form until a copy is added).
  void text(int line, const std::string& value);
  void amount(int line, int32_t cents);
  void character(int line, char value);
  // Adds a copy attached to a line of a parent copy and makes it the loaded form.
  int add(int form, int parent_index, int line);
  void main_form();
  void setting(int k, char value) { p().options.print_settings[k] = value; }

  // Prints by the settings (print kind kind, into OUT.LDT) and returns the print file's text.
  std::string print(char kind = '1');

  ReturnFixture fx;
};

std::vector<std::string> lines_of(const std::string& text);
// The pages of a print file, split at its form feeds, each as its lines.
std::vector<std::vector<std::string>> pages_of(const std::string& text);
// The first line of every page that is not empty: which form or statement printed, in order.
std::vector<std::string> page_heads(const std::string& text);

}  // namespace testing_support
