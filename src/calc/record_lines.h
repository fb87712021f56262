// Lines of a form's record by line index, as the computations read and write them: amounts,
// counts, one-character boxes and answers, and blank-filled texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "calc/arithmetic.h"
#include "forms/formhdlr.h"
#include "forms/layouts.h"
#include "forms/registry.h"
#include "calc/calc_context.h"

namespace calc {

// How a computation reads the overflow mark: as an amount beyond every line, so that whatever
// is computed from an overflowed line overflows as well instead of passing for a number.
inline constexpr Amount kOverflowedReading = Amount{1} << 40;

// The amount a line or the cross-form results hold, as a computation reads it.
inline Amount amount_of(Money held) { return held == forms::kOverflowedAmount ? kOverflowedReading : held; }

// An amount brought back to 32 bits for the cross-form results: the overflow mark, reported to
// the recalculation, when it does not fit.
Money held_amount(CalcContext& p, Amount v);

class Lines {
 public:
  // The lines of the return's main form, wherever its definitions are: the main-form record is
  // resident and laid out by the form's fixed binding.
  static Lines main_form(CalcContext& p) {
    int form = p.forms.copies[0].form;
    return Lines(p, form, forms::fixed_binding(form), p.forms.main_record.data());
  }
  // The lines of the form whose copy is loaded now, at the places its definitions bound.
  static Lines loaded(CalcContext& p) { return Lines(p, p.forms.current_form, {}, nullptr); }

  int form() const { return form_; }

  Amount amount(int i) const { return amount_of(forms::get_amount(place(i))); }
  // A result that does not fit the line, in 32 bits or in the width of its picture, is
  // reported to the recalculation; one beyond 32 bits is stored as the overflow mark.
  void set_amount(int i, Amount v);
  int16_t count(int i) const { return forms::get_int16(place(i)); }
  void set_count(int i, int16_t v) { forms::set_int16(place(i), v); }
  char ch(int i) const { return static_cast<char>(*place(i)); }
  void set_ch(int i, char c) { *place(i) = static_cast<uint8_t>(c); }
  void set_box(int i, bool ticked) { set_ch(i, ticked ? 'X' : ' '); }

  int width(int i) const {
    return binding_.empty() ? p_.forms.current_set->fields[i].length : binding_[i].width;
  }
  char type(int i) const {
    return binding_.empty() ? forms::type_letter(p_.forms.current_set->fields[i].value_type()) : binding_[i].type;
  }
  std::string text(int i) const {
    const char* t = reinterpret_cast<const char*>(place(i));
    return std::string(t, static_cast<size_t>(width(i)));
  }
  // The text cut or blank-filled to the line's width, with its zero byte.
  void set_text(int i, std::string_view s) {
    uint8_t* t = place(i);
    int w = width(i);
    for (int k = 0; k < w; ++k) t[k] = static_cast<uint8_t>(k < static_cast<int>(s.size()) ? s[k] : ' ');
    t[w] = 0;
  }
  // True when the first n characters are blanks (or the zero bytes of a never-filled field).
  bool blank(int i, int n) const {
    const uint8_t* t = place(i);
    return std::all_of(t, t + n, [](uint8_t c) { return c == ' ' || c == 0; });
  }

  // A guarded line is the user's or an attached copy's: computations leave it alone.
  bool guarded(int i) const { return p_.forms.line_flags[form_][i] != 0; }

  uint8_t* place(int i) const {
    return binding_.empty() ? p_.forms.current_set->fields[i].value : record_ + binding_[i].offset;
  }

 private:
  Lines(CalcContext& p, int form, std::span<const forms::LineBinding> binding, uint8_t* record)
      : p_(p), form_(form), binding_(binding), record_(record) {}

  CalcContext& p_;
  int form_;
  std::span<const forms::LineBinding> binding_;
  uint8_t* record_;
};

// Blanks a text line that holds the "See Statement" (or "See Stmt") marker, before the
// computation decides again whether the line shows it.
void clear_statement_marker(Lines& f, int line);

// The lines that code reads on whichever main form the return has.
inline const forms::MainFormLines& main_form_lines(const CalcContext& p) {
  return *forms::form_info(p.forms.copies[0].form).main_lines;
}

}  // namespace calc
