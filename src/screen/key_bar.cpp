#include "screen/key_map.h"
#include "screen/screen_context.h"
#include "screen/screen.h"

namespace screen {
namespace {

const char* const kLabels[kLabelCount] = {
    "      ", " Help ", "  Go  ", "ChgDir", "Return", " Save ", "Forms ", " Supp ", "Recalc",
    " Menu ", "Ovride", "  Yes ", "  No  ", "  ALL ", "C Mem ", "Color ", "Mono  ", "Mem - ",
    "R Mem ", "Save R", "NoSave", "Print ", "Prime ", " View ", "Print ", " Save ", "DEL Ln",
    "INS Ln", "Codes ", "Lettrs", " Sort ", "Abort ", " "};

}  // namespace

const char* key_label(int label) { return label >= 0 && label < kLabelCount ? kLabels[label] : kLabels[0]; }

void clear_keys(ScreenContext& p) {
  p.screen.key_slots.fill(0);
  p.screen.active_keys.fill(0);
}

KeyBar current_keys(const ScreenContext& p) { return KeyBar{p.screen.key_slots, p.screen.active_keys}; }

void restore_keys(ScreenContext& p, const KeyBar& keys) {
  p.screen.key_slots = keys.slots;
  p.screen.active_keys = keys.active;
}

void set_key(ScreenContext& p, int function_key_number, int label) {
  if (function_key_number >= 1 && function_key_number <= kKeySlots)
    p.screen.key_slots[function_key_number - 1] = label;
}

void bind_keys(ScreenContext& p, int key, int other_key, KeyLabel label) {
  if (label != kLabelNone && key >= key::kF1 && key <= key::kF10) set_key(p, key - key::kF1 + 1, label);
  // A labelled function key is active already and takes no place among the active keys.
  for (int k : {key, other_key})
    if (k != 0 && !is_active_key(p, k)) add_active_key(p, k);
}

void add_active_key(ScreenContext& p, int code) {
  for (int& k : p.screen.active_keys) {
    if (k == code) return;
    if (k == 0) {
      k = code;
      return;
    }
  }
}

void draw_key_bar(ScreenContext& p) {
  uint8_t saved = p.screen.current;
  for (int n = 1; n <= kKeySlots; ++n) {
    int x = 1 + 8 * (n - 1);
    set_attribute(p, p.screen.attr.keynum);
    put_char(p, 25, x, 'F');
    put_char(p, 25, x + 1, static_cast<uint8_t>('0' + n % 10));
    set_attribute(p, p.screen.attr.keylabel);
    // Label 32 is a single blank; every other label is six characters wide.
    std::string label = key_label(p.screen.key_slots[n - 1]);
    label.resize(6, ' ');
    put_text(p, 25, x + 2, label);
  }
  p.screen.current = saved;
}

int key_bar_key(const ScreenContext& p, int col) {
  int n = (col - 1) / 8 + 1;
  if (n < 1 || n > kKeySlots || p.screen.key_slots[n - 1] == 0) return 0;
  return key::function_key(n);
}

bool is_active_key(const ScreenContext& p, int code) {
  // The active keys fill the table from its start: the first empty place ends them.
  for (int k : p.screen.active_keys) {
    if (k == 0) break;
    if (k == code) return true;
  }
  return code >= key::kF1 && code <= key::kF10 && p.screen.key_slots[code - key::kF1] != 0;
}

}  // namespace screen
