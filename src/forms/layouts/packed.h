// Records whose lines follow one another without the even places of the sequential rule: the
// data sizes of these forms leave no room for the gaps. A line may instead take the place of an
// earlier line, when two lines of a form show one value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "forms/layouts.h"

namespace forms {

// Line `line` takes the place of the earlier line `with`; {-1, -1}: none does.
struct SharedPlace {
  int line = -1;
  int with = -1;
};

template <std::size_t N>
constexpr std::array<LineBinding, N> packed_binding(const LineShape (&shapes)[N], SharedPlace shared = {}) {
  std::array<LineBinding, N> b{};
  int end = 0;
  for (std::size_t i = 0; i < N; ++i) {
    bool takes_place = static_cast<int>(i) == shared.line;
    int offset = takes_place ? b[static_cast<std::size_t>(shared.with)].offset : end;
    b[i] = {shapes[i].type, shapes[i].width, static_cast<uint16_t>(offset)};
    if (!takes_place) end = offset + stored_size(shapes[i].type, shapes[i].width);
  }
  return b;
}

// The bytes the lines take, made even as every record's size is.
template <std::size_t N>
constexpr int packed_size(const std::array<LineBinding, N>& b) {
  int end = 0;
  for (const LineBinding& l : b) end = end > l.offset + stored_size(l.type, l.width) ? end : l.offset + stored_size(l.type, l.width);
  return (end + 1) & ~1;
}

}  // namespace forms
