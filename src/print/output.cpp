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
// Output that did not reach the printer is said so rather than lost without a word.
constexpr const char* kOutputLost = "Printer output was not all delivered";
constexpr const char* kPdfNotWritten = "The PDF file could not be written";

int port_number(const PrintContext& c) {
  char port = c.printer(kPrinterPort);
  return port >= '1' && port <= '3' ? port - '0' : 4;
}

}  // namespace

bool open_print_output(PrintContext& c, const std::string& print_file_path) {
  Job& j = c.s.job;
  close_print_output(c);
  j.output_failed = false;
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
  j.file = c.p.fs.open(print_file_path, "w+b");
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
    ok = c.p.printers.finish(port_number(c)) && ok;
  } else {
    if (j.to_memory && !c.s.pdf_lettering) c.s.pdf_lettering = std::make_shared<const PdfLettering>();
    bool written = !j.to_memory || write_pdf(j.pages.pages(), j.file.get(), *c.s.pdf_lettering);
    ok = j.file.close() && written && ok;
    j.pages.clear();
  }
  if (!ok) screen::show_error(c.p, j.to_memory ? kPdfNotWritten : kOutputLost);
}

bool pauses(const PrintContext& c) { return c.setting(kPausePages) == 'Y' && !c.s.job.to_memory; }

bool printer_ready(PrintContext& c) {
  if (c.setting(kToPrinter) == 'N' || c.setting(kToPdf) == 'Y') return true;
  // A port that is still not ready after the key is asked about again: bytes sent to it would
  // be lost.
  while (c.p.printers.status(port_number(c)) & kNotReadyBits) {
    screen::show_message(c.p, screen::Msg::kPrinterNotReady);
    screen::wait_key(c.p);
    if (screen::read_key(c.p) == key::kEsc) return false;
  }
  return true;
}

void emit_byte(PrintContext& c, uint8_t b) {
  Job& j = c.s.job;
  if (!j.open) return;
  if (j.to_memory) {
    j.pages.put(b);
    return;
  }
  bool ok = j.to_printer ? c.p.printers.print_char(port_number(c), b) : std::fputc(b, j.file.get()) != EOF;
  if (!ok) j.output_failed = true;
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
