#pragma once
// The settings of this run: the settings file's, then the command line's.
#include <iosfwd>

#include "app/options.h"
#include "replay/replay.h"
#include "states/settings.h"

// Reads the settings file (reporting its bad lines on `errors`), lays the
// command line's settings over it and makes the result the run's settings.
const Settings& start_settings(const Options& options, std::ostream& errors);

// The aim's part of the settings, the part a replay records.
replay::AimSensitivity aim_sensitivity_of(const Settings& settings);

// Puts the settings into effect: volumes, language and the aim of the
// courses started from now on.
void apply_settings(const Settings& settings);

// Key repeat off while a fire key is set. Needs the window.
void apply_key_repeat(const Settings& settings);
