// export and import: one return file as JSON on the standard output, and a return file built
// from such JSON.
#pragma once

#include <string>

#include "cli/batch.h"
#include "cli/worker.h"

namespace cli {

// The exit status: 0 when done, 1 when the file could not be read.
int export_return(const Setup& setup, const std::string& file, Streams& streams);
// Builds NAME.CA4 from the JSON when every part of it is right, saving it as the program saves;
// nothing is written otherwise. The exit status: 0 when saved, 1 when not.
int import_return(const Setup& setup, const std::string& json_file, const std::string& name, bool replace,
                  Streams& streams);

}  // namespace cli
