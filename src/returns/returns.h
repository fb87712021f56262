// Return files: the record layout of NAME.CA4, saving it through NAME.$$$ with an optional
// NAME.BCA backup, the return directory and its lists, loading a return, and the file
// management menu that copies, moves, deletes and restores return files.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/results.h"
#include "forms/form_engine.h"
#include "screen/definitions.h"
#include "screen/outcome.h"

namespace returns {

struct ReturnsContext;

constexpr int kMaxDirectoryEntries = 500;
using calc::kResultsBlockSize;
using screen::Outcome;
using screen::Result;
constexpr int kHeaderSize = 41;
constexpr int kCopyRecordSize = 41;
constexpr int kCopyEntrySize = 38;
constexpr int kFileNameLength = 8;
constexpr int kDescriptionLength = 25;
constexpr int kPathLength = 34;

struct DirectoryEntry {
  std::string name;       // before the extension, as the disk spells it: 1 to 8 characters
  std::string extension;  // with its dot, as the disk spells it
  uint16_t date = 0;  // (year - 1980) << 9 | month << 5 | day
  uint16_t time = 0;  // hours << 11 | minutes << 5 | two-second units
};

// What the return files keep between uses: the directory table, read again when the frame's
// re-read flag is set.
struct ReturnsState {
  std::vector<DirectoryEntry> directory;
  int file_menu_choice = 0;
  bool reread_directory = true;  // the return directory must be read again before it is shown
};


// The path of a listed file in a directory, by the name the disk gives it (blanks and case
// kept), so that it reaches that file and no other; with an extension, the file of the same
// name with that extension.
std::string listed_path(const std::string& directory, const DirectoryEntry& entry,
                        const std::string& extension = "");

// True when a typed file name is a DOS name: no path separator, drive colon, wildcard, dot,
// control character or other character DOS refuses in names, and not all blanks.
bool valid_file_name(const std::string& name);
// A found file's name split at the dot before its extension (the extension keeps the dot); none
// when it has no extension or the name before it is longer than 8 characters or no valid name.
struct SplitName {
  std::string stem;
  std::string extension;
};
std::optional<SplitName> split_return_name(const std::string& host_path);

// Whether a line's value is worth a field record: it holds something, or its flags byte does
// (an attached copy or an override).
bool field_holds_value(const screen::Field& f, uint8_t flags);

// The records of a return file, as a save writes them: the header (the save stamp, "MM/DD/YY"
// and "HH:MM", and the description), a form copy's entry, a line's value and the cross-form
// results.
void put_header_record(std::vector<uint8_t>& out, const std::string& stamp, const std::string& description);
void put_copy_record(std::vector<uint8_t>& out, const forms::FormCopy& c);
void put_line_record(std::vector<uint8_t>& out, int index, uint8_t type, uint8_t flags,
                     std::span<const uint8_t> value);
void put_results_record(std::vector<uint8_t>& out, std::span<const uint8_t, kResultsBlockSize> block);

// Saving. save_screen saves as the user asks, or is left; save_return saves under the data
// path and file name; ask_replace asks whether an existing return is replaced and keeps its
// backup when asked to (done: replace it); write_return writes the return to temp_path, flushes
// it to the disk and renames it to final_path, and leaves final_path untouched when it fails.
Result save_screen(ReturnsContext& p);
Result save_return(ReturnsContext& p);
Result ask_replace(ReturnsContext& p, const std::string& return_path, const std::string& backup_path);
Result write_return(ReturnsContext& p, const std::string& temp_path, const std::string& final_path);
// Writes the return to directory + name + ".$$$" and puts that file in place of directory +
// name + extension with one rename, replacing any file there. The form and copy that were
// current are current again afterwards.
Result replace_with_new(ReturnsContext& p, const std::string& directory, const std::string& name,
                        const std::string& extension);

// The directory. Modes: 'C' load, 'M' federal file, 'P' print, 'D' delete, 'O' copy or move,
// 'R' restore. marks has one character per directory entry; 251 marks a chosen entry.
// read_directory gives the number of entries in the table; show_file_list ends with
// kChangedDirectory after F3, and choose_files then lists the new directory.
int read_directory(ReturnsContext& p, const std::string& directory, const std::string& extension);
Result show_file_list(ReturnsContext& p, std::string& directory, char mode, std::string& marks);
Result choose_files(ReturnsContext& p, std::string& directory, const std::string& extension, char mode,
                    std::string& marks);

// Loading: the list of the data path, then the chosen return; load_return reads data path +
// file name + ".CA4". A load that fails leaves no return in memory.
Result load_return_menu(ReturnsContext& p);
Result load_return(ReturnsContext& p);
// Reads the return file at the path into memory.
Result load_return_file(ReturnsContext& p, const std::string& path);
// The same for a return file's bytes held in memory.
Result load_return_image(ReturnsContext& p, std::span<const uint8_t> image);

// The recovery file of a return with unsaved changes when the program is asked to end:
// data path + the return's file name + ".RCV" (kUnnamedRecovery for a return without a name),
// written as a save writes, by save_recovery; find_recovery gives the name of one in the data
// path, empty when there is none; load_recovery loads it as the return in memory, with its name
// and unsaved, and removes the file, or fails after a message with no return left in memory.
constexpr const char* kUnnamedRecovery = "UNNAMED!";
Result save_recovery(ReturnsContext& p);
std::string find_recovery(ReturnsContext& p);
Result load_recovery(ReturnsContext& p, const std::string& name);

// File management: the menu, and its operations, which fail when some marked file was not dealt
// with.
void file_menu(ReturnsContext& p);
Result copy_returns(ReturnsContext& p, char mode);
Result delete_returns(ReturnsContext& p);
Result restore_returns(ReturnsContext& p);

// Actions of the form loop and the menus.
// F2: recalculate from the copy, save through the save screen; saved when it is done.
Result save_command(ReturnsContext& p, int copy_index);
// Return submenu "2": choose and load a return; done when one is in memory to work on, else no
// return is left in memory.
Result load_command(ReturnsContext& p);

}  // namespace returns
