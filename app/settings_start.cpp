/*
 * Builds the run's settings from the settings file, then the command line's pairs in order, and
 * puts them into effect: volumes, language and console translation, the play scene's aim and the
 * text scale. Key repeat is set apart, once the window is open.
 */
#include "app/settings_start.h"

#include <ostream>

#include <GL/freeglut.h>

#include "app/english_console.h"
#include "app/scenes.h"
#include "app/sniper_gamesystem.h"
#include "platform/console.h"
#include "play/play_state.h"
#include "sound/volume.h"
#include "states/settings_file.h"
#include "text/translation.h"

const Settings& start_settings(const Options& options, std::ostream& errors) {
  Settings settings = load_settings(settings_file_path(), errors);
  // Each was checked when the command line was read.
  for (const auto& [key, value] : options.settings) apply_setting(settings, key, value);
  set_current_settings(settings);
  // The reference is to the stored settings, not the local copy, which ends with the function.
  return current_settings();
}

replay::AimSensitivity aim_sensitivity_of(const Settings& settings) {
  replay::AimSensitivity aim;
  aim.degrees_per_count = settings.sensitivity;
  aim.vertical_factor = settings.vertical_factor;
  aim.invert_vertical = settings.invert_vertical;
  return aim;
}

void apply_settings(const Settings& settings) {
  sound::set_volumes(settings.music_volume, settings.effects_volume);
  qon::set_english(settings.language == Language::en);
  platform::set_console_translation(qon::english() ? english_console_line : nullptr);
  play_scene().aim_sensitivity = aim_sensitivity_of(settings);
  sys.kanji.scale = text_zoom(settings.text_scale, sys.width, sys.height);
}

void apply_key_repeat(const Settings& settings) {
  // A held fire key fires once, as a held button does.
  glutIgnoreKeyRepeat(settings.fire_key != 0 ? 1 : 0);
}
