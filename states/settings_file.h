#pragma once
// Where the settings are kept, and the settings of this run.
#include <iosfwd>
#include <string>

#include "states/settings.h"

// $XDG_CONFIG_HOME/quorrelstead/settings.conf, or ~/.config/... when that is
// not set; empty when neither place is known.
std::string settings_file_path();

// The file's settings over the defaults. Each bad line is reported on
// `errors` as "path:line: what is allowed"; a missing or unreadable file
// gives the defaults and no report.
Settings load_settings(const std::string& path, std::ostream& errors);

// Writes the file whole, or leaves the old one; makes its folder as needed.
bool save_settings(const std::string& path, const Settings& settings);

// The settings in force for this run, defaults until set.
const Settings& current_settings();
void set_current_settings(const Settings& settings);
