// Whole sessions with the form loop's command keys: the key bar and the keys a form screen and the
// commands menu accept, the statement's own keys, the import's second key, and each command
// reached by its key and by its commands-menu letter alike.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "frame/form_loop_commands.h"
#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "screen/definitions.h"
#include "screen/screen.h"
#include "support/session.h"

using testing_support::Session;

namespace {

constexpr int kStatementForm = 28;
constexpr int kEstimatesForm = 26;
constexpr int kCommandsScreen = 16;

int line_opening(Session& s, int support) {
  const auto& fields = s.program().forms.form_set.fields;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].extra == support && !fields[i].is_protected()) return static_cast<int>(i);
  return -1;
}

void new_540(Session& s) {
  s.start();
  s.type("11");
}

void open_estimates(Session& s) {
  s.press({key::kF8});
  s.type("est");
  s.press({key::kEnter});
}

void open_statement(Session& s) {
  s.press(s.keys_to_line(1, line_opening(s, kStatementForm)));
  s.press({key::kF6});
}

struct FormKind {
  const char* name;
  std::function<void(Session&)> open;
  int form;
};

const FormKind kFormKinds[] = {
    {"main form", [](Session&) {}, 1},
    {"supporting form", open_estimates, kEstimatesForm},
    {"statement", open_statement, kStatementForm},
};

std::set<int> active_keys(const Program& p) {
  std::set<int> keys;
  for (int k = 0; k < 0x200; ++k)
    if (screen::is_active_key(p, k)) keys.insert(k);
  return keys;
}

// Row 25 as every form screen draws it: "F" and the key's digit in the key-number colour, the
// label in the key-label colour.
void expect_key_bar(const Session& s, const std::string& labels) {
  std::string expected;
  for (int n = 0; n < 10; ++n) expected += "F" + std::to_string((n + 1) % 10) + labels.substr(6 * n, 6);
  EXPECT_EQ(s.text(25), expected) << s.dump();
  for (int col = 1; col <= 80; ++col)
    EXPECT_EQ(s.attr(25, col), (col - 1) % 8 < 2 ? 0x1b : 0x71) << "column " << col;
}

const char kFormLabels[] = " Help  Save Prime Recalc Menu  Supp Print Forms OvrideReturn";

TEST(CommandKeys, EveryFormShowsTheSameKeyBarAndAcceptsTheSameKeys) {
  std::set<int> expected = {key::kEsc,  key::kAltT, key::kAltQ, key::kAltD, '+',
                            key::kAltF, key::kAltS, key::kAltR, key::kAltK, key::kAltApostrophe,
                            key::kAltBackquote, key::kAltF1, key::kAltL};
  for (int n = 1; n <= 10; ++n) expected.insert(key::function_key(n));
  for (int k = key::kAlt1; k <= key::kAltEquals; ++k) expected.insert(k);
  for (const FormKind& kind : kFormKinds) {
    SCOPED_TRACE(kind.name);
    Session s;
    new_540(s);
    kind.open(s);
    ASSERT_EQ(s.program().forms.loaded_form, kind.form) << s.dump();
    expect_key_bar(s, kFormLabels);
    EXPECT_EQ(active_keys(s.program()), expected);
    EXPECT_TRUE(s.program().forms.page_keys);
  }
}

TEST(CommandKeys, CommandsMenuShowsOnlyReturnAndAcceptsItsShortcuts) {
  const std::set<int> expected = {key::kEnter, key::kEsc,  key::kF8,   key::kAltD, key::kF2,  key::kF7,
                                  '+',         key::kAltT, key::kAltS, key::kAltF, key::kF3,  key::kAltR,
                                  key::kAltQ,  key::kAltA, key::kAltK, key::kAltL, key::kF10};
  for (const FormKind& kind : kFormKinds) {
    SCOPED_TRACE(kind.name);
    Session s;
    new_540(s);
    kind.open(s);
    s.press({key::kF5});
    ASSERT_TRUE(s.screen_contains("COMMANDS MENU")) << s.dump();
    expect_key_bar(s, std::string(54, ' ') + "Return");
    EXPECT_EQ(active_keys(s.program()), expected);
    EXPECT_FALSE(s.program().forms.page_keys);
  }
}

TEST(CommandKeys, StatementKeysWorkOnTheStatementAndAreIgnoredElsewhere) {
  for (const FormKind& kind : kFormKinds) {
    SCOPED_TRACE(kind.name);
    Session s;
    new_540(s);
    kind.open(s);
    if (kind.form == kStatementForm) {
      s.press(s.keys_to_line(kStatementForm, 3));
      s.type("Only row");
      s.press({key::kEnter, key::kUp, key::kAltApostrophe});
      EXPECT_EQ(s.text(7, 9, 16), "________") << s.dump();  // a blank row before it
      EXPECT_EQ(s.text(8, 9, 16), "Only row") << s.dump();
      s.press({key::kAltBackquote});
      EXPECT_EQ(s.text(7, 9, 16), "Only row") << s.dump();
      s.press({key::kAltF1});
      EXPECT_TRUE(s.screen_contains("Sort")) << s.dump();
      EXPECT_EQ(s.keys().bells(), 0);
      continue;
    }
    std::string before = s.dump();
    s.press({key::kAltApostrophe, key::kAltBackquote, key::kAltF1});
    EXPECT_EQ(s.dump(), before);
    EXPECT_EQ(s.keys().bells(), 0);
  }
}

// On a statement opened after a worksheet: deleting the worksheet moves the statement down the
// copy table, and the loop finds it again by its copy number.
TEST(CommandKeys, DeletingAnEarlierCopyKeepsTheCurrentOneOpen) {
  const std::vector<int> ways[] = {{key::kAltD}, {key::kF5, '2'}};
  for (const std::vector<int>& open_delete : ways) {
    SCOPED_TRACE(testing::PrintToString(open_delete));
    Session s;
    new_540(s);
    open_estimates(s);
    s.press({key::kEsc, key::kEsc});
    open_statement(s);
    s.press(s.keys_to_line(kStatementForm, 3));
    s.type("Kept");
    s.press({key::kEnter});
    // Copy 1 is the screening worksheet that a new Form 540 carries.
    ASSERT_EQ(s.program().forms.copies[3].form, kStatementForm) << s.dump();
    s.press(open_delete);
    s.press({key::kDown, ' ', key::kEnter, 'Y'});
    EXPECT_EQ(s.program().forms.last_copy, 2) << s.dump();
    EXPECT_EQ(s.program().forms.loaded_form, kStatementForm) << s.dump();
    EXPECT_TRUE(s.screen_contains("Kept")) << s.dump();
  }
}

// What a session shows and holds after a command, to compare two ways of giving it.
struct Outcome {
  std::string screen;
  int bells, last_copy, loaded_form, exit_request;
  bool operator==(const Outcome&) const = default;
};

Outcome outcome(Session& s) {
  const Program& p = s.program();
  return {s.dump(), s.keys().bells(), p.forms.last_copy, p.forms.loaded_form, static_cast<int>(p.forms.exit_request)};
}

void PrintTo(const Outcome& o, std::ostream* os) {
  *os << "bells " << o.bells << ", last copy " << o.last_copy << ", form " << o.loaded_form << ", exit "
      << o.exit_request << "\n" << o.screen;
}

// Saves the return under a name, so that leaving asks nothing.
void save_as(Session& s, const std::string& name) {
  s.press({key::kF2, key::kEnter});
  s.type(name);
  s.press({key::kF2});
}

// Forms of a saved return: the main form, a supporting form and a statement with a row.
const FormKind kSavedForms[] = {
    {"main form", [](Session&) {}, 1},
    {"supporting form",
     [](Session& s) {
       open_estimates(s);
       save_as(s, "KEYS");
     },
     kEstimatesForm},
    {"statement",
     [](Session& s) {
       open_statement(s);
       s.press(s.keys_to_line(kStatementForm, 3));
       s.type("Rent");
       s.press({key::kEnter});
       s.type("100");
       s.press({key::kEnter});
       save_as(s, "KEYS");
     },
     kStatementForm},
};

// Each command of the table with a commands-menu choice does, from its key on a form and from
// its letter in the menu, the same thing: the same screen afterwards, and again after Esc.
TEST(CommandKeys, KeyAndMenuChoiceOfEachCommandDoTheSame) {
  for (const frame::FormCommand& command : frame::form_commands()) {
    if (command.letter == 0) continue;
    EXPECT_EQ(frame::menu_command(command.letter), frame::form_command(command.key));
    for (const FormKind& kind : kSavedForms) {
      SCOPED_TRACE(std::string(1, command.letter) + " on the " + kind.name);
      std::vector<Outcome> seen[2];
      const std::vector<int> ways[2] = {{command.key}, {key::kF5, command.letter}};
      for (int way = 0; way < 2; ++way) {
        Session s;
        new_540(s);
        kind.open(s);
        ASSERT_EQ(s.program().forms.loaded_form, kind.form) << s.dump();
        ASSERT_TRUE(s.program().session.saved) << s.dump();
        s.press(ways[way]);
        seen[way].push_back(outcome(s));
        s.press({key::kEsc});
        seen[way].push_back(outcome(s));
      }
      EXPECT_EQ(seen[0], seen[1]);
    }
  }
}

// The federal import has two keys, F3 and Alt-L, on a form and in the commands menu, which turns
// both into one letter; Alt-A, which the menu takes, names no choice of it.
TEST(CommandKeys, AltLImportsAsF3DoesAndAltAIsNoChoiceOfTheMenu) {
  const std::vector<int> ways[] = {{key::kF3}, {key::kAltL}, {key::kF5, key::kF3}, {key::kF5, key::kAltL}, {key::kF5, 'P'}};
  std::vector<Outcome> seen;
  for (const std::vector<int>& way : ways) {
    SCOPED_TRACE(testing::PrintToString(way));
    Session s;
    new_540(s);
    s.press(way);
    seen.push_back(outcome(s));
    EXPECT_FALSE(s.screen_contains("Invalid value")) << s.dump();
  }
  for (const Outcome& o : seen) EXPECT_EQ(o, seen.front());
  Session s;
  new_540(s);
  s.press({key::kF5, key::kAltA});
  EXPECT_TRUE(s.screen_contains("COMMANDS MENU")) << s.dump();
  EXPECT_TRUE(s.screen_contains("Invalid value")) << s.dump();
}

// How the commands menu names a shortcut key beside its choice.
std::string key_name(int code) {
  if (code >= key::kF1 && code <= key::kF10) return "F" + std::to_string(code - key::kF1 + 1);
  for (char c = 'A'; c <= 'Z'; ++c)
    if (key::alt_letter(c) == code) return std::string("Alt-") + c;
  return std::string(1, static_cast<char>(code));
}

// The commands menu's choices are the table's letters, each shown with its command's key.
TEST(CommandKeys, EveryCommandsMenuChoiceShowsTheKeyOfItsCommand) {
  Session s;
  new_540(s);
  const Program& p = s.program();
  int choices = 0, letters = 0;
  for (int i = screen::page_item_begin(p.screen.pages, kCommandsScreen);
       i < screen::page_item_end(p.screen.pages, kCommandsScreen); ++i) {
    const auto& item = p.screen.screen_set.items[i];
    if (!item.is_choice()) continue;
    ++choices;
    SCOPED_TRACE(item.text);
    const frame::FormCommand* command = frame::menu_command(item.text[0]);
    ASSERT_NE(command, nullptr);
    std::string name = key_name(command->key);
    EXPECT_EQ(item.text.substr(item.text.size() - name.size()), name);
  }
  for (const frame::FormCommand& command : frame::form_commands())
    if (command.letter != 0) ++letters;
  EXPECT_EQ(choices, 12);
  EXPECT_EQ(letters, choices);
}

}  // namespace
