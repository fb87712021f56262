// One form's section of the form definition file, read and checked against what the program
// relies on before anything indexes it. Used when a form is loaded and, for every section, when
// the program starts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "screen/definitions.h"

namespace forms {

// Reads the section in data[0..size) with its pages from global page page_base (see
// read_definition_records) and checks its lines: at least one, the last page holding a line;
// exactly the lines of the form's fixed layout when it has one, else lines that fit the form's
// record; supporting form numbers that name a supporting form. Returns false, leaving set and
// pages as they were, when the section is broken.
bool read_section(int form, const uint8_t* data, size_t size, int page_base, screen::DefinitionSet& set,
                  screen::PageTables& pages);

}  // namespace forms
