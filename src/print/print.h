// Printing: the print job and its output channel, the print drivers' control strings, form
// copies printed from their print files, named print items, attached statements and the
// depreciation statement. The print layer stands on the computations; the frame runs its menus.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_context.h"
#include "platform/dosfs.h"
#include "platform/replacing_file.h"
#include "print/printed_pages.h"

namespace print {

class PdfLettering;

// The print settings among the options' one-character settings ("D") and the printer's ("S").
enum Setting : int {
  kPrintKind = 0,
  kPrintMode = 1,
  kAlternateMode = 3,
  kCopies = 5,
  kPrintWorksheets = 6,
  kUnderlineCodes = 7,
  kCopiesPerForm = 8,
  kToPrinter = 9,
  kBlankPages = 10,
  kPausePages = 11,
  kDateSignatures = 12,
  kDatePreparer = 13,
  kToPdf = 14,  // "Y": the job's pages go to a PDF file, whatever the printer setting says
};
constexpr int kPrinterType = 0, kPrinterPort = 1;

constexpr int kStopped = 27;  // a job the user stopped, or one that cannot go on
constexpr int kControlStrings = 15;  // letters A to O
constexpr int kManualRows = 11;      // A to K
constexpr int kPoolSize = 512;
constexpr int kLineBuffer = 199;

// The print drivers' control strings in one pool, refilled from its start by each load.
struct Driver {
  std::array<uint8_t, kPoolSize> pool{};
  int pool_used = 0;
  std::array<int, kControlStrings> start;  // -1: no driver has set the string
  std::string setup_bytes;                  // the parsed setup string
  Driver() { start.fill(-1); }
};

// What the job tells the screen: a page starting (its character, the form's title), the
// statements starting, paper to change, a print file that is missing. When pause is true the
// user is asked to strike a key first.
enum class Report { kPage, kStatements, kChangePaper, kMissingFile };
struct ReportInfo {
  Report what = Report::kPage;
  bool pause = false;
  char page = ' ';
  std::string title;      // the form's title, or the missing file's name
  std::string file_name;  // the return's
  bool to_file = false;
};

// The job: its output channel and the state of the form copy being printed.
struct Job {
  // The print file or the PDF file, when printing to a file: it replaces the file of its name
  // only once the job has written it whole.
  platform::ReplacingFile file;
  bool to_printer = false;
  // The pages are laid out in memory (a PDF file or the preview): only what prints on paper is
  // sent, never the driver's control strings.
  bool to_memory = false;
  PageCapture pages;
  // The form's Draft captions are being laid out beneath a Data copy: no values, no report.
  bool underlay = false;
  // The copy is laid out in memory over its pages' drawings (a PDF file): its Data section
  // prints, and a page that has a drawing takes the values alone at the Laser columns.
  bool drawn = false;
  bool page_drawn = false;
  std::string page_drawing;  // the drawn page's drawing
  bool open = false;
  bool output_failed = false;
  // The printer took nothing and the user gave up (Esc): nothing more is sent.
  bool given_up = false;
  char kind = '1';
  bool blank_form = false;
  char form_mode_flag = 'X';
  char form_mode = '1';
  char section_mode = '1';
  char active_section = '1';
  std::string line = std::string(kLineBuffer, ' ');
  int column = 0;
  int control_bytes = 0;
  int page_lines = 0;
  int job_lines = 0;
  bool underline = false;
  char page = ' ';
  int horizontal_adjust = 0;
  int vertical_adjust = 0;
  std::string field_text;
  int form = 0;  // the form number being printed
  std::array<char, 128> print_list{};  // by copy index: copies still to print, "0" to "9" or blank
  std::array<bool, 128> printed{};    // printed in this pass
  bool depreciation_printed = false;
  std::string name_line, taxpayer_name, spouse_name;

  // Where a print file's bytes leave the job: what another pass over the same file restores.
  struct Position {
    char section_mode, active_section;
    std::string line;
    int column, control_bytes, page_lines, job_lines;
    bool underline;
    char page;
  };
  Position position() const {
    return {section_mode, active_section, line, column, control_bytes, page_lines, job_lines, underline, page};
  }
  void restore(const Position& s) {
    section_mode = s.section_mode;
    active_section = s.active_section;
    line = s.line;
    column = s.column;
    control_bytes = s.control_bytes;
    page_lines = s.page_lines;
    job_lines = s.job_lines;
    underline = s.underline;
    page = s.page;
  }
};

struct PrintState {
  Driver driver;
  Job job;
  // The next jobs only lay their pages out in memory for the preview: nothing is sent.
  bool preview = false;
  std::function<void(calc::CalcContext&, const ReportInfo&)> report;
  // Made by the first PDF job, kept for the ones after it.
  std::shared_ptr<const PdfLettering> pdf_lettering;
};

// The print layer's context: the computations' and the print state.
struct PrintContext {
  calc::CalcContext& p;
  PrintState& s;
  char setting(int k) const { return p.options.print_settings[k]; }
  char printer(int k) const { return p.options.printer[k]; }
  bool hp_printer() const { return printer(kPrinterType) >= '5'; }
};

// Drivers.
const char* printer_name(char type);
const char* driver_file(char type);
// Loads the driver of the printer type and applies the codes source; message 32 when the
// driver cannot be found (the strings keep what they held).
void load_print_driver(PrintContext& c);
void rebuild_manual_strings(PrintContext& c);
std::string parse_setup_string(const std::string& text);
std::string control_string(const PrintContext& c, int index);
// Reads a driver's text into the pool; the letters it sets.
void read_driver_text(Driver& d, const std::string& text);

// Output channel. A PDF file is written when the channel closes, from the pages in memory.
bool open_print_output(PrintContext& c, const std::string& print_file_path);
void close_print_output(PrintContext& c);
// Whether the job pauses before pages: never when the pages only go to memory.
bool pauses(const PrintContext& c);
// The PDF file's document information, in code page 437.
struct PdfInfo {
  std::string title, author, creator;
};
// The pages as a US Letter PDF, one printed page a PDF page, into the open file; false when
// it cannot be written. The same pages and information give the same bytes.
bool write_pdf(const std::vector<PrintedPage>& pages, const PdfInfo& info, std::FILE* out,
               const PdfLettering& lettering);
bool printer_ready(PrintContext& c);
void emit_byte(PrintContext& c, uint8_t b);
void emit_line(PrintContext& c, const std::string& text);
void end_line(PrintContext& c);

// Form printing.
// The text without its trailing blanks.
std::string trim(const std::string& s);
std::string format_field(PrintContext& c, int line_index);
std::string comma_rule(const std::string& t, bool rounding);
std::string ratio_text(int32_t value, int decimals);
int print_form_copy(PrintContext& c, int a);
// Whether the job lays its pages out over their drawings (a PDF file, not the preview).
bool draws_pages(const PrintContext& c);
// The drawing NAME.DRW goes beneath the page that the next byte opens; false when there is none.
bool draw_next_page(PrintContext& c, const std::string& name);
// The title of form copy a (a form number when a blank form prints) in the PDF file's outline:
// the form's title, and the copy's name when it has one ("FTB 3803 - JANE").
std::string copy_title(PrintContext& c, int a);
// The form mode flag of a form number before a copy of it prints.
void set_form_mode_flag(PrintContext& c, int form);

// Named items and statements.
std::string named_item(PrintContext& c, const std::string& name);
void build_name_lines(PrintContext& c);
void print_statements(PrintContext& c);
void change_paper(PrintContext& c);
void print_depreciation_statement(PrintContext& c);

// The job. print_return prints the loaded return by the settings; print_blank_forms lets the
// user choose blank forms (the chosen copies' digits in the list) and prints them. The print
// file path is print path + the return's name + ".LDT".
int print_return(PrintContext& c, const std::string& print_file_path);
void print_blank_forms(PrintContext& c, const std::string& print_file_path);
// The print order: the form numbers by their places in the registry, and 254, the statements
// marker, ahead of the worksheets printed after the statements.
const std::vector<int>& print_order();

}  // namespace print
