#pragma once
// The player's library on the command line, no window: --records and
// --review FILE [--csv].
#include <ostream>
#include <string>

// Prints the table of the log at `path` in the terminal's encoding; 0.
int print_records(const std::string& path, std::ostream& out);

// Prints the review of the replay typed on the command line, its summary or
// with `csv` one row per shot; 0, or 3 with one line on err when the file
// cannot be read or reviewed.
int review_command(const std::string& file, bool csv, std::ostream& out, std::ostream& err);
