// The program frame: start-up, the main menu and the return submenu, the exit sequence.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace frame {

// Runs the whole program on p: start-up, the main menu, the exit sequence. Returns the exit
// code (0 normally, 8 after a fatal start-up failure). args are the command-line arguments
// after the program name.
int run(Program& p, const std::vector<std::string>& args);

void start_up(Program& p, const std::vector<std::string>& args);
// Maps the drives of a setting such as "D=/home/me/taxes;E=/mnt/usb". Drive C: stays the
// program directory, where the data files are: a mapping of C: elsewhere is refused, and
// start-up says so, as it does for an entry that is not a letter, "=" and an absolute directory
// (which maps nothing).
void map_drives(Program& p, const std::string& setting);
void main_menu(Program& p, int pretyped_key);
void return_menu(Program& p);
int prepare_temp_file(Program& p, char purpose);
void clear_return_state(Program& p);
// A return is in memory: its main form stands in copy 0.
bool return_in_memory(const Program& p);
// Creates a return of the type (the main form's number, 1 to 4) and works on it.
void new_return(Program& p, int return_type);
void exit_sequence(Program& p);

// The program has been asked to end: a return with unsaved changes goes to its recovery file,
// the options are written and the temp storage file removed.
void end_on_request(Program& p, int signal);
// At start-up: a recovery file in the data path is offered with a yes/no question; yes loads it
// and works on it.
void offer_recovery(Program& p);

// "-I" or "-i": start from the default options.
bool is_ignore_options_flag(const std::string& arg);

// "CA94PER.mmdd" from a build date such as "Dec 26 1994"; empty when the date cannot be read.
std::string version_label(const std::string& build_date);

// The closing screen's texts and where they stand.
struct ClosingLine {
  int row;
  int col;
  const char* text;
};
extern const ClosingLine kClosingLines[2];

}  // namespace frame
