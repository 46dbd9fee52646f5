/*
 * Finds, reads and writes the settings file, and holds the settings of this run in one static
 * object. load_settings starts from a default Settings, reads at most 64 KiB of the file, lets
 * read_settings_text lay the file's values over the defaults, and prints each problem it returns.
 * save_settings makes the file's folders first and then writes the whole text atomically.
 * current_settings and set_current_settings share the same function-local static.
 */
#include "states/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/atomic_file.h"

namespace {

// The largest file read: a settings file is a few hundred bytes.
constexpr std::streamsize kMostBytes = 1 << 16;

// A function-local static is built on its first use, so a caller reaching it from another file's
// static initialiser still finds constructed default settings.
Settings& settings_in_force() {
  static Settings settings;
  return settings;
}

bool make_folder(const std::string& path) {
  // A folder that already exists counts as made, so saving again over an existing path succeeds.
  return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

// Makes every missing folder of the file's path.
bool make_folders_for(const std::string& file) {
  // The search starts at index 1 so a leading slash makes no empty folder name. For
  // "/home/u/.config/q/settings.conf" it makes "/home", "/home/u", "/home/u/.config" and
  // "/home/u/.config/q"; the part after the last slash is the file and is not made.
  for (std::size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    if (!make_folder(file.substr(0, slash))) return false;
  }
  return true;
}

}  // namespace

std::string settings_file_path() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  // A relative XDG_CONFIG_HOME is passed over and the HOME fallback is used instead.
  if (config != nullptr && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return "";
    folder = std::string(home) + "/.config";
  }
  return folder + "/quorrelstead/settings.conf";
}

Settings load_settings(const std::string& path, std::ostream& errors) {
  Settings settings;
  if (path.empty()) return settings;
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) return settings;
  // Bytes past kMostBytes are never read. gcount then trims the buffer to what was actually read,
  // so a short file leaves no trailing NUL bytes.
  std::string text(static_cast<std::size_t>(kMostBytes), '\0');
  file.read(&text[0], kMostBytes);
  if (file.bad()) return settings;
  text.resize(static_cast<std::size_t>(file.gcount()));
  for (const SettingProblem& problem : read_settings_text(text, settings)) {
    errors << path << ':' << problem.line << ": " << problem.message << '\n';
  }
  return settings;
}

bool save_settings(const std::string& path, const Settings& settings) {
  if (path.empty() || !make_folders_for(path)) return false;
  return platform::write_file_atomically(path, settings_file_text(settings));
}

const Settings& current_settings() { return settings_in_force(); }

void set_current_settings(const Settings& settings) { settings_in_force() = settings; }
