// The program's settings read from and written to "CA94.OPT", their defaults and the colours.
#pragma once

#include <array>
#include <string>

#include "forms/options.h"

struct Program;

namespace frame {

constexpr std::array<int, 10> kMonoColours{0, 7, 15, 7, 7, 15, 0, 7, 15, 15};
constexpr std::array<int, 10> kColourColours{1, 7, 15, 7, 11, 11, 3, 0, 15, 15};

// Reads "CA94.OPT"; false when it cannot be opened (the options are then left alone).
bool read_options(Program& p);
// Reads an options file in the "CA94.OPT" format into o.
bool read_options_file(Program& p, const std::string& dos_path, forms::Options& o);
// Writes "CA94.OPT"; false when it cannot be written.
bool write_options(Program& p);
// The text of an options file: one line per option, each ended by CR LF.
std::string format_options(const forms::Options& o);
// Temp file kept open unless the temp path shares a small (2 MB or less) drive with the data.
void set_temp_storage_mode(Program& p);

// Every option to its default (paths by the drive rules), then the message kOptionsDefaulted.
void set_defaults(Program& p);
// The attribute roles from the ten colour codes.
void derive_attributes(Program& p);
// The text colour of the first pair that cannot be read (text and background equal or out of
// range), as an index into the colour codes; -1 when every pair can be read.
int unreadable_colour(const std::array<int, 10>& colours);
// Replaces colours that cannot be read by the default set.
void check_colours(Program& p);

}  // namespace frame
