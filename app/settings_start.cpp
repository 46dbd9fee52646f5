#include "app/settings_start.h"

#include <ostream>

#include "states/settings_file.h"

const Settings& start_settings(const Options& options, std::ostream& errors) {
  Settings settings = load_settings(settings_file_path(), errors);
  // Each was checked when the command line was read.
  for (const auto& [key, value] : options.settings) apply_setting(settings, key, value);
  set_current_settings(settings);
  return current_settings();
}

replay::AimSensitivity aim_sensitivity_of(const Settings& settings) {
  replay::AimSensitivity aim;
  aim.degrees_per_count = settings.sensitivity;
  aim.vertical_factor = settings.vertical_factor;
  aim.invert_vertical = settings.invert_vertical;
  return aim;
}
