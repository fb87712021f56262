// Drawing the texts of a screen or form page: display classes, the "@" box, repeated characters
// and dictionary words.
#pragma once

#include "screen/definitions.h"

namespace screen {

struct ScreenContext;

// Draws the text items of global page `page` of `set`. On a first page the version label goes
// to (1, 1) after row 1, columns 20 to 65 are cleared.
void draw_items(ScreenContext& p, const DefinitionSet& set, int page, bool first_page);

// The texts of screen s of the loaded screen set.
void draw_screen(ScreenContext& p, int s);

}  // namespace screen
