#include "screen/screen_context.h"
#include "screen/screen.h"
#include "screen/text_drawing.h"

namespace screen {
namespace {

constexpr int kPromptScreen = 6;

}  // namespace

bool ask_yes_no(ScreenContext& p, const std::string& question) {
  int first = page_item_begin(p.screen.pages, kPromptScreen);
  bool has_placeholder = first < page_item_end(p.screen.pages, kPromptScreen) &&
                         first < static_cast<int>(p.screen.screen_set.items.size());
  int half = static_cast<int>(question.size()) / 2;
  Item saved;
  if (has_placeholder) {
    Item& placeholder = p.screen.screen_set.items[first];
    saved = placeholder;
    placeholder.text = question;
    placeholder.col = static_cast<uint8_t>(40 - half);
  }
  draw_box(p, 9, 38 - half, 13, 42 + half);
  clear_keys(p);
  set_key(p, 9, kLabelYes);
  set_key(p, 10, kLabelNo);
  draw_key_bar(p);
  set_attribute(p, p.screen.attr.window);
  draw_screen(p, kPromptScreen);
  if (has_placeholder) p.screen.screen_set.items[first] = saved;

  p.screen.remembered_choice = 0;
  int r = run_menu_selection(p, kPromptScreen, true);
  switch (r) {
    case 'Y':
    case 'y':
    case key::kF9:
      return true;
    case 'N':
    case 'n':
    case key::kF10:
    case key::kEsc:
      return false;
    default:
      p.console.bell();
      return false;
  }
}

}  // namespace screen
