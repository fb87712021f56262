// ca94c, the data compiler: turns the readable UTF-8 sources in data/ into the byte-exact screen
// definition files, the form definition file and the form list that the program reads.
//
// Screen and form sources are line oriented; "#" starts a comment outside quotes:
//
//   screen 2                               start of screen 2 (screen files)
//   form 14 [name=NS] [size=S | over=F] [layout=fixed|coded] [f6only]
//                                          the form a form source defines (form sources, first):
//                                          its C++ namespace, its data size (or the form whose
//                                          record it lays its lines over), how its lines are laid
//                                          out, and whether only F6 reaches it
//   page 1                                 start of page 1 of that form (form sources)
//   box 4 20 21 61 [CLASS] [ROW COL "text"]
//                                          framed box; must be the first item of its screen or
//                                          page; the optional text is drawn from (ROW, COL)
//   text ROW COL [CLASS] "text"            text item; CLASS is screen, title, window or bright
//   choice ROW COL [CLASS] "text"          menu choice; its first character is its hot letter
//   field ROW COL TYPE WIDTH [protected] [bright] [support=N] [string="S"] [line=N]
//         [name=Name] [at=Name] [bytes=N]
//                                          input field, or one line of a form in line-index
//                                          order; TYPE is one of A B Y I N $ % Z @ X; line=N
//                                          states the line index so the compiler can check it;
//                                          name= names the line for the C++ code, at= puts it
//                                          in the place of a line of the form it lays over,
//                                          bytes= gives it more bytes than its value takes
//
// Texts are written as they appear on screen, box characters as their Unicode forms; the
// compiler maps them to code page 437 and shortens plain texts with the word dictionary and
// the repeat code.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/layouts.h"
#include "forms/limits.h"

namespace compiler {

using Bytes = std::vector<uint8_t>;

struct Source {
  std::string name;  // shown in diagnostics
  std::string text;  // UTF-8
};

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
  std::string format() const { return file + ":" + std::to_string(line) + ": " + message; }
};
using Diagnostics = std::vector<Diagnostic>;

// ---- Limits the program's readers rely on ----------------------------------------------------

constexpr int kMaxItems = 255;           // items per screen file or form section (byte indexes)
constexpr int kMaxFields = 255;          // fields per screen file, lines per form section
constexpr int kMaxScreenNumber = 49;     // global pages 50 and up belong to the forms
constexpr int kFirstFormGlobalPage = 50;
constexpr int kGlobalPages = 256;        // page tables are indexed by a byte
constexpr int kMaxFieldLength = 127;     // 7 bits of the length byte
constexpr int kMaxFieldString = 4;       // the longest code-list tag
constexpr int kMaxLineTag = 3;           // a supporting line's string becomes a copy's line tag
constexpr int kFormSlots = forms::kDefinitionSlots;  // offsets in the definition file header
constexpr int kMaxForm = forms::kLastForm;
constexpr int kFirstSupportingForm = forms::kFirstSupportingForm;
constexpr int kRows = 25;
constexpr int kColumns = 80;

// The text of a source file; false when it cannot be read.
bool read_source(const std::string& path, Source& source);
// The end of a command: its problems reported on stderr, the result (when there is one) written
// to path through a temporary file and a rename (tools/output_file.h); the command's exit code.
int finish(const std::string& command, const Diagnostics& problems,
           const std::optional<std::string>& result, const std::string& path);

// ---- Texts ------------------------------------------------------------------------------------

enum class TextMode {
  kWords,    // text items: dictionary words, repeat code, escapes
  kPlain,    // menu choices and box texts: repeat code only (drawn without word expansion)
  kLiteral,  // the yes/no question placeholder, replaced by the program: bytes as they stand
};

// The code page 437 bytes of a UTF-8 text, or the first character that has no such byte.
struct Cp437Result {
  std::string bytes;
  std::string error;  // empty on success
};
Cp437Result to_cp437(std::string_view utf8);

// Why the CP437 text cannot be stored in the given mode, or empty when it can.
std::string text_problem(std::string_view cp437, TextMode mode);

// The stored bytes of a text that text_problem accepts. A choice keeps its first byte literal
// (it is the hot letter).
Bytes encode_text(std::string_view cp437, TextMode mode, bool keep_first_literal = false);

// The characters a stored text draws: repeat codes and dictionary words expanded.
std::string decode_text(const Bytes& stored);

// ---- Parsed definitions -------------------------------------------------------------------------

enum class ItemKind { kText, kChoice, kBox };

struct Item {
  ItemKind kind = ItemKind::kText;
  int row = 0, col = 0;
  int display_class = 0;  // 0 screen, 1 title, 2 window, 3 bright
  std::string text;       // CP437; for a box the text drawn after the frame
  int top = 0, left = 0, bottom = 0, right = 0;  // box only
  TextMode mode = TextMode::kWords;
  int source_line = 0;
};

struct Field {
  int row = 0, col = 0;
  char type = 'A';
  int width = 0;
  bool is_protected = false;
  bool bright = false;
  int support = 0;  // supporting form number, 0 = none
  std::optional<std::string> field_string;
  std::string name;  // the line's C++ name, empty when code does not name it
  std::string at;    // the line of the base form whose place it takes, empty for its own place
  int bytes = 0;     // bytes it takes in the record when more than its value's, else 0
  int source_line = 0;
};

struct Record {
  bool is_field = false;
  Item item;
  Field field;
};

struct Page {
  int number = 0;
  int source_line = 0;
  std::vector<Record> records;
};

// How the program finds a form's lines in its record.
enum class Layout {
  kSequential,  // bound one after the other as the program reads the definitions
  kFixed,       // by the fixed binding the compiler generates from the source
  kCoded,       // by a fixed binding that the program lays out in its own code
};

struct Definition {
  int form = 0;  // 0 for a screen file
  int form_line = 0;
  std::string name;    // the C++ namespace of its line names
  int data_size = 0;   // bytes of its record; 0 when the source does not say
  int over = 0;        // the form whose record and places it shares (at=), 0 for none
  Layout layout = Layout::kSequential;
  bool f6_only = false;  // reached only with F6: lines that open it get no cross-reference row
  std::vector<Page> pages;
};

// Parses a screen source (form = false) or a form source (form = true). Returns nothing when a
// diagnostic was added.
std::optional<Definition> parse_definition(const Source& source, bool form, Diagnostics& out);

// The record stream of the definition's pages, ended by "~".
Bytes encode_definition(const Definition& def);

// ---- Screen files ------------------------------------------------------------------------------

// The menus whose hot letters the program compares against, for a screen file name such as
// "CASCRN1.S94": screen number and the hot letters it must offer, no more and no fewer.
struct MenuRequirement {
  int screen;
  std::string hot_letters;
};
std::vector<MenuRequirement> required_menus(std::string_view file_name);

// A whole screen definition file from its source; file_name selects the required menus.
std::optional<Bytes> compile_screen_file(const Source& source, std::string_view file_name,
                                         Diagnostics& out);

// ---- Form definition file ----------------------------------------------------------------------

// One line of a form as the binding check sees it.
struct FormLine {
  int index = 0;
  Field field;
};

// A problem that a line check found: the line index it concerns (-1 for the form as a whole).
struct LineProblem {
  int line_index = -1;
  std::string message;
};

// Checks a form's lines against what the program's code expects of them (indexes, types,
// widths); each problem is reported at the source line of the line it names.
using LineCheck = std::function<std::vector<LineProblem>(int form, const std::vector<FormLine>&)>;

// "CA94.S94": the offset header for forms 1..33, then one section per form source in form
// number order.
std::optional<Bytes> compile_form_file(const std::vector<Source>& sources, const LineCheck& check,
                                       Diagnostics& out);

// The check that ca94c runs: a form with a fixed record layout (forms::fixed_binding) must have
// exactly the layout's lines, each of the layout's type and width.
LineCheck fixed_binding_check();

// ---- Layouts and the C++ header of the forms' lines ------------------------------------------

// A line of a form source with the place the program will give it.
struct PlacedLine {
  int index = 0;
  Field field;
  int offset = -1;  // -1 in a form whose layout is coded
  int bytes = 0;
};

struct FormLayout {
  const Definition* def = nullptr;
  const Source* source = nullptr;
  int data_size = 0;  // its own, or that of the form it lays its lines over
  std::vector<PlacedLine> lines;
};

// The form sources that parse, by form number, each with its source; false when a source could
// not be parsed or defines a form that another one does.
using FormSources = std::vector<std::pair<Definition, const Source*>>;
bool parse_form_sources(const std::vector<Source>& sources, FormSources& parsed, Diagnostics& out);

// Places every line as the program will (fixed layouts by their rules, sequential ones one after
// the other, both with numbers of two or more bytes on even offsets) and checks the places:
// at= names a line of the base form, no line runs past its form's data size. In form number
// order; nothing when a check failed.
std::optional<std::vector<FormLayout>> lay_out_forms(const FormSources& forms, Diagnostics& out);

// The rows of the cross-reference table: for each line whose support= opens a form that is not
// reached by F6 alone, that form, the line's form and the line, in form and line order.
std::vector<forms::CrossReference> cross_references(const std::vector<FormLayout>& layouts);

// The C++ header that names every form's lines (kName = index), its line count and data size,
// the shapes of its lines or its fixed binding, and the cross-reference rows. Every source must
// give name= and size= (or over=).
std::optional<std::string> compile_line_header(const std::vector<Source>& sources, Diagnostics& out);

// ---- Help files ----------------------------------------------------------------------------------

// A help file from its source: lines of text ("{" and "}" around words shown in the highlight
// colour), ".page N" page marks, ".screen FILE N" notes of the screen a part explains, "#"
// comment lines; an indexed file (the form topics) divides its text with ".topic N", N the form
// number, and begins with the offset of every topic.
std::optional<Bytes> compile_help_file(const Source& source, bool indexed, Diagnostics& out);

// ---- Form list ----------------------------------------------------------------------------------

constexpr int kMaxFormListLines = forms::kFormNumbers;
constexpr int kMaxShortName = 6;  // print files are named "GX" + short name: 8 characters
constexpr int kMaxTitle = 19;     // title column of the forms list, with a blank after it
constexpr int kMaxListText = 46;  // list-text column of the forms list, inside its box
constexpr int kMaxCopies = forms::kMaxCopies - 1;  // the copies beside the main form

// "CAFORMS.S94" from its table source.
std::optional<std::string> compile_form_list(const Source& source, Diagnostics& out);

// ---- Printing -----------------------------------------------------------------------------------

// A form print file (".P94") from its source (data/print/README.md); the form sources name the
// form's lines.
std::optional<Bytes> compile_print_file(const Source& source, const std::vector<Source>& form_sources,
                                        Diagnostics& out);
// The Graphic print file ("GX" and the form's print name) from the same source: section "4",
// which goes to the printer as it is read.
std::optional<Bytes> compile_graphic_print_file(const Source& source, const std::vector<Source>& form_sources,
                                                Diagnostics& out);
// A print driver (".DRV") from its source.
std::optional<std::string> compile_driver_file(const Source& source, Diagnostics& out);
// The bytes that a driver or laser source spells out (decimal numbers, the names ESC, SI, DC2,
// CR, LF, FF, BS, and quoted texts), appended to bytes; why they cannot be, or empty.
std::string spelled_bytes(std::string_view text, std::string& bytes);
// A laser merge file (".HP"): the PCL that draws a page of a form under its values in Laser
// mode, from its source (data/README.md).
std::optional<std::string> compile_laser_file(const Source& source, Diagnostics& out);
// The page's drawing (".DRW") from the same source: its rules, boxes, shades and captions as
// lines of text, for the PDF file to draw as vectors.
std::optional<std::string> compile_drawing_file(const Source& source, Diagnostics& out);

}  // namespace compiler
