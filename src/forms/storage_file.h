// The temp storage file's life: every running program has one of its own in the temp path, so
// programs started on the same directories never read, truncate or delete each other's. It is
// "TEMP!.S94", or "TEMP!1.S94" to "TEMP!999.S94" when that name is held by another program;
// created new (never through a symbolic link, never reusing a file), and held open and locked
// from its creation until it is deleted, also while another program runs.
#pragma once

namespace forms {

struct FormsContext;

// Creates this program's temp storage file in the directory of the temp storage file path;
// false when no file could be made there.
bool create_temp_file(FormsContext& p);
// Creates the file on demand for the records already held in memory (those of a return just
// loaded): they stay, and the file catches up with them later.
bool create_temp_file_for_held(FormsContext& p);
// Closes and deletes this program's temp storage file, when it has one.
void delete_temp_file(FormsContext& p);
// Empties this program's temp storage file and the records held with it for another return,
// keeping the file and its name; false when there is no file. The file's bytes are overwritten
// rather than truncated (a truncation waits for the disk) and what is left of the return
// before is cut off when the file catches up.
bool empty_temp_file(FormsContext& p);
// Cuts off what the file holds past the held records when it may hold the return before's;
// false when that fails.
bool cut_stale_tail(FormsContext& p);
// Moves this program's temp storage file, when it has one, with its contents into the
// directory of the temp storage file path (set to the new temp path first). When that is
// impossible, message 19 and the old file stays in use.
void move_temp_file(FormsContext& p);

}  // namespace forms
