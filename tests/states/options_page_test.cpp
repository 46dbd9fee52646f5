// The options page: the arrows choose and change settings within what each
// allows, and leaving with N or Backspace saves them, puts them in force and
// goes back to the menu.
#include "states/options_page.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "states/gamesystem.h"
#include "states/settings_file.h"
#include "tests/score/temp_dir.h"

namespace {

// Adds nothing to Gamesystem; the page's handlers take one, and its nowstate shows which state is
// current.
class TestSystem final : public Gamesystem {};

// For every key, 120 steps up and 120 down from the defaults: after each step the value's text
// must go through apply_setting on fresh settings without a complaint and print back the same. So
// stepping never reaches a value the settings file would refuse, even after the steps have stopped
// at an end or gone round.
TEST(StepSetting, EveryStepGivesAValueTheFileTakes) {
  // From the defaults and from each end, many steps either way: every value
  // reached reads back from its text as itself.
  for (const std::string& key : setting_keys()) {
    for (const int step : {1, -1}) {
      Settings s;
      for (int i = 0; i < 120; ++i) {
        step_setting(s, key, step);
        Settings read;
        EXPECT_EQ(apply_setting(read, key, setting_text(s, key)), "") << key << " = " << setting_text(s, key);
        EXPECT_EQ(setting_text(read, key), setting_text(s, key)) << key;
      }
    }
  }
}

TEST(StepSetting, StepsAreTheOnesAPlayerExpects) {
  // Each case steps one key from the defaults a number of times in one direction. For example,
  // sensitivity 0.2 down ten gives 0.1 and a thousand stop at 0.01, music_volume 100 down three
  // gives 70, effects_volume stays at 100, text_scale 1 down one gives auto and up nine stops at
  // 4, and fire_key none up gives space, then a, while down gives 9.
  const struct {
    const char* key;
    int step;
    int times;
    const char* reaches;
  } cases[] = {
      {"sensitivity", -1, 10, "0.1"},      {"sensitivity", -1, 1000, "0.01"}, {"vertical_factor", 1, 5, "1.5"},
      {"invert_vertical", 1, 1, "on"},     {"invert_vertical", 1, 2, "off"},  {"mouse_dpi", 1, 8, "1600"},
      {"palette", 1, 1, "safe"},           {"hits_cue", -1, 1, "on"},         {"music_volume", -1, 3, "70"},
      {"effects_volume", 1, 5, "100"},     {"text_scale", -1, 1, "auto"},     {"text_scale", 1, 9, "4"},
      {"language", 1, 1, "en"},            {"fire_key", 1, 1, "space"},       {"fire_key", 1, 2, "a"},
      {"fire_key", -1, 1, "9"},
  };
  for (const auto& c : cases) {
    Settings s;
    for (int i = 0; i < c.times; ++i) step_setting(s, c.key, c.step);
    EXPECT_EQ(setting_text(s, c.key), c.reaches) << c.key << " " << c.step << " x" << c.times;
  }
}

class OptionsPage : public testing::Test {
 protected:
  // State_list is shared by every test, so it is cleared here and again in TearDown. The page's
  // apply hook is a lambda without captures, which is why applied is static and reset here.
  void SetUp() override {
    State::State_list.clear();
    State::register_state(MENU, &menu_);
    State::register_state(OPTIONS, &page);
    page.file = dir.file("conf/quorrelstead/settings.conf");
    page.apply = [](const Settings& s) { applied = s; };
    applied = Settings{};
    sys.nowstate = &page;
    // Entered with the page current, as the game enters it; the page then edits a copy of the
    // settings in force, starting on its first row.
    page.state_init(&sys);
  }
  void TearDown() override {
    State::State_list.clear();
    set_current_settings(Settings{});
  }

  // Stands in for the menu; entered counts how often leaving the page enters it.
  class MenuScene final : public State {
   public:
    void state_init(Gamesystem*) override { ++entered; }
    int entered = 0;
  };

  static Settings applied;
  TempDir dir;
  MenuScene menu_;
  Options_State page;
  TestSystem sys;
};

Settings OptionsPage::applied;

// Rows follow setting_keys. Up from row 0 goes round to fire_key, and Down comes back. Four more
// Down reach palette, and Right turns classic into safe. Three Up reach vertical_factor at row 1,
// and Left takes 1.0 to 0.9.
TEST_F(OptionsPage, ArrowsChooseAndChangeAndNSavesAndGoesBack) {
  page.special(GLUT_KEY_UP, &sys);  // from the first row round to the last
  EXPECT_EQ(setting_keys()[static_cast<std::size_t>(page.chosen())], "fire_key");
  page.special(GLUT_KEY_DOWN, &sys);
  for (int i = 0; i < 4; ++i) page.special(GLUT_KEY_DOWN, &sys);
  EXPECT_EQ(setting_keys()[static_cast<std::size_t>(page.chosen())], "palette");
  page.special(GLUT_KEY_RIGHT, &sys);
  for (int i = 0; i < 3; ++i) page.special(GLUT_KEY_UP, &sys);
  page.special(GLUT_KEY_LEFT, &sys);  // vertical_factor 0.9
  EXPECT_EQ(current_settings(), Settings{}) << "nothing holds before the page is left";

  page.keyboard('n', 0, 0, &sys);
  Settings expected;
  expected.palette = Palette::safe;
  expected.vertical_factor = 0.9;
  EXPECT_EQ(current_settings(), expected);
  EXPECT_EQ(applied, expected);
  EXPECT_EQ(sys.nowstate, &menu_);
  EXPECT_EQ(menu_.entered, 1);
  std::ostringstream errors;
  EXPECT_EQ(load_settings(page.file, errors), expected);
  EXPECT_EQ(errors.str(), "");
}

// Nine Down reach language and Right turns ja into en; y, o, b and space leave the page current,
// while 8, the Backspace character, saves and returns as N does.
TEST_F(OptionsPage, BackspaceSavesTooAndOtherKeysDoNothing) {
  for (int i = 0; i < 9; ++i) page.special(GLUT_KEY_DOWN, &sys);  // language
  page.special(GLUT_KEY_RIGHT, &sys);
  for (const unsigned char key : {'y', 'o', 'b', ' '}) page.keyboard(key, 0, 0, &sys);
  EXPECT_EQ(sys.nowstate, &page);
  page.keyboard(8, 0, 0, &sys);
  EXPECT_EQ(sys.nowstate, &menu_);
  EXPECT_EQ(current_settings().language, Language::en);
  std::ostringstream errors;
  EXPECT_EQ(load_settings(page.file, errors).language, Language::en);
}

TEST_F(OptionsPage, TheNextVisitStartsFromTheSettingsInForce) {
  Settings s;
  s.music_volume = 30;
  set_current_settings(s);
  page.state_init(&sys);
  EXPECT_EQ(page.editing(), s);
  EXPECT_EQ(page.chosen(), 0);
}

}  // namespace
