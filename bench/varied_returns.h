// Many largest returns (support/largest_return.h), each file different: every money line's
// amount raised by the file's number of cents, so no two files are alike.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/cli_run.h"
#include "support/largest_return.h"

namespace bench_support {

inline constexpr uint8_t kMoneyType = 5;  // the value type of a money line ("$")

// The return file with every money line's amount raised by `by` cents.
inline std::string varied(const std::string& file, int by) {
  std::string out = file;
  for (size_t at = 0; at + 2 < out.size();) {
    size_t length = static_cast<uint8_t>(out[at]) | (static_cast<uint8_t>(out[at + 1]) << 8);
    if (length < 3) break;
    char type = out[at + 2];
    if (type == 'D' && length == 11 && (static_cast<uint8_t>(out[at + 5]) & 0x0F) == kMoneyType) {
      int32_t amount;
      std::memcpy(&amount, out.data() + at + 7, 4);
      amount += by;
      std::memcpy(out.data() + at + 7, &amount, 4);
    }
    at += length + (type == 'S' ? 1022 : 0);
  }
  return out;
}

// A directory CLIENTS, in the program directory of a session, of that many varied returns.
struct VariedReturns {
  explicit VariedReturns(int count) {
    testing_support::save_as(largest.fx, "LARGEST");
    std::ifstream in(largest.fx.session.dir() / "LARGEST.CA4", std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(in)), {});
    dir = largest.fx.session.dir() / "CLIENTS";
    std::filesystem::create_directory(dir);
    for (int k = 0; k < count; ++k)
      std::ofstream(dir / ("R" + std::to_string(10000 + k) + ".CA4"), std::ios::binary) << varied(file, k + 1);
  }
  testing_support::LargestReturn largest;
  std::filesystem::path dir;
};

inline int processors() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace bench_support
