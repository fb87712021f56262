// Every data file of the program, damaged: cut at every length and with bits flipped (a spread of
// those in a quick run, see fuzz_length.h), then used the way the program uses it, under the
// sanitizers. A damaged file is either refused when the program starts (message 0, exit code 8)
// or carries a whole session: every page of the main forms, the supporting forms of their lines,
// the forms list, the copy lists, saving, the configuration and companion screens and the summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/layouts/main_forms.h"
#include "frame/frame.h"
#include "fuzz/fuzz_length.h"
#include "platform/clock.h"
#include "platform/headless_console.h"
#include "platform/keys.h"
#include "frame/program.h"
#include "support/session.h"

using testing_support::Session;

namespace {

namespace fs = std::filesystem;

using Keys = std::vector<int>;

constexpr const char* kDiskMessage = "Program disk not in B: or not installed";
constexpr int kFatalExit = 8;

Keys text(const std::string& s) { return Keys(s.begin(), s.end()); }

Keys& operator+=(Keys& a, const Keys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Keys repeated(int key, int n) { return Keys(static_cast<size_t>(n), key); }

// Back on the return's main form from a form or a list opened on it: Esc leaves what is open
// (the other keys are then typed into a line, and Ctrl-End blanks it again), or, on the main
// form, leaves the return ("Y" to quitting without saving) and "1" "3" in the menus go back to it.
const Keys kBackToMainForm = {key::kEsc, 'Y', '1', '3', key::kCtrlEnd};

// The lines of a main form that open a supporting form with F6, from the definitions as built.
std::vector<int> supporting_lines(Session& real, int form) {
  Program& p = real.program();
  std::vector<int> lines;
  if (!forms::read_form_list(p) || !forms::load_form(p, form)) return lines;
  for (int i = 0; i < forms::line_count(p); ++i)
    if (forms::line(p, i).extra != 0 && !forms::line(p, i).is_protected()) lines.push_back(i);
  return lines;
}

// The keys that walk every page of a new main form, open the supporting form of each of its
// lines in turn and walk its pages, then open the forms list's entries one by one, the copy
// lists, the summary and the save screen.
Keys main_form_session(Session& real, char menu_letter, int form) {
  Keys k = text(std::string("1") + menu_letter);
  k += repeated(key::kPgDn, 7);
  k += repeated(key::kTab, 30);
  for (int line : supporting_lines(real, form)) {
    k += {key::kAlt1};
    k += real.keys_to_line(form, line);
    k += {key::kF6, key::kPgDn, key::kPgDn, key::kPgDn, key::kTab, key::kTab, '1', key::kTab};
    k += kBackToMainForm;
  }
  for (int entry = 1; entry < 14; ++entry) {
    k += {key::kF8};
    k += repeated(key::kDown, entry);
    k += {key::kEnter, key::kPgDn, key::kTab, key::kEsc};
    k += kBackToMainForm;
  }
  k += {key::kAltR, key::kDown, key::kEnter, key::kPgDn};
  k += kBackToMainForm;
  k += {key::kAltD, key::kDown, key::kEsc, key::kAltT, key::kEnter, key::kF5, key::kEsc};
  k += {key::kF2, key::kEnter};
  k += text("FUZZ");
  k += {key::kF2, key::kF2, '1'};
  return k;
}

// The screens of the main screen file: menus, the frame, the save and replace screens, the
// commands menu, the forms list, the copy lists, the sort dialog, file management and the
// directory of returns.
Keys screen_file_session(Session& real) {
  Keys k = text("11");
  k += {key::kF5, key::kDown, key::kEsc, key::kF8, key::kDown, key::kEsc};
  k += {key::kAlt1};
  k += real.keys_to_line(1, forms::form540::kStateWages);
  k += {key::kF6};
  k += text("Rent");
  k += {key::kEnter};
  k += text("50");
  k += {key::kEnter, key::kAltF1, key::kTab, key::kF2, key::kEsc};
  k += {key::kF2, key::kEnter};
  k += text("SCRN");
  k += {key::kF2, key::kF2, key::kF2, '1'};
  k += {key::kAltR, key::kDown, key::kEsc, key::kAltD, key::kDown, key::kEsc};
  k += {key::kAltF, '1', key::kTab, key::kEsc, '2', key::kEsc, '3', key::kEsc, 'Q'};
  k += {key::kEsc, 'Y', '1', '2', key::kF3, key::kEsc, key::kDown, key::kEnter, key::kEsc, 'Y'};
  k += {'5', '1', key::kTab, key::kEsc, '2', key::kEsc, 'Q'};
  return k;
}

// The screens of the configuration file: settings, colours, preparer, the companion menu and
// its set-up screen, and the summary of a return.
Keys configuration_session() {
  Keys k = text("41");
  k += repeated(key::kTab, 12);
  k += {key::kEsc, '2'};
  k += repeated(key::kTab, 12);
  k += {key::kF3, key::kEsc, '3'};
  k += repeated(key::kTab, 10);
  k += text("x");
  k += {key::kEsc, 'Q', '6', 'I', key::kTab, key::kTab, key::kEsc, key::kEsc};
  k += text("11");
  k += {key::kAltT, key::kEnter, key::kAltS, '2', key::kEsc, 'Q'};
  return k;
}

// Keys that type the first letters of a code into the first lines of Form 540, which complete
// them from the code lists where a line names a group.
Keys code_list_session() {
  Keys k = text("11");
  for (int i = 0; i < 16; ++i) {
    k += text("ca");
    k += {key::kTab};
  }
  return k;
}

class DamagedFiles : public ::testing::Test {
 protected:
  // Runs the program with the named data file holding the bytes; the exit code, or -1 when the
  // keys ran out with the program still running. Everything a session writes is removed again.
  int run(const std::string& name, const std::string& bytes, const Keys& keys) {
    real_.write_file(name, bytes);
    auto backend = std::make_unique<platform::HeadlessBackend>();
    platform::HeadlessBackend* input = backend.get();
    Program p(std::move(backend),
              std::make_unique<platform::FixedClock>(platform::DateTime{1995, 4, 10, 14, 30, 0}));
    p.fs.map_drive('C', real_.dir().string());
    for (int k : keys) input->push_key(k);
    int code;
    try {
      code = frame::run(p, {});
    } catch (const platform::InputExhausted&) {
      code = -1;
    }
    screen_ = std::string();
    for (int r = 1; r <= platform::kRows; ++r)
      for (int c = 1; c <= platform::kCols; ++c) screen_ += static_cast<char>(p.console.cell(r, c).ch);
    if (p.session.temp_file) std::fclose(p.session.temp_file);
    p.session.temp_file = nullptr;
    for (const auto& e : fs::directory_iterator(real_.dir()))
      if (!data_files_.count(e.path().filename().string())) fs::remove_all(e.path());
    return code;
  }

  // Runs the session on each damaged version of the file, made by `damaged` from where it is
  // damaged: each is refused at start-up with message 0 or carries the session through. Whether
  // each was refused, by where it was damaged.
  template <typename Damage>
  std::map<size_t, bool> try_damages(const std::string& name, const std::vector<size_t>& places, Damage damaged,
                                     const Keys& keys) {
    std::map<size_t, bool> refused;
    for (size_t at : places) {
      int code = run(name, damaged(at), keys);
      EXPECT_TRUE(code == -1 || code == 0 || code == kFatalExit) << name << " damaged at " << at << ": " << code;
      refused[at] = code == kFatalExit;
      if (code == kFatalExit) {
        EXPECT_NE(screen_.find(kDiskMessage), std::string::npos) << name << " damaged at " << at << "\n" << screen_;
      }
    }
    return refused;
  }

  // The file as built, which must start with the keys; then the file cut at every length (a
  // spread of them in a quick run, always with the cut that drops only the last byte).
  std::map<size_t, bool> cut(const std::string& name, const Keys& keys) {
    const std::string whole = real_.read_file(name);
    EXPECT_NE(run(name, whole, keys), kFatalExit) << name << " as built is refused\n" << screen_;
    std::vector<size_t> lengths;
    for (size_t n = 0; n < whole.size(); n += fuzz::damage_step(whole.size())) lengths.push_back(n);
    if (!whole.empty() && lengths.back() != whole.size() - 1) lengths.push_back(whole.size() - 1);
    return try_damages(name, lengths, [&](size_t n) { return whole.substr(0, n); }, keys);
  }

  // The file with one bit flipped in every stride-th byte from the first (in a quick run, in a
  // spread of those bytes).
  void flip(const std::string& name, const Keys& keys, size_t stride, size_t first = 0) {
    const std::string whole = real_.read_file(name);
    std::mt19937 rng(static_cast<unsigned>(whole.size() + first));
    std::vector<size_t> places;
    for (size_t at = first; at < whole.size(); at += stride) places.push_back(at);
    const size_t step = fuzz::damage_step(places.size());
    std::vector<size_t> tried;
    for (size_t i = 0; i < places.size(); i += step) tried.push_back(places[i]);
    try_damages(name, tried, [&](size_t at) {
      std::string v = whole;
      v[at] = static_cast<char>(v[at] ^ (1 << (rng() % 8)));
      return v;
    }, keys);
    real_.write_file(name, whole);
  }

  void SetUp() override {
    for (const auto& e : fs::directory_iterator(real_.dir())) data_files_.insert(e.path().filename().string());
  }

  Session real_;
  std::set<std::string> data_files_;
  std::string screen_;
};

// A cut of the form definition file loses the lines of a form unless it falls in the last
// section after its last line (the end of the file ends a section as well as "~").
TEST_F(DamagedFiles, FormDefinitionsCut) {
  const std::string whole = real_.read_file("CA94.S94");
  size_t last_section = 0;
  for (int i = 0; i < 33; ++i) {
    size_t at = 0;
    for (int k = 3; k >= 0; --k) at = at << 8 | static_cast<uint8_t>(whole[4 * i + k]);
    last_section = std::max(last_section, at);
  }
  ASSERT_GT(last_section, 0u);
  const std::map<size_t, bool> refused = cut("CA94.S94", main_form_session(real_, '1', 1));
  for (const auto& [n, was_refused] : refused) {
    if (n <= last_section) {
      EXPECT_TRUE(was_refused) << "cut at " << n;
    }
  }
}

// Flips are tried with each main form in turn.
TEST_F(DamagedFiles, FormDefinitionsFlipped) {
  const std::pair<char, int> mains[] = {{'1', 1}, {'A', 2}, {'Z', 3}, {'N', 4}};
  for (size_t k = 0; k < 4; ++k) flip("CA94.S94", main_form_session(real_, mains[k].first, mains[k].second), 31, k);
}

// Every cut of the form list but the one that drops the last newline loses a form's line.
TEST_F(DamagedFiles, FormListCut) {
  const std::map<size_t, bool> refused = cut("CAFORMS.S94", main_form_session(real_, '1', 1));
  ASSERT_FALSE(refused.empty());
  for (auto it = refused.begin(); std::next(it) != refused.end(); ++it) EXPECT_TRUE(it->second) << "cut at " << it->first;
  EXPECT_FALSE(refused.rbegin()->second);
}

TEST_F(DamagedFiles, FormListFlipped) { flip("CAFORMS.S94", main_form_session(real_, '1', 1), 3); }

// A screen file may end without "~": a cut one keeps the screens it still holds whole.
TEST_F(DamagedFiles, MainScreenFileCut) { cut("CASCRN1.S94", screen_file_session(real_)); }

TEST_F(DamagedFiles, MainScreenFileFlipped) { flip("CASCRN1.S94", screen_file_session(real_), 2); }

TEST_F(DamagedFiles, ConfigurationScreenFileCut) { cut("CASCRN3.S94", configuration_session()); }

TEST_F(DamagedFiles, ConfigurationScreenFileFlipped) { flip("CASCRN3.S94", configuration_session(), 1); }

// A code file cut after any code is a shorter code file; one cut inside a group line is not.
TEST_F(DamagedFiles, CodeListsCut) {
  const std::map<size_t, bool> refused = cut("CA94.KEY", code_list_session());
  const auto refusals = std::count_if(refused.begin(), refused.end(), [](const auto& r) { return r.second; });
  EXPECT_TRUE(refused.at(0) == false && refusals > 0);
}

TEST_F(DamagedFiles, CodeListsFlipped) { flip("CA94.KEY", code_list_session(), 1); }

}  // namespace
