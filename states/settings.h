#pragma once
// The player's own settings: how the aim turns, how figures show their hits,
// how loud the game is, how large its texts are and in which language. With
// every value at its default the game is the one it has always been.
#include <string>
#include <string_view>
#include <vector>

enum class Palette { classic, safe };
enum class Language { ja, en };

struct Settings {
  double sensitivity = 0.2;     // degrees the aim turns per count of the mouse
  double vertical_factor = 1.0;  // the up-and-down turn as a share of the sideways one
  bool invert_vertical = false;
  int mouse_dpi = 800;           // only to show the sensitivity as cm per turn
  Palette palette = Palette::classic;
  bool hits_cue = false;         // marks on each figure telling its hits left
  int music_volume = 100;        // 0 to 100
  int effects_volume = 100;
  int text_scale = 1;            // 1 to 4, or 0 for following the window's size
  Language language = Language::ja;
  char fire_key = 0;             // a key that fires like the left button, or none
};

bool operator==(const Settings& a, const Settings& b);
inline bool operator!=(const Settings& a, const Settings& b) { return !(a == b); }

// The keys, in the order the file and the options page list them.
const std::vector<std::string>& setting_keys();

// Sets one setting from its text. Returns what is allowed when the key is
// unknown or the value does not fit; empty when it was taken.
std::string apply_setting(Settings& settings, std::string_view key, std::string_view value);

// The value of one key as the file writes it.
std::string setting_text(const Settings& settings, std::string_view key);

// One problem found in a settings text: where, and what is allowed.
struct SettingProblem {
  int line = 0;
  std::string message;
};

// Reads `key = value` lines; `#` starts a comment and blank lines are
// skipped. A bad line keeps its setting's value and is reported.
std::vector<SettingProblem> read_settings_text(std::string_view text, Settings& settings);

// The file's text for these settings: every key, with a comment saying what
// it takes.
std::string settings_file_text(const Settings& settings);

// Degrees per count as centimetres of mouse travel for a full turn.
double centimetres_per_turn(const Settings& settings);

// The whole-pixel zoom of the window's texts: the scale set, or with auto the
// least that gives the texts at least the share of the window's smaller side
// they have in the 600x600 window.
int text_zoom(int text_scale, int width, int height);
