// State of the program frame: start-up facts and the menus' remembered choices.
#pragma once

#include <string>
#include <vector>

namespace frame {

struct FrameState {
  std::string program_dir;       // DOS form, e.g. "C:\"
  std::string build_date = "Dec 26 1994";
  int main_menu_choice = 0;   // the main menu's remembered choice
  int configuration_choice = 0;  // the configuration menu's remembered choice
  int companion_choice = 0;      // the companion-program menu's remembered choice
  bool drive_c_refused = false;  // the drive setting mapped C: away from the program directory
  std::vector<std::string> refused_drive_entries;  // entries of the drive setting that map nothing
};

}  // namespace frame
