// The return being worked on, as the forms engine keeps it from one form to the next: its file
// name and description, whether it has been saved since it last changed, and the temp storage
// file that holds its copies.
#pragma once

#include <cstdio>
#include <string>

namespace forms {

struct SessionState {
  std::string temp_file_path;  // temp path + "TEMP!" + ".S94": the first name the file may take
  std::string return_file_name = std::string(8, ' ');
  std::string return_text = std::string(25, ' ');
  bool saved = true;
  // This program's temp storage file, held open from its creation until it is deleted, and the
  // name it was created under.
  FILE* temp_file = nullptr;
  std::string temp_file_name;
};

}  // namespace forms
