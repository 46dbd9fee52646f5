// Figures in the colour-safe palette and with the hits cue, drawn in a real
// window: the kinds stay apart as measured, in the play frame too, and the
// cue shows one band per hit left.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "play/figure_look.h"
#include "play/play_state.h"
#include "play/play_view.h"
#include "states/gamesystem.h"
#include "states/settings_file.h"
#include "tests/play/range_figures.h"
#include "tests/support/gl_window.h"
#include "tools/colour_check/figure_frame.h"

namespace {

class TestSystem final : public Gamesystem {};

Figure_Look look(Palette palette, bool cue) {
  Figure_Look l;
  l.palette = palette;
  l.hits_cue = cue;
  return l;
}

class FigureLook : public testing::Test {
 protected:
  void SetUp() override {
    if (!open_game_window("figure look test")) GTEST_SKIP() << kNoDisplayReason;
  }
  void TearDown() override { set_current_settings(Settings{}); }
};

TEST_F(FigureLook, TheSafeKindsAsDrawnStayTwentyApartUnderEveryVision) {
  std::vector<colour::Rgb> drawn;
  for (int hits = 1; hits <= 3; ++hits) drawn.push_back(figure_colour_in(figure_frame(hits, look(Palette::safe, false))));
  for (const colour::Vision v : colour::every_vision()) {
    const colour::Closest c = colour::closest_pair(drawn, v);
    EXPECT_GE(c.difference, 20) << colour::vision_name(v) << ": kinds " << c.first + 1 << " and " << c.second + 1;
  }
}

// Runs of at least two pixels down the figure's middle column that differ
// from the figure drawn without the cue.
int bands_down_the_middle(const std::vector<unsigned char>& with, const std::vector<unsigned char>& without) {
  int runs = 0;
  int length = 0;
  const int x = kFrameSide / 2;
  for (int y = 0; y < kFrameSide; ++y) {
    const std::size_t at = (static_cast<std::size_t>(y) * kFrameSide + x) * 3;
    int change = 0;
    for (int c = 0; c < 3; ++c) change += std::abs(with[at + c] - without[at + c]);
    length = change > 60 ? length + 1 : 0;
    if (length == 2) ++runs;
  }
  return runs;
}

TEST_F(FigureLook, TheCueShowsOneBandPerHitLeftInEitherPalette) {
  for (const Palette palette : {Palette::classic, Palette::safe}) {
    for (int hits = 1; hits <= 3; ++hits) {
      const auto with = figure_frame(hits, look(palette, true));
      const auto without = figure_frame(hits, look(palette, false));
      EXPECT_EQ(bands_down_the_middle(with, without), hits) << (palette == Palette::safe ? "safe" : "classic");
    }
  }
}

TEST_F(FigureLook, ThePlayFrameDrawsPersonsInTheSetPalette) {
  TestSystem sys;
  Play_State play;
  load_block_font(sys.kanji);
  play.resize(600, 600, &sys);
  initscope();
  // One person of each kind across the range, big enough to sample.
  place_person(play.field, -8, 6, -40, 100, 4);
  place_person(play.field, 0, 6, -40, 200, 4);
  place_person(play.field, 8, 6, -40, 300, 4);
  const auto centres = [&] {
    play.display(&sys);
    const Frame frame;
    std::vector<std::array<int, 3>> seen;
    // A little off the middle, clear of the cross-hair.
    for (const int x : {300 - 104, 300 + 6, 300 + 104}) {
      const unsigned char* p = frame.at(x, 294);
      seen.push_back({p[0], p[1], p[2]});
    }
    return seen;
  };
  const auto classic = centres();
  Settings safe;
  safe.palette = Palette::safe;
  set_current_settings(safe);
  const auto drawn = centres();
  play.field.buttai_del();
  // Classic: red, blue and green over the same dim ambient light.
  EXPECT_TRUE(classic[0][1] == classic[0][2] && classic[0][0] > classic[0][1] + 50) << classic[0][0];
  EXPECT_TRUE(classic[1][0] == classic[1][1] && classic[1][2] > classic[1][1] + 50) << classic[1][2];
  // Safe: vermilion (red over green over blue), deep blue, pale cyan.
  EXPECT_GT(drawn[0][0], drawn[0][1]);
  EXPECT_GT(drawn[0][1], drawn[0][2]);
  EXPECT_GT(drawn[1][2], 2 * (drawn[1][0] + drawn[1][1]));
  EXPECT_GT(drawn[2][1], 2 * drawn[2][0]);
  EXPECT_EQ(drawn[2][1], drawn[2][2]);
}

}  // namespace
