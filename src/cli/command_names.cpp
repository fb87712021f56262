#include "cli/command_names.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace cli {
namespace {

constexpr std::array<const char*, 6> kCommands = {"check", "recalc", "print", "export", "import", "diff"};
constexpr size_t kMostSlips = 2;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Letters changed, left out, put in or swapped with the next to turn a into b.
size_t slips(const std::string& a, const std::string& b) {
  std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (size_t i = 1; i <= a.size(); ++i)
    for (size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

}  // namespace

bool is_command(const std::string& word) {
  return std::ranges::find(kCommands, word) != kCommands.end();
}

bool is_program_option(const std::string& word) { return word == "--help" || word == "-h" || word == "--version"; }

std::optional<std::string> nearest_command(const std::string& word) {
  std::optional<std::string> nearest;
  size_t fewest = kMostSlips + 1;
  for (const char* command : kCommands) {
    size_t n = slips(lower(word), command);
    // A word with as many slips as letters could be meant for anything.
    if (n < fewest && n < word.size()) {
      fewest = n;
      nearest = command;
    }
  }
  return nearest;
}

}  // namespace cli
