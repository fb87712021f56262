// The return in memory: the loaded form's definitions, the value records, line flags and the
// copy table. Everything else reads and writes the return through the operations of forms/.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/form_table.h"
#include "forms/layouts.h"
#include "forms/limits.h"
#include "screen/definitions.h"

namespace forms {

// A line's flags byte: the override bit, and the attached copy's index in 7 bits (kMaxCopies).
constexpr uint8_t kOverrideBit = 0x80;
constexpr uint8_t kCopyIndexMask = 0x7F;
static_assert(kCopyIndexMask + 1 == kMaxCopies);
constexpr int kMaxDepth = 9;
constexpr int kMaxLines = 256;
constexpr int kFirstFormPage = 50;  // global pages below this belong to the screen set

// Value types (bits 0-3 of a line's type code), in the order of their letters (kTypeLetters).
enum ValueType : uint8_t {
  kText = 0,     // "A"
  kChar = 1,     // "B"
  kYesNo = 2,    // "Y"
  kInt16 = 3,    // "I"
  kWhole = 4,    // "N"
  kMoney = 5,    // "$"
  kPercent = 6,  // "%"
  kMoneyZ = 7,   // "Z"
  kHundredthsZ = 8,  // "@"
  kDollars = 9,  // "X"
};
static_assert(kTypeLetters[kDollars] == 'X' && kTypeLetters.size() == kDollars + 1);

// One entry of the copy table, 38 bytes in the return file in this order.
struct FormCopy {
  uint8_t form = 0;  // 0: deleted, awaiting compaction
  uint8_t copy_number = 0;
  uint8_t parent_form = 0;
  uint8_t parent_copy = 0;
  uint8_t parent_line = 0;
  uint8_t parent_line2 = 0;
  std::array<char, 4> line_tag{' ', ' ', ' ', 0};
  uint8_t next = 0;
  uint8_t depth = 0;
  std::array<char, 20> name{};
  std::array<uint8_t, 2> reserved{};
  int32_t temp_position = -1;
};

// A group of the code lists: codes that a line whose field string equals the tag completes from.
struct CodeGroup {
  std::string tag;
  int width = 0;
  std::vector<std::string> codes;  // each cut or blank-filled to the width
};

// What the form loops are asked to do besides their own work: unwind to the main form's loop,
// or unwind every loop.
// kQuitConfirmed: the user has agreed to leave the return on its main form; every form loop
// still running below that one ends without asking again.
enum class ExitRequest { kNone, kToMainForm, kLeaveAll, kQuitConfirmed };

struct FormEngine {
  FormEngine();

  // Definitions. The form set holds the loaded form's texts and lines; a form whose
  // definitions were read once keeps a copy in the definition cache.
  screen::DefinitionSet form_set;
  int loaded_form = 0;
  std::array<std::optional<screen::DefinitionSet>, kFormNumbers> cache;
  int next_global_page = kFirstFormPage;

  // Values: the main-form record shared by the main forms, the working area shared by the
  // other forms, and the home block of every form number 2 to 33.
  std::vector<uint8_t> main_record;
  std::vector<uint8_t> working_area;
  std::array<std::vector<uint8_t>, kFormNumbers> home_blocks;
  int working_form = 0;
  std::array<std::array<uint8_t, kMaxLines>, kFormNumbers> line_flags{};
  // The records of the swapped-out copies of multi-copy forms (values, then line flags), each at
  // its copy's temp file position: byte for byte what the temp storage file holds (once it has
  // caught up), kept in memory so that selecting a copy reads no file.
  std::vector<uint8_t> swapped_records;
  // Records held that the temp storage file does not hold yet: those of a return just loaded,
  // which its return file holds; the file catches up before anything outside the program looks.
  bool temp_file_behind = false;
  // The temp storage file may still hold the return before's records, past or between those
  // written since: a worker that goes on to another return overwrites the file rather than
  // empty it. Nothing reads them (memory holds the records), and they are cut off before
  // anything outside the program looks.
  bool temp_file_stale = false;

  // What select_tables points at: the definition set, value record and line flags of the
  // current form (the screen set for form number 0).
  int current_form = 0;
  screen::DefinitionSet* current_set = nullptr;
  uint8_t* current_record = nullptr;  // null for the screen set
  uint8_t* current_flags = nullptr;
  int current_size = 0;

  // The copy table.
  std::array<FormCopy, kMaxCopies> copies{};
  int last_copy = 0;

  int copies_position = 0;  // where the copies list of a line starts next time
  std::array<uint8_t, kMaxCopies> copy_marks{};  // marks of the last copies list, by entry
  // Told when a copy is deleted, before the later copies of its form move down one copy number,
  // so that a layer above can move what it keeps by copy number (the computations' results).
  std::function<void(int form, int copy_number)> on_copy_dropped;

  ExitRequest exit_request = ExitRequest::kNone;
  int loop_depth = 0;  // form loops running, one inside the other
  bool insert_mode = false;
  bool page_keys = false;  // PgUp and PgDn end an edit while a form is shown
  std::vector<CodeGroup> code_groups;
};

}  // namespace forms
