// The program's settings, kept in memory for the whole run and stored in "CA94.OPT" (the frame
// reads and writes them; the layers from the forms engine up act on them).
#pragma once

#include <array>
#include <string>

namespace forms {

struct CompanionProgram {
  std::string name = std::string(2, ' ');
  std::string directory = std::string(25, ' ');
  std::string description = std::string(25, ' ');
};

// How the temp storage file is kept: on a small drive that it shares with the data, made at its
// first write, every write first checking the free space on the temp drive (kOnDemand); else
// made when a return starts and held open (kKeptOpen).
enum class TempStorageMode { kOnDemand, kKeptOpen };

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
  TempStorageMode temp_storage_mode = TempStorageMode::kKeptOpen;

  char rounding() const { return settings[0]; }
};

}  // namespace forms
