#include "screen/outcome.h"
#include "screen/screen_context.h"
#include "screen/screen.h"

namespace screen {
namespace {

constexpr int kMessageCount = 59;

// Each text starts with its severity digit: "0" informs, anything else is an error and rings
// the bell. Numbers 38 and 47 are unused; entry 58 is a single blank.
const char* const kMessages[kMessageCount] = {
    "2Program disk not in B: or not installed",
    "1Invalid drive for temp work file",
    "1Invalid value",
    "120K of free space needed on temp work drive",
    "2Not enough memory",
    "1Diskette error (probably full)",
    "1Invalid filename",
    "1Drive for temp work disk not ready",
    "1TO drive cannot be same as FROM drive",
    "1Can't delete main form",
    "1Disk drive error",
    "1Can't write tax return to disk",
    "1First load a tax return into memory",
    "1No tax returns found on data drive/path",
    "2Printer not ready. Correct and press any key.",
    "1No supporting detail for this line",
    "1Can't support any more forms",
    "1Program not found.",
    "1Can't change control codes on HP printer",
    "1Error with temp storage file",
    "1Can't chain any more forms to this form",
    "1Not filing joint return",
    "1Max number of copies in use",
    "2Must start a new return from the main menu",
    "1Drive and/or path invalid.",
    "2Must access this form using F6 on specific line",
    "1Max number of returns listed",
    "1Supporting form cannot attach to this tax return",
    "1Error loading tax return",
    "1Entry not permitted. Supporting form present.",
    "2Form not available in this Velkor version.",
    "2Bad date format. Enter as MM-DD-YY (04/15/94)",
    "1Can't find print driver (.DRV)",
    "1Not enough memory to convert w/i Velkor.",
    "1Conversion program not found.",
    "2Date must be 01-01-94 or later",
    "2Date must be 01-01-95 or later",
    "1Can't open tax file",
    "",
    "1Can't create tax file",
    "1Print file for form not found",
    "1Plexidraft Software not installed",
    "1Calculator result exceeds Velkor limits",
    "1Letter must first be created",
    "1Not enough memory to link to NELCO",
    "1Electronic Filing not installed",
    "1Nelco Direct Entry not installed",
    "",
    "1Form 1040PC not installed",
    "0DCNs on Form 8453 were updated...",
    "1Help file must be installed on hard drive",
    "1Help not available for this topic",
    "1Ending date must be after beginning date",
    "1Print field(s) overflowed - you MUST round!",
    "0System options have been set to defaults",
    "1Use Sys Config (#4) to select Nelco or TaxLink",
    "1Can't insert...no blank lines below cursor.",
    "2Bad date format. Enter as MM-YY (03/94)",
    " ",
};

void put_message(ScreenContext& p, const std::string& text, bool error) {
  uint8_t saved = p.screen.current;
  set_attribute(p, p.screen.attr.msgline);
  clear_region(p, 0, 24, 1, 24, 53);
  set_attribute(p, p.screen.attr.message);
  put_text(p, 24, 3, text);
  if (error) p.console.bell();
  p.screen.current = saved;
  p.screen.message_shown = true;
}

}  // namespace

int message_count() { return kMessageCount; }

const char* message_text(Msg message) {
  int number = static_cast<int>(message);
  return number >= 0 && number < kMessageCount ? kMessages[number] : kMessages[static_cast<int>(Msg::kBlank)];
}

void show_message(ScreenContext& p, Msg message) { show_message_text(p, message_text(message)); }

Result show_failure(ScreenContext& p, Msg message) {
  show_message(p, message);
  return Result::failed(message);
}

void show_message_text(ScreenContext& p, std::string_view text) {
  put_message(p, text.size() > 1 ? std::string(text.substr(1)) : std::string(), !text.empty() && text[0] != '0');
}

void show_error(ScreenContext& p, const std::string& text) { put_message(p, text, true); }

void show_status(ScreenContext& p, const std::string& text) {
  if (p.screen.message_shown) return;
  uint8_t saved = p.screen.current;
  set_attribute(p, static_cast<uint8_t>(p.screen.attr.message | 0x80));
  put_text(p, 24, 3, text);
  p.screen.current = saved;
  p.console.flush();
}

void clear_status(ScreenContext& p) {
  if (p.screen.message_shown) return;
  uint8_t saved = p.screen.current;
  set_attribute(p, p.screen.attr.msgline);
  clear_region(p, 0, 24, 1, 24, 79);
  p.screen.current = saved;
}

void fatal_message(ScreenContext& p, Msg message) {
  show_message(p, message);
  show_cursor(p, false);
  p.console.flush();
  throw ProgramExit(8);
}

}  // namespace screen
