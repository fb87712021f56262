// The program's other readers of files from outside fed random and mutated bytes under the
// sanitizers: screen and form definitions (read and drawn), the options file, the code lists and
// the form list. Each must read what it can and never crash.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "forms/formhdlr.h"
#include "frame/options.h"
#include "fuzz/fuzz_length.h"
#include "platform/keys.h"
#include "frame/program.h"
#include "screen/text_drawing.h"
#include "support/session.h"

using testing_support::Session;

namespace {

std::string random_bytes(std::mt19937& rng, size_t max_size) {
  std::string s(rng() % max_size, '\0');
  for (char& c : s) c = static_cast<char>(rng() % 256);
  return s;
}

std::string mutated(std::string s, std::mt19937& rng) {
  if (s.empty()) return s;
  int edits = 1 + static_cast<int>(rng() % 8);
  for (int e = 0; e < edits; ++e) {
    size_t at = rng() % s.size();
    switch (rng() % 3) {
      case 0: s[at] = static_cast<char>(rng() % 256); break;
      case 1: s.erase(at, 1 + rng() % 16); break;
      default: s.insert(at, random_bytes(rng, 8)); break;
    }
    if (s.empty()) break;
  }
  return s;
}

TEST(ReadersFuzz, ScreenFilesAreReadAndEveryScreenDrawn) {
  Session s;
  std::string real = s.read_file("CASCRN1.S94");
  std::mt19937 rng(1994);
  for (int round = 0, rounds = fuzz::rounds(1500); round < rounds; ++round) {
    std::string bytes = round % 3 == 0 ? random_bytes(rng, 2000) : mutated(real, rng);
    Program& p = s.program();
    p.screen.screen_set = screen::DefinitionSet{};
    p.screen.pages = screen::PageTables{};
    screen::read_definition_records(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 0,
                                    p.screen.screen_set, p.screen.pages);
    for (int screen_number = 0; screen_number < 50; ++screen_number) {
      screen::draw_screen(p, screen_number);
      forms::draw_screen_page(p, screen_number);
    }
  }
}

TEST(ReadersFuzz, OptionsFilesGiveSomethingThatCanBeWrittenBack) {
  Session s;
  forms::Options defaults;
  std::string real = frame::format_options(defaults);
  std::mt19937 rng(540);
  for (int round = 0, rounds = fuzz::rounds(1500); round < rounds; ++round) {
    s.write_file("CA94.OPT", round % 3 == 0 ? random_bytes(rng, 3000) : mutated(real, rng));
    forms::Options o;
    ASSERT_TRUE(frame::read_options_file(s.program(), "CA94.OPT", o));
    std::string written = frame::format_options(o);
    EXPECT_FALSE(written.empty());
  }
}

TEST(ReadersFuzz, CodeListsAndFormListsNeverCrash) {
  Session s;
  std::string codes = s.read_file("CA94.KEY");
  std::string list = s.read_file("CAFORMS.S94");
  std::mt19937 rng(94);
  for (int round = 0, rounds = fuzz::rounds(800); round < rounds; ++round) {
    s.write_file("CA94.KEY", round % 3 == 0 ? random_bytes(rng, 3000) : mutated(codes, rng));
    forms::read_code_lists(s.program());
    s.write_file("CAFORMS.S94", round % 3 == 0 ? random_bytes(rng, 3000) : mutated(list, rng));
    forms::read_form_list(s.program());
  }
}

TEST(ReadersFuzz, MutatedFormDefinitionsLoadOrFailCleanly) {
  Session s;
  std::string real = s.read_file("CA94.S94");
  std::mt19937 rng(1040);
  for (int round = 0, rounds = fuzz::rounds(300); round < rounds; ++round) {
    Session fresh;
    fresh.write_file("CA94.S94", mutated(real, rng));
    fresh.keys().push_text("11");
    fresh.keys().push_key(key::kPgDn);
    fresh.keys().push_key(key::kPgDn);
    fresh.run();
  }
}

}  // namespace
