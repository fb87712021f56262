// Printing one form copy from its print file: the section of the form's mode is interpreted,
// text and dictionary words go into the line buffer (Draft and Data) or straight out (Graphic),
// value codes print the copy's formatted lines, and control codes move, end lines and pages and
// send the driver's control strings.
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "forms/formhdlr.h"
#include "forms/registry.h"
#include "print/print.h"
#include "screen/screen.h"
#include "screen/text_words.h"

namespace print {
namespace {

enum ControlLetter { A = 0, B, C, D, E, F, G, H, I, J, K, L, M };

class FormPrinter {
 public:
  FormPrinter(PrintContext& c, std::vector<uint8_t> bytes) : c_(c), j_(c.s.job), bytes_(std::move(bytes)) {}
  int run();

 private:
  bool buffered() const { return j_.active_section != '4'; }
  bool dot_matrix() const { return !c_.hp_printer(); }
  bool graphic_brackets() const { return j_.form_mode == '4'; }
  // Laid out in memory only what prints is kept: the driver's strings are left out.
  bool sends_controls() const { return !j_.to_memory; }
  // Beneath a Data copy the captions are drawn without the copy's values.
  bool without_values() const { return j_.blank_form || j_.underlay; }
  bool on_voucher_page() const {
    const char page = forms::form_info(j_.form).print.voucher_page;
    return page != 0 && j_.page == page;
  }
  int next() { return at_ < bytes_.size() ? bytes_[at_++] : -1; }
  std::string read_name() {
    std::string name;
    for (int b; (b = next()) >= 0 && b != '*';) name += static_cast<char>(b);
    return name;
  }
  void put_char(uint8_t ch) {
    // A drawn page's own texts are its drawing's.
    if (j_.page_drawn) return;
    if (ch == ' ' && j_.underline && dot_matrix()) ch = '_';
    if (buffered()) {
      if (j_.column >= 0 && j_.column < kLineBuffer) j_.line[j_.column] = static_cast<char>(ch);
      ++j_.column;
    } else if (ch != 26) {
      emit_byte(c_, ch);
    }
  }
  void put_field_text() {
    if (buffered()) {
      for (char ch : j_.field_text) {
        if (j_.column >= 0 && j_.column < kLineBuffer) j_.line[j_.column] = ch;
        ++j_.column;
      }
      return;
    }
    if (graphic_brackets()) send_control_direct(M);
    for (char ch : j_.field_text) emit_byte(c_, static_cast<uint8_t>(ch));
    if (graphic_brackets()) send_control_direct(L);
  }
  void send_control(int letter) {
    if (!sends_controls()) return;
    std::string s = control_string(c_, letter);
    if (!buffered()) {
      for (char ch : s) emit_byte(c_, static_cast<uint8_t>(ch));
      return;
    }
    for (char ch : s) {
      int col = std::clamp(j_.column, 0, kLineBuffer - 1);
      j_.line.insert(j_.line.begin() + col, ch);
      j_.line.resize(kLineBuffer);
      ++j_.column;
      ++j_.control_bytes;
    }
  }
  void send_control_direct(int letter) {
    if (!sends_controls()) return;
    for (char ch : control_string(c_, letter)) emit_byte(c_, static_cast<uint8_t>(ch));
  }
  void send_line() {
    emit_line(c_, j_.line.substr(0, std::min(kLineBuffer, 80 + j_.control_bytes)));
    j_.line.assign(kLineBuffer, ' ');
  }
  bool line_empty(int l);
  bool page_is_blank();
  std::string page_drawing_name() const {
    return drawing_name(c_.p.form_table[c_.p.forms.current_form].short_name, j_.page);
  }
  void draw_page();
  void send_laser_image();
  void page_start();
  void code(int b);

  PrintContext& c_;
  Job& j_;
  std::vector<uint8_t> bytes_;
  size_t at_ = 0;
};

bool FormPrinter::line_empty(int l) {
  if (l >= forms::line_count(c_.p)) return true;
  const screen::Field& f = forms::line(c_.p, l);
  if (!f.value) return true;
  switch (f.value_type()) {
    case forms::kYesNo:
    case forms::kChar:
      return f.value[0] == ' ' || f.value[0] == 0;
    case forms::kText:
      for (int i = 0; i < f.length; ++i)
        if (f.value[i] != ' ' && f.value[i] != 0) return false;
      return true;
    case forms::kInt16:
      return forms::get_int16(f.value) == 0;
    default:
      return forms::get_amount(f.value) == 0;
  }
}

bool FormPrinter::page_is_blank() {
  size_t start = at_;
  bool blank = true;
  for (int b; blank && (b = next()) >= 0 && b != 240;) {
    if (b == '/' && at_ < bytes_.size() && bytes_[at_] == '/') break;
    switch (b) {
      case 224:
        blank = false;
        break;
      case 225: case 226: case 243: case 246: case 247: case 252: case 253: {
        int l = next();
        if (l >= 0 && !line_empty(l)) blank = false;
        break;
      }
      default:
        break;
    }
  }
  if (!blank) at_ = start;
  return blank;
}

// The page's drawing goes beneath the values that follow.
void FormPrinter::draw_page() {
  std::string name = page_drawing_name();
  j_.page_drawn = draw_next_page(c_, name);
  if (j_.page_drawn) j_.page_drawing = std::move(name);
}

// Laser mode prints each page over its form image: the page's laser merge file, when it has
// one, is sent before the page's first line.
void FormPrinter::send_laser_image() {
  platform::File f = c_.p.fs.open(page_drawing_name() + ".HP", "rb");
  if (!f) f = c_.p.fs.open("B:" + page_drawing_name() + ".HP", "rb");
  if (!f) return;
  for (int ch; (ch = std::fgetc(f.get())) != EOF;) emit_byte(c_, static_cast<uint8_t>(ch));
}

void FormPrinter::page_start() {
  j_.control_bytes = j_.column = j_.page_lines = 0;
  j_.job_lines = 1;
  j_.page = static_cast<char>(next());
  j_.page_drawn = false;
  j_.page_drawing.clear();
  if (c_.s.report && !j_.underlay)
    c_.s.report(c_.p, {Report::kPage, pauses(c_), j_.page, c_.p.form_table[j_.form].title,
                       c_.p.session.return_file_name, !j_.to_printer});
  if (c_.setting(kBlankPages) != 'Y' && !j_.blank_form && !forms::is_main_form(j_.form) && page_is_blank()) return;
  if (j_.drawn && !j_.underlay) draw_page();
  if (sends_controls())
    for (char ch : c_.s.driver.setup_bytes) emit_byte(c_, static_cast<uint8_t>(ch));
  if (j_.active_section == '2' && !j_.page_drawn)
    for (int i = 0; i < -j_.vertical_adjust; ++i) end_line(c_);
  if ((c_.hp_printer() && j_.form_mode != '3' && j_.form_mode != '4') || on_voucher_page()) {
    send_control_direct(A);
    send_control_direct(K);
  }
  if (j_.form_mode == '3' && sends_controls()) send_laser_image();
}

void FormPrinter::code(int b) {
  auto value = [&](int l) {
    j_.field_text = !without_values() && l >= 0 && l < forms::line_count(c_.p) ? format_field(c_, l) : "";
    put_field_text();
  };
  auto check_mark = [&](bool prints) {
    int l = next();
    next();
    int ch = next();
    if (!prints || without_values() || l < 0 || l >= forms::line_count(c_.p)) return;
    const screen::Field& f = forms::line(c_.p, l);
    if (!f.value || f.value[0] != ch) return;
    j_.field_text = "X";
    put_field_text();
  };
  switch (b) {
    case 220:
      if (!buffered()) emit_byte(c_, 13);
      j_.column = 0;
      break;
    case 221:
      if (j_.active_section == '1') {
        send_line();
      } else if (j_.active_section == '2') {
        if (j_.page_lines++ >= (j_.page_drawn ? 0 : j_.vertical_adjust)) send_line();
        else j_.line.assign(kLineBuffer, ' ');
      } else {
        end_line(c_);
      }
      j_.control_bytes = j_.column = 0;
      break;
    case 223: {
      int n = next();
      if (!buffered()) {
        emit_byte(c_, 13);
        for (int i = 0; i < n - 1; ++i) emit_byte(c_, ' ');
        break;
      }
      int col = n - 1 + j_.control_bytes;
      // A drawn page is laid out as the Laser page it stands for, without the paper's adjustment.
      if (j_.page_drawn)
        col = n - 3;
      else if (j_.form_mode == '3')
        col = (on_voucher_page() ? n - 1 : n - 3) + j_.horizontal_adjust + j_.control_bytes;
      else if (j_.active_section == '2')
        col += j_.horizontal_adjust;
      j_.column = std::max(col, 0);
      break;
    }
    case 225: case 243: case 247:
      value(next());
      break;
    case 246:
      next();
      j_.field_text.clear();
      put_field_text();
      break;
    case 226: case 251:
      check_mark(true);
      break;
    case 250:
      check_mark(false);
      break;
    case 227: case 249: {
      std::string name = read_name();
      // Beneath a Data copy a named item is not resolved: some print what they name.
      j_.field_text = j_.underlay ? "" : named_item(c_, name);
      if (j_.blank_form) j_.field_text.clear();
      put_field_text();
      break;
    }
    case 248: {
      std::string name = read_name();
      if (!j_.underlay) named_item(c_, name);
      j_.field_text.clear();
      put_field_text();
      break;
    }
    case 252: case 253: {
      int l = next();
      j_.field_text.clear();
      if (!without_values() && l >= 0 && l < forms::line_count(c_.p) && forms::line(c_.p, l).value)
        j_.field_text = ratio_text(forms::get_amount(forms::line(c_.p, l).value), b == 252 ? 2 : 4);
      put_field_text();
      break;
    }
    case 228:
      page_start();
      break;
    case 229: send_control(L); break;
    case 230: send_control(M); break;
    case 231: send_control(I); break;
    case 232: send_control(J); break;
    case 233: send_control(E); break;
    case 234: send_control(F); break;
    case 235: send_control(G); break;
    case 236: send_control(A); break;
    case 237: send_control(B); break;
    case 238: case 239: {
      if (j_.blank_form && j_.form_mode != '4') break;
      if (c_.setting(kUnderlineCodes) != 'Y' && j_.active_section != '4') break;
      send_control(b == 238 ? C : D);
      j_.underline = b == 238;
      break;
    }
    case 240:
      if (buffered()) send_line();
      emit_byte(c_, 12);
      j_.control_bytes = j_.page_lines = 0;
      break;
    case 241:
      for (int letter : {A, M, D, F, J, K}) send_control(letter);
      break;
    case 242: {
      int ch = next();
      int n = next();
      for (int i = 0; i <= n; ++i) put_char(static_cast<uint8_t>(ch));
      break;
    }
    case 244: {
      std::string name = read_name();
      if (j_.form_mode != '3' || !sends_controls()) break;
      platform::File f = c_.p.fs.open(name + ".HP", "rb");
      if (!f) f = c_.p.fs.open("B:" + name + ".HP", "rb");
      if (!f) {
        screen::show_message(c_.p, screen::Msg::kPlexidraftNotInstalled);
        break;
      }
      for (int ch; (ch = std::fgetc(f.get())) != EOF;) emit_byte(c_, static_cast<uint8_t>(ch));
      break;
    }
    case 245:
      if (c_.hp_printer()) send_control_direct(K);
      break;
    case 222: case 254:
      emit_byte(c_, static_cast<uint8_t>(b));
      break;
    default:
      break;
  }
}

int FormPrinter::run() {
  for (int b; (b = next()) >= 0;) {
    if (j_.given_up || (c_.p.console.key_ready() && screen::read_input(c_.p) == key::kEsc)) return kStopped;
    if (b == '/') {
      int second = next();
      if (second == '/') {
        j_.active_section = static_cast<char>(next());
        continue;
      }
      if (j_.active_section == j_.section_mode) put_char('/');
      if (second < 0) break;
      b = second;
    }
    if (j_.active_section != j_.section_mode) continue;
    if (b < 127 || (b >= 176 && b <= 219)) {
      put_char(static_cast<uint8_t>(b));
    } else if (b <= 175) {
      j_.field_text = screen::expand_word(static_cast<uint8_t>(b == 175 ? next() : b));
      if (j_.page_drawn) continue;
      if (buffered()) {
        put_field_text();
      } else {
        for (char ch : j_.field_text) emit_byte(c_, static_cast<uint8_t>(ch));
      }
    } else {
      code(b);
    }
  }
  return 1;
}

// Lays out the Draft pages of the form without values, to go beneath the Data pages the copy
// prints next. What the Data pass starts from is left as it was.
int print_captions(PrintContext& c, const std::vector<uint8_t>& bytes, bool printed) {
  Job& j = c.s.job;
  const Job::Position saved = j.position();
  j.underlay = true;
  j.section_mode = '1';
  j.pages.begin_underlay(printed);
  int result = FormPrinter(c, bytes).run();
  j.pages.end_underlay();
  j.underlay = false;
  j.restore(saved);
  return result;
}

// Whether any page of the form has a drawing.
bool has_drawings(PrintContext& c, const std::string& short_name) {
  for (char page = '1'; page <= '9'; ++page)
    if (c.p.fs.open(drawing_name(short_name, page) + ".DRW", "rb")) return true;
  return false;
}

// The form whose print file prints a form: its own, or the form it prints with.
int print_file_form(int form) {
  const int with = forms::form_info(form).print.prints_with;
  return with != 0 ? with : form;
}

}  // namespace

bool draws_pages(const PrintContext& c) { return c.s.job.to_memory && !c.s.preview; }

bool draw_next_page(PrintContext& c, const std::string& name) {
  platform::File f = c.p.fs.open(name + ".DRW", "rb");
  if (!f) return false;
  std::string text;
  for (int ch; (ch = std::fgetc(f.get())) != EOF;) text += static_cast<char>(ch);
  std::optional<PageDrawing> drawing = parse_drawing(text);
  if (!drawing) return false;
  drawing->name = name;
  c.s.job.pages.draw_next_page(std::make_shared<const PageDrawing>(std::move(*drawing)));
  return true;
}

std::string copy_title(PrintContext& c, int a) {
  const int form = c.s.job.blank_form ? a : c.p.forms.copies[a].form;
  std::string title = trim(c.p.form_table[form].title);
  if (c.s.job.blank_form) return title;
  const std::array<char, 20> copy_name = forms::copy_name_from_values(c.p, form, a);
  std::string name(copy_name.data(), copy_name.size());
  name = trim(name.substr(0, name.find('\0')));
  size_t first = name.find_first_not_of(' ');
  return first == std::string::npos ? title : title + " - " + name.substr(first);
}

void set_form_mode_flag(PrintContext& c, int form) {
  c.s.job.form_mode_flag = forms::is_main_form(form) ? 'X' : c.p.form_table[form].section_flag == 'Y' ? 'Y' : 'N';
}

int print_form_copy(PrintContext& c, int a) {
  Job& j = c.s.job;
  j.line.assign(kLineBuffer, ' ');
  j.form = j.blank_form ? a : c.p.forms.copies[a].form;
  if (!forms::load_form(c.p, j.form)) return kStopped;
  if (!j.blank_form) forms::select_copy(c.p, j.form, a);
  char flag = forms::form_info(j.form).print.as_form ? 'N' : j.form_mode_flag;
  j.form_mode = flag == 'X' ? c.setting(kPrintMode) : flag == 'Y' ? '1' : c.setting(kAlternateMode);
  if (flag == 'N' && j.form_mode != '1' && j.form_mode != '2') j.form_mode = '3';
  // A worksheet is the Draft listing, but in Laser mode one that has form images prints over
  // them as every other form does.
  const bool laser_worksheet = flag == 'Y' && c.setting(kAlternateMode) == '3';
  const bool drawings = (laser_worksheet || draws_pages(c)) && has_drawings(c, c.p.form_table[j.form].short_name);
  if (laser_worksheet && drawings) j.form_mode = '3';
  // In a PDF file, whatever the mode, a form with drawings prints its values over them.
  j.drawn = draws_pages(c) && drawings;
  // A page of it without a drawing looks as the mode prints it: a Draft page is its captions and
  // values in black.
  const bool draft_captions = j.drawn && j.form_mode == '1';
  if (j.drawn) j.form_mode = '2';
  j.section_mode = j.form_mode == '3' ? '2' : j.form_mode;
  std::string name = (j.section_mode == '4' ? "GX" : "") +
                     c.p.form_table[print_file_form(j.form)].short_name + ".P94";
  platform::File f = c.p.fs.open(name, "rb");
  if (!f) {
    name = "B:" + name;
    f = c.p.fs.open(name, "rb");
  }
  if (!f) {
    if (c.s.report) c.s.report(c.p, {Report::kMissingFile, false, ' ', name, c.p.session.return_file_name, !j.to_printer});
    screen::show_message(c.p, j.form_mode == '3' ? screen::Msg::kPlexidraftNotInstalled : screen::Msg::kPrintFileNotFound);
    screen::wait_key(c.p);
    screen::read_key(c.p);
    return kStopped;
  }
  std::vector<uint8_t> bytes;
  for (int ch; (ch = std::fgetc(f.get())) != EOF;) bytes.push_back(static_cast<uint8_t>(ch));
  if (j.to_memory && j.section_mode == '2' && print_captions(c, bytes, draft_captions) == kStopped) return kStopped;
  j.pages.begin_copy(copy_title(c, a));
  int result = FormPrinter(c, std::move(bytes)).run();
  j.pages.end_copy();
  j.drawn = j.page_drawn = false;
  j.page_drawing.clear();
  return result;
}

}  // namespace print
