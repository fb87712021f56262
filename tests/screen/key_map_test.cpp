// The key map of a screen: its rows set the key bar and the accepted keys, and find a key's row.
#include <gtest/gtest.h>

#include "screen/key_map.h"
#include "screen/screen.h"
#include "support/bare_program.h"

using namespace testing_support;

namespace {

enum class Act { kLeave, kSave, kMark, kNone };
constexpr screen::KeyBinding<Act> kMap[] = {
    screen::return_keys(Act::kLeave),
    {.key = key::kF2, .label = screen::kLabelSave, .action = Act::kSave},
    {.key = 'M', .other_key = 'm', .action = Act::kMark},
    {.key = key::kF5, .action = Act::kSave},  // a function key without a label
};

TEST(KeyMap, ItsRowsAreTheKeyBarAndTheAcceptedKeys) {
  BareProgram p;
  screen::add_active_key(*p, key::kAltX);
  screen::set_keys(*p, kMap);
  screen::draw_key_bar(*p);
  EXPECT_EQ(p.text(25), "F1      F2 Save F3      F4      F5      F6      F7      F8      F9      F0Return");
  for (int k : {key::kF10, key::kEsc, key::kF2, int{'M'}, int{'m'}, key::kF5})
    EXPECT_TRUE(screen::is_active_key(*p, k)) << k;
  // The map's keys and no others: what was accepted before is not.
  for (int k : {key::kAltX, key::kF3, int{'X'}, key::kEnter}) EXPECT_FALSE(screen::is_active_key(*p, k)) << k;
}

TEST(KeyMap, AddedKeysJoinTheMapsKeys) {
  BareProgram p;
  constexpr screen::KeyBinding<Act> kMore[] = {{.key = key::kF9, .label = screen::kLabelAll, .action = Act::kMark}};
  screen::set_keys(*p, kMap);
  screen::add_keys(*p, kMore);
  EXPECT_TRUE(screen::is_active_key(*p, key::kF9));
  EXPECT_TRUE(screen::is_active_key(*p, key::kF2));
  EXPECT_EQ(screen::key_bar_key(*p, 65), key::kF9);
}

TEST(KeyMap, AKeyFindsItsRowByEitherKey) {
  struct Case {
    int key;
    Act action;
  } cases[] = {{key::kF10, Act::kLeave}, {key::kEsc, Act::kLeave}, {key::kF2, Act::kSave}, {'M', Act::kMark},
               {'m', Act::kMark},        {key::kF5, Act::kSave},  {'x', Act::kNone},       {0, Act::kNone}};
  for (const Case& c : cases) EXPECT_EQ(screen::action_of(kMap, c.key, Act::kNone), c.action) << c.key;
  EXPECT_EQ(screen::find_key(kMap, 'q'), nullptr);
}

TEST(KeyMap, AMenuLeavesWithEscF10AndQAndChoosesWithEnter) {
  constexpr auto kMenu = screen::menu_keys(Act::kLeave, Act::kSave, {{.key = '1', .action = Act::kMark}});
  for (int k : {key::kEsc, key::kF10, int{'Q'}, int{'q'}})
    EXPECT_EQ(screen::action_of(kMenu, k, Act::kNone), Act::kLeave) << k;
  EXPECT_EQ(screen::action_of(kMenu, key::kEnter, Act::kNone), Act::kSave);
  EXPECT_EQ(screen::action_of(kMenu, '1', Act::kNone), Act::kMark);
  EXPECT_EQ(kMenu[0].label, screen::kLabelReturn);
}

}  // namespace
