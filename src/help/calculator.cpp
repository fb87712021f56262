#include "help/calculator.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/calc_context.h"
#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "screen/screen.h"

namespace help {
namespace {

constexpr int kScreen = 7;
// Key-bar labels.
constexpr int kLabelClearMemory = 14, kLabelMemoryMinus = 17, kLabelRecallMemory = 18, kLabelSave = 19,
              kLabelNoSave = 20;
constexpr int kTop = 8, kLeft = 27, kBottom = 20, kRight = 51;
constexpr const char* kOperatorKeys = "+-*/";

bool starts_with_amount(int value_type) {
  return value_type == forms::kMoney || value_type == forms::kDollars || value_type == forms::kMoneyZ;
}

// The entry's text as a number of dollars: blanks, a sign, digits and a decimal point; reading
// stops at anything else.
double dollars_of(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  double sign = 1;
  if (text[i] == '-' || text[i] == '+') sign = text[i++] == '-' ? -1 : 1;
  double x = 0, scale = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (c >= '0' && c <= '9') {
      if (scale == 0) {
        x = x * 10 + (c - '0');
      } else {
        scale /= 10;
        x += (c - '0') * scale;
      }
    } else {
      break;
    }
  }
  return sign * x;
}

class Calculator {
 public:
  Calculator(calc::CalcContext& p, int32_t start, bool shows_start) : p_(p), result_(start) {
    const auto& fields = p_.screen.screen_set.fields;
    begin_ = forms::page_first_line(p_, 0, kScreen);
    int width = fields[static_cast<size_t>(begin_) + 2].length;
    entry_.assign(static_cast<size_t>(width) + 1, ' ');
    entry_.back() = 0;
    op_ = {'+', 0};
    if (shows_start) show_in_entry(start, false);
  }

  // Runs until F9 (the result, to be saved) or Esc and F10 (nothing).
  std::optional<int32_t> run() {
    bind();
    for (;;) {
      draw();
      int k = forms::screen_entry(p_, kScreen, 0);
      switch (k) {
        case key::kEnter:
        case '=':
          apply();
          op_[0] = '+';
          break;
        case 'C':
        case 'c':
          memory_ = accumulator_ = 0;
          clear_entry();
          break;
        case 'E':
        case 'e':
          clear_entry();
          break;
        case 'M':
        case 'm':
          memory_ += accumulator_;
          accumulator_ = 0;
          break;
        case key::kF4:
          memory_ = 0;
          break;
        case key::kF5:
          memory_ -= accumulator_;
          accumulator_ = 0;
          break;
        case key::kF6:
          show_in_entry(memory_, true);
          break;
        case key::kF9:
          unbind();
          return result_;
        case key::kEsc:
        case key::kF10:
          unbind();
          return std::nullopt;
        default:
          if (k > 0 && k < 128 && std::string_view(kOperatorKeys).find(static_cast<char>(k)) != std::string_view::npos) {
            apply();
            op_[0] = static_cast<char>(k);
          }
          break;
      }
    }
  }

 private:
  std::string entry_text() const { return std::string(entry_.begin(), entry_.end() - 1); }
  void clear_entry() { std::fill(entry_.begin(), entry_.end() - 1, ' '); }

  void show_in_entry(int32_t amount, bool zero_as_0_00) {
    std::string t = forms::money_picture(amount, static_cast<int>(entry_.size()) - 1, zero_as_0_00);
    std::copy(t.begin(), t.end(), entry_.begin());
  }

  // Carries out the pending operator on the entry, in floating point, and clears the entry. A
  // total outside the limits is refused and the one before stays.
  void apply() {
    double x = dollars_of(entry_text()) * 100.0;
    double a = accumulator_;
    switch (op_[0]) {
      case '+': a = accumulator_ + x; break;
      case '-': a = accumulator_ - x; break;
      case '*': a = accumulator_ * (x * 0.01); break;
      default:
        if (x != 0) a = accumulator_ / (x * 0.01);
        break;
    }
    if (a > kCalculatorHighest || a < kCalculatorLowest) {
      screen::show_message(p_, screen::Msg::kCalculatorOverflow);
    } else {
      accumulator_ = static_cast<int32_t>(a > 0 ? a + 0.5 : a - 0.5);
      result_ = accumulator_;
    }
    clear_entry();
  }

  void bind() {
    auto& fields = p_.screen.screen_set.fields;
    fields[static_cast<size_t>(begin_)].value = reinterpret_cast<uint8_t*>(&memory_);
    fields[static_cast<size_t>(begin_) + 1].value = reinterpret_cast<uint8_t*>(&accumulator_);
    fields[static_cast<size_t>(begin_) + 2].value = entry_.data();
    fields[static_cast<size_t>(begin_) + 3].value = op_.data();
  }

  void unbind() {
    auto& fields = p_.screen.screen_set.fields;
    for (int i = 0; i < 4; ++i) fields[static_cast<size_t>(begin_ + i)].value = nullptr;
  }

  void draw() {
    screen::clear_keys(p_);
    screen::set_key(p_, 4, kLabelClearMemory);
    screen::set_key(p_, 5, kLabelMemoryMinus);
    screen::set_key(p_, 6, kLabelRecallMemory);
    screen::set_key(p_, 9, kLabelSave);
    screen::set_key(p_, 10, kLabelNoSave);
    for (int k : {int{key::kEsc}, int{'+'}, int{'-'}, int{'*'}, int{'='}, int{'/'}, int{key::kEnter}, int{'C'},
                  int{'c'}, int{'E'}, int{'e'}, int{'M'}, int{'m'}})
      screen::add_active_key(p_, k);
    screen::draw_key_bar(p_);
    screen::set_attribute(p_, p_.screen.attr.window);
    screen::clear_region(p_, 0, kTop, kLeft, kBottom, kRight);
    forms::select_tables(p_, 0);
    forms::draw_page(p_, 0, kScreen, true);
  }

  calc::CalcContext& p_;
  int begin_ = 0;
  // The fields' places: amounts as the engine stores them, texts ended by a 0 byte.
  int32_t memory_ = 0;
  int32_t accumulator_ = 0;
  int32_t result_ = 0;
  std::vector<uint8_t> entry_;
  std::array<uint8_t, 2> op_{};
};

}  // namespace

std::optional<int32_t> calculator(calc::CalcContext& p, int line_index) {
  const screen::Field& line = p.forms.current_set->fields[static_cast<size_t>(line_index)];
  bool amount = starts_with_amount(line.value_type()) && line.value != nullptr &&
                forms::get_amount(line.value) != forms::kOverflowedAmount;
  int32_t start = amount ? forms::get_amount(line.value) : 0;
  // Typing in the entry is no change to the return; storing the result is, and the caller
  // does that.
  const bool saved = p.session.saved;
  const char rounding = p.options.settings[forms::kRounding];
  p.options.settings[forms::kRounding] = 'N';
  std::optional<int32_t> result;
  if (forms::page_end_line(p, 0, kScreen) - forms::page_first_line(p, 0, kScreen) == 4)
    result = Calculator(p, start, amount).run();
  p.options.settings[forms::kRounding] = rounding;
  p.session.saved = saved;
  if (result) result = static_cast<int32_t>(calc::round_dollars(*result, rounding));
  return result;
}

}  // namespace help
