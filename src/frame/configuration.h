// The configuration menu, the companion-program menu and running another program. Both menus
// live on the screens of "CASCRN3.S94" and put "CASCRN1.S94" back when they end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Program;

namespace frame {

// Main-menu choice "4": drives and settings, colours, preparer information.
void configuration_menu(Program& p);
// Makes the temp path of the options the temp storage file's directory; the file of the return
// in memory moves there with its contents.
void move_temp_file(Program& p);

// Main-menu choice "6": starts companion programs 1 to 3 or the federal program, or sets
// them up.
void companion_menu(Program& p);
// Writes the options, gives up the temp storage file and runs directory + name + "94" (".EXE"),
// waiting until it ends. Messages 17 (not found) and 4 (no memory) when it cannot start.
void run_program(Program& p, const std::string& directory, const std::string& name);

// One option that a field of a configuration screen edits.
struct OptionBinding {
  std::string* text = nullptr;  // a text option
  bool path = false;            // the text is a path, kept without trailing blanks
  char* setting = nullptr;      // a one-character setting
  int* number = nullptr;        // a colour code
};

// The fields of a screen of the loaded screen set, bound in order to options. A field edits a
// buffer of its own width in place, so each gets a scratch buffer that is filled from its option
// and copied back when the editing is done. The screen set must stay loaded while it is in use.
class BoundScreen {
 public:
  BoundScreen(Program& p, int screen, std::vector<OptionBinding> bindings);
  BoundScreen(const BoundScreen&) = delete;
  BoundScreen& operator=(const BoundScreen&) = delete;

  void fill();   // the options into the buffers
  void store();  // the buffers back into the options
  // The line of the screen set that edits the k-th field of the screen.
  int line_of(int k) const { return first_field_ + k; }

 private:
  Program& p_;
  int first_field_;
  std::vector<OptionBinding> bindings_;
  std::vector<std::vector<uint8_t>> buffers_;
};

// Clears rows 3 to 22 and draws a screen of the loaded screen set with its fields.
void show_screen(Program& p, int screen);

}  // namespace frame
