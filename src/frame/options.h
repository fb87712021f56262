// The program's settings, kept in memory for the whole run and stored in "CA94.OPT".
#pragma once

#include <array>
#include <string>

struct Program;

namespace frame {

struct CompanionProgram {
  std::string name = std::string(2, ' ');
  std::string directory = std::string(25, ' ');
  std::string description = std::string(25, ' ');
};

struct Options {
  std::string federal_data_path;  // A
  std::string data_path;          // B
  std::string print_path;         // b
  std::string temp_path;          // C
  std::string print_settings = "114111YNNYNNYYNNYYYNNN";  // D, 22 one-character settings
  std::array<int, 10> colours{};  // E: background A, screen, title, field, message, key
                                  // numbers, background B, window, bright, frame
  std::string settings = "N2YYDA";  // F: rounding, sort order, descriptions, auto advance,
                                    // statement sort key, statement sort order
  std::string printer_setup = std::string(40, ' ');  // G
  std::string horizontal_adjust = std::string(3, ' ');  // H
  std::string vertical_adjust = std::string(3, ' ');    // I
  std::string screen5_settings = " X ";                  // J
  // K, L, M, N, O, P, Q, R, T, U: preparer and firm texts.
  std::string k = std::string(11, ' '), l = std::string(30, ' '), m = std::string(30, ' '),
              n = std::string(20, ' '), o = std::string(10, ' '), p = std::string(11, ' '),
              q_text = std::string(6, ' '), r = std::string(12, ' '), t_text = std::string(2, ' '),
              u = std::string(30, ' ');
  // q, r, s: printing texts.
  std::string print_q = std::string(30, ' '), print_r = std::string(9, ' '),
              print_s = std::string(8, ' ');
  std::string printer = "21";  // S: printer type, printer port
  char codes_mode = 'D';       // V
  std::array<std::array<int, 5>, 11> printer_codes{};
  std::array<CompanionProgram, 3> companions;  // X, Y, Z
  std::string federal_program_dir;              // t
  // 2: the temp storage file is made when a return starts; 1: at its first write, and every
  // write first checks the free space on the temp drive.
  int temp_storage_mode = 2;

  char rounding() const { return settings[0]; }
};

constexpr std::array<int, 10> kMonoColours{0, 7, 15, 7, 7, 15, 0, 7, 15, 15};
constexpr std::array<int, 10> kColourColours{1, 7, 15, 7, 11, 11, 3, 0, 15, 15};

// Reads "CA94.OPT"; false when it cannot be opened (the options are then left alone).
bool read_options(Program& p);
// Reads an options file in the "CA94.OPT" format into o.
bool read_options_file(Program& p, const std::string& dos_path, Options& o);
// Writes "CA94.OPT"; false when it cannot be written.
bool write_options(Program& p);
// The text of an options file: one line per option, each ended by CR LF.
std::string format_options(const Options& o);
// Temp file kept open (2) unless the temp path shares a small (2 MB or less) drive with the data.
void set_temp_storage_mode(Program& p);

// Every option to its default (paths by the drive rules), then message 54.
void set_defaults(Program& p);
// The attribute roles from the ten colour codes.
void derive_attributes(Program& p);
// The text colour of the first pair that cannot be read (text and background equal or out of
// range), as an index into the colour codes; -1 when every pair can be read.
int unreadable_colour(const std::array<int, 10>& colours);
// Replaces colours that cannot be read by the default set.
void check_colours(Program& p);

}  // namespace frame
