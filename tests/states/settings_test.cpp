// The settings: the file's lines, what a bad line reports, the command-line
// form, and the file written back.
#include "states/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "states/settings_file.h"
#include "tests/score/temp_dir.h"

namespace {

// Every field but mouse_dpi is checked against its default.
TEST(Settings, DefaultsAreTheGameAsItWas) {
  const Settings s;
  EXPECT_EQ(s.sensitivity, 0.2);
  EXPECT_EQ(s.vertical_factor, 1.0);
  EXPECT_FALSE(s.invert_vertical);
  EXPECT_EQ(s.palette, Palette::classic);
  EXPECT_FALSE(s.hits_cue);
  EXPECT_EQ(s.music_volume, 100);
  EXPECT_EQ(s.effects_volume, 100);
  EXPECT_EQ(s.text_scale, 1);
  EXPECT_EQ(s.language, Language::ja);
  EXPECT_EQ(s.fire_key, 0);
}

// One text with each key and each accepted form: a comment line, leading spaces, no spaces round
// '=', a trailing # comment, a CR before the newline, a blank line and a last line without a
// newline. auto is stored as text_scale 0 and the fire key F as lower-case 'f'.
TEST(Settings, ReadsEveryKeyWithCommentsAndSpaces) {
  Settings s;
  const auto problems = read_settings_text(
      "# mine\n"
      "sensitivity = 0.1\n"
      "  vertical_factor=0.5   # slower up and down\n"
      "invert_vertical = on\r\n"
      "mouse_dpi = 1600\n"
      "\n"
      "palette = safe\n"
      "hits_cue = on\n"
      "music_volume = 0\n"
      "effects_volume = 35\n"
      "text_scale = auto\n"
      "language = en\n"
      "fire_key = F",
      s);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(s.sensitivity, 0.1);
  EXPECT_EQ(s.vertical_factor, 0.5);
  EXPECT_TRUE(s.invert_vertical);
  EXPECT_EQ(s.mouse_dpi, 1600);
  EXPECT_EQ(s.palette, Palette::safe);
  EXPECT_TRUE(s.hits_cue);
  EXPECT_EQ(s.music_volume, 0);
  EXPECT_EQ(s.effects_volume, 35);
  EXPECT_EQ(s.text_scale, 0);
  EXPECT_EQ(s.language, Language::en);
  EXPECT_EQ(s.fire_key, 'f');
}

TEST(Settings, EachBadLineNamesItsLineAndWhatIsAllowedAndKeepsTheDefault) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"sensitivity = 0", "sensitivity takes a number from 0.001 to 10"},
      {"sensitivity = fast", "sensitivity takes a number"},
      {"sensitivity = nan", "sensitivity takes a number"},
      {"sensitivity = 0x1p-3", "sensitivity takes a number"},
      {"vertical_factor = 11", "vertical_factor takes a number from 0.1 to 10"},
      {"invert_vertical = yes", "invert_vertical takes on or off"},
      {"mouse_dpi = 12.5", "mouse_dpi takes a whole number from 50 to 50000"},
      {"palette = pastel", "palette takes classic or safe"},
      {"hits_cue = 1", "hits_cue takes on or off"},
      {"music_volume = 101", "music_volume takes a whole number from 0 to 100"},
      {"effects_volume = -1", "effects_volume takes a whole number from 0 to 100"},
      {"text_scale = 5", "text_scale takes 1, 2, 3, 4 or auto"},
      {"language = fr", "language takes ja or en"},
      {"fire_key = q", "fire_key takes none, space"},
      {"fire_key = enter", "fire_key takes none, space"},
      {"volume = 3", "'volume' is an unknown setting; the settings are sensitivity, vertical_factor"},
      {"sensitivity 0.1", "expected key = value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Settings s;
    const auto problems = read_settings_text(std::string("# first\n\n") + c.line + "\n", s);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 3);
    EXPECT_NE(problems[0].message.find(c.says), std::string::npos) << problems[0].message;
    EXPECT_EQ(s, Settings{});
  }
}

// A bad line does not stop the reading: the second language line still gives en, while
// music_volume, whose only line is bad, keeps 100; each bad line is reported with its own number.
TEST(Settings, ALaterGoodLineStillCountsAfterABadOne) {
  Settings s;
  const auto problems = read_settings_text("language = xx\nlanguage = en\nmusic_volume = loud\n", s);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 1);
  EXPECT_EQ(problems[1].line, 3);
  EXPECT_EQ(s.language, Language::en);
  EXPECT_EQ(s.music_volume, 100);
}

TEST(Settings, TheWrittenFileReadsBackToTheSameSettings) {
  Settings s;
  s.sensitivity = 0.0375;
  s.vertical_factor = 2.5;
  s.invert_vertical = true;
  s.mouse_dpi = 400;
  s.palette = Palette::safe;
  s.hits_cue = true;
  s.music_volume = 20;
  s.effects_volume = 80;
  s.text_scale = 3;
  s.language = Language::en;
  s.fire_key = ' ';
  for (const Settings& written : {Settings{}, s}) {
    Settings read;
    read.music_volume = 7;  // every key is written, so this is overwritten
    EXPECT_TRUE(read_settings_text(settings_file_text(written), read).empty());
    EXPECT_EQ(read, written);
  }
}

// The written text must read back as the identical double: 0.30000000000000004 needs all its
// digits, while 0.2 and 0.1234567 are still written as those short texts.
TEST(Settings, NumbersAreWrittenShortAndReadBackExactly) {
  for (const double value : {0.2, 0.1, 0.1234567, 1.00000001, 0.001, 10.0, 0.30000000000000004}) {
    Settings s;
    s.sensitivity = value;
    Settings read;
    ASSERT_TRUE(read_settings_text(settings_file_text(s), read).empty());
    EXPECT_EQ(read.sensitivity, value);
  }
  Settings s;
  EXPECT_EQ(setting_text(s, "sensitivity"), "0.2");
  s.sensitivity = 0.1234567;
  EXPECT_EQ(setting_text(s, "sensitivity"), "0.1234567");
}

TEST(Settings, CentimetresPerTurnFollowSensitivityAndDpi) {
  Settings s;
  s.mouse_dpi = 800;
  // 0.2 degrees a count: 1800 counts a turn, 2.25 inches at 800 counts an inch.
  EXPECT_NEAR(centimetres_per_turn(s), 5.715, 1e-9);
  // Halving the sensitivity doubles the counts for a turn to 3600: 4.5 inches, or 11.43 cm.
  s.sensitivity = 0.1;
  EXPECT_NEAR(centimetres_per_turn(s), 11.43, 1e-9);
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  // The old value is copied before setenv or unsetenv run, as those may change the text getenv
  // pointed at; a null value unsets. Only the name pointer is kept, so it must outlive the object,
  // as the literals here do.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Puts back the old text, or removes the variable if it was not set before.
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// An absolute XDG_CONFIG_HOME is used as the folder, and the inner scope restores it before the
// HOME cases. When it is unset, empty or relative, HOME's .config is used.
TEST(SettingsFile, LivesInTheConfigFolder) {
  {
    const ScopedEnv config("XDG_CONFIG_HOME", "/x/conf");
    EXPECT_EQ(settings_file_path(), "/x/conf/quorrelstead/settings.conf");
  }
  const ScopedEnv home("HOME", "/home/p");
  for (const char* unset_or_relative : {static_cast<const char*>(nullptr), "", "relative"}) {
    const ScopedEnv config("XDG_CONFIG_HOME", unset_or_relative);
    EXPECT_EQ(settings_file_path(), "/home/p/.config/quorrelstead/settings.conf");
  }
}

TEST(SettingsFile, SavedIntoNewFoldersAndLoadedBack) {
  const TempDir dir;
  const std::string path = dir.file("conf/quorrelstead/settings.conf");
  Settings s;
  s.language = Language::en;
  s.sensitivity = 0.1;
  ASSERT_TRUE(save_settings(path, s));
  std::ostringstream errors;
  EXPECT_EQ(load_settings(path, errors), s);
  EXPECT_EQ(errors.str(), "");
}

// The good first line still counts and the bad sensitivity keeps 0.2. rfind from 0 checks that the
// report begins with path:line: message, and the newline count shows exactly two reports.
TEST(SettingsFile, BadLinesAreReportedAsPathAndLine) {
  const TempDir dir;
  const std::string path = dir.file("settings.conf");
  write_file(path, "language = en\nsensitivity = -2\nshoe_size = 9\n");
  std::ostringstream errors;
  const Settings s = load_settings(path, errors);
  EXPECT_EQ(s.language, Language::en);
  EXPECT_EQ(s.sensitivity, 0.2);
  const std::string text = errors.str();
  EXPECT_EQ(text.rfind(path + ":2: sensitivity takes a number from 0.001 to 10", 0), 0u) << text;
  EXPECT_NE(text.find("\n" + path + ":3: 'shoe_size' is an unknown setting"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// A missing file, a folder and an empty path all give the defaults and write nothing.
TEST(SettingsFile, MissingOrUnreadableMeansDefaultsAndNoReport) {
  const TempDir dir;
  std::ostringstream errors;
  EXPECT_EQ(load_settings(dir.file("none.conf"), errors), Settings{});
  EXPECT_EQ(load_settings(dir.path().string(), errors), Settings{});  // a folder
  EXPECT_EQ(load_settings("", errors), Settings{});
  EXPECT_EQ(errors.str(), "");
}

}  // namespace

namespace {

// A set text_scale (1, 3, 4 here) comes back unchanged whatever the window. For 0, the cases fit
// the smallest zoom of at least the smaller side over 600, from 1 to 4: 600 gives 1, 601 gives 2,
// 1080 (1.8) gives 2, 2400 gives 4, 8000 stays 4 and an empty window gives 1.
TEST(TextZoom, ASetScaleHoldsAndAutoKeepsTheTextsShareOfTheWindow) {
  const struct {
    int text_scale, width, height, zoom;
  } cases[] = {
      {1, 1920, 1080, 1}, {3, 600, 600, 3},   {4, 300, 200, 4},  {0, 600, 600, 1},  {0, 800, 600, 1},
      {0, 601, 700, 2},   {0, 1920, 1080, 2}, {0, 1080, 1920, 2}, {0, 2400, 2400, 4}, {0, 8000, 8000, 4},
      {0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_zoom(c.text_scale, c.width, c.height), c.zoom) << c.text_scale << " " << c.width << "x" << c.height;
    // Up to four times the size, auto never gives the texts a smaller share
    // of the smaller side than at 600.
    if (c.text_scale == 0 && c.width > 0 && std::min(c.width, c.height) <= 4 * 600) {
      // This is zoom ≥ smaller side / 600 rearranged; the width test leaves out the empty window,
      // whose smaller side is zero.
      EXPECT_GE(16.0 * c.zoom / std::min(c.width, c.height), 16.0 / 600 - 1e-12);
    }
  }
}

}  // namespace
