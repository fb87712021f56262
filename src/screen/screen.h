// The screen and keyboard layer: primitives on the 80x25 console, the key bar, menus on the
// screens of the loaded screen definition file, the message line and the yes/no prompt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "screen/screen_state.h"

struct Program;

namespace screen {

// Primitives. Rows and columns are 1-based; every write uses the current attribute.
void screen_init(Program& p);
void set_attribute(Program& p, uint8_t attr);
void put_char(Program& p, int row, int col, uint8_t ch);
void put_char_run(Program& p, int row, int col, uint8_t ch, int count);
void put_text(Program& p, int row, int col, const std::string& text);
void clear_region(Program& p, int lines, int top, int left, int bottom, int right);
uint8_t read_char(Program& p, int row, int col);
void set_cursor(Program& p, int row, int col);
void get_cursor(Program& p, int& row, int& col, uint8_t& start_line);
void show_cursor(Program& p, bool hide);
void save_region(Program& p, int top, int left, int bottom, int right, uint8_t* buffer);
void restore_region(Program& p, int top, int left, int bottom, int right, const uint8_t* buffer);
void draw_box(Program& p, int top, int left, int bottom, int right);

// Keyboard.
// Waits for a key. When the program has been asked to end, runs the end-request hook and ends
// the program (ProgramExit, 128 + the signal) instead.
void wait_key(Program& p);
int read_key(Program& p);
void update_clock(Program& p);
void update_lock_indicators(Program& p, bool force);

// Key bar and active keys.
void clear_keys(Program& p);
void set_key(Program& p, int function_key_number, int label);
void add_active_key(Program& p, int code);
void draw_key_bar(Program& p);
bool is_active_key(const Program& p, int code);
const char* key_label(int label);

// Screen set and menus.
// Loads the screen file named in the slot unless it is loaded; 0, with no screens in memory,
// when neither it nor its copy on drive B: can be read or the file is broken.
int load_screen_file(Program& p);
void switch_screen_file(Program& p, const std::string& name);
int first_choice(const Program& p, int screen);
int last_choice(const Program& p, int screen);
int next_choice(const Program& p, int screen, int item);
int previous_choice(const Program& p, int screen, int item);
void draw_choice(Program& p, int item, uint8_t attr, int row, int col);
int run_menu(Program& p, int screen);
// As run_menu, but a key that matches no choice ends the selection and is returned.
int run_menu_selection(Program& p, int screen, bool return_unmatched);

// Messages (line 24) and prompts.
int message_count();
const char* message_text(int number);  // with its severity digit first
void show_message(Program& p, int number);
// A text of the program's own shown as a table message is: its severity digit first.
void show_message_text(Program& p, std::string_view text);
// An error that the table has no text for, shown and rung as the table's errors are.
void show_error(Program& p, const std::string& text);
void show_status(Program& p, const std::string& text);
void clear_status(Program& p);
[[noreturn]] void fatal_message(Program& p, int number);
bool ask_yes_no(Program& p, const std::string& question);

}  // namespace screen
