#include "screen/text_drawing.h"

#include "screen/text_words.h"
#include "screen/screen_context.h"
#include "screen/screen.h"

namespace screen {
namespace {

// The screen whose menu choices are drawn without a highlighted hot letter.
constexpr int kPlainChoicePage = 17;

uint8_t class_attribute(const ScreenContext& p, int display_class) {
  switch (display_class) {
    case 1: return p.screen.attr.title;
    case 2: return p.screen.attr.window;
    case 3: return p.screen.attr.bright;
    default: return p.screen.attr.screen;
  }
}

int two_digits(const std::string& t, size_t at) {
  if (at + 1 >= t.size()) return 0;
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  return digit(t[at]) * 10 + digit(t[at + 1]);
}

}  // namespace

void draw_items(ScreenContext& p, const DefinitionSet& set, int page, bool first_page) {
  int begin = page_item_begin(p.screen.pages, page), end = page_item_end(p.screen.pages, page);
  if (begin >= end) return;
  if (first_page) {
    set_attribute(p, p.screen.attr.msgline);
    clear_region(p, 0, 1, 20, 1, 65);
    set_attribute(p, p.screen.attr.title);
    put_text(p, 1, 1, p.screen.version_label);
  }
  for (int i = begin; i < end && i < static_cast<int>(set.items.size()); ++i) {
    const Item& item = set.items[i];
    int row = item.row(), col = item.col;
    set_attribute(p, class_attribute(p, item.display_class()));
    const std::string& t = item.text;
    for (size_t k = 0; k < t.size();) {
      uint8_t b = static_cast<uint8_t>(t[k]);
      if (b == '@' && i == begin) {
        uint8_t attr = p.screen.current;
        draw_box(p, two_digits(t, k + 1), two_digits(t, k + 4), two_digits(t, k + 7),
                 two_digits(t, k + 10));
        set_attribute(p, attr);
        k += 13;
      } else if (b == 0xF2 && k + 2 < t.size()) {
        int n = static_cast<uint8_t>(t[k + 1]);
        put_char_run(p, row, col, static_cast<uint8_t>(t[k + 2]), n);
        col += n;
        k += 3;
      } else if (b >= screen::kFirstWordByte && b <= screen::kWordPrefix) {
        uint8_t code = b;
        if (b == screen::kWordPrefix) {
          code = k + 1 < t.size() ? static_cast<uint8_t>(t[k + 1]) : 0;
          ++k;
        }
        ++k;
        std::string word = screen::expand_word(code);
        put_text(p, row, col, word);
        col += static_cast<int>(word.size());
      } else {
        if (k == 0 && item.is_choice() && page != kPlainChoicePage) {
          set_attribute(p, p.screen.attr.bright);
          put_char(p, row, col, b);
          set_attribute(p, p.screen.attr.window);
        } else {
          put_char(p, row, col, b);
        }
        ++col;
        ++k;
      }
    }
  }
}

void draw_screen(ScreenContext& p, int s) { draw_items(p, p.screen.screen_set, s, s == 1); }

}  // namespace screen
