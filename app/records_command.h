#pragma once
// --records: the results log's table on the terminal, no window.
#include <ostream>
#include <string>

// Prints the table of the log at `path` in the terminal's encoding; 0.
int print_records(const std::string& path, std::ostream& out);
