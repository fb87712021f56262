#include "import/federal_file.h"

#include <array>
#include <cstdio>

namespace import {
namespace {

constexpr size_t kMaxBody = 256;
constexpr size_t kDescriptionOffset = 13;
constexpr size_t kDescriptionLength = 25;

}  // namespace

FederalReadResult read_federal_file(returns::ReturnsContext& p, const std::string& path, FederalReturn& out) {
  platform::File f = p.fs.open(path, "rb");
  if (!f) return FederalReadResult::kCannotOpen;
  FederalReturn read;
  std::array<uint8_t, kMaxBody> body{};
  for (;;) {
    uint8_t length_bytes[2];
    size_t got = std::fread(length_bytes, 1, 2, f.get());
    if (got == 0) break;
    if (got != 2) return FederalReadResult::kDamaged;
    size_t length = length_bytes[0] | (length_bytes[1] << 8);
    if (length < 2 || length - 2 >= kMaxBody) return FederalReadResult::kDamaged;
    size_t size = length - 2;
    if (std::fread(body.data(), 1, size, f.get()) != size) return FederalReadResult::kDamaged;
    if (size == 0) continue;
    char type = static_cast<char>(body[0]);
    const uint8_t* data = body.data() + 1;
    size_t data_size = size - 1;
    if (type == 'S' || type == 'I' || type == 'B') break;
    if (type == 'H') {
      if (data_size >= kDescriptionOffset + kDescriptionLength)
        read.description.assign(reinterpret_cast<const char*>(data + kDescriptionOffset), kDescriptionLength);
    } else if (type == 'F') {
      if (data_size < 2) return FederalReadResult::kDamaged;
      read.copies.push_back({data[0], data[1], {}});
    } else if (type == 'D') {
      if (data_size < 4) return FederalReadResult::kDamaged;
      // Lines before the first copy belong to no federal form, which no table names.
      if (read.copies.empty()) read.copies.push_back({});
      read.copies.back().lines.push_back({data[0] | (data[1] << 8), data[2], {data + 4, data + data_size}});
    }
  }
  out = std::move(read);
  return FederalReadResult::kRead;
}

}  // namespace import
