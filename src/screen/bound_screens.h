// The screens whose fields the program binds one by one, to buffers of its own or to values of
// the return, and edits or draws there. A screen file in which such a screen has other fields
// would leave a field without a place for its value, so the program refuses it when it reads
// the file, and the data compiler refuses to build it. (Screens that only draw what fields they
// have are not listed.)
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace screen {

struct ScreenFields {
  int screen;
  int fields;    // exactly this many
  bool amounts;  // each a four-byte number: the places it shows are amounts of the return
  const char* types = nullptr;  // when given, the type letter of each field in order
};

inline std::span<const ScreenFields> bound_screens(std::string_view file_name) {
  static constexpr std::array<ScreenFields, 7> kMain = {{
      {4, 3, false},   // saving: data path, file name, description
      {7, 4, false, "ZZAA"},  // the calculator: memory, total, entry, pending operator
      {8, 1, false},   // the directory of returns: its title
      {12, 1, false},  // the copies of a line: their title
      {15, 2, false},  // copying and moving returns: from and to
      {29, 1, false},  // changing the data path
      {30, 2, false},  // sorting a statement: by what, in which order
  }};
  static constexpr std::array<ScreenFields, 5> kConfiguration = {{
      {3, 7, false},   // drives, paths and settings
      {4, 10, false},  // the screen colours
      {5, 10, false},  // the preparer
      {8, 10, false},  // setting up the other programs
      {9, 11, true},   // the summary of the return
  }};
  if (file_name == "CASCRN1.S94") return kMain;
  if (file_name == "CASCRN3.S94") return kConfiguration;
  return {};
}

}  // namespace screen
