// State of the program frame: start-up facts, the options and the return-level data.
#pragma once

#include <cstdio>
#include <string>

#include "frame/options.h"

namespace frame {

struct FrameState {
  char display_type = 'C';       // "M" monochrome, "C" colour
  std::string program_dir;       // DOS form, e.g. "C:\"
  std::string build_date = "Dec 26 1994";
  std::string version_label;     // "CA94PER.mmdd"
  std::string temp_file_path;    // temp path + "TEMP!" + ".S94": the first name the file may take
  std::string return_file_name = std::string(8, ' ');
  std::string return_text = std::string(25, ' ');
  bool saved = true;
  Options options;
  // This program's temp storage file, held open from its creation until it is deleted, and the
  // name it was created under.
  FILE* temp_file = nullptr;
  std::string temp_file_name;
  int main_menu_choice = 0;   // the main menu's remembered choice
  int configuration_choice = 0;  // the configuration menu's remembered choice
  int companion_choice = 0;      // the companion-program menu's remembered choice
  bool reread_directory = true;  // the return directory must be read again before it is shown
  bool drive_c_refused = false;  // the drive setting mapped C: away from the program directory
};

}  // namespace frame
