// The edit buffers that the return screens bind their fields to, and the texts in them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace returns {

inline std::string trim_right(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == 0)) s.pop_back();
  return s;
}

// The text cut or blank-filled to the width.
inline std::string fitted(const std::string& s, size_t width) {
  std::string t = s.substr(0, std::min(s.size(), width));
  t.resize(width, ' ');
  return t;
}

// A text field's buffer: the text blank-filled to the width, then a zero byte.
inline std::vector<uint8_t> field_buffer(const std::string& s, int width) {
  std::string t = fitted(s, static_cast<size_t>(width));
  std::vector<uint8_t> b(t.begin(), t.end());
  b.push_back(0);
  return b;
}

inline std::string buffer_text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end() - 1); }

}  // namespace returns
