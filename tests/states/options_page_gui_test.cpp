// The options page drawn in a real window with a font of solid blocks: a
// label and a value on every setting's row, the marker on the chosen one,
// and a changed value drawn at once.
#include <gtest/gtest.h>

#include "states/gamesystem.h"
#include "states/options_page.h"
#include "states/settings_file.h"
#include "tests/support/gl_window.h"

namespace {

class TestSystem final : public Gamesystem {};

class OptionsFrame : public testing::Test {
 protected:
  void SetUp() override {
    if (!open_game_window("options page test")) GTEST_SKIP() << kNoDisplayReason;
    load_block_font(sys.kanji);
    page.resize(600, 600, &sys);
    page.state_init(&sys);
  }

  static int row_y(int row) { return 100 + 27 * row; }

  TestSystem sys;
  Options_State page;
};

TEST_F(OptionsFrame, EveryRowHasItsLabelAndValueAndTheChosenOneTheMarker) {
  for (const int chosen : {0, 1, 10}) {
    page.display(&sys);
    const Frame frame;
    EXPECT_TRUE(frame.text_starts_at(200, 50)) << "the title";
    for (int row = 0; row < 11; ++row) {
      SCOPED_TRACE(testing::Message() << "chosen " << chosen << ", row " << row);
      EXPECT_TRUE(frame.text_starts_at(60, row_y(row)));
      EXPECT_TRUE(frame.text_starts_at(360, row_y(row)));
      EXPECT_EQ(frame.text_starts_at(30, row_y(row)), row == chosen);
    }
    page.special(GLUT_KEY_DOWN, &sys);
    if (chosen == 1) {
      for (int i = 0; i < 8; ++i) page.special(GLUT_KEY_DOWN, &sys);
    }
  }
}

TEST_F(OptionsFrame, AChangedValueIsDrawnAtOnce) {
  for (int i = 0; i < 4; ++i) page.special(GLUT_KEY_DOWN, &sys);  // the palette
  page.display(&sys);
  const Frame classic;
  page.special(GLUT_KEY_RIGHT, &sys);
  page.display(&sys);
  const Frame safe;
  // "classic" is seven characters of 8 pixels, "safe" four.
  EXPECT_FALSE(classic.white(360 + 44, row_y(4) + 8));
  EXPECT_TRUE(safe.white(360 + 44, row_y(4) + 8));
  EXPECT_EQ(current_settings().palette, Palette::classic) << "nothing holds before the page is left";
}

}  // namespace
