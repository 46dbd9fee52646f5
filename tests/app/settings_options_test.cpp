// --set on the command line, and the run's settings: the file's, with the
// command line's laid over them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "app/settings_start.h"
#include "states/settings_file.h"

namespace {

// Puts a program name in front, as argv[0], so the given arguments start at argv[1] as on a real
// command line.
ParsedOptions parse(std::vector<const char*> args) {
  args.insert(args.begin(), "quorrelstead");
  return parse_options(static_cast<int>(args.size()), args.data());
}

TEST(SetOption, TakesKeyEqualsValueInBothForms) {
  // Both "--set KEY=VALUE" and "--set=KEY=VALUE" are checked, the pairs kept in the order given,
  // and another flag after them still parsed.
  const ParsedOptions parsed = parse({"--set", "sensitivity=0.1", "--set=language=en", "--smooth"});
  ASSERT_EQ(parsed.error, "");
  const std::vector<std::pair<std::string, std::string>> expected = {{"sensitivity", "0.1"}, {"language", "en"}};
  EXPECT_EQ(parsed.options.settings, expected);
  EXPECT_TRUE(parsed.options.smooth);
}

TEST(SetOption, ABadSettingIsAUsageErrorSayingWhatIsAllowed) {
  const struct {
    std::vector<const char*> args;
    const char* says;
  } cases[] = {
      {{"--set", "sensitivity=0"}, "option '--set sensitivity=0': a number from 0.001 to 10"},
      {{"--set", "colour=red"}, "option '--set colour=red': unknown setting; the settings are sensitivity"},
      {{"--set", "language"}, "option '--set' needs KEY=VALUE"},
      {{"--set"}, "option '--set' needs KEY=VALUE"},
  };
  for (const auto& c : cases) {
    const ParsedOptions parsed = parse(c.args);
    // rfind at position 0 is a starts-with test, so the error may go on after the expected text.
    EXPECT_EQ(parsed.error.rfind(c.says, 0), 0u) << parsed.error;
  }
}

TEST(StartSettings, TheCommandLineOverridesTheFileForOneRun) {
  // The process id keeps parallel runs of this test apart.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("settings_start_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "quorrelstead");
  std::ofstream(dir / "quorrelstead" / "settings.conf") << "language = en\nmusic_volume = 40\npalette = pink\n";
  const char* old = getenv("XDG_CONFIG_HOME");
  const std::string kept = old != nullptr ? old : "";
  // Points the config home at the temporary folder, so the settings file is looked for at
  // dir/quorrelstead/settings.conf.
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  const ParsedOptions parsed = parse({"--set", "music_volume=10", "--set", "hits_cue=on"});
  std::ostringstream errors;
  const Settings settings = start_settings(parsed.options, errors);
  // The environment, the folder and the current settings are all put back before any expectation
  // runs, so a failed check leaves none of them changed.
  if (old != nullptr) {
    setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
  const std::string file = (dir / "quorrelstead" / "settings.conf").string();
  std::filesystem::remove_all(dir);
  set_current_settings(Settings{});
  EXPECT_EQ(settings.language, Language::en);
  EXPECT_EQ(settings.music_volume, 10);
  EXPECT_TRUE(settings.hits_cue);
  EXPECT_EQ(settings.palette, Palette::classic);
  EXPECT_EQ(errors.str(), file + ":3: palette takes classic or safe\n");
}

}  // namespace
