/*
 * Reads, checks and writes the settings as key = value text. apply_setting checks one value and
 * either stores it or returns the allowed form. read_settings_text runs it over each line and
 * gathers numbered problems. setting_text and settings_file_text print values so that reading the
 * file back yields equal settings. centimetres_per_turn and text_zoom derive figures from the
 * settings.
 */
#include "states/settings.h"

#include <cctype>
#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// The ranges a file may hold; a value outside them leaves the field as it was.
constexpr double kLeastSensitivity = 0.001;
constexpr double kMostSensitivity = 10.0;
constexpr double kLeastVerticalFactor = 0.1;
constexpr double kMostVerticalFactor = 10.0;
constexpr int kLeastDpi = 50;
constexpr int kMostDpi = 50000;
constexpr double kCentimetresPerInch = 2.54;

// Strips spaces, tabs and carriage returns, so files with CRLF line ends read the same; an
// all-blank text gives an empty view.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Accepts text of at most 32 characters, and only when strtod consumes all of it without a range
// error and the result is finite.
bool read_number(std::string_view text, double& out) {
  if (text.empty() || text.size() > 32) return false;
  const std::string s(text);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno != 0 || !std::isfinite(v)) return false;
  // Hexadecimal and exponent forms are no setting a player writes.
  if (s.find_first_of("xXpPnN") != std::string::npos) return false;
  out = v;
  return true;
}

// Only plain digits, with no sign or spaces; six at most keeps the value below a million, inside
// int.
bool read_whole(std::string_view text, int& out) {
  if (text.empty() || text.size() > 6) return false;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

// Only the exact lower-case words on and off count.
bool read_switch(std::string_view text, bool& out) {
  if (text == "on") {
    out = true;
  } else if (text == "off") {
    out = false;
  } else {
    return false;
  }
  return true;
}

// Default stream formatting prints 0.001 and 10 as they are written.
std::string real_range(double low, double high) {
  std::ostringstream s;
  s << "a number from " << low << " to " << high;
  return s.str();
}

// Keys the game already acts on while a course runs or ends: they cannot fire.
bool key_taken(char k) { return k == 'q' || k == 'y' || k == 'n' || k == 'm'; }

// The shortest text that reads back as the very same number.
std::string number_text(double value) {
  // Tries 6 to 17 significant digits and keeps the first that reads back equal: 0.1 stops at 6,
  // while 0.1 + 0.2 needs 17. Seventeen always suffices for a double.
  std::string text;
  for (int digits = 6; digits <= 17; ++digits) {
    std::ostringstream s;
    s.precision(digits);
    s << value;
    text = s.str();
    if (std::strtod(text.c_str(), nullptr) == value) break;
  }
  return text;
}

// The spellings apply_setting reads back for fire_key.
std::string key_name(char k) {
  if (k == 0) return "none";
  if (k == ' ') return "space";
  return std::string(1, k);
}

const char* const kFireKeyRule = "none, space, or one letter or digit other than q, y, n and m";

}  // namespace

// Doubles compare exactly; number_text's round trip keeps saved and reloaded values equal.
bool operator==(const Settings& a, const Settings& b) {
  return a.sensitivity == b.sensitivity && a.vertical_factor == b.vertical_factor &&
         a.invert_vertical == b.invert_vertical && a.mouse_dpi == b.mouse_dpi && a.palette == b.palette &&
         a.hits_cue == b.hits_cue && a.music_volume == b.music_volume && a.effects_volume == b.effects_volume &&
         a.text_scale == b.text_scale && a.language == b.language && a.fire_key == b.fire_key;
}

// This order sets the file's order and the options page's rows; the page's labels and the file
// comments follow it by index.
const std::vector<std::string>& setting_keys() {
  static const std::vector<std::string> keys = {
      "sensitivity", "vertical_factor", "invert_vertical", "mouse_dpi",  "palette",  "hits_cue",
      "music_volume", "effects_volume", "text_scale",      "language",   "fire_key"};
  return keys;
}

// Returns an empty string when the value is stored. Otherwise the field is untouched and the text
// names what the key takes. The unknown-key message starts with the words read_settings_text looks
// for.
std::string apply_setting(Settings& settings, std::string_view key, std::string_view value) {
  double real = 0;
  int whole = 0;
  bool on = false;
  if (key == "sensitivity") {
    if (!read_number(value, real) || real < kLeastSensitivity || real > kMostSensitivity) {
      return real_range(kLeastSensitivity, kMostSensitivity) + " (degrees per count)";
    }
    settings.sensitivity = real;
  } else if (key == "vertical_factor") {
    if (!read_number(value, real) || real < kLeastVerticalFactor || real > kMostVerticalFactor) {
      return real_range(kLeastVerticalFactor, kMostVerticalFactor);
    }
    settings.vertical_factor = real;
  } else if (key == "invert_vertical" || key == "hits_cue") {
    // Both switches share the check; the key picks the field written.
    if (!read_switch(value, on)) return "on or off";
    (key == "hits_cue" ? settings.hits_cue : settings.invert_vertical) = on;
  } else if (key == "mouse_dpi") {
    if (!read_whole(value, whole) || whole < kLeastDpi || whole > kMostDpi) {
      return "a whole number from " + std::to_string(kLeastDpi) + " to " + std::to_string(kMostDpi);
    }
    settings.mouse_dpi = whole;
  } else if (key == "palette") {
    if (value == "classic") {
      settings.palette = Palette::classic;
    } else if (value == "safe") {
      settings.palette = Palette::safe;
    } else {
      return "classic or safe";
    }
  } else if (key == "music_volume" || key == "effects_volume") {
    // read_whole takes no sign, so 0 is the floor without a check.
    if (!read_whole(value, whole) || whole > 100) return "a whole number from 0 to 100";
    (key == "music_volume" ? settings.music_volume : settings.effects_volume) = whole;
  } else if (key == "text_scale") {
    if (value == "auto") {
      settings.text_scale = 0;
    } else if (read_whole(value, whole) && whole >= 1 && whole <= 4) {
      settings.text_scale = whole;
    } else {
      return "1, 2, 3, 4 or auto";
    }
  } else if (key == "language") {
    if (value == "ja") {
      settings.language = Language::ja;
    } else if (value == "en") {
      settings.language = Language::en;
    } else {
      return "ja or en";
    }
  } else if (key == "fire_key") {
    char k = 0;
    if (value == "none") {
      k = 0;
    } else if (value == "space") {
      k = ' ';
    } else if (value.size() == 1 && std::isalnum(static_cast<unsigned char>(value[0]))) {
      k = static_cast<char>(std::tolower(static_cast<unsigned char>(value[0])));
      if (key_taken(k)) return kFireKeyRule;
    } else {
      return kFireKeyRule;
    }
    settings.fire_key = k;
  } else {
    std::string known;
    // Lists the keys comma-separated, in setting_keys order.
    for (const std::string& k : setting_keys()) known += (known.empty() ? "" : ", ") + k;
    return "unknown setting; the settings are " + known;
  }
  return "";
}

std::string setting_text(const Settings& settings, std::string_view key) {
  std::ostringstream s;
  if (key == "sensitivity") {
    s << number_text(settings.sensitivity);
  } else if (key == "vertical_factor") {
    s << number_text(settings.vertical_factor);
  } else if (key == "invert_vertical") {
    s << (settings.invert_vertical ? "on" : "off");
  } else if (key == "mouse_dpi") {
    s << settings.mouse_dpi;
  } else if (key == "palette") {
    s << (settings.palette == Palette::safe ? "safe" : "classic");
  } else if (key == "hits_cue") {
    s << (settings.hits_cue ? "on" : "off");
  } else if (key == "music_volume") {
    s << settings.music_volume;
  } else if (key == "effects_volume") {
    s << settings.effects_volume;
  } else if (key == "text_scale") {
    if (settings.text_scale == 0) {
      s << "auto";
    } else {
      s << settings.text_scale;
    }
  } else if (key == "language") {
    s << (settings.language == Language::en ? "en" : "ja");
  } else if (key == "fire_key") {
    s << key_name(settings.fire_key);
  }
  return s.str();
}

// Line numbers count from 1 and include blank and comment lines. A bad line leaves the earlier
// value, and a later line for the same key overrides an earlier one. For example, mouse_dpi = 40
// yields the problem "mouse_dpi takes a whole number from 50 to 50000".
std::vector<SettingProblem> read_settings_text(std::string_view text, Settings& settings) {
  std::vector<SettingProblem> problems;
  int line_number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line is read even without a final newline.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_number;
    const auto hash = line.find('#');
    // Everything from # on is dropped before trimming, so a value cannot hold #.
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    line = trimmed(line);
    if (line.empty()) continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
      problems.push_back({line_number, "expected key = value"});
      continue;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    const std::string allowed = apply_setting(settings, key, value);
    if (!allowed.empty()) {
      // A prefix test: rfind from position 0 matches only at the start.
      const bool known = allowed.rfind("unknown setting", 0) != 0;
      // An unknown key reads as "'speed' is an unknown setting; the settings are" followed by the
      // list.
      problems.push_back(
          {line_number, known ? std::string(key) + " takes " + allowed : "'" + std::string(key) + "' is an " + allowed});
    }
  }
  return problems;
}

std::string settings_file_text(const Settings& settings) {
  // One comment per key, in setting_keys order.
  static const char* const comments[] = {
      "degrees the aim turns per count of the mouse, 0.001 to 10",
      "up-and-down turn as a share of the sideways turn, 0.1 to 10",
      "on turns the aim up when the mouse moves down",
      "the mouse's counts per inch, to show the sensitivity as cm per turn",
      "colours of hits left: classic (red, blue, green) or safe",
      "on marks each figure with one band per hit left",
      "0 to 100",
      "0 to 100",
      "1 to 4, or auto to follow the window's size",
      "ja or en",
      "a key that fires like the left button: none, space, or a letter or digit but q, y, n and m",
  };
  std::string out = "# Quorrelstead settings: key = value; a line from # on is a comment.\n";
  const auto& keys = setting_keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A blank line and a comment go before each key.
    out += "\n# " + std::string(comments[i]) + "\n";
    out += keys[i] + " = " + setting_text(settings, keys[i]) + "\n";
  }
  return out;
}

// 360 / sensitivity counts make a turn, and dividing by dpi gives inches. For 0.02 and 800 that is
// 18000 counts, 22.5 inches and 57.15 cm.
double centimetres_per_turn(const Settings& settings) {
  return 360.0 / settings.sensitivity / settings.mouse_dpi * kCentimetresPerInch;
}

// An explicit scale wins. Auto rounds the smaller side up to multiples of 600 and holds the result
// to 1 to 4: 1920 by 1080 gives (1080 + 599) / 600 = 2, and a zero-size window gives 1.
int text_zoom(int text_scale, int width, int height) {
  if (text_scale > 0) return text_scale;
  constexpr int kClassicSide = 600;
  const int side = std::max(1, std::min(width, height));
  return std::clamp((side + kClassicSide - 1) / kClassicSide, 1, 4);
}
