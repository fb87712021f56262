// The federal-return import ("Prime", F3): fills the state return in memory from the federal
// return file that the federal companion program wrote.
#pragma once

#include <string>

#include "returns/returns_context.h"
#include "screen/outcome.h"

namespace import {

// Lets the user choose a federal return (.R94) in the federal data path and imports it;
// cancelled when the user left the list without one.
screen::Result prime_return(returns::ReturnsContext& p);

// Imports the federal return file at the path into the return in memory, then recalculates it
// and makes the form and copy that were current current again (the main form when that copy is
// gone). A file that cannot be opened or is damaged changes nothing and fails with its message.
screen::Result import_federal_file(returns::ReturnsContext& p, const std::string& path);

}  // namespace import
