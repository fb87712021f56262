// The federal return file (NAME.R94) that the federal companion program writes: the record
// layout of the return file, read whole before anything of it reaches the state return.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "returns/returns_context.h"

namespace import {

struct FederalLine {
  int field = 0;
  uint8_t type_code = 0;  // the type letter's number in its low four bits
  std::vector<uint8_t> value;  // the bytes after the flag byte: text and zero, a character, 16 or 32 bits
};

// A copy of a federal form, as an "F" record opens it, with the lines that follow it.
struct FederalCopy {
  int federal_form = 0;
  int copy_number = 0;
  std::vector<FederalLine> lines;
};

struct FederalReturn {
  std::string description;  // 25 characters when the file has a header, else empty
  std::vector<FederalCopy> copies;
};

enum class FederalReadResult { kRead, kCannotOpen, kDamaged };

// Reads the records up to the end of the file or the first "S", "I" or "B" record. A record
// shorter than its length field, a length below 2 or a body of 256 bytes or more makes the file
// damaged, and then nothing of it is returned.
FederalReadResult read_federal_file(returns::ReturnsContext& p, const std::string& path, FederalReturn& out);

}  // namespace import
