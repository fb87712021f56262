#include "support/statement_keys.h"

#include <algorithm>
#include <filesystem>

#include "platform/keys.h"

namespace testing_support {

void statement_on(Session& s, int line, const std::string& description, const std::string& amount) {
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  if (!description.empty()) {
    s.press(s.keys_to_line(kStatementForm, 3));
    s.type(description);
    s.press({key::kEnter});
    s.type(amount);
    s.press({key::kEnter});
  }
  s.press({key::kEsc});
}

::testing::AssertionResult statement_shows(Session& s, int line, const std::string& description,
                                           const std::string& amount) {
  s.press(s.keys_to_line(1, line));
  s.press({key::kF6});
  auto [row, col] = s.line_position(kStatementForm, 3);
  auto [amount_row, amount_col] = s.line_position(kStatementForm, 4);
  std::string shown = s.text(row, col, col + static_cast<int>(description.size()) - 1);
  std::string money = s.text(amount_row, amount_col, amount_col + 11);
  std::string screen = s.dump();
  s.press({key::kEsc});
  if (shown == description && money.find(amount) != std::string::npos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "line " << line << " shows \"" << shown << "\" / \"" << money
                                       << "\"\n" << screen;
}

void save_as(Session& s, const std::string& name) {
  s.press({key::kF2, key::kEnter});
  s.type(name);
  s.press({key::kF2});
}

void load_in(Session& s, const Session& from, const std::string& name) {
  std::filesystem::copy_file(from.dir() / (name + ".CA4"), s.dir() / (name + ".CA4"));
  s.start();
  s.type("12");
  s.type(name);
  s.press({key::kEnter});
}

void quit_unsaved(Session& s) { s.press({key::kEsc, 'Y', key::kEsc}); }

std::vector<std::string> temp_storage_files(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    if (n.rfind("TEMP!", 0) == 0 && n.size() > 4 && n.substr(n.size() - 4) == ".S94") names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
