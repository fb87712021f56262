// Thousands of mutated return files: each one loads with success or with a message, a load
// that fails leaves no return in memory, and a return that loads saves to a file that loads.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "frame/frame.h"
#include "frame/program.h"
#include "fuzz/fuzz_length.h"
#include "returns/returns.h"
#include "support/return_fixture.h"

using testing_support::ReturnFixture;

namespace {

// A return with statements on two lines and a dependents statement, saved as SEED.CA4.
std::string seed_file(ReturnFixture& fx) {
  Program& p = fx.p();
  int amount_line = fx.line_of_type('$');
  for (int k = 0; k < 2; ++k) {
    int c = forms::add_copy(p, 28, 0, amount_line + k);
    fx.open_copy(c);
    int a = fx.line_of_type('$');
    forms::set_amount(forms::line(p, a).value, 1000 * (k + 1));
    forms::load_form(p, 1);
  }
  int d = forms::add_copy_by_reference(p, 25);
  fx.open_copy(d);
  p.session.return_file_name = "SEED    ";
  EXPECT_TRUE(returns::save_return(p).ok());
  return fx.file("SEED.CA4");
}

// Where the copy records of a return file start.
std::vector<size_t> copy_records(const std::string& file) {
  std::vector<size_t> found;
  size_t at = 0;
  while (at + 3 <= file.size()) {
    size_t length = static_cast<uint8_t>(file[at]) | (static_cast<uint8_t>(file[at + 1]) << 8);
    if (length < 3) break;
    if (file[at + 2] == 'F') found.push_back(at);
    at += length;
  }
  return found;
}

std::string mutated(const std::string& seed, std::mt19937& rng) {
  std::string s = seed;
  const std::vector<size_t> copies = copy_records(seed);
  int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    size_t at = rng() % s.size();
    switch (rng() % 7) {
      case 6: {
        // A byte of a copy-table entry: form, copy number, parent, line, link, depth.
        size_t entry = copies[rng() % copies.size()] + 3 + rng() % 12;
        if (entry < s.size()) s[entry] = static_cast<char>(rng() % 4 == 0 ? rng() : rng() % 70);
        break;
      }
      case 0: s[at] = static_cast<char>(rng()); break;
      case 1: s[at] = static_cast<char>(s[at] ^ (1 << (rng() % 8))); break;
      case 2: s.resize(at); break;
      case 3: s.insert(at, std::string(1 + rng() % 8, static_cast<char>(rng()))); break;
      case 4: s.erase(at, 1 + rng() % 16); break;
      default: {
        size_t from = rng() % s.size(), n = 1 + rng() % 64;
        s.insert(at, s.substr(from, n));
        break;
      }
    }
  }
  return s;
}

TEST(ReturnFuzz, MutatedFilesNeverHalfLoad) {
  ReturnFixture fx;
  Program& p = fx.p();
  const std::string seed = seed_file(fx);
  ASSERT_FALSE(seed.empty());
  std::mt19937 rng(1994);
  for (int round = 0, rounds = fuzz::rounds(3000); round < rounds; ++round) {
    std::string bytes = mutated(seed, rng);
    fx.session.write_file("FUZZ.CA4", bytes);
    frame::prepare_temp_file(p, '2');
    p.session.return_file_name = "FUZZ    ";
    returns::Result r = returns::load_return(p);
    ASSERT_TRUE(r.outcome == returns::Outcome::kDone || r.outcome == returns::Outcome::kFailed) << round;
    int main_form = p.forms.copies[0].form;
    if (!r.ok()) {
      ASSERT_EQ(main_form, 0) << round;
      continue;
    }
    ASSERT_TRUE(main_form >= 1 && main_form <= 4) << round;
    // Recalculation may attach a worksheet to the main form: so does one form here.
    for (int f = 5; f <= 32; ++f) {
      const forms::FormEntry& e = p.form_table[f];
      if (e.definition_offset > 0 && e.copies_in_use == 0 && forms::find_attachment(p, f).parent_form == main_form) {
        forms::add_copy_by_reference(p, f);
        break;
      }
    }
    // A loaded return saves again without trouble, and what it saves loads again.
    fx.session.remove_file("OUT.CA4");
    p.session.return_file_name = "OUT     ";
    ASSERT_TRUE(returns::save_return(p).ok()) << round << ": " << fx.session.text(24);
    frame::prepare_temp_file(p, '2');
    ASSERT_TRUE(returns::load_return(p).ok()) << round << ": " << fx.session.text(24);
  }
}

}  // namespace
