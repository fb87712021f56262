/*
 * Keeps the temp storage file in step with the records held in memory as it is created, emptied,
 * moved and deleted. The session's handle and name are set together by a successful claim and
 * cleared together by a delete. Two marks carry unfinished work from one call to the next: behind,
 * when memory has records the file lacks, and stale, when the file may still have old bytes past
 * the held records. Both marks and the held records are reset as one, so none of them outlives the
 * file contents it describes.
 */
#include "forms/storage_file.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/forms_context.h"
#include "platform/dosfs.h"
#include "platform/numbered_files.h"
#include "screen/screen.h"

namespace forms {
namespace {

constexpr size_t kCopyChunk = 65536;

bool copy_contents(FILE* from, FILE* to) {
  int64_t size = platform::file_end(from);
  if (size < 0) return false;
  std::vector<uint8_t> chunk(kCopyChunk);
  // A file of 150000 bytes goes over in pieces of 65536, 65536 and 18928; an empty one copies
  // nothing and succeeds.
  for (int64_t at = 0; at < size;) {
    size_t n = static_cast<size_t>(std::min<int64_t>(size - at, kCopyChunk));
    if (!platform::read_at(from, at, chunk.data(), n) || !platform::write_at(to, at, chunk.data(), n)) return false;
    at += static_cast<int64_t>(n);
  }
  return true;
}

// Claims the first free name for this program's temp storage file, in the directory of the temp
// storage file path.
bool claim_temp_file(FormsContext& p) {
  std::string name;
  FILE* f = platform::claim_numbered(p.fs, p.session.temp_file_path, name);
  if (!f) return false;
  p.session.temp_file = f;
  p.session.temp_file_name = name;
  return true;
}

void forget_held_records(FormsContext& p) {
  p.forms.swapped_records.clear();
  p.forms.temp_file_behind = false;
  p.forms.temp_file_stale = false;
}

}  // namespace

// The records held in memory are the file's contents: a new file starts them empty, and they go
// with the file.
bool create_temp_file(FormsContext& p) {
  forget_held_records(p);
  return claim_temp_file(p);
}

bool create_temp_file_for_held(FormsContext& p) {
  if (!claim_temp_file(p)) return false;
  // Nothing of the held records is in the new file yet; with none held the two already agree.
  p.forms.temp_file_behind = !p.forms.swapped_records.empty();
  return true;
}

void delete_temp_file(FormsContext& p) {
  forget_held_records(p);
  if (!p.session.temp_file) return;
  p.fs.discard_claimed(p.session.temp_file, p.session.temp_file_name);
  p.session.temp_file = nullptr;
  p.session.temp_file_name.clear();
}

bool empty_temp_file(FormsContext& p) {
  if (!p.session.temp_file) return false;
  forget_held_records(p);
  // Set after the reset, which clears this mark too.
  p.forms.temp_file_stale = true;
  return true;
}

bool cut_stale_tail(FormsContext& p) {
  if (!p.forms.temp_file_stale) return true;
  off_t end = static_cast<off_t>(p.forms.swapped_records.size());
  // The flush comes first: ftruncate works beneath the stream's buffer, and bytes still waiting
  // there could lengthen the file again afterwards.
  if (std::fflush(p.session.temp_file) != 0 || ftruncate(fileno(p.session.temp_file), end) != 0) return false;
  p.forms.temp_file_stale = false;
  return true;
}

void move_temp_file(FormsContext& p) {
  // The move copies the file's bytes, not memory, so the file has to be caught up before it.
  if (!p.session.temp_file || !catch_up_temp_file(p)) return;
  // The same directory under another spelling keeps the file where it is.
  if (platform::host_directory_of(p.fs, p.session.temp_file_path) ==
      platform::host_directory_of(p.fs, p.session.temp_file_name)) return;
  FILE* old_file = p.session.temp_file;
  std::string old_name = p.session.temp_file_name;
  p.session.temp_file = nullptr;
  bool moved = claim_temp_file(p);
  if (moved && !copy_contents(old_file, p.session.temp_file)) {
    p.fs.discard_claimed(p.session.temp_file, p.session.temp_file_name);
    moved = false;
  }
  if (!moved) {
    p.session.temp_file = old_file;
    p.session.temp_file_name = old_name;
    screen::show_message(p, screen::Msg::kTempStorageError);
    return;
  }
  // The old file goes only once the new one has the whole contents.
  p.fs.discard_claimed(old_file, old_name);
}

}  // namespace forms
