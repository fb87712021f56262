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

// The options' six one-character settings ("F"), by place.
enum Setting : int {
  kRounding = 0,            // "Y": amounts computed at a rate are rounded to whole dollars
  kDirectorySortOrder = 1,  // "1" none, "2" name, "3" oldest first, "4" newest first
  kShowDescriptions = 2,    // "Y": the return lists show each return's description
  kAutoAdvance = 3,         // "Y": a full field moves the cursor on to the next one
  kStatementSortKey = 4,    // "D" description, otherwise amount
  kStatementSortOrder = 5,  // "A" ascending, otherwise descending
};

struct Options {
  std::string federal_data_path;  // A
  std::string data_path;          // B
  std::string print_path;         // b
  std::string temp_path;          // C
  std::string print_settings = "114111YNNYNNYYNNYYYNNN";  // D, 22 one-character settings
  std::array<int, 10> colours{};  // E: background A, screen, title, field, message, key
                                  // numbers, background B, window, bright, frame
  std::string settings = "N2YYDA";  // F: the six settings of Setting
  std::string printer_setup = std::string(40, ' ');  // G
  std::string horizontal_adjust = std::string(3, ' ');  // H
  std::string vertical_adjust = std::string(3, ' ');    // I
  std::string screen5_settings = " X ";                  // J
  // The preparer and firm texts printed on the forms.
  std::string preparer_ssn = std::string(11, ' ');      // K
  std::string preparer_name = std::string(30, ' ');     // L
  std::string preparer_address = std::string(30, ' ');  // M
  std::string preparer_city = std::string(20, ' ');     // N
  std::string preparer_zip = std::string(10, ' ');      // O
  std::string firm_ein = std::string(11, ' ');          // P: employer identification number
  std::string preparer_code = std::string(6, ' ');      // Q: the named items print its first letter
  std::string preparer_phone = std::string(12, ' ');    // R
  std::string preparer_state = std::string(2, ' ');     // T
  std::string firm_name = std::string(30, ' ');         // U
  // q, r, s: printing texts.
  std::string print_q = std::string(30, ' '), print_r = std::string(9, ' '),
              print_s = std::string(8, ' ');
  std::string printer = "21";  // S: printer type, printer port
  char codes_mode = 'D';       // V
  std::array<std::array<int, 5>, 11> printer_codes{};
  std::array<CompanionProgram, 3> companions;  // X, Y, Z
  std::string federal_program_dir;              // t
  TempStorageMode temp_storage_mode = TempStorageMode::kKeptOpen;

  char rounding() const { return settings[kRounding]; }
};

}  // namespace forms
