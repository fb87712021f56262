// ca94c: compiles the sources in data/ into the program's data files.
//
//   ca94c screens SOURCE -o OUTPUT        a screen definition file (CASCRN1.S94 ...)
//   ca94c forms -o OUTPUT [SOURCE...]     the form definition file CA94.S94
//   ca94c formlist SOURCE -o OUTPUT       the form list CAFORMS.S94
//   ca94c print SOURCE -o OUTPUT [FORM SOURCE...]
//                                         a form print file (CA540.P94 ...)
//   ca94c graphic SOURCE -o OUTPUT [FORM SOURCE...]
//                                         its Graphic print file (GXCA540.P94 ...)
//   ca94c driver SOURCE -o OUTPUT         a print driver (EPSON9.DRV ...)
//   ca94c laser SOURCE -o OUTPUT          a laser merge file (CA540P1.HP ...)
//   ca94c drawing SOURCE -o OUTPUT        the same page's drawing for the PDF (CA540P1.DRW ...)
//   ca94c help SOURCE -o OUTPUT           a help text (CASCRN1.H94 ...)
//   ca94c topics SOURCE -o OUTPUT         the indexed form topics CA94.H94
//
// Problems are reported as "file:line: message"; the output is then left unwritten.
#include <iostream>

#include "tools/compiler.h"

namespace {

int usage() {
  std::cerr << "usage: ca94c screens SOURCE -o OUTPUT\n"
               "       ca94c forms -o OUTPUT [SOURCE...]\n"
               "       ca94c formlist SOURCE -o OUTPUT\n"
               "       ca94c print SOURCE -o OUTPUT [FORM SOURCE...]\n"
               "       ca94c graphic SOURCE -o OUTPUT [FORM SOURCE...]\n"
               "       ca94c driver SOURCE -o OUTPUT\n"
               "       ca94c laser SOURCE -o OUTPUT\n"
               "       ca94c drawing SOURCE -o OUTPUT\n"
               "       ca94c help SOURCE -o OUTPUT\n"
               "       ca94c topics SOURCE -o OUTPUT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string mode = argv[1], output;
  std::vector<std::string> inputs;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-o" && i + 1 < argc) output = argv[++i];
    else inputs.push_back(a);
  }
  bool one_input = mode == "screens" || mode == "formlist" || mode == "driver" || mode == "laser" || mode == "drawing" || mode == "help" || mode == "topics";
  bool print = mode == "print" || mode == "graphic";
  if (output.empty() || (one_input && inputs.size() != 1) || (print && inputs.empty()) ||
      (!one_input && mode != "forms" && !print))
    return usage();

  std::vector<compiler::Source> sources(inputs.size());
  for (size_t i = 0; i < inputs.size(); ++i)
    if (!compiler::read_source(inputs[i], sources[i])) {
      std::cerr << "ca94c: cannot read " << inputs[i] << "\n";
      return 1;
    }

  compiler::Diagnostics problems;
  std::optional<std::string> result;
  if (mode == "screens") {
    if (auto bytes = compiler::compile_screen_file(sources[0], output, problems))
      result = std::string(bytes->begin(), bytes->end());
  } else if (mode == "forms") {
    if (auto bytes = compiler::compile_form_file(sources, compiler::fixed_binding_check(), problems))
      result = std::string(bytes->begin(), bytes->end());
  } else if (print) {
    std::vector<compiler::Source> forms(sources.begin() + 1, sources.end());
    auto compile = mode == "graphic" ? compiler::compile_graphic_print_file : compiler::compile_print_file;
    if (auto bytes = compile(sources[0], forms, problems))
      result = std::string(bytes->begin(), bytes->end());
  } else if (mode == "driver") {
    result = compiler::compile_driver_file(sources[0], problems);
  } else if (mode == "laser") {
    result = compiler::compile_laser_file(sources[0], problems);
  } else if (mode == "drawing") {
    result = compiler::compile_drawing_file(sources[0], problems);
  } else if (mode == "help" || mode == "topics") {
    if (auto bytes = compiler::compile_help_file(sources[0], mode == "topics", problems))
      result = std::string(bytes->begin(), bytes->end());
  } else {
    result = compiler::compile_form_list(sources[0], problems);
  }
  return compiler::finish("ca94c", problems, result, output);
}
