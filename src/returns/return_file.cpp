// The return file, record by record: writing the whole return and reading it back with every
// check a file from outside needs.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/recalc.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/registry.h"
#include "platform/new_files.h"
#include "platform/replacing_file.h"
#include "returns/returns_context.h"
#include "returns/returns.h"
#include "screen/screen.h"
#include "platform/dosfs.h"

namespace returns {
namespace {

constexpr int kMaxBody = 256;
constexpr long kSkipAfterIB = 7920;
constexpr long kSkipAfterA = 4;

// The letter of each value type code, '?' for the codes no type has.
constexpr std::array<char, screen::kTypeMask + 1> kLetterOfType = [] {
  std::array<char, screen::kTypeMask + 1> letters{};
  for (size_t t = 0; t < letters.size(); ++t) letters[t] = t < forms::kTypeLetters.size() ? forms::kTypeLetters[t] : '?';
  return letters;
}();

char type_letter(uint8_t type_code) { return kLetterOfType[type_code & screen::kTypeMask]; }

// Letters whose values are not interchangeable with any other type's.
constexpr bool is_strict_letter(char c) { return c == 'A' || c == 'I' || c == 'B' || c == 'Y'; }

void put16(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put_text(std::vector<uint8_t>& out, const std::string& s, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(i < s.size() ? s[i] : ' '));
}

forms::FormCopy read_copy_entry(const uint8_t* e) {
  forms::FormCopy c;
  c.form = e[0];
  c.copy_number = e[1];
  c.parent_form = e[2];
  c.parent_copy = e[3];
  c.parent_line = e[4];
  c.parent_line2 = e[5];
  for (int i = 0; i < 4; ++i) c.line_tag[i] = static_cast<char>(e[6 + i]);
  c.next = e[10];
  c.depth = e[11];
  for (int i = 0; i < 20; ++i) c.name[i] = static_cast<char>(e[12 + i]);
  c.reserved = {e[32], e[33]};
  c.temp_position = -1;
  return c;
}

// The copies 0 to last hang together: the main form first with copy number 1 at depth 0, then
// supporting forms, no more of each than the form list allows, each entry linked to a copy of
// its own form, below a parent that exists and one level deeper than it, within the nesting
// limit; and no line names a copy past the last. The loader refuses any other table, and the
// writer never writes one.
bool copies_hang_together(const ReturnsContext& p, int last, int highest_attached) {
  const auto& copies = p.forms.copies;
  if (last < 0 || last >= forms::kMaxCopies || highest_attached > last) return false;
  std::array<int, forms::kFormNumbers> per_form{};
  for (int i = 0; i <= last; ++i) {
    const forms::FormCopy& c = copies[i];
    if (i == 0 ? !forms::is_main_form(c.form) : !forms::is_supporting_form(c.form)) return false;
    if (++per_form[c.form] > p.form_table[c.form].max_copies) return false;
    if (c.next > last || copies[c.next].form != c.form) return false;
    if (i == 0) {
      if (c.copy_number != 1 || c.depth != 0) return false;
      continue;
    }
    if (c.copy_number < 1 || c.depth > forms::kMaxDepth) return false;
    int parent = -1;
    for (int k = 0; k <= last && parent < 0; ++k)
      if (k != i && copies[k].form == c.parent_form && copies[k].copy_number == c.parent_copy) parent = k;
    if (parent < 0 || c.depth != copies[parent].depth + 1) return false;
  }
  return true;
}

}  // namespace

bool field_holds_value(const screen::Field& f, uint8_t flags) {
  if (flags != 0) return true;
  const uint8_t* v = f.value;
  switch (type_letter(f.type)) {
    case 'A':
      for (int i = 0; i < f.length; ++i)
        if (v[i] != ' ' && v[i] != 0) return true;
      return false;
    case 'B': return v[0] != ' ';
    case 'Y': return v[0] != '_';
    case 'I': return forms::get_int16(v) != 0;
    default: return forms::get_amount(v) != 0;
  }
}

void put_header_record(std::vector<uint8_t>& out, const std::string& stamp, const std::string& description) {
  put16(out, kHeaderSize);
  out.push_back('H');
  put_text(out, stamp, 13);
  put_text(out, description, kDescriptionLength);
}

void put_copy_record(std::vector<uint8_t>& out, const forms::FormCopy& c) {
  put16(out, kCopyRecordSize);
  out.push_back('F');
  for (uint8_t b : {c.form, c.copy_number, c.parent_form, c.parent_copy, c.parent_line, c.parent_line2})
    out.push_back(b);
  for (char ch : c.line_tag) out.push_back(static_cast<uint8_t>(ch));
  out.push_back(c.next);
  out.push_back(c.depth);
  for (char ch : c.name) out.push_back(static_cast<uint8_t>(ch));
  for (uint8_t b : c.reserved) out.push_back(b);
  // A temp file position means nothing outside this run; the file always says "none", so a
  // return saved twice gives the same bytes.
  for (int i = 0; i < 4; ++i) out.push_back(0xFF);
}

void put_line_record(std::vector<uint8_t>& out, int index, uint8_t type, uint8_t flags,
                     std::span<const uint8_t> value) {
  put16(out, 7 + static_cast<int>(value.size()));
  out.push_back('D');
  put16(out, index);
  out.push_back(type);
  out.push_back(flags);
  out.insert(out.end(), value.begin(), value.end());
}

void put_results_record(std::vector<uint8_t>& out, std::span<const uint8_t, kResultsBlockSize> block) {
  put16(out, 3);
  out.push_back('S');
  out.insert(out.end(), block.begin(), block.end());
}

namespace {

int value_size(const screen::Field& f) {
  char letter = type_letter(f.type);
  return forms::stored_size(letter == '?' ? 'A' : letter, f.length);
}

std::string stamp_date(const platform::DateTime& t) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d/%02d/%02d", t.month % 100, t.day % 100, t.year % 100);
  return s;
}

std::string stamp_time(const platform::DateTime& t) {
  char s[16];
  std::snprintf(s, sizeof s, "%02d:%02d", t.hour % 100, t.minute % 100);
  return s;
}

// The walk over the copies: the whole file in memory, or the message that stops it.
std::optional<screen::Msg> build_file(ReturnsContext& p, std::vector<uint8_t>& out) {
  if (!copies_hang_together(p, p.forms.last_copy, 0)) return screen::Msg::kCantWriteReturn;
  int highest_attached = 0;
  platform::DateTime now = p.clock->now();
  put_header_record(out, stamp_date(now) + stamp_time(now), p.session.return_text);

  for (int i = 0; i <= p.forms.last_copy; ++i) {
    const forms::FormCopy& c = p.forms.copies[i];
    put_copy_record(out, c);
    int form = c.form;
    if (form < 1 || form > forms::kLastForm || !forms::load_form(p, form)) return screen::Msg::kCantWriteReturn;
    if (!forms::select_copy(p, form, i)) return screen::Msg::kErrorLoadingReturn;
    forms::select_tables(p, form);
    const auto& fields = p.forms.current_set->fields;
    for (size_t j = 0; j < fields.size(); ++j) {
      const screen::Field& f = fields[j];
      uint8_t flags = p.forms.current_flags[j];
      if (!f.value || !field_holds_value(f, flags)) continue;
      highest_attached = std::max(highest_attached, flags & forms::kCopyIndexMask);
      put_line_record(out, static_cast<int>(j), f.type, flags, {f.value, static_cast<size_t>(value_size(f))});
    }
  }
  if (highest_attached > p.forms.last_copy) return screen::Msg::kCantWriteReturn;
  put_results_record(out, p.results.to_block());
  return std::nullopt;
}

// How reading a return file ends. A damaged or unopened file has its message still to show.
enum class LoadResult { kOk, kDamaged, kNotOpened };

// Reading the file's bytes, all in memory: each step either goes on (kOk) or says how the load
// ends.
class ReturnReader {
 public:
  ReturnReader(ReturnsContext& p, std::span<const uint8_t> bytes) : p_(p), bytes_(bytes) {}
  LoadResult read();
  bool recalculate() const { return recalculate_; }

 private:
  LoadResult header(std::span<const uint8_t> body);
  LoadResult copy_record(std::span<const uint8_t> body);
  // The line records from here on, up to the next record of another kind.
  LoadResult field_records();
  void blank_later_copy(int form);
  // Where each line of the form takes its value, and what the file may hold for it.
  struct LineSlot {
    uint8_t* value = nullptr;
    uint16_t accepted_types = 0;  // bit per stored type code that the line takes
    uint16_t room = 0;            // bytes of its value (of a text: the most)
    uint8_t length = 0;
    bool text = false;
  };
  const std::vector<LineSlot>& slots_of(int form);
  // The next n bytes, or an empty span when the file ends before them.
  std::span<const uint8_t> take(size_t n) {
    if (n > bytes_.size() - at_) return {};
    std::span<const uint8_t> s = bytes_.subspan(at_, n);
    at_ += n;
    return s;
  }

  ReturnsContext& p_;
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  int count_ = 0;
  int form_ = 0;  // the form of the last copy record
  const std::vector<LineSlot>* slots_ = nullptr;  // its lines
  int highest_attached_ = 0;
  bool totals_ = false;
  bool recalculate_ = false;
  // The blank record of each supporting form with more than one copy, as blanking left it.
  std::array<std::vector<uint8_t>, forms::kFormNumbers> blank_records_;
  // The lines of each form met, from its loaded definitions: their values stay where they are
  // bound while the file is read.
  std::array<std::vector<LineSlot>, forms::kFormNumbers> slots_by_form_;
};

LoadResult ReturnReader::read() {
  while (at_ < bytes_.size()) {
    if (count_ > 0) {
      size_t before = at_;
      if (LoadResult lines = field_records(); lines != LoadResult::kOk) return lines;
      if (at_ != before) continue;
    }
    std::span<const uint8_t> length_bytes = take(2);
    if (length_bytes.empty()) return LoadResult::kDamaged;
    int length = length_bytes[0] | (length_bytes[1] << 8);
    int size = length - 2;
    if (size < 1 || size > kMaxBody) return LoadResult::kDamaged;
    std::span<const uint8_t> body = take(static_cast<size_t>(size));
    if (body.empty()) return LoadResult::kDamaged;
    LoadResult error = LoadResult::kOk;
    switch (body[0]) {
      case 'H': error = header(body); break;
      case 'S': {
        std::span<const uint8_t> block = take(kResultsBlockSize);
        if (block.empty()) error = LoadResult::kDamaged;
        else p_.results = calc::CrossFormResults::from_block(block.first<kResultsBlockSize>());
        totals_ = true;
        break;
      }
      case 'F': error = copy_record(body); break;
      // Every line record after a copy record is read above: this one comes before the first.
      case 'D': error = LoadResult::kDamaged; break;
      // A skip past the end ends the file, as a seek there did.
      case 'I':
      case 'B': at_ += std::min<size_t>(kSkipAfterIB, bytes_.size() - at_); break;
      case 'A': at_ += std::min<size_t>(kSkipAfterA, bytes_.size() - at_); break;
      default:
        break;
    }
    if (error != LoadResult::kOk) return error;
  }
  // A file that ends before its totals has lost records: it is damaged, not short of values.
  if (count_ == 0 || !totals_) return LoadResult::kDamaged;
  p_.forms.last_copy = count_ - 1;
  return copies_hang_together(p_, p_.forms.last_copy, highest_attached_) ? LoadResult::kOk : LoadResult::kDamaged;
}

LoadResult ReturnReader::header(std::span<const uint8_t> body) {
  if (body.size() < static_cast<size_t>(kHeaderSize - 2)) return LoadResult::kDamaged;
  recalculate_ = std::memcmp(body.data() + 1, "TAX", 3) == 0;
  p_.session.return_text.assign(reinterpret_cast<const char*>(body.data() + 14), kDescriptionLength);
  return LoadResult::kOk;
}

LoadResult ReturnReader::copy_record(std::span<const uint8_t> body) {
  if (body.size() < static_cast<size_t>(1 + kCopyEntrySize)) return LoadResult::kDamaged;
  if (count_ >= forms::kMaxCopies) return LoadResult::kDamaged;
  forms::FormCopy c = read_copy_entry(body.data() + 1);
  int form = c.form;
  // The main form comes first and once; every other copy is a supporting form.
  if (count_ == 0 ? !forms::is_main_form(form) : !forms::is_supporting_form(form)) return LoadResult::kDamaged;
  forms::FormEntry& e = p_.form_table[form];
  if (e.definition_offset <= 0) return LoadResult::kDamaged;
  p_.forms.copies[count_] = c;
  if (!forms::load_form(p_, form)) return LoadResult::kDamaged;
  if (!forms::is_main_form(form)) ++e.copies_in_use;
  // The copy before of the same form leaves the working area for the records held in memory;
  // the return file holds it, so the temp storage file need not yet.
  if (e.first_copy != 0) {
    forms::hold_copy(p_, e.last_copy);
    blank_later_copy(form);
  } else {
    e.first_copy = static_cast<uint8_t>(count_);
    forms::blank_form(p_, form);
  }
  e.last_copy = e.current_copy = static_cast<uint8_t>(count_);
  form_ = form;
  forms::select_tables(p_, form_);
  slots_ = &slots_of(form);
  ++count_;
  return LoadResult::kOk;
}

// Blanking touches only the form's lines, and nothing but their values changes the working area
// while the file is read: the record the second copy's blanking leaves is the one every later
// copy of the form starts from, copied in whole.
void ReturnReader::blank_later_copy(int form) {
  std::vector<uint8_t>& blank = blank_records_[static_cast<size_t>(form)];
  bool reusable = forms::is_supporting_form(form) && forms::form_info(form).lays_over == 0;
  if (!reusable || blank.empty()) {
    forms::blank_form(p_, form);
    if (reusable) blank.assign(p_.forms.current_record, p_.forms.current_record + p_.forms.current_size);
    return;
  }
  forms::select_tables(p_, form);
  std::memcpy(p_.forms.current_record, blank.data(), blank.size());
  std::memset(p_.forms.current_flags, 0, p_.forms.current_set->fields.size());
}

// A stored type is taken for a defined one of the same letter, or of another when neither is
// one whose values are not interchangeable: by defined type code, a bit per stored type code.
constexpr std::array<uint16_t, screen::kTypeMask + 1> kTakenTypes = [] {
  std::array<uint16_t, screen::kTypeMask + 1> taken{};
  for (size_t defined = 0; defined < taken.size(); ++defined)
    for (size_t stored = 0; stored < taken.size(); ++stored) {
      char d = kLetterOfType[defined], s = kLetterOfType[stored];
      if (d != '?' && s != '?' && ((!is_strict_letter(s) && !is_strict_letter(d)) || s == d))
        taken[defined] = static_cast<uint16_t>(taken[defined] | (1u << stored));
    }
  return taken;
}();

const std::vector<ReturnReader::LineSlot>& ReturnReader::slots_of(int form) {
  std::vector<LineSlot>& slots = slots_by_form_[static_cast<size_t>(form)];
  if (!slots.empty()) return slots;
  for (const screen::Field& f : p_.forms.current_set->fields) {
    LineSlot s;
    if (f.value) s.accepted_types = kTakenTypes[f.type & screen::kTypeMask];
    s.value = f.value;
    s.room = static_cast<uint16_t>(value_size(f));
    s.length = f.length;
    s.text = type_letter(f.type) == 'A';
    slots.push_back(s);
  }
  return slots;
}

// What the loop needs is held in locals: the values it writes could otherwise be taken to change
// the reader's own members, to be read again for every record.
LoadResult ReturnReader::field_records() {
  const uint8_t* data = bytes_.data();
  const size_t end = bytes_.size();
  const LineSlot* slots = slots_->data();
  const size_t lines = slots_->size();
  uint8_t* line_flags = p_.forms.current_flags;
  int highest = highest_attached_;
  size_t at = at_;
  LoadResult result = LoadResult::kOk;
  // A record whose length does not fit is left for read() to judge.
  while (end - at >= 3 && data[at + 2] == 'D') {
    int size = (data[at] | (data[at + 1] << 8)) - 2;
    if (size < 1 || size > kMaxBody || static_cast<size_t>(size) > end - at - 2) break;
    const uint8_t* body = data + at + 2;
    at += 2 + static_cast<size_t>(size);
    result = LoadResult::kDamaged;
    if (size < 5) break;
    size_t index = static_cast<size_t>(body[1] | (body[2] << 8));
    uint8_t type = body[3];
    uint8_t flags = body[4];
    size_t n = static_cast<size_t>(size) - 5;
    if (index >= lines) break;
    const LineSlot& s = slots[index];
    if (!((s.accepted_types >> (type & screen::kTypeMask)) & 1)) break;
    if (s.text ? n > s.room : n != s.room) break;
    line_flags[index] = flags;
    // Amounts, the most of the lines, copied as what they are.
    if (n == 4) std::memcpy(s.value, body + 5, 4);
    else std::memcpy(s.value, body + 5, n);
    if (s.text) s.value[s.length] = 0;
    highest = std::max(highest, flags & forms::kCopyIndexMask);
    result = LoadResult::kOk;
  }
  at_ = at;
  highest_attached_ = highest;
  return result;
}

}  // namespace

Result write_return(ReturnsContext& p, const std::string& temp_path, const std::string& final_path) {
  uint8_t attr = p.screen.current;
  screen::set_attribute(p, p.screen.attr.message);
  screen::put_text(p, 24, 3, "Saving tax return...");
  screen::set_attribute(p, attr);
  p.console.flush();

  // The whole file is built and checked before anything reaches the disk.
  std::vector<uint8_t> out;
  out.reserve(64 * 1024);
  std::optional<screen::Msg> failure = build_file(p, out);
  if (failure) return screen::show_failure(p, *failure);
  p.fs.reset_critical_error();
  if (platform::write_protected(p.fs, temp_path)) return screen::show_failure(p, screen::Msg::kDiskDriveError);
  // The temporary file is claimed (created new and locked) and held until it has been renamed,
  // so a second program saving the same return at the same moment is refused instead of
  // writing into this one's file.
  platform::ReplacingFile f(p.fs, final_path, temp_path);
  if (!f) {
    bool drive = p.fs.critical_error() != platform::kNoCriticalError;
    return screen::show_failure(p, drive             ? screen::Msg::kDiskDriveError
                                   : errno == EEXIST ? screen::Msg::kCantWriteReturn
                                                     : screen::Msg::kInvalidFilename);
  }
  using Failure = platform::ReplacingFile::Failure;
  Failure failure_to_replace = std::fwrite(out.data(), 1, out.size(), f.get()) == out.size() ? f.commit() : Failure::kContents;
  // A new return whose name is not yet on the disk (kDirectory) may still be undone by a crash:
  // the save is not done, and is reported like a failed write.
  if (failure_to_replace != Failure::kNone)
    return screen::show_failure(p, failure_to_replace == Failure::kRename ? screen::Msg::kCantWriteReturn
                                                                          : screen::Msg::kDisketteError);
  return Result::done();
}

Result load_return(ReturnsContext& p) {
  return load_return_file(p, platform::make_path(p.options.data_path, p.session.return_file_name, ".CA4"));
}

namespace {

// Reads the return from the file's bytes (none: it could not be opened or read) into memory, as
// load_return_file says.
Result load_from(ReturnsContext& p, const std::optional<std::span<const uint8_t>>& bytes) {
  LoadResult result = LoadResult::kNotOpened;
  bool recalculate = false;
  if (bytes) {
    ReturnReader reader(p, *bytes);
    result = reader.read();
    recalculate = reader.recalculate();
  }
  if (result != LoadResult::kOk) {
    std::optional<screen::Msg> message;
    if (result == LoadResult::kDamaged) message = screen::Msg::kErrorLoadingReturn;
    if (result == LoadResult::kNotOpened) message = screen::Msg::kDiskDriveError;
    if (message) screen::show_message(p, *message);
    forms::clear_copies(p);
    return Result::failed(message);
  }
  forms::load_form(p, p.forms.copies[0].form);
  if (recalculate) calc::recalc_all(p);
  forms::load_form(p, p.forms.copies[0].form);
  return Result::done();
}

// The file's bytes in one read (none when it cannot be opened): as far as they could be read, for
// a file cut short is damaged like a short one. The buffer is not cleared first: the read fills
// what is used of it.
struct FileBytes {
  std::unique_ptr<uint8_t[]> data;
  size_t size = 0;
  std::span<const uint8_t> span() const { return {data.get(), size}; }
};

std::optional<FileBytes> read_whole(ReturnsContext& p, const std::string& path) {
  platform::File f = p.fs.open(path, "rb");
  if (!f) return std::nullopt;
  FileBytes bytes;
  size_t room = 0;
  if (std::fseek(f.get(), 0, SEEK_END) == 0) {
    long end = std::ftell(f.get());
    if (end > 0) room = static_cast<size_t>(end);
    std::rewind(f.get());
  }
  bytes.data.reset(new uint8_t[room]);
  bytes.size = f.read_direct(bytes.data.get(), room);
  return bytes;
}

void forget_return(ReturnsContext& p) {
  p.session.saved = true;
  p.screen.message_shown = false;
  forms::clear_copies(p);
  p.results = calc::CrossFormResults{};
  p.fs.reset_critical_error();
}

}  // namespace

Result load_return_file(ReturnsContext& p, const std::string& path) {
  forget_return(p);
  std::optional<FileBytes> bytes = read_whole(p, path);
  if (!bytes) return load_from(p, std::nullopt);
  return load_from(p, bytes->span());
}

Result load_return_image(ReturnsContext& p, std::span<const uint8_t> image) {
  forget_return(p);
  if (image.empty()) return screen::show_failure(p, screen::Msg::kErrorLoadingReturn);
  return load_from(p, image);
}

}  // namespace returns
