// The form engine's operations: what the rest of the program may call to work on the return.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/form_engine.h"
#include "screen/messages.h"

namespace forms {

struct FormsContext;

// Form data model.
int copy_of(const FormsContext& p, int form, int k);
bool attachment_valid(const FormsContext& p, int row);
// The form can be in a return of the main form: it hangs on it, or on a form that can.
bool belongs_to(int form, int main_form);
struct Attachment {
  int parent_form = 0;
  int parent_line = 0;
  int parent_line2 = 0;
};
Attachment find_attachment(const FormsContext& p, int form);
// Why a form cannot be opened from the forms list as it stands; none when it can.
std::optional<screen::Msg> attach_check(const FormsContext& p, int form);
void name_copy(FormsContext& p, int form, int copy_index);
// The name that leaving the copy would give it, from the loaded values of its form.
std::array<char, 20> copy_name_from_values(const FormsContext& p, int form, int copy_index);
// A program error: the message is reported with the source name and the program ends.
[[noreturn]] void program_error(FormsContext& p, const std::string& message);

// Definitions.
// Makes the form's definitions current; 0, with everything left as it was, when they cannot be
// read (a read that fails says so on line 24, and the next load tries the file again).
int load_form(FormsContext& p, int form);
// Makes sure the form's definitions are in memory, reading them if need be, and leaves the
// loaded form as it is: what an operation asks before it changes the return for a form.
int have_definitions(FormsContext& p, int form);
// Reads the form's section from the file into the definition cache; 0 when it cannot be read
// or is broken.
int read_definitions(FormsContext& p, int form, const std::string& path);
void select_tables(FormsContext& p, int form);
void bind_lines(FormsContext& p, int form, screen::DefinitionSet& set);
void blank_form(FormsContext& p, int form);
// The fields (lines) of the current definition set.
screen::Field& line(FormsContext& p, int index);
int line_count(const FormsContext& p);
// The field string of a line of the current definition set, or null when the line has none.
const char* line_field_string(const FormsContext& p, int index);
// The first line of a page of the form (pages from 1; screens by number) and one past its last.
int page_first_line(const FormsContext& p, int form, int page);
int page_end_line(const FormsContext& p, int form, int page);
int global_page(const FormsContext& p, int form, int page);
// The filing status line of a main form.
int filing_status_line(int main_form);

// Storage.
void select_form(FormsContext& p, int form);
int select_copy(FormsContext& p, int form, int copy_index);
int write_copy(FormsContext& p, int copy_index);
// Swaps the copy out to the held records only, as loading a return does: the temp storage file
// catches up later (catch_up_temp_file).
void hold_copy(FormsContext& p, int copy_index);
// Writes the held records the temp storage file does not hold yet; false (message 19) when
// that fails.
bool catch_up_temp_file(FormsContext& p);
int read_copy(FormsContext& p, int copy_index);

// Adding and deleting copies.
// Forgets every copy: no form of a return is in use.
void clear_copies(FormsContext& p);
// Whether the form holds as many copies as the form list allows it: no copy may be added, and
// a return with more is one that no load accepts.
bool has_all_its_copies(const FormsContext& p, int form);
// Both additions refuse a form that has all its copies, or a full copy table, with message 16.
int add_copy(FormsContext& p, int form, int parent_index, int line_index);
// Tags a copy with the first three characters of its parent line's field string (no tag for null).
void tag_copy(FormCopy& c, const char* tag);
int add_copy_by_reference(FormsContext& p, int form);
// The copies that a new return of the main form in copy 0 starts with (their registry rows say
// which), those it lacks; the return stays saved, for they are part of it, not changes.
void add_new_return_copies(FormsContext& p);
void delete_copy(FormsContext& p, int copy_index, bool zero_parent_lines);
void compact_copies(FormsContext& p);

// Display.
void draw_texts(FormsContext& p, int form, int page);
void draw_page(FormsContext& p, int form, int page, bool with_texts);
void draw_form_frame(FormsContext& p, int form, int page);
// A screen of the screen set with its texts and bound fields, leaving the current tables alone.
void draw_screen_page(FormsContext& p, int screen);
// The picture of line i of the current form as drawn (its width of characters).
std::string line_picture(const FormsContext& p, int i);
// The picture of a field's value; blank text lines stay blank instead of showing underscores.
std::string field_picture(const screen::Field& f, bool blank_texts_stay_blank);
// An amount in hundredths right-aligned in width with two decimals; zero is blank, or "0.00"
// in the last four columns.
std::string money_picture(int32_t value, int width, bool zero_as_0_00);
void draw_tax_summary(FormsContext& p);
// "INS" on line 24 while insert mode is on, blanks otherwise.
void draw_insert_mode(FormsContext& p);

// Field entry. A character typed into the last place of a full field ends the edit as Tab
// when the automatic-advance option is on and the line may advance; the last line of a page or
// screen may not, since Tab would take the rest of the typing back to its first line.
int edit_field(FormsContext& p, int line_index, bool may_advance);
// A value put on the line would not stay (a supporting form is attached, or the computation
// writes the line): shows why and returns true. False when the line takes a value.
bool refuses_entry(FormsContext& p, int line_index);
// What a key is to the field editor: a hot key that ends the edit for the caller, an editing
// key, a character to type, or a key that leaves the line.
enum class KeyClass { kHotKey, kEditing, kDigit, kLetter, kSpace, kOtherPrintable, kLeave };
KeyClass classify_key(const FormsContext& p, int key_code, int line_index);
int check_line(FormsContext& p, int form, int line_index);
int check_screen_field(FormsContext& p, int line_index, int screen);
// Reads "CA94.KEY" (no file: no code lists); 0, with no code lists, when the file is broken.
int read_code_lists(FormsContext& p);
// Edits the fields of a screen, from the line start_line (its first enterable line when -1).
int screen_entry(FormsContext& p, int screen, int wrap_result, int start_line = -1);

// Typed access to values of the current record.
// An amount line holding this was given a result too large for it; it is drawn as stars. No
// amount that fits a line is this value, which has no positive counterpart in 32 bits.
constexpr int32_t kOverflowedAmount = INT32_MIN;
int32_t get_amount(const uint8_t* place);
void set_amount(uint8_t* place, int32_t value);
int16_t get_int16(const uint8_t* place);
void set_int16(uint8_t* place, int16_t value);

}  // namespace forms
