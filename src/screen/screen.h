// The screen and keyboard layer: primitives on the 80x25 console, the key bar, menus on the
// screens of the loaded screen definition file, the message line and the yes/no prompt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "screen/key_labels.h"
#include "screen/messages.h"
#include "screen/screen_state.h"

namespace screen {

struct ScreenContext;

// Primitives. Rows and columns are 1-based; every write uses the current attribute.
void screen_init(ScreenContext& p);
void set_attribute(ScreenContext& p, uint8_t attr);
void put_char(ScreenContext& p, int row, int col, uint8_t ch);
void put_char_run(ScreenContext& p, int row, int col, uint8_t ch, int count);
void put_text(ScreenContext& p, int row, int col, const std::string& text);
void clear_region(ScreenContext& p, int lines, int top, int left, int bottom, int right);
uint8_t read_char(ScreenContext& p, int row, int col);
void set_cursor(ScreenContext& p, int row, int col);
void get_cursor(ScreenContext& p, int& row, int& col, uint8_t& start_line);
void show_cursor(ScreenContext& p, bool hide);
void save_region(ScreenContext& p, int top, int left, int bottom, int right, uint8_t* buffer);
void restore_region(ScreenContext& p, int top, int left, int bottom, int right, const uint8_t* buffer);
void draw_box(ScreenContext& p, int top, int left, int bottom, int right);

// Keyboard.
// Waits for a key. When the program has been asked to end, runs the end-request hook and ends
// the program (ProgramExit, 128 + the signal) instead.
void wait_key(ScreenContext& p);
// A key. A click on a key-bar label is the label's key; other mouse events are passed over.
int read_key(ScreenContext& p);
// As read_key, but clicks elsewhere and the wheel come back as mouse codes (keys.h), for the
// lists, menus, pages and the help viewer that act on them.
int read_input(ScreenContext& p);
void update_clock(ScreenContext& p);
void update_lock_indicators(ScreenContext& p, bool force);

// Key bar and active keys.
void clear_keys(ScreenContext& p);
void set_key(ScreenContext& p, int function_key_number, int label);
void add_active_key(ScreenContext& p, int code);
void draw_key_bar(ScreenContext& p);
bool is_active_key(const ScreenContext& p, int code);
// The function key whose label stands at the column of line 25; 0 for an unlabelled slot.
int key_bar_key(const ScreenContext& p, int col);
constexpr int kKeyBarRow = 25;
const char* key_label(int label);
// The key bar's labels and active keys, kept while a dialog labels the keys for itself.
struct KeyBar {
  std::array<int, kKeySlots> slots{};
  std::array<int, kActiveKeys> active{};
};
KeyBar current_keys(const ScreenContext& p);
void restore_keys(ScreenContext& p, const KeyBar& keys);

// Screen set and menus.
// Loads the screen file named in the slot unless it is loaded; 0, with no screens in memory,
// when neither it nor its copy on drive B: can be read or the file is broken.
int load_screen_file(ScreenContext& p);
void switch_screen_file(ScreenContext& p, const std::string& name);
int first_choice(const ScreenContext& p, int screen);
int last_choice(const ScreenContext& p, int screen);
int next_choice(const ScreenContext& p, int screen, int item);
int previous_choice(const ScreenContext& p, int screen, int item);
void draw_choice(ScreenContext& p, int item, uint8_t attr, int row, int col);
int run_menu(ScreenContext& p, int screen);
// As run_menu, but a key that matches no choice ends the selection and is returned.
int run_menu_selection(ScreenContext& p, int screen, bool return_unmatched);

// Messages (line 24) and prompts.
int message_count();
const char* message_text(Msg message);  // with its severity digit first
void show_message(ScreenContext& p, Msg message);
// A text of the program's own shown as a table message is: its severity digit first.
void show_message_text(ScreenContext& p, std::string_view text);
// An error that the table has no text for, shown and rung as the table's errors are.
void show_error(ScreenContext& p, const std::string& text);
void show_status(ScreenContext& p, const std::string& text);
void clear_status(ScreenContext& p);
[[noreturn]] void fatal_message(ScreenContext& p, Msg message);
bool ask_yes_no(ScreenContext& p, const std::string& question);

}  // namespace screen
