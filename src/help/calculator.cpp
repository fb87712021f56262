#include "help/calculator.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/calc_context.h"
#include "forms/formhdlr.h"
#include "platform/keys.h"
#include "screen/key_map.h"
#include "screen/screen.h"

namespace help {
namespace {

constexpr int kScreen = 7;
constexpr int kTop = 8, kLeft = 27, kBottom = 20, kRight = 51;

enum class Action { kTotal, kOperator, kClear, kClearEntry, kAddToMemory, kClearMemory, kMemoryMinus, kRecallMemory,
                    kSave, kLeave };
using screen::KeyBinding;
constexpr KeyBinding<Action> kKeys[] = {
    {.key = key::kEnter, .other_key = '=', .action = Action::kTotal},
    {.key = '+', .action = Action::kOperator},
    {.key = '-', .action = Action::kOperator},
    {.key = '*', .action = Action::kOperator},
    {.key = '/', .action = Action::kOperator},
    {.key = 'C', .other_key = 'c', .action = Action::kClear},
    {.key = 'E', .other_key = 'e', .action = Action::kClearEntry},
    {.key = 'M', .other_key = 'm', .action = Action::kAddToMemory},
    {.key = key::kF4, .label = screen::kLabelClearMemory, .action = Action::kClearMemory},
    {.key = key::kF5, .label = screen::kLabelMemoryMinus, .action = Action::kMemoryMinus},
    {.key = key::kF6, .label = screen::kLabelRecallMemory, .action = Action::kRecallMemory},
    {.key = key::kF9, .label = screen::kLabelSaveResult, .action = Action::kSave},
    {.key = key::kF10, .other_key = key::kEsc, .label = screen::kLabelNoSave, .action = Action::kLeave},
};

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
      const KeyBinding<Action>* pressed = screen::find_key(kKeys, k);
      if (!pressed) continue;
      switch (pressed->action) {
        case Action::kTotal:
          apply();
          op_[0] = '+';
          break;
        case Action::kOperator:
          apply();
          op_[0] = static_cast<char>(k);
          break;
        case Action::kClear:
          memory_ = accumulator_ = 0;
          clear_entry();
          break;
        case Action::kClearEntry:
          clear_entry();
          break;
        case Action::kAddToMemory:
          memory_ += accumulator_;
          accumulator_ = 0;
          break;
        case Action::kClearMemory:
          memory_ = 0;
          break;
        case Action::kMemoryMinus:
          memory_ -= accumulator_;
          accumulator_ = 0;
          break;
        case Action::kRecallMemory:
          show_in_entry(memory_, true);
          break;
        case Action::kSave:
          unbind();
          return result_;
        case Action::kLeave:
          unbind();
          return std::nullopt;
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
    screen::set_keys(p_, kKeys);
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
