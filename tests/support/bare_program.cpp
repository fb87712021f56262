#include "support/bare_program.h"

#include "platform/clock.h"

namespace testing_support {

BareProgram::BareProgram() {
  auto backend = std::make_unique<platform::HeadlessBackend>();
  keys = backend.get();
  program = std::make_unique<Program>(
      std::move(backend), std::make_unique<platform::FixedClock>(platform::DateTime{1995, 1, 5, 9, 7, 30}));
  program->screen.version_label = "CA94PER.1226";
}

void BareProgram::load_screens(const std::string& bytes) {
  program->screen.screen_set = screen::DefinitionSet{};
  program->screen.pages = screen::PageTables{};
  screen::read_definition_records(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0,
                                  program->screen.screen_set, program->screen.pages);
  program->screen.screen_set_loaded = true;
}

std::string BareProgram::text(int row, int from, int to) const {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(program->console.cell(row, c).ch);
  return s;
}

std::string screen_start(int n) { return std::string{'-', static_cast<char>(n)}; }

std::string text_item(int row, int col, const std::string& text, int display_class) {
  return std::string{static_cast<char>(row), static_cast<char>(col), static_cast<char>(10 | display_class << 4)} +
         text + "\xFF";
}

std::string choice_item(int row, int col, const std::string& text) {
  return std::string{static_cast<char>(row), static_cast<char>(col), 11} + text + "\xFF";
}

}  // namespace testing_support
