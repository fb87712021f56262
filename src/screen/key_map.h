// A screen's keys in one table. Each row is a key, a second key that does the same, the label its
// function key shows on the key bar, and what the screen does for it. The table sets the key bar
// and the keys the screen accepts, and the screen dispatches a key through it, so a key of a
// screen is one row of its map. KeyBinding is the row of most screens; a screen whose keys say
// more (the form loop's commands) has its own row with the same three key fields.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <ranges>

#include "platform/keys.h"
#include "screen/key_labels.h"
#include "screen/screen_context.h"

namespace screen {

template <class Action>
struct KeyBinding {
  int key;
  int other_key = 0;            // 0 for none
  KeyLabel label = kLabelNone;  // on the key bar, for a function key
  Action action{};
};

// The row of F10 and Esc under the label "Return", which leave most screens.
template <class Action>
constexpr KeyBinding<Action> return_keys(Action leave) {
  return {.key = key::kF10, .other_key = key::kEsc, .label = kLabelReturn, .action = leave};
}

// A menu's map: F10 and Esc ("Return"), "Q" and "q" leave, Enter chooses, then the rows of the
// choices, which the menu gives back as their letters.
template <class Action>
constexpr std::array<KeyBinding<Action>, 3> menu_keys(Action leave, Action choose) {
  return {return_keys(leave), KeyBinding<Action>{'Q', 'q', kLabelNone, leave},
          KeyBinding<Action>{key::kEnter, 0, kLabelNone, choose}};
}
template <class Action, std::size_t N>
constexpr std::array<KeyBinding<Action>, N + 3> menu_keys(Action leave, Action choose,
                                                          const KeyBinding<Action> (&choices)[N]) {
  std::array<KeyBinding<Action>, N + 3> map{};
  std::array<KeyBinding<Action>, 3> common = menu_keys(leave, choose);
  for (std::size_t i = 0; i < 3; ++i) map[i] = common[i];
  for (std::size_t i = 0; i < N; ++i) map[i + 3] = choices[i];
  return map;
}

template <class Row>
concept KeyRow = requires(const Row& r) {
  { r.key } -> std::convertible_to<int>;
  { r.other_key } -> std::convertible_to<int>;
  { r.label } -> std::convertible_to<KeyLabel>;
};

// One row's keys: a labelled function key onto the key bar, the keys among the accepted ones.
void bind_keys(ScreenContext& p, int key, int other_key, KeyLabel label);
void clear_keys(ScreenContext& p);

// A key map: an array or span of rows.
template <class Map>
concept KeyMap = std::ranges::range<const Map> && KeyRow<std::ranges::range_value_t<const Map>>;

// Adds a map's keys to those of the screen.
template <KeyMap Map>
void add_keys(ScreenContext& p, const Map& map) {
  for (const auto& r : map) bind_keys(p, r.key, r.other_key, r.label);
}

// The key bar and the accepted keys of a screen: its map's and no others.
template <KeyMap Map>
void set_keys(ScreenContext& p, const Map& map) {
  clear_keys(p);
  add_keys(p, map);
}

// The row of a key; null for a key the map does not have.
template <KeyMap Map>
const std::ranges::range_value_t<const Map>* find_key(const Map& map, int key) {
  for (const auto& r : map)
    if (key != 0 && (r.key == key || r.other_key == key)) return &r;
  return nullptr;
}

// What a key does by the map; none for a key the map does not have.
template <KeyMap Map, class Action>
Action action_of(const Map& map, int key, Action none) {
  const auto* r = find_key(map, key);
  return r ? r->action : none;
}

}  // namespace screen
