// The play frame in a real window under the player's settings: the view
// turned as far as the sensitivity says, the texts in English, and the texts
// drawn larger, sharp, at a text scale.
#include <gtest/gtest.h>

#include "play/play_state.h"
#include "play/play_view.h"
#include "states/gamesystem.h"
#include "tests/support/frame_file.h"
#include "tests/support/gl_window.h"
#include "text/translation.h"

namespace {

class TestSystem final : public Gamesystem {};

class SettingsFrame : public testing::Test {
 protected:
  void SetUp() override {
    if (!open_game_window("settings frame test")) GTEST_SKIP() << kNoDisplayReason;
    load_block_font(sys.kanji);
    play.resize(600, 600, &sys);
    initscope();
    play.field.lives = 5;
    play.ammo = 0;
  }
  void TearDown() override {
    qon::set_english(false);
    sys.kanji.scale = 1;
  }

  Frame turned(double degrees_per_count, double dx, double dy) {
    play.aim_sensitivity.degrees_per_count = degrees_per_count;
    play.yaw = 0;
    play.pitch = 0;
    play.turn_view(dx, dy);
    play.display(&sys);
    return Frame();
  }

  Frame hud() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    play.scoredisplay(&sys);
    return Frame();
  }

  // The width of the text block that starts at (x, y), along its middle row.
  static int block_width(const Frame& frame, int x, int y, int height) {
    int width = 0;
    while (x + width < 600 && !frame.white(x + width, y + height / 2)) ++width;
    return width;
  }

  TestSystem sys;
  Play_State play;
};

TEST_F(SettingsFrame, ATenthOfADegreeShowsTheViewOfHalfTheCountsAtTheDefault) {
  const Frame straight = turned(0.2, 0, 0);
  const Frame at_default = turned(0.2, 37, -23.5);
  const Frame at_tenth = turned(0.1, 74, -47);
  EXPECT_GT(pixels_differing(straight, at_default), 1000) << "the view turned";
  EXPECT_EQ(pixels_differing(at_default, at_tenth), 0);
  EXPECT_GT(pixels_differing(at_default, turned(0.1, 37, -23.5)), 1000) << "half the counts turn elsewhere";
}

TEST_F(SettingsFrame, ThePlayTextsInEnglish) {
  // "弾:0" is a full-width character and two letters; "Ammo:0" six letters.
  EXPECT_EQ(block_width(hud(), 240, 40, 16), 16 + 2 * 8);
  qon::set_english(true);
  EXPECT_EQ(block_width(hud(), 240, 40, 16), 6 * 8);
}

TEST_F(SettingsFrame, TextsAtScaleTwoAreTwiceAsLargeInTheirPlaces) {
  const Frame one = hud();
  sys.kanji.scale = 2;
  const Frame two = hud();
  // "LIFE:5" at the top: six letters, 8 by 16 each at scale 1.
  EXPECT_EQ(block_width(one, 240, 1, 16), 6 * 8);
  EXPECT_EQ(block_width(two, 240, 1, 32), 6 * 16);
  EXPECT_TRUE(two.text_starts_at(240, 1));
  EXPECT_FALSE(two.white(240 + 4, 1 + 30));
  EXPECT_TRUE(one.white(240 + 4, 1 + 30));
}

}  // namespace
