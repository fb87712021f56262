// The print job's output channel: the print file (".LDT") or a printer port, one for the whole
// job, and the bytes and lines sent to it.
#include <cstdio>

#include "print/pdf_lettering.h"
#include "print/print.h"
#include "screen/screen.h"

namespace print {
namespace {

constexpr uint8_t kNotReadyBits = platform::kPrinterTimeOut | platform::kPrinterIoError |
                                  platform::kPrinterOutOfPaper | platform::kPrinterAcknowledge;
// Output that did not reach the printer or its file is said so rather than lost without a word.
constexpr const char* kOutputLost = "Printer output was not all delivered";
constexpr const char* kPrintFileNotWritten = "The print file could not be written";
constexpr const char* kPdfNotWritten = "The PDF file could not be written";
constexpr const char* kPdfTitle = "1994 California return";

int port_number(const PrintContext& c) {
  char port = c.printer(kPrinterPort);
  return port >= '1' && port <= '3' ? port - '0' : 4;
}

// The return's title and its preparer; the program that wrote the file.
PdfInfo pdf_info(PrintContext& c) {
  build_name_lines(c);
  std::string name = trim(c.s.job.name_line);
  return {name.empty() ? kPdfTitle : std::string(kPdfTitle) + " - " + name, trim(named_item(c, "PNAM")),
          "ca94 " + c.p.screen.version_label};
}

}  // namespace

bool open_print_output(PrintContext& c, const std::string& print_file_path) {
  Job& j = c.s.job;
  close_print_output(c);
  j.output_failed = false;
  j.given_up = false;
  // The preview gathers the pages of every return it is given; the frame clears them.
  if (!c.s.preview) j.pages.clear();
  j.to_memory = c.s.preview || c.setting(kToPdf) == 'Y';
  if (c.s.preview) {
    j.to_printer = false;
    j.open = true;
    return true;
  }
  if (c.setting(kToPrinter) != 'N' && !j.to_memory) {
    j.to_printer = true;
    j.open = true;
    return true;
  }
  j.to_printer = false;
  c.p.fs.reset_critical_error();
  j.file = platform::ReplacingFile(c.p.fs, print_file_path, platform::replacing_name(print_file_path));
  if (!j.file) {
    // Nothing goes anywhere else in its place: the job reports the failure and prints nothing.
    screen::show_message(c.p, screen::Msg::kCantCreateTaxFile);
    return false;
  }
  j.open = true;
  return true;
}

void close_print_output(PrintContext& c) {
  Job& j = c.s.job;
  if (!j.open) return;
  j.open = false;
  // The preview's pages stay for the screen to show.
  if (c.s.preview) return;
  bool ok = !j.output_failed;
  if (j.to_printer) {
    if (j.given_up) {
      c.p.printers.abandon(port_number(c));
      return;
    }
    ok = c.p.printers.finish(port_number(c)) && ok;
    // A print program's own words (a spooler's job number, or why it failed) go on line 24.
    const std::string& said = c.p.printers.program_said(port_number(c));
    if (!said.empty()) {
      if (ok) screen::show_message_text(c.p, "0" + said);
      else screen::show_error(c.p, said);
      return;
    }
  } else {
    if (j.to_memory && !c.s.pdf_lettering) c.s.pdf_lettering = std::make_shared<const PdfLettering>();
    bool written = !j.to_memory || write_pdf(j.pages.pages(), pdf_info(c), j.file.get(), *c.s.pdf_lettering);
    // A file the job could not write whole leaves the one of its name as it was.
    ok = written && ok && j.file.commit() == platform::ReplacingFile::Failure::kNone;
    j.file.discard();
    j.pages.clear();
  }
  if (!ok) screen::show_error(c.p, j.to_printer ? kOutputLost : j.to_memory ? kPdfNotWritten : kPrintFileNotWritten);
}

bool pauses(const PrintContext& c) { return c.setting(kPausePages) == 'Y' && !c.s.job.to_memory; }

namespace {

// The printer-not-ready prompt; false when the user gives up (Esc).
bool retry_not_ready(PrintContext& c) {
  screen::show_message(c.p, screen::Msg::kPrinterNotReady);
  screen::wait_key(c.p);
  return screen::read_key(c.p) != key::kEsc;
}

// A port that takes no bytes in the middle of a job is a printer that is not ready, as before
// the job: the byte is sent again after a key, and Esc gives the job up.
void send_to_printer(PrintContext& c, uint8_t b) {
  Job& j = c.s.job;
  for (;;) {
    switch (c.p.printers.print_char(port_number(c), b)) {
      case platform::Delivery::kTaken:
        return;
      case platform::Delivery::kLost:
        j.output_failed = true;
        return;
      case platform::Delivery::kNotReady:
        break;
    }
    if (!retry_not_ready(c)) {
      j.given_up = true;
      return;
    }
  }
}

}  // namespace

bool printer_ready(PrintContext& c) {
  if (c.setting(kToPrinter) == 'N' || c.setting(kToPdf) == 'Y') return true;
  // A port that is still not ready after the key is asked about again: bytes sent to it would
  // be lost.
  while (c.p.printers.status(port_number(c)) & kNotReadyBits)
    if (!retry_not_ready(c)) return false;
  return true;
}

void emit_byte(PrintContext& c, uint8_t b) {
  Job& j = c.s.job;
  if (!j.open || j.given_up) return;
  if (j.to_memory) {
    j.pages.put(b);
    return;
  }
  if (j.to_printer) send_to_printer(c, b);
  else if (std::fputc(b, j.file.get()) == EOF) j.output_failed = true;
}

void end_line(PrintContext& c) {
  emit_byte(c, 13);
  emit_byte(c, 10);
  ++c.s.job.job_lines;
}

void emit_line(PrintContext& c, const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  if (end != std::string::npos)
    for (size_t i = 0; i <= end; ++i) emit_byte(c, static_cast<uint8_t>(text[i]));
  end_line(c);
}

}  // namespace print
