// Drawing the texts of a screen or form page: display classes, the "@" box, repeated characters
// and dictionary words.
#pragma once

#include "screen/definitions.h"

struct Program;

namespace screen {

// Draws the text items of global page `page` of `set`. On a first page the version label goes
// to (1, 1) after row 1, columns 20 to 65 are cleared.
void draw_items(Program& p, const DefinitionSet& set, int page, bool first_page);

// The texts of screen s of the loaded screen set.
void draw_screen(Program& p, int s);

}  // namespace screen
